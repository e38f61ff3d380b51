// An orthographic camera looking down the z axis at its node's position. Size is half the
// visible height in world units; the visible width is Size * 2 * Aspect. The picture is
// letterboxed to a 9:16 portrait viewport inside the window, so Aspect is 9/16.
//
// Screen positions are pixels of that viewport, origin at its bottom-left corner, y up.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
public:
    // Listed by the engine (Lifecycle::Listed), and told apart in its walks.
    using RegisteredKind = Camera;
    float Size = 5;
    Color BackgroundColor{0.1f, 0.1f, 0.1f, 1};

    // The camera drawing the world: the first enabled camera created; null if none.
    static Camera* Main();

    float Aspect() const;
    Vector3 ScreenToWorld(Vector3 screen) const;  // z: the camera's z plus screen.z
    Vector3 WorldToScreen(Vector3 world) const;   // z: world z minus the camera's z
    // World units per screen pixel.
    float UnitsPerPixel() const;
};

}  // namespace engine
