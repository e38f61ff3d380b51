#include "engine/platform/Screen.h"

#include "engine/loop/Engine.h"

#include <cmath>

namespace engine {

Rect Screen::LetterboxIn(float windowWidth, float windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return {};
    // The widest 9:16 area that fits, in whole pixels, centred.
    float width = windowWidth;
    float height = std::floor(windowWidth * 16.0f / 9.0f + 0.5f);
    if (height > windowHeight) {
        height = windowHeight;
        width = std::floor(windowHeight * 9.0f / 16.0f + 0.5f);
    }
    return {std::floor((windowWidth - width) / 2), std::floor((windowHeight - height) / 2), width, height};
}

Rect Screen::Viewport() {
    Engine* engine = Engine::Current();
    if (!engine) return {};
    const Vector2Int size = engine->GetBackend().ScreenSize();
    return LetterboxIn(static_cast<float>(size.X), static_cast<float>(size.Y));
}

float Screen::Width() {
    return Viewport().Width;
}

float Screen::Height() {
    return Viewport().Height;
}

}  // namespace engine
