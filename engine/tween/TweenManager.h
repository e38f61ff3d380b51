// Engine internals: the running tweens and the tween step. Tween records sit in a slot table,
// whose entries never move: a callback that starts new tweens never moves the one whose callback
// is running.
#pragma once

#include "engine/core/SlotTable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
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

enum class TweenKind { Move, LocalMove, LocalRotate, LocalScale, AnchorPos, Value };

struct TweenRecord {
    bool Started = false;
    bool Ended = false;
    bool HasOwner = false;
    TweenKind Kind = TweenKind::Move;
    Ref<Node> TargetNode;
    Ref<RectTransform> TargetRect;
    Ref<Object> Owner;
    Vector3 From;
    Vector3 To;
    float Delay = 0;
    float Duration = 0;
    Ease Easing = Ease::OutQuad;
    double CreatedAt = 0;
    double StartAt = 0;
    double EndAt = 0;
    TweenCallback OnStart;
    TweenCallback OnComplete;
    TweenSetter Setter;
};

class TweenManager {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager();

    Tween Create(TweenKind kind, Ref<Node> node, Ref<RectTransform> rect, Vector3 to, float duration);
    TweenRecord* Find(const Tween& tween);

    void Advance();  // the tween step
    void Kill(const Tween& tween, bool complete);
    void Complete(const Tween& tween);
    int KillTarget(const Object* target, bool complete);

    size_t ActiveCount() const { return _active.size(); }
    // Started and not ended: a picture is moving.
    bool AnyPlaying() const;
    // The earliest start (after a delay) or end among active tweens; infinity if none. Worked
    // out by the tween step and kept until a tween is made, re-timed or ended outside it.
    double NextEventTime() const;
    // A record's timing was changed from outside (its delay): the next event time is stale.
    void Retimed() { _nextKnown = false; }

    bool SafeMode = true;
    TweenLogLevel LogLevel = TweenLogLevel::ErrorsOnly;
    Ease DefaultEase = Ease::OutQuad;

private:
    // Checked for every active tween every frame, so kept inline.
    bool TargetUsable(const TweenRecord& record) const {
        if (record.HasOwner && !record.Owner.IsUsable()) return false;
        switch (record.Kind) {
            case TweenKind::AnchorPos:
                return record.TargetRect.IsUsable();
            case TweenKind::Value:
                return true;
            default:
                return record.TargetNode.IsUsable();
        }
    }
    void StartRecord(uint32_t index);
    void Apply(TweenRecord& record, float progress);
    void Step(uint32_t index, double now);
    void EndSilently(TweenRecord& record);
    void Release(uint32_t index);

    Engine& _engine;
    SlotTable<TweenRecord> _records;
    std::vector<uint32_t> _active;
    bool _advancing = false;
    mutable double _next = 0;
    mutable bool _nextKnown = false;
};

}  // namespace detail
}  // namespace engine
