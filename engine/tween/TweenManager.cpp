#include "engine/tween/TweenManager.h"

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::detail {

TweenManager::TweenManager(Engine& engine) : _engine(engine) {}

TweenManager::~TweenManager() = default;

Tween TweenManager::Create(TweenKind kind, Node* node, RectTransform* rect, Vector3 to, float toAngle,
                           float duration, Object* valueOwner) {
    static constexpr TweenApply APPLY[] = {
        &ApplyKind<TweenKind::Move>,        &ApplyKind<TweenKind::LocalMove>,
        &ApplyKind<TweenKind::LocalRotate>, &ApplyKind<TweenKind::MoveRotate>,
        &ApplyKind<TweenKind::LocalScale>,  &ApplyKind<TweenKind::AnchorPos>,
        &ApplyKind<TweenKind::Value>};
    const uint32_t index = _records.Acquire();
    TweenRecord& record = _records[index];
    // Field by field, and only what a step reads before the start sets it (the start values are
    // taken when the tween starts; the callbacks were cleared on release): cheaper than
    // assigning a fresh record, which builds and moves three empty callbacks.
    record.Started = false;
    record.Ended = false;
    record.HasOwner = valueOwner != nullptr;
    record.Owner = valueOwner;
    record.Kind = kind;
    record.Apply = APPLY[static_cast<size_t>(kind)];
    record.Slot = index;
    record.TargetNode = node;
    record.TargetRect = rect;
    record.To = to;
    record.ToAngle = toAngle;
    record.Duration = std::max(0.0f, duration);
    record.Easing = DefaultEase;
    record.CreatedAt = _engine.Now();
    record.StartAt = record.CreatedAt;
    record.EndAt = record.StartAt + record.Duration;
    const uint32_t counted = kind == TweenKind::Value       ? record.Owner.RawSlot()
                             : kind == TweenKind::AnchorPos ? record.TargetRect.RawSlot()
                                                            : record.TargetNode.RawSlot();
    if (counted >= _countBySlot.size())
        _countBySlot.resize(std::max<size_t>(counted + 1, detail::OBJECTS.Size()));
    ++_countBySlot[counted];
    record.CountedSlot = counted;
    // Resolved from the start, with what Look would find: the objects were handed over alive.
    const Object* checked = kind == TweenKind::Value       ? valueOwner
                            : kind == TweenKind::AnchorPos ? static_cast<const Object*>(rect)
                                                           : node;
    const bool usable = checked && !checked->IsDestroying();
    record.ResolvedAt = usable ? Revisions::Lives() : 0;
    record.ResolvedNode = node;
    record.ResolvedRect = rect;
    _active.push_back(&record);
    _nextKnown = false;
    return Tween(index, _records.Generation(index));
}

void TweenManager::End(TweenRecord& record) {
    if (record.Ended) return;
    record.Ended = true;
    ++_endedCount;
    --_countBySlot[record.CountedSlot];
}

void TweenManager::EndSilently(TweenRecord& record) {
    if (!SafeMode && LogLevel >= TweenLogLevel::Warnings)
        Log::Warning("A tween's target was destroyed; the tween ends");
    End(record);
}

void TweenManager::StartRecord(TweenRecord& record, const Target& target) {
    record.Started = true;
    Node* node = target.NodeTarget;
    RectTransform* rect = target.Rect;
    switch (record.Kind) {
        case TweenKind::Move:
            if (node) record.From = node->Position();
            break;
        case TweenKind::LocalMove:
            if (node) record.From = node->LocalPosition();
            break;
        case TweenKind::MoveRotate:
            if (node) record.From = node->Position();
            [[fallthrough]];
        case TweenKind::LocalRotate:
            if (node) {
                // Shortest way: the turn is at most half a circle either side.
                record.FromAngle = node->LocalAngle();
                record.Turn = math::DeltaAngle(record.FromAngle, record.ToAngle);
            }
            break;
        case TweenKind::LocalScale:
            if (node) record.From = node->LocalScale();
            break;
        case TweenKind::AnchorPos:
            if (rect) record.From = Vector3(rect->AnchoredPosition());
            break;
        case TweenKind::Value:
            break;
    }
    // The callback may kill or complete this very tween.
    if (record.OnStart) record.OnStart();
}

template <TweenKind KIND>
void TweenManager::ApplyKind(TweenRecord& record, const Target& target, float progress) {
    const bool end = progress >= 1;
    Node* node = target.NodeTarget;
    if constexpr (KIND == TweenKind::Move) {
        node->SetPosition(end ? record.To : Vector3::Lerp(record.From, record.To, progress));
    } else if constexpr (KIND == TweenKind::LocalMove) {
        node->SetLocalPosition(end ? record.To : Vector3::Lerp(record.From, record.To, progress));
    } else if constexpr (KIND == TweenKind::LocalRotate) {
        node->SetLocalAngle(end ? record.ToAngle : record.FromAngle + record.Turn * progress);
    } else if constexpr (KIND == TweenKind::MoveRotate) {
        node->SetPosition(end ? record.To : Vector3::Lerp(record.From, record.To, progress));
        node->SetLocalAngle(end ? record.ToAngle : record.FromAngle + record.Turn * progress);
    } else if constexpr (KIND == TweenKind::LocalScale) {
        node->SetLocalScale(end ? record.To : Vector3::Lerp(record.From, record.To, progress));
    } else if constexpr (KIND == TweenKind::AnchorPos) {
        target.Rect->SetAnchoredPosition(end ? record.To.XY()
                                             : Vector2::Lerp(record.From.XY(), record.To.XY(), progress));
    } else {
        (void)node;
        if (record.Setter)
            record.Setter(end ? record.To.X : math::Lerp(record.From.X, record.To.X, progress));
    }
}

void TweenManager::Step(TweenRecord& record, double now) {
    // Records never move, so the reference stays good while callbacks start more tweens.
    if (record.Ended) return;
    Target target = Resolve(record);
    if (!target.Usable) {
        EndSilently(record);
        return;
    }
    if (!record.Started) {
        if (now < record.StartAt) return;
        StartRecord(record, target);
        if (!record.Ended) target = Resolve(record);
        if (record.Ended || !target.Usable) {
            End(record);
            return;
        }
    }
    // EndAt is computed once from the same numbers the fast clock jumps to, so the end frame
    // is recognised exactly.
    if (record.Duration <= 0 || now >= record.EndAt) {
        record.Apply(record, target, 1);
        End(record);
        if (record.OnComplete) record.OnComplete();
        return;
    }
    const float t = static_cast<float>((now - record.StartAt) / record.Duration);
    record.Apply(record, target, Evaluate(record.Easing, t));
}

void TweenManager::Advance() {
    _retimed = false;
    // Many frames have no tween at all (nothing ended or waits to be released then either).
    if (_active.empty()) {
        _next = Engine::NO_EVENT;
        _nextKnown = true;
        return;
    }
    const double now = _engine.Now();
    // One pass steps the tweens, drops the ended ones and finds the next event time. Tweens
    // started by callbacks during the step are stepped in it too (by index: the list may grow);
    // their start times are now, so those without delay begin at once. Kept entries move down
    // as the pass goes; what a callback meanwhile finds above them are copies of kept entries
    // and ended records, which every walk of the list skips (an ended record stays put until
    // the pass is over, so no new tween takes its place in the meantime).
    size_t out = 0;
    size_t dropped = 0;
    double next = Engine::NO_EVENT;
    for (size_t i = 0; i < _active.size(); ++i) {
        TweenRecord& record = *_active[i];
        // Marked for every entry: a value tween's setter runs game code as a callback does.
        _staleFrom = out;
        _staleTo = i;
        if (!record.Ended) {
            if (record.Started && now < record.EndAt) {
                // Under way and not at its end: no callback can run, so the step is done here. (A
                // record starts once the clock reached its start, so one of no duration is never
                // under way.)
                const Target target = Resolve(record);
                if (target.Usable) {
                    const float t = static_cast<float>((now - record.StartAt) / record.Duration);
                    record.Apply(record, target, Evaluate(record.Easing, t));
                } else {
                    EndSilently(record);
                }
            } else if (record.Started || now >= record.StartAt) {
                Step(record, now);
            } else if (!Resolve(record).Usable) {
                // Still in its delay: it ends if its target or owner went away meanwhile.
                EndSilently(record);
            }
        }
        if (record.Ended) {
            _releasing.push_back(record.Slot);
            ++dropped;
        } else {
            _active[out++] = &record;
            next = std::min(next, record.Started ? record.EndAt : record.StartAt);
        }
    }
    _active.resize(out);
    _staleFrom = _staleTo = 0;
    // A callback ended or re-timed a tween the pass had already kept: go over the kept ones.
    if (_endedCount != dropped || _retimed) {
        out = 0;
        next = Engine::NO_EVENT;
        for (TweenRecord* record : _active) {
            if (record->Ended) {
                _releasing.push_back(record->Slot);
            } else {
                _active[out++] = record;
                next = std::min(next, record->Started ? record->EndAt : record->StartAt);
            }
        }
        _active.resize(out);
    }
    for (const uint32_t slot : _releasing) {
        TweenRecord& record = _records[slot];
        record.OnStart = nullptr;
        record.OnComplete = nullptr;
        record.Setter = nullptr;
        _records.Release(slot);
    }
    _releasing.clear();
    _endedCount = 0;
    _next = next;
    _nextKnown = true;
}

void TweenManager::Kill(const Tween& tween, bool complete) {
    if (TweenRecord* record = Find(tween)) KillRecord(*record, complete);
}

void TweenManager::KillRecord(TweenRecord& record, bool complete) {
    if (complete) {
        CompleteRecord(record);
    } else {
        End(record);
        _nextKnown = false;
    }
}

void TweenManager::Complete(const Tween& tween) {
    if (TweenRecord* record = Find(tween)) CompleteRecord(*record);
}

void TweenManager::CompleteRecord(TweenRecord& record) {
    if (record.Ended) return;
    _nextKnown = false;
    Target target = Resolve(record);
    if (!target.Usable) {
        EndSilently(record);
        return;
    }
    if (!record.Started) {
        StartRecord(record, target);
        // The start callback may have asked for the next event time meanwhile.
        _nextKnown = false;
        if (!record.Ended) target = Resolve(record);
        if (record.Ended || !target.Usable) {
            End(record);
            return;
        }
    }
    record.Apply(record, target, 1);
    End(record);
    if (record.OnComplete) record.OnComplete();
}

namespace {

template <class T>
bool Refers(const Ref<T>& ref, const Object* object) {
    return ref.RawGeneration() != 0 && ref.RawSlot() == object->HandleSlot() &&
           ref.RawGeneration() == object->HandleGeneration();
}

}  // namespace

bool TweenManager::BelongsTo(const TweenRecord& record, const Object* target, uint32_t slot) {
    if (record.Ended || record.CountedSlot != slot) return false;
    return record.Kind == TweenKind::Value
               ? Refers(record.Owner, target)
               : Refers(record.TargetNode, target) || Refers(record.TargetRect, target);
}

int TweenManager::CountTarget(const Object* target) const {
    if (!HasTweens(target)) return 0;
    const uint32_t slot = target->HandleSlot();
    int count = 0;
    for (size_t i = 0; i < _active.size(); ++i) {
        if (i == _staleFrom) i = _staleTo;
        if (i < _active.size() && BelongsTo(*_active[i], target, slot)) ++count;
    }
    return count;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!HasTweens(target)) return 0;
    const uint32_t slot = target->HandleSlot();
    int count = 0;
    // Only the tweens active on entry: callbacks run by completing may start new ones, which
    // are appended. Inside the tween step the list may hold copies of kept entries and ended
    // records above the kept ones (see Advance); an ended record is skipped, so each tween is
    // met once, in list order.
    const size_t activeOnEntry = _active.size();
    for (size_t i = 0; i < activeOnEntry; ++i) {
        // Records stay put until the tween step is over, so the entry's record is the tween.
        TweenRecord& record = *_active[i];
        if (!BelongsTo(record, target, slot)) continue;
        ++count;
        KillRecord(record, complete);
    }
    return count;
}

bool TweenManager::AnyPlaying() const {
    const double now = _engine.Now();
    for (const TweenRecord* record : _active) {
        if (!record->Ended && (record->Started || record->StartAt <= now)) return true;
    }
    return false;
}

double TweenManager::FindNextEventTime() const {
    double next = Engine::NO_EVENT;
    for (const TweenRecord* record : _active) {
        if (record->Ended) continue;
        next = std::min(next, record->Started ? record->EndAt : record->StartAt);
    }
    _next = next;
    _nextKnown = true;
    return next;
}

}  // namespace engine::detail
