// Pictures of the desktop game: the application icon (a card-and-table motif: two fanned cards
// on a rounded felt tile in a wooden rim) at the sizes a desktop asks for, and the gold frame
// that marks the card chosen with the keyboard.
#pragma once

#include <cairo.h>

namespace artgen {

class DesktopArt {
public:
    // The icon's pixel sizes, installed as hicolor icons; the file of size N is drawn at a
    // logical N / 2.
    static constexpr int ICON_SIZES[] = {16, 32, 48, 64, 128, 256};
    // The highlight is a card (180×252) with a margin all round for the glow.
    static constexpr int HIGHLIGHT_MARGIN = 14;
    static constexpr int HIGHLIGHT_WIDTH = 180 + 2 * HIGHLIGHT_MARGIN;
    static constexpr int HIGHLIGHT_HEIGHT = 252 + 2 * HIGHLIGHT_MARGIN;

    // The icon filling a logical square of side size.
    static void PaintAppIcon(cairo_t* cr, double size);
    static void PaintCardHighlight(cairo_t* cr);
};

}  // namespace artgen
