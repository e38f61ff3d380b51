/*
 * Starts tweens and adjusts them through handles. The factory methods have the current engine's
 * tween manager create a record, and each later call looks that record up again from the handle.
 * With no engine or no record, a call does nothing or returns an empty result. Setters return the
 * handle so calls can be chained, and callbacks are stored only after BindOwner accepts their
 * owner.
 */
#include "engine/tween/Tween.h"

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Asked for on each call rather than kept, so the result follows whichever engine is current.
detail::TweenManager* Manager() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Tweens() : nullptr;
}

// Shared by the tweens that act on a node. Without an engine it returns an empty handle silently;
// a null node is also logged.
Tween Make(detail::TweenKind kind, Node* node, Vector3 to, float toAngle, float duration) {
    detail::TweenManager* manager = Manager();
    if (!manager) return {};
    if (!node) {
        Log::Error("A tween was started without a target");
        return {};
    }
    return manager->Create(kind, node, nullptr, to, toAngle, duration);
}

// Callbacks need an owner, and all of a tween's callbacks the same one.
bool BindOwner(detail::TweenRecord& record, Object* owner) {
    if (!owner) {
        Log::Error("A tween callback was given without an owner; it is not attached");
        return false;
    }
    // The same owner may be given repeatedly. After OnStart with one owner, OnComplete with
    // another is refused and the first binding stays.
    if (record.HasOwner && record.Owner.Get() != owner) {
        Log::Error("A tween callback was given a second owner; it is not attached");
        return false;
    }
    record.HasOwner = true;
    record.Owner = owner;
    // The owner is checked from now on: it is alive, so what was resolved stays good unless it
    // is being destroyed.
    if (owner->IsDestroying()) record.ResolvedAt = 0;
    return true;
}

}  // namespace

Tween Tween::Move(Node* target, Vector3 to, float duration) {
    return Make(detail::TweenKind::Move, target, to, 0, duration);
}

Tween Tween::LocalMove(Node* target, Vector3 to, float duration) {
    return Make(detail::TweenKind::LocalMove, target, to, 0, duration);
}

Tween Tween::LocalRotate(Node* target, Vector3 eulerTo, float duration) {
    // Only the Z angle is used; X and Y of the Euler target are ignored.
    return Make(detail::TweenKind::LocalRotate, target, {}, eulerTo.Z, duration);
}

Tween Tween::MoveRotate(Node* target, Vector3 to, Vector3 eulerTo, float duration) {
    return Make(detail::TweenKind::MoveRotate, target, to, eulerTo.Z, duration);
}

Tween Tween::LocalScale(Node* target, Vector3 to, float duration) {
    return Make(detail::TweenKind::LocalScale, target, to, 0, duration);
}

Tween Tween::AnchorPos(RectTransform* target, Vector2 to, float duration) {
    detail::TweenManager* manager = Manager();
    if (!manager) return {};
    if (!target) {
        Log::Error("A tween was started without a target");
        return {};
    }
    // The rect transform has its own parameter and the node stays null, which is why Make is not
    // used here.
    return manager->Create(detail::TweenKind::AnchorPos, nullptr, target, Vector3(to), 0, duration);
}

Tween Tween::Value(Object* owner, float from, float to, float duration, TweenSetter setter) {
    detail::TweenManager* manager = Manager();
    if (!manager) return {};
    if (!owner) {
        Log::Error("A value tween was started without an owner");
        return {};
    }
    // A value tween animates a single float, kept in the X component of the record's start and end
    // vectors.
    Tween tween = manager->Create(detail::TweenKind::Value, nullptr, nullptr, {to, 0, 0}, 0, duration, owner);
    // The start value and setter are not arguments of Create, so they are written into the record
    // afterwards.
    if (detail::TweenRecord* record = manager->Find(tween)) {
        record->From = {from, 0, 0};
        record->Setter = std::move(setter);
    }
    return tween;
}

Tween Tween::SetDelay(float seconds) {
    detail::TweenManager* manager = Manager();
    detail::TweenRecord* record = manager ? manager->Find(*this) : nullptr;
    if (record && !record->Started) {
        // Counted from creation, so a second call replaces the delay instead of adding to it, and
        // a negative delay counts as 0. Created at 10 with a duration of 2, a delay of 0.5 gives a
        // start at 10.5 and an end at 12.5.
        record->StartAt = record->CreatedAt + (seconds > 0 ? seconds : 0);
        record->EndAt = record->StartAt + record->Duration;
        // The manager must be told, since both times of an existing record have changed.
        manager->Retimed();
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) {
    detail::TweenManager* manager = Manager();
    // Unlike the delay, the curve can still be changed after the tween has started.
    if (detail::TweenRecord* record = manager ? manager->Find(*this) : nullptr) record->Easing = ease;
    return *this;
}

// The owner is bound before the start is checked, so a call that comes too late still fixes the
// tween's owner although its callback is dropped.
Tween Tween::OnStart(Object* owner, TweenCallback callback) {
    detail::TweenManager* manager = Manager();
    if (detail::TweenRecord* record = manager ? manager->Find(*this) : nullptr) {
        // A tween starts once: a start callback given after it would never run, and one kept
        // while it runs must not be replaced.
        if (BindOwner(*record, owner) && !record->Started) record->OnStart = std::move(callback);
    }
    return *this;
}

// Accepted while the tween runs; a later call with the same owner replaces the earlier callback.
Tween Tween::OnComplete(Object* owner, TweenCallback callback) {
    detail::TweenManager* manager = Manager();
    if (detail::TweenRecord* record = manager ? manager->Find(*this) : nullptr) {
        // Likewise a completion callback given once the tween has ended.
        if (BindOwner(*record, owner) && !record->Ended) record->OnComplete = std::move(callback);
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (detail::TweenManager* manager = Manager()) manager->Kill(*this, complete);
}

void Tween::Complete() {
    if (detail::TweenManager* manager = Manager()) manager->Complete(*this);
}

bool Tween::IsActive() const {
    detail::TweenManager* manager = Manager();
    const detail::TweenRecord* record = manager ? manager->Find(*this) : nullptr;
    // True during the delay as well. Ended is tested because a record can still be found after its
    // tween has ended.
    return record && !record->Ended;
}

bool Tween::IsPlaying() const {
    detail::TweenManager* manager = Manager();
    const detail::TweenRecord* record = manager ? manager->Find(*this) : nullptr;
    // Differs from IsActive only before the start, when this is false.
    return record && record->Started && !record->Ended;
}

void Tweens::Setup(bool recycleAll, bool useSafeMode, TweenLogLevel logLevel) {
    (void)recycleAll;  // handles are never reused, so there is nothing to recycle
    // The settings live in the manager, so a call made without a current engine has no effect.
    if (detail::TweenManager* manager = Manager()) {
        manager->SafeMode = useSafeMode;
        manager->LogLevel = logLevel;
    }
}

void Tweens::SetDefaultEase(Ease ease) {
    if (detail::TweenManager* manager = Manager()) manager->DefaultEase = ease;
}

Ease Tweens::DefaultEase() {
    detail::TweenManager* manager = Manager();
    // Without an engine the answer is OutQuad, whatever was passed to SetDefaultEase.
    return manager ? manager->DefaultEase : Ease::OutQuad;
}

int Tweens::KillTarget(const Object* target, bool complete) {
    detail::TweenManager* manager = Manager();
    // HasTweens is asked first, so a target without tweens gives 0 and KillTarget is not called.
    return manager && target && manager->HasTweens(target) ? manager->KillTarget(target, complete) : 0;
}

int Tweens::CountTarget(const Object* target) {
    detail::TweenManager* manager = Manager();
    return manager && target && manager->HasTweens(target) ? manager->CountTarget(target) : 0;
}

size_t Tweens::ActiveCount() {
    detail::TweenManager* manager = Manager();
    return manager ? manager->ActiveCount() : 0;
}

}  // namespace engine
