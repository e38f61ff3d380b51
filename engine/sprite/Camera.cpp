/*
 * Picks the camera in use and converts between viewport pixels and world units. Both conversions
 * measure from the viewport's centre and share one scale, taken from its height.
 */
#include "engine/sprite/Camera.h"

#include "engine/loop/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"

namespace engine {

Camera* Camera::Main() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    for (Camera* camera : engine->Lifecycle().Listed<Camera>()) {
        if (camera->IsActiveAndEnabled() && !camera->IsDestroying()) return camera;
    }
    return nullptr;
}

float Camera::Aspect() const {
    return Screen::Height() > 0 ? Screen::Width() / Screen::Height() : 9.0f / 16.0f;
}

float Camera::UnitsPerPixel() const {
    const float height = Screen::Height();
    return height > 0 ? (2 * Size) / height : 0;
}

// With Size 5 and a 900x1600 viewport a pixel is 10 / 1600 = 0.00625 units, so screen x 900 lies
// 450 * 0.00625 = 2.8125 right of the eye.
Vector3 Camera::ScreenToWorld(Vector3 screen) const {
    const Vector3 eye = GetNode()->Position();
    const float upp = UnitsPerPixel();
    return {eye.X + (screen.X - Screen::Width() / 2) * upp, eye.Y + (screen.Y - Screen::Height() / 2) * upp,
            eye.Z + screen.Z};
}

Vector3 Camera::WorldToScreen(Vector3 world) const {
    const Vector3 eye = GetNode()->Position();
    const float upp = UnitsPerPixel();
    // UnitsPerPixel is 0 while the screen has no height, and the divisions below need it positive.
    if (upp <= 0) return {};
    return {(world.X - eye.X) / upp + Screen::Width() / 2, (world.Y - eye.Y) / upp + Screen::Height() / 2,
            world.Z - eye.Z};
}

}  // namespace engine
