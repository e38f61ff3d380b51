// The size of the picture as game code sees it: the letterboxed 9:16 viewport, in pixels.
#pragma once

#include "engine/math/Rect.h"

namespace engine {

class Screen {
public:
    static float Width();
    static float Height();
    // The viewport inside the window, window pixels (origin top-left, y down).
    static Rect Viewport();
    // The 9:16 viewport centred in a window of that size.
    static Rect LetterboxIn(float windowWidth, float windowHeight);
};

}  // namespace engine
