// Flat brown badge icons (popup headers, menu buttons) and the wooden UI pieces the menus
// build on: a button and a popup frame, both drawn so they can be nine-sliced.
#pragma once

#include <cairo.h>

namespace artgen {

enum class Icon { Avatar, Question, Video, SoundOn, SoundOff, Home, Settings };

class IconArt {
public:
    static constexpr int ICON_SIZE = 96;
    static constexpr int BUTTON_WIDTH = 160;
    static constexpr int BUTTON_HEIGHT = 64;
    static constexpr int FRAME_SIZE = 200;

    static void PaintIcon(cairo_t* cr, Icon icon);
    // Corners stay within 24 logical units of each edge, so any inset of 24 or more slices it.
    static void PaintButton(cairo_t* cr);
    // Corners and border stay within 40 logical units of each edge.
    static void PaintFrame(cairo_t* cr);

private:
    static void PaintSymbol(cairo_t* cr, Icon icon);
};

}  // namespace artgen
