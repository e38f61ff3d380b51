// Engine internals: the running tweens and the tween step. Tween records sit in a slot table,
// whose entries never move: a callback that starts new tweens never moves the one whose callback
// is running. The active list holds the records' addresses (each record knows its slot), so the
// step walks a dense array and reaches every record without a table look-up.
#pragma once

#include "engine/core/SlotTable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Revisions.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <vector>

namespace engine {

class Component;
class Engine;
class Node;
class RectTransform;

namespace detail {

// MoveRotate: a world move and a local turn together, over one time and ease (a card laid into
// its slot).
enum class TweenKind { Move, LocalMove, LocalRotate, MoveRotate, LocalScale, AnchorPos, Value };

struct TweenRecord;

// What a record touches, resolved once per step: the pointers are good until a callback runs.
struct TweenTarget {
    bool Usable = false;
    Node* NodeTarget = nullptr;
    RectTransform* Rect = nullptr;
};

// Sets the record's value at progress (1 and beyond: exactly the end value); one per kind, chosen
// when the tween is made, so a step calls it without asking the kind.
using TweenApply = void (*)(TweenRecord& record, const TweenTarget& target, float progress);

struct TweenRecord {
    // What every step reads comes first, together.
    bool Started = false;
    bool Ended = false;
    bool HasOwner = false;
    TweenKind Kind = TweenKind::Move;
    Ease Easing = Ease::OutQuad;
    // The record's slot in the manager's table.
    uint32_t Slot = 0;
    double StartAt = 0;
    double EndAt = 0;
    float Duration = 0;
    // The handle slot of the object KillTarget finds this tween by (its target, or for a value
    // tween its owner), counted in the manager while the tween has not ended; NO_SLOT if none.
    uint32_t CountedSlot = NO_SLOT;
    static constexpr uint32_t NO_SLOT = UINT32_MAX;
    // What the target and owner handles led to when last found usable, kept while no object has
    // died or changed its destroy mark since (Revisions::Lives() still at ResolvedAt; 0: never).
    uint64_t ResolvedAt = 0;
    Node* ResolvedNode = nullptr;
    RectTransform* ResolvedRect = nullptr;
    TweenApply Apply = nullptr;
    Vector3 From;
    Vector3 To;
    // Turns: the start angle, the turn from it (the shortest way) and the end angle as asked.
    float FromAngle = 0;
    float Turn = 0;
    float ToAngle = 0;
    double CreatedAt = 0;
    Ref<Node> TargetNode;
    Ref<RectTransform> TargetRect;
    Ref<Object> Owner;
    // Run in place: a start callback is taken only before the start and a completion callback
    // only before the end (see Tween::OnStart), so none is replaced while it runs, and the record
    // is released only after the tween step.
    TweenCallback OnStart;
    TweenCallback OnComplete;
    TweenSetter Setter;
};

class TweenManager {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager();

    // A value tween names its owner, the object KillTarget finds it by. The target (or owner) is
    // handed over alive.
    Tween Create(TweenKind kind, Node* node, RectTransform* rect, Vector3 to, float toAngle, float duration,
                 Object* valueOwner = nullptr);
    // Inline: every builder call of a chain (delay, ease, callbacks) finds its record again.
    TweenRecord* Find(const Tween& tween) { return _records.Find(tween._slot, tween._generation); }

    void Advance();  // the tween step
    void Kill(const Tween& tween, bool complete);
    void Complete(const Tween& tween);
    int KillTarget(const Object* target, bool complete);
    int CountTarget(const Object* target) const;
    // Whether target has tweens not ended. Most kills of a target find none: answered inline,
    // before any walk of the active list.
    bool HasTweens(const Object* target) const {
        const uint32_t slot = target->HandleSlot();
        return slot < _countBySlot.size() && _countBySlot[slot] != 0;
    }

    size_t ActiveCount() const { return _active.size(); }
    // Started and not ended: a picture is moving.
    bool AnyPlaying() const;
    // The earliest start (after a delay) or end among active tweens; infinity if none. Worked
    // out by the tween step and kept until a tween is made, re-timed or ended outside it.
    double NextEventTime() const { return _nextKnown ? _next : FindNextEventTime(); }
    // A record's timing was changed from outside (its delay): the next event time is stale.
    void Retimed() {
        _nextKnown = false;
        _retimed = true;
    }

    bool SafeMode = true;
    TweenLogLevel LogLevel = TweenLogLevel::ErrorsOnly;
    Ease DefaultEase = Ease::OutQuad;

private:
    using Target = TweenTarget;
    // Checked for every active tween every frame, so kept inline: the handles are looked up
    // again only after some object died or changed its destroy mark.
    static Target Resolve(TweenRecord& record) {
        const uint64_t lives = Revisions::Lives();
        if (record.ResolvedAt == lives) return {true, record.ResolvedNode, record.ResolvedRect};
        const Target target = Look(record);
        if (target.Usable) {
            record.ResolvedAt = lives;
            record.ResolvedNode = target.NodeTarget;
            record.ResolvedRect = target.Rect;
        }
        return target;
    }
    // Usable when the owner, if any, and the target of the record's kind are alive and not being
    // destroyed.
    static Target Look(const TweenRecord& record) {
        Target target;
        if (record.HasOwner && !record.Owner.IsUsable()) return target;
        switch (record.Kind) {
            case TweenKind::AnchorPos:
                target.Rect = record.TargetRect.Get();
                target.Usable = target.Rect && !target.Rect->IsDestroying();
                break;
            case TweenKind::Value:
                target.Usable = true;
                break;
            default:
                target.NodeTarget = record.TargetNode.Get();
                target.Usable = target.NodeTarget && !target.NodeTarget->IsDestroying();
                break;
        }
        return target;
    }
    void StartRecord(TweenRecord& record, const Target& target);
    template <TweenKind KIND>
    static void ApplyKind(TweenRecord& record, const Target& target, float progress);
    // A step that starts or ends the tween (and may run its callbacks); the plain in-between
    // step is done inline by Advance.
    void Step(TweenRecord& record, double now);
    void End(TweenRecord& record);
    void EndSilently(TweenRecord& record);
    void KillRecord(TweenRecord& record, bool complete);
    void CompleteRecord(TweenRecord& record);
    // Whether a record not ended belongs to target, whose handle slot is slot.
    static bool BelongsTo(const TweenRecord& record, const Object* target, uint32_t slot);
    double FindNextEventTime() const;

    Engine& _engine;
    SlotTable<TweenRecord> _records;
    std::vector<TweenRecord*> _active;
    // While the tween step runs a callback, the entries from _staleFrom to _staleTo are copies of
    // kept entries or ended records (see Advance): a walk that counts records skips them.
    size_t _staleFrom = 0;
    size_t _staleTo = 0;
    // Records ended since the last tween step, and those the step drops, released after it.
    size_t _endedCount = 0;
    std::vector<uint32_t> _releasing;
    bool _retimed = false;
    // Tweens not yet ended per object handle slot: KillTarget of an object with none (the usual
    // case) returns at once instead of walking the active list.
    std::vector<uint32_t> _countBySlot;
    mutable double _next = 0;
    mutable bool _nextKnown = false;
};

}  // namespace detail
}  // namespace engine
