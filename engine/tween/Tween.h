// Tweens: a value of a node (or of a layout rectangle) animated from where it is when the tween
// starts (after its delay) to a target, over a duration, with an easing. Built as one chain:
//
//   Tween::Move(card, target, 0.25f).SetDelay(d).SetEase(Ease::OutQuint).OnComplete(this, f);
//
// A tween is bound to its target, and a callback to the engine object that owns it (the
// component whose code it runs): a callback can only be attached with its owner. A tween whose
// target or owner is destroyed, or marked for destruction, ends silently and calls nothing.
// The start value is captured when the tween starts; the end value is applied exactly before the
// completion callback. Tweens advance in the engine's tween step. A Tween is a small handle; it
// reads as inactive once the tween has ended.
#pragma once

#include "engine/core/InlineFunction.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

#include <cstdint>

namespace engine {

class Node;
class Object;
class RectTransform;
namespace detail {
class TweenManager;
}

// Tween callbacks are kept in place, so starting a tween with a small lambda allocates nothing.
using TweenCallback = InlineFunction<void()>;
using TweenSetter = InlineFunction<void(float)>;

class Tween {
public:
    Tween() = default;

    // World position.
    static Tween Move(Node* target, Vector3 to, float duration);
    static Tween LocalMove(Node* target, Vector3 to, float duration);
    // Local rotation to the Euler angles' z, turning the shortest way.
    static Tween LocalRotate(Node* target, Vector3 eulerTo, float duration);
    // Move and LocalRotate as one tween: one start, one time and one ease for both.
    static Tween MoveRotate(Node* target, Vector3 to, Vector3 eulerTo, float duration);
    static Tween LocalScale(Node* target, Vector3 to, float duration);
    static Tween Scale(Node* target, Vector3 to, float duration) { return LocalScale(target, to, duration); }
    static Tween AnchorPos(RectTransform* target, Vector2 to, float duration);
    // A number from one value to another, handed to a setter each step (fades and counters);
    // the setter belongs to owner and the tween ends with it.
    static Tween Value(Object* owner, float from, float to, float duration, TweenSetter setter);

    Tween SetDelay(float seconds);
    Tween SetEase(Ease ease);
    // The callbacks run code of their owner, and the tween ends silently when the owner dies.
    // A tween has one owner: a callback offered with another one is refused with an error.
    Tween OnStart(Object* owner, TweenCallback callback);
    Tween OnComplete(Object* owner, TweenCallback callback);

    // Ends the tween where it is; with complete, first jumps to the end and calls its callbacks.
    void Kill(bool complete = false);
    // Jumps to the end now: starts it if it had not started, applies the end value, calls the
    // start (if not yet called) and completion callbacks.
    void Complete();

    bool IsActive() const;   // not ended
    bool IsPlaying() const;  // started (past its delay) and not ended
    bool operator==(const Tween&) const = default;

private:
    friend class detail::TweenManager;
    Tween(uint32_t slot, uint32_t generation) : _slot(slot), _generation(generation) {}
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

enum class TweenLogLevel { None, ErrorsOnly, Warnings, Verbose };

// Global settings of the tween library, set once when the application starts.
class Tweens {
public:
    // Tweens are never recycled here (each handle is unique), so recycleAll is accepted for
    // symmetry; safe mode ends tweens of dead targets silently (without it a warning is logged).
    static void Setup(bool recycleAll, bool useSafeMode, TweenLogLevel logLevel);
    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();
    // Ends every tween of a target (node or layout rectangle; for value tweens, their owner),
    // optionally completing them.
    static int KillTarget(const Object* target, bool complete = false);
    // The tweens of a target (as KillTarget finds them) that have not ended.
    static int CountTarget(const Object* target);
    static size_t ActiveCount();
};

}  // namespace engine
