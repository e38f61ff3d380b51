// Engine internals: the input queue filled by the backend and the input step that dispatches it
// (UI elements first, in reverse drawing order, then the topmost world collider), keeps the
// hovered world collider, and fills the per-frame state that Input reads.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/Touch.h"
#include "engine/scene/Ref.h"

#include <array>
#include <vector>

namespace engine {

class BoxCollider2D;
class Component;
class Engine;
class Node;

namespace detail {

class InputSystem {
public:
    explicit InputSystem(Engine& engine);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void Push(const PointerInput& input);
    void Push(const KeyInput& input);
    bool HasQueued() const { return !_queue.empty(); }
    // The input step. Nothing queued after a frame that left no key edge and no touch (so no
    // pointer is held), and no mouse to hover with: this frame's state is the same, answered here.
    void Dispatch() {
        if (!_queue.empty() || !_quiet || _mouseInside || _hovered.RawGeneration() != 0) DispatchQueued();
    }

    bool KeyDown(Key key) const { return _down[Index(key)]; }
    bool KeyHeld(Key key) const { return _held[Index(key)]; }
    bool KeyUp(Key key) const { return _up[Index(key)]; }
    // Whether reader sees the keys: no live capture, or reader holds the latest one.
    bool ReadsKeys(const Component* reader) const;
    void CaptureKeys(Component* owner);
    void ReleaseKeys(const Component* owner);
    const std::vector<Touch>& Touches() const { return _touches; }
    Vector2 PointerPosition() const { return _lastPosition; }
    bool PointerHeld() const;
    bool MouseInside() const { return _mouseInside; }

    // Topmost world collider at a world point (what a press there would reach), or null.
    BoxCollider2D* ColliderAt(Vector2 world) const;

private:
    std::vector<Ref<Component>> _keyCaptures;  // latest last; dead owners are skipped
    static constexpr size_t KEY_COUNT = 8;
    static size_t Index(Key key) {
        return static_cast<size_t>(key) < KEY_COUNT ? static_cast<size_t>(key) : 0;
    }

    struct Queued {
        bool IsKey = false;
        PointerInput Pointer;
        KeyInput KeyEvent;
    };
    struct Pointer {
        int Id = 0;
        bool Held = false;
        bool Dragging = false;
        bool MovedThisFrame = false;
        Vector2 Position;
        Vector2 PressPosition;
        Ref<Node> PressHit;   // the UI node hit by the press
        Ref<Node> ClickNode;  // the node whose click handler took the press
        Ref<Node> DragNode;   // the node with drag handlers under the press
    };

    void DispatchQueued();
    Pointer& PointerFor(int id);
    void HandlePointer(const PointerInput& input);
    // Counted in Input's systems with a mouse.
    void SetMouseInside(bool inside);
    void PointerDown(Pointer& pointer);
    void PointerMove(Pointer& pointer, Vector2 delta);
    void PointerUp(Pointer& pointer, bool cancelled);
    void Scroll(Vector2 screen, Vector2 delta);
    // Raises the hover exit and enter of world colliders for where the mouse now is.
    void UpdateHover();
    Node* UiHit(Vector2 screen);
    PointerEvent MakeEvent(const Pointer& pointer, Vector2 delta, Node* hit) const;

    Engine& _engine;
    std::vector<Queued> _queue;
    // Tree positions compared by ColliderAt, kept to avoid allocating per press.
    mutable std::vector<int> _path;
    mutable std::vector<int> _bestPath;
    std::vector<Queued> _dispatching;
    // The last input step left no key down or up this frame and no touch: with nothing queued,
    // the next one has nothing to clear.
    bool _quiet = true;
    // Counted in Input's systems with keys (a key pressed, held or released this frame).
    bool _keyed = false;
    std::vector<Pointer> _pointers;
    std::vector<Touch> _touches;
    std::array<bool, KEY_COUNT> _down{};
    std::array<bool, KEY_COUNT> _held{};
    std::array<bool, KEY_COUNT> _up{};
    Vector2 _lastPosition;
    // The mouse over the window (hover), and the collider it hovers.
    bool _mouseInside = false;
    Vector2 _mousePosition;
    Ref<BoxCollider2D> _hovered;
};

}  // namespace detail
}  // namespace engine
