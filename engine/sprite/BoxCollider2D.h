// A rectangular touch area in its node's local space. A pointer press on it raises OnPress,
// only on the topmost collider under the pointer and only when no UI element took the press.
// A mouse over it without a press (or while pressing) raises OnPointerEnter once it becomes the
// topmost collider under the pointer and OnPointerExit once it no longer is, the pointer or the
// collider having moved, UI having come over it, or the mouse having left the window.
// Topmost: the higher sorting order of the sprite drawn by the collider's node (or its first
// drawn descendant), then the nearer depth, then the later in tree order.
#pragma once

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
class InputSystem;
}

class BoxCollider2D : public Component {
public:
    // Listed by the engine (Lifecycle::Listed), and told apart in its walks.
    using RegisteredKind = BoxCollider2D;
    Vector2 Size{1, 1};
    Vector2 Offset;
    Event<> OnPress;
    Event<> OnPointerEnter;
    Event<> OnPointerExit;

    // Whether the mouse hovers it (between OnPointerEnter and OnPointerExit).
    bool Hovered() const { return _hovered; }

    // Whether a world point lies inside the box.
    bool OverlapPoint(Vector2 world) const;

private:
    friend class detail::InputSystem;
    bool _hovered = false;
};

}  // namespace engine
