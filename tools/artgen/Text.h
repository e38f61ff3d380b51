// Text set in DejaVu Sans through Cairo's font selection, placed by its ink box so glyphs of
// different shapes line up exactly (a card's "Q" and "7" share the same top and centre).
#pragma once

#include <cairo.h>

#include <string>

namespace artgen {

enum class FontStyle { Regular, Bold, CondensedBold };

struct InkBox {
    double X = 0.0;
    double Y = 0.0;
    double Width = 0.0;
    double Height = 0.0;
};

class Text {
public:
    static void SetFont(cairo_t* cr, FontStyle style, double size);
    static InkBox Measure(cairo_t* cr, const std::string& text);
    // Adds the glyph outlines of `text` as a path whose ink box is centred on cx and starts at top.
    static void PathCentredTop(cairo_t* cr, const std::string& text, double cx, double top);
    // Adds the outlines centred on (cx, cy) by the ink box.
    static void PathCentred(cairo_t* cr, const std::string& text, double cx, double cy);
    // The font size at which `text` has ink `inkHeight` tall.
    static double SizeForInkHeight(cairo_t* cr, FontStyle style, const std::string& text, double inkHeight);
};

}  // namespace artgen
