/*
 * Places text by its measured ink. SetFont changes the font on the shared context, and Measure and
 * both path methods read it from there, so it has to run first. The path methods only add
 * outlines; the caller fills or strokes them.
 */
#include "tools/artgen/Text.h"

namespace artgen {

void Text::SetFont(cairo_t* cr, FontStyle style, double size) {
    const char* family = style == FontStyle::CondensedBold ? "DejaVu Sans Condensed" : "DejaVu Sans";
    const auto weight = style == FontStyle::Regular ? CAIRO_FONT_WEIGHT_NORMAL : CAIRO_FONT_WEIGHT_BOLD;
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, weight);
    cairo_set_font_size(cr, size);
}

InkBox Text::Measure(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return {e.x_bearing, e.y_bearing, e.width, e.height};
}

void Text::PathCentredTop(cairo_t* cr, const std::string& text, double cx, double top) {
    const InkBox ink = Measure(cr, text);
    // Ink offsets are relative to the pen origin: with top 10 and ink.Y -70, the baseline lands at
    // 80.
    cairo_move_to(cr, cx - ink.Width / 2 - ink.X, top - ink.Y);
    cairo_text_path(cr, text.c_str());
}

void Text::PathCentred(cairo_t* cr, const std::string& text, double cx, double cy) {
    const InkBox ink = Measure(cr, text);
    cairo_move_to(cr, cx - ink.Width / 2 - ink.X, cy - ink.Height / 2 - ink.Y);
    cairo_text_path(cr, text.c_str());
}

double Text::SizeForInkHeight(cairo_t* cr, FontStyle style, const std::string& text, double inkHeight) {
    constexpr double PROBE = 100.0;
    SetFont(cr, style, PROBE);
    const InkBox ink = Measure(cr, text);
    // Ink grows in proportion to size: 80 high at 100 and 40 wanted gives 50. Text without ink
    // gets the probe size. The context keeps the probe font, so call SetFont again with the
    // result.
    return ink.Height > 0 ? PROBE * inkHeight / ink.Height : PROBE;
}

}  // namespace artgen
