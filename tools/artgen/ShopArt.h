// The pictures of the theme shop and the avatar selection: the large popup panel with its header
// strip (nine-slice), the shop's theme tile and its gold selection frame, the veil and the two
// locks of a locked tile (a plain padlock for a pisti price, one with a star for rating), the
// shop's slim progress bar, the pisti badge beside totals and prices, and the avatar choice's
// round seat and selection ring.
#pragma once

#include <cairo.h>

namespace artgen {

class ShopArt {
public:
    static constexpr int PANEL_WIDTH = 240;  // nine-slice: sides and bottom 48, top 112
    static constexpr int PANEL_HEIGHT = 300;
    static constexpr int TILE_WIDTH = 180;  // fixed size
    static constexpr int TILE_HEIGHT = 250;
    static constexpr int VEIL_SIZE = 140;
    static constexpr int LOCK_SIZE = 72;
    static constexpr int BAR_WIDTH = 150;  // frame and fill, nine-slice insets 12
    static constexpr int BAR_HEIGHT = 24;
    static constexpr int BADGE_SIZE = 48;
    static constexpr int SEAT_SIZE = 150;

    static void PaintPanel(cairo_t* cr);
    static void PaintTile(cairo_t* cr);
    static void PaintTileSelected(cairo_t* cr);
    static void PaintVeil(cairo_t* cr);
    static void PaintLock(cairo_t* cr, bool star);
    static void PaintBarFrame(cairo_t* cr);
    static void PaintBarFill(cairo_t* cr);
    static void PaintPistiBadge(cairo_t* cr);
    static void PaintAvatarSeat(cairo_t* cr);
    static void PaintAvatarSelected(cairo_t* cr);
};

}  // namespace artgen
