// Pictures made from a theme's catalogue colours: its card back and its shop icon (a small
// board in the theme's look with a card back and a face lying on it).
#pragma once

#include <cairo.h>

#include "tools/artgen/Catalogue.h"

namespace artgen {

class ThemeArt {
public:
    static constexpr int ICON_SIZE = 200;

    // The card back, in the card's logical box (the size of a face).
    static void PaintCardBack(cairo_t* cr, const ThemeEntry& theme);
    static void PaintIcon(cairo_t* cr, const ThemeEntry& theme);

    // The theme's main colour and a second one that stands apart from it.
    static Rgb MainColor(const ThemeEntry& theme);
    static Rgb AccentColor(const ThemeEntry& theme);
};

}  // namespace artgen
