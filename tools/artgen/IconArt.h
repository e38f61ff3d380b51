// Flat brown badge icons (popup headers, menu buttons) and the popup frame the menus build on,
// drawn so it can be nine-sliced.
#pragma once

#include <cairo.h>

namespace artgen {

enum class Icon { Avatar, Question, Video, SoundOn, SoundOff, Home, Settings };

class IconArt {
public:
    static constexpr int ICON_SIZE = 96;
    static constexpr int FRAME_SIZE = 200;

    static void PaintIcon(cairo_t* cr, Icon icon);
    // Corners and border stay within 40 logical units of each edge.
    static void PaintFrame(cairo_t* cr);

private:
    static void PaintSymbol(cairo_t* cr, Icon icon);
};

}  // namespace artgen
