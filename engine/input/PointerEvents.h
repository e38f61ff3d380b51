// Pointer events delivered to UI elements. A component of a UI node implements the interfaces
// it wants; an event goes to the nearest node, from the element hit up through its ancestors,
// that has a component implementing it.
//
// Order: down; after the pointer has moved DRAG_THRESHOLD pixels with a drag handler found,
// begin drag, then drag on every move; on release over a drop handler, drop first, then end
// drag on the dragged element; then up, then click (only if no drag happened and the release is
// over the element that took the press). A turn of the mouse wheel goes to the nearest scroll
// handler above the element under the pointer, whatever the pointer is doing.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"

namespace engine {

class Node;

struct PointerEvent {
    int PointerId = 0;
    Vector2 Position;       // viewport pixels, origin bottom-left, y up
    Vector2 Delta;          // since the previous event of this pointer
    Vector2 PressPosition;  // where the pointer went down
    Ref<Node> PressedNode;  // the node that took the press
    Ref<Node> DraggedNode;  // the node being dragged, while dragging
    Ref<Node> HitNode;      // the UI node under the pointer (for drop: the drop target's hit)
    Vector2 ScrollDelta;    // scroll only: wheel notches, x to the right, y away from the user
};

inline constexpr float DRAG_THRESHOLD = 10.0f;

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const PointerEvent& event) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace engine
