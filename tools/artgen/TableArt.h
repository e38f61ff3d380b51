// Table effects: the gold "PİSTİ!" banner shown before a pisti capture, and the gold shine
// that turns slowly behind the winner of a game.
#pragma once

#include <cairo.h>

namespace artgen {

class TableArt {
public:
    static constexpr int BANNER_WIDTH = 500;
    static constexpr int BANNER_HEIGHT = 180;
    static constexpr int SHINE_SIZE = 400;

    static void PaintBanner(cairo_t* cr);
    // Soft rays around a glowing centre; the rays make its rotation visible.
    static void PaintShine(cairo_t* cr);
};

}  // namespace artgen
