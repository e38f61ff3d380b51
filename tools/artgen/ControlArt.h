// The controls' pictures: the wooden button and the switch toggle in their four states, the
// progress bar's frame and fill, the carousel's frame, item tile, selection frame and mark, and
// the highlight that the flash effect slides across an element. Stretchable pictures keep their
// corners inside the insets given with each size, so they nine-slice cleanly.
#pragma once

#include <cairo.h>

#include "tools/artgen/Palette.h"

namespace artgen {

// Normal; pressed = one shade darker and 2 units lower; selected = a gold edge; disabled =
// desaturated at half opacity.
enum class ControlState { Normal, Pressed, Selected, Disabled };

class ControlArt {
public:
    static constexpr int BUTTON_WIDTH = 160;  // nine-slice insets 24
    static constexpr int BUTTON_HEIGHT = 64;
    static constexpr int TOGGLE_WIDTH = 120;  // fixed size
    static constexpr int TOGGLE_HEIGHT = 64;
    static constexpr int BAR_WIDTH = 240;  // frame and fill, nine-slice insets 18
    static constexpr int BAR_HEIGHT = 36;
    static constexpr int CAROUSEL_FRAME_SIZE = 200;  // nine-slice insets 48
    static constexpr int ITEM_WIDTH = 180;           // tile and selection frame, insets 32
    static constexpr int ITEM_HEIGHT = 240;
    static constexpr int MARK_SIZE = 64;
    static constexpr int FLASH_WIDTH = 120;
    static constexpr int FLASH_HEIGHT = 240;

    static void PaintButton(cairo_t* cr, ControlState state);
    // Normal and pressed are the switch off; selected is on; disabled is off, greyed.
    static void PaintToggle(cairo_t* cr, ControlState state);
    // The switch's wooden pill, w by h with its body from top: a lip below, the body and the
    // recessed track with a shadow along its top; and the gold rim of a switch that is on.
    static void PaintSwitchPill(cairo_t* cr, double w, double h, double top, const Rgb& lip, const Rgb& body,
                                const Rgb& track);
    static void PaintSwitchRim(cairo_t* cr, double w, double h, double top);
    static void PaintBarFrame(cairo_t* cr);
    static void PaintBarFill(cairo_t* cr);
    // A progress bar of any size: the frame's trough lies inset from its edge, and the fill
    // covers exactly that trough, so the two laid over the same rectangle fit.
    static void PaintBarFrame(cairo_t* cr, double w, double h, double inset);
    static void PaintBarFill(cairo_t* cr, double w, double h, double inset);
    static void PaintCarouselFrame(cairo_t* cr);
    static void PaintCarouselItem(cairo_t* cr);
    // A gold frame with a clear centre, laid over the chosen tile.
    static void PaintCarouselItemSelected(cairo_t* cr);
    static void PaintSelectionMark(cairo_t* cr);
    static void PaintFlash(cairo_t* cr);
};

}  // namespace artgen
