#include "tools/artgen/TableArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/Text.h"

namespace artgen {

namespace {

constexpr double PI = std::numbers::pi;
const char* const BANNER_TEXT = "PİSTİ!";  // dotted capital I, as the word is written in Turkish

void AddStop(cairo_pattern_t* p, double at, const Rgb& c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, at, c.R, c.G, c.B, alpha);
}

}  // namespace

void TableArt::PaintBanner(cairo_t* cr) {
    const double w = BANNER_WIDTH;
    const double h = BANNER_HEIGHT;
    const double outline = 12;
    // Fit the word into the box, leaving room for the outline and the shadow.
    Text::SetFont(cr, FontStyle::Bold, 100);
    const InkBox probe = Text::Measure(cr, BANNER_TEXT);
    const double size = 100 * std::min((w - 2 * outline - 64) / probe.Width, (h - 2 * outline - 24) / probe.Height);
    Text::SetFont(cr, FontStyle::Bold, size);
    const InkBox ink = Text::Measure(cr, BANNER_TEXT);
    const double top = (h - ink.Height) / 2 - 4;

    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Drop shadow, then the brown outline, then the gold face.
    cairo_save(cr);
    cairo_translate(cr, 0, 7);
    Text::PathCentredTop(cr, BANNER_TEXT, w / 2, top);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_set_line_width(cr, outline * 2);
    cairo_stroke(cr);

    Text::PathCentredTop(cr, BANNER_TEXT, w / 2, top);
    SetColor(cr, palette::BROWN);
    cairo_set_line_width(cr, outline * 2);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, top, 0, top + ink.Height);
    AddStop(gold, 0.0, palette::GOLD_LIGHT, 1);
    AddStop(gold, 0.48, palette::GOLD, 1);
    AddStop(gold, 1.0, palette::GOLD_DEEP, 1);
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    SetColor(cr, palette::WHITE, 0.55);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);

    // A few sparkles around the word.
    const double sparkles[][3] = {{24, 40, 15}, {w - 20, 52, 12}, {w - 28, h - 34, 16}, {20, h - 44, 10}};
    for (const auto& s : sparkles) Shapes::Sparkle(cr, s[0], s[1], s[2]);
    SetColor(cr, palette::GOLD_LIGHT);
    cairo_fill(cr);
}

void TableArt::PaintShine(cairo_t* cr) {
    const double c = SHINE_SIZE / 2.0;
    const double radius = SHINE_SIZE / 2.0;

    cairo_pattern_t* fade = cairo_pattern_create_radial(c, c, 0, c, c, radius);
    AddStop(fade, 0.0, palette::GOLD_LIGHT, 0.75);
    AddStop(fade, 0.35, palette::GOLD, 0.42);
    AddStop(fade, 0.75, palette::GOLD, 0.12);
    AddStop(fade, 1.0, palette::GOLD, 0.0);
    // Each ray is stacked from a few wedges of shrinking width, which softens its edges into a
    // falloff instead of a hard cut.
    constexpr int RAYS = 16;
    constexpr int LAYERS = 4;
    cairo_set_source(cr, fade);
    for (int layer = 1; layer <= LAYERS; ++layer) {
        for (int i = 0; i < RAYS; ++i) {
            const double a = 2 * PI * i / RAYS;
            const double half = PI / RAYS * (i % 2 ? 0.4 : 0.6) * layer / LAYERS;
            cairo_move_to(cr, c, c);
            cairo_arc(cr, c, c, radius, a - half, a + half);
            cairo_close_path(cr);
        }
        cairo_save(cr);
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, 1.0 / LAYERS * 1.6);
        cairo_restore(cr);
    }
    cairo_pattern_destroy(fade);

    cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, radius * 0.62);
    AddStop(glow, 0.0, palette::WHITE, 0.9);
    AddStop(glow, 0.18, palette::GOLD_LIGHT, 0.7);
    AddStop(glow, 0.55, palette::GOLD, 0.25);
    AddStop(glow, 1.0, palette::GOLD, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
}

}  // namespace artgen
