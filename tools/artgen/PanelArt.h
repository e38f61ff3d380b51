// Fixed-size panels: the frames of the confirm and info popups (a cream panel in a brown frame
// under a header strip; the confirm frame carries a round seat for its header icon on the top
// edge), their close cross, and the start menu's statistics board with its two slots (games
// won, pistis made) whose numbers are texts laid over the slots.
#pragma once

#include <cairo.h>

namespace artgen {

class PanelArt {
public:
    static constexpr int POPUP_WIDTH = 600;
    static constexpr int CONFIRM_HEIGHT = 460;  // the panel starts 56 below the top: the seat rises above it
    static constexpr int INFO_HEIGHT = 380;
    static constexpr int SEAT_TOP = 56;
    static constexpr int CLOSE_SIZE = 72;
    static constexpr int BOARD_WIDTH = 600;
    static constexpr int BOARD_HEIGHT = 220;

    static void PaintConfirmFrame(cairo_t* cr) { PaintSeatFrame(cr, CONFIRM_HEIGHT); }
    // The confirm frame's look at another height, POPUP_WIDTH wide (the settings popup's).
    static void PaintSeatFrame(cairo_t* cr, int height);
    static void PaintInfoFrame(cairo_t* cr);
    static void PaintClose(cairo_t* cr, bool pressed);
    static void PaintScoreBoard(cairo_t* cr);
};

}  // namespace artgen
