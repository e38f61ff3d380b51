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
    // Asked several times for every press (window to viewport pixels, screen to world and back)
    // while the window keeps its size: the last answer is kept for the last size.
    thread_local Vector2Int lastSize{0, 0};
    thread_local Rect lastViewport = LetterboxIn(0, 0);
    if (size == lastSize) return lastViewport;
    lastSize = size;
    lastViewport = LetterboxIn(static_cast<float>(size.X), static_cast<float>(size.Y));
    return lastViewport;
}

float Screen::Width() {
    return Viewport().Width;
}

float Screen::Height() {
    return Viewport().Height;
}

}  // namespace engine
