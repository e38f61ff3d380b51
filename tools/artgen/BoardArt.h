// The table: a light neutral felt that the game tints with a theme colour (a multiply, so
// white becomes exactly the theme colour), the two line overlays that two-colour themes paint
// in their colours, and the soft shadow shown with them. All are full-board pictures meant to
// be stacked at the same place and size.
#pragma once

#include "tools/artgen/Canvas.h"

namespace artgen {

class BoardArt {
public:
    static constexpr int WIDTH = 720;
    static constexpr int HEIGHT = 1280;
    static constexpr int LINE_LAYERS = 2;

    static void PaintBackground(Canvas& canvas);
    // Layer 0: the wide bands (first theme colour); layer 1: the narrow bands between them
    // (second colour, drawn at 0.75 alpha by the game).
    static void PaintLines(Canvas& canvas, int layer);
    static void PaintShadow(Canvas& canvas);
};

}  // namespace artgen
