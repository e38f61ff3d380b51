// A scrolling area: its Content node (a child of this node) moves inside this node's rectangle,
// dragged by a pointer or turned by the mouse wheel, and what lies outside the rectangle is
// neither drawn nor hit (a RectMask on the node, added when missing). The content's extent is its
// own rectangle together with those of its laid-out children, so items a layout group places
// beyond the content's rectangle scroll into view. Content is clamped at both ends: it never
// leaves a gap at the start or the end of the area; content shorter than the area along an axis
// rests at its start (the top of a column, the left of a row). A release while moving glides on,
// slowing down, and stops at an end.
//
// The area catches drags where it has graphics of its own (a frame image) or through its
// content's graphics; a press on an item inside it still clicks the item unless it turns into a
// drag.
#pragma once

#include "engine/input/PointerEvents.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class ScrollView : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<Node> Content;
    bool Horizontal = false;
    bool Vertical = true;
    // Whether a release with velocity glides on.
    bool Inertia = true;
    // The fraction of the gliding speed kept after one second.
    float DecelerationRate = 0.135f;
    // Canvas units moved per notch of the mouse wheel.
    float WheelStep = 80;

    // The content's position inside the area (its local position, canvas units).
    Vector2 Offset() const;
    // Moves the content, clamped to the ends.
    void SetOffset(Vector2 offset);
    // The offsets the content may take: Min() to Max() on each axis.
    Rect OffsetRange() const;
    Vector2 Velocity() const { return _velocity; }
    bool Dragging() const { return _dragging; }

    bool RequiresRect() const override { return true; }
    void Awake() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    // Moves the content by delta canvas units along the enabled axes, clamped.
    void MoveBy(Vector2 delta);
    Vector2 Clamp(Vector2 offset) const;
    void TrackDragSpeed();

    Vector2 _velocity;   // canvas units per second while gliding
    Vector2 _dragMoved;  // moved by drags since the last update
    bool _dragging = false;
};

}  // namespace engine
