/*
 * Paints table pictures with cairo, each in a box whose size comes from the class constants and
 * whose origin is the top left corner. Every painter works from back to front: shadow or glow
 * first, then the body, then thin highlights, so the order of the blocks decides what stays
 * visible. Paths are built first and then used up by a closing fill, stroke or clip, while the
 * preserve calls keep one alive for the next layer. Clips and transforms are undone before a
 * painter returns, but source colour, line width and line join stay set on the context.
 */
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
    // The tighter of the two limits wins. The free box is 412 by 132, so a probe of 300 by 90 at
    // size 100 would give ratios 1.37 and 1.47, and a size of about 137.
    const double size =
        100 * std::min((w - 2 * outline - 64) / probe.Width, (h - 2 * outline - 24) / probe.Height);
    Text::SetFont(cr, FontStyle::Bold, size);
    const InkBox ink = Text::Measure(cr, BANNER_TEXT);
    // Sits 4 above the middle to make room for the shadow, which falls 7 lower.
    const double top = (h - ink.Height) / 2 - 4;

    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Drop shadow, then the brown outline, then the gold face.
    cairo_save(cr);
    // The shift matters only while the path is built: cairo stores the points already transformed,
    // so the stroke after the restore still lands 7 lower.
    cairo_translate(cr, 0, 7);
    Text::PathCentredTop(cr, BANNER_TEXT, w / 2, top);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_set_line_width(cr, outline * 2);
    cairo_stroke(cr);

    Text::PathCentredTop(cr, BANNER_TEXT, w / 2, top);
    SetColor(cr, palette::BROWN);
    // A stroke is centred on its path, so double the width puts 12 outside the letters. The inner
    // half is hidden by the gold fill that follows.
    cairo_set_line_width(cr, outline * 2);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, top, 0, top + ink.Height);
    AddStop(gold, 0.0, palette::GOLD_LIGHT, 1);
    AddStop(gold, 0.48, palette::GOLD, 1);
    AddStop(gold, 1.0, palette::GOLD_DEEP, 1);
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this only drops ours.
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
            // Rays are 22.5 degrees apart. In the last layer the half widths are 6.75 degrees for
            // even rays and 4.5 for odd ones, so neighbours don't touch; the first layer has a
            // quarter of that.
            const double half = PI / RAYS * (i % 2 ? 0.4 : 0.6) * layer / LAYERS;
            cairo_move_to(cr, c, c);
            cairo_arc(cr, c, c, radius, a - half, a + half);
            cairo_close_path(cr);
        }
        // The clip consumes the wedges, so the next layer starts with an empty path. Without the
        // restore, clips would intersect and all later layers would shrink to the first, narrowest
        // one.
        cairo_save(cr);
        cairo_clip(cr);
        // Each layer adds 0.4 of the fade's alpha. The middle of a ray gets all four layers, its
        // outermost edge just the last.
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
    // Paints the whole surface; the last stop must stay fully transparent, because cairo extends
    // it beyond the gradient's radius.
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
}

void TableArt::PaintTurnFrame(cairo_t* cr, bool play) {
    const double size = TURN_FRAME_SIZE;
    const double glow = TURN_GLOW;
    const double radius = 14;
    const double x = glow;
    const double side = size - 2 * glow;
    if (!play) {
        Shapes::RoundedRect(cr, x + 1, x + 1, side - 2, side - 2, radius);
        SetColor(cr, palette::CARD_FACE, 0.22);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        return;
    }
    // The glow: rings of fading gold outside the frame.
    for (int i = static_cast<int>(glow); i >= 1; --i) {
        Shapes::RoundedRect(cr, x - i, x - i, side + 2 * i, side + 2 * i, radius + i);
        // Alpha falls from about 0.09 at ring 1 to 0.009 at ring 10. Rings are 1 apart but 2 wide,
        // so neighbours overlap and blend.
        SetColor(cr, palette::GOLD, 0.10 * (1.0 - i / (glow + 1)));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // A faint gold wash over the panel, brighter at the top where the avatar sits.
    Shapes::RoundedRect(cr, x, x, side, side, radius);
    cairo_pattern_t* wash = cairo_pattern_create_linear(0, x, 0, x + side);
    AddStop(wash, 0.0, palette::GOLD_LIGHT, 0.30);
    AddStop(wash, 0.5, palette::GOLD, 0.12);
    AddStop(wash, 1.0, palette::GOLD, 0.08);
    cairo_set_source(cr, wash);
    cairo_fill(cr);
    cairo_pattern_destroy(wash);
    // The frame: deep gold outside, light gold inside.
    Shapes::RoundedRect(cr, x + 2.5, x + 2.5, side - 5, side - 5, radius - 2);
    SetColor(cr, palette::GOLD_DEEP);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    Shapes::RoundedRect(cr, x + 2.5, x + 2.5, side - 5, side - 5, radius - 2);
    SetColor(cr, palette::GOLD_LIGHT);
    // Same path as the 5 wide stroke, so 1.4 of deep gold shows on either side.
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

void TableArt::PaintDeckCounter(cairo_t* cr) {
    const double w = COUNTER_WIDTH;
    const double h = COUNTER_HEIGHT;
    Shapes::RoundedRect(cr, 2, 4, w - 4, h - 4, h / 2 - 2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    // The radius must not exceed half the height: 21 against 43 / 2 = 21.5, which gives nearly
    // round ends.
    Shapes::RoundedRect(cr, 2, 1, w - 4, h - 5, h / 2 - 3);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 1, 0, h - 4);
    AddStop(body, 0.0, palette::BROWN.Lighter(0.08), 1);
    AddStop(body, 1.0, palette::BROWN.Darker(0.45), 1);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    SetColor(cr, palette::GOLD);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void TableArt::PaintCollectedCards(cairo_t* cr) {
    const double w = COLLECTED_WIDTH;
    const double h = COLLECTED_HEIGHT;
    const double cardW = 22;
    const double cardH = 31;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double angles[] = {-0.32, 0.0, 0.32};
    for (double angle : angles) {
        cairo_save(cr);
        // The pivot is the card's bottom centre, so the cards fan out from a common foot. Saving
        // and restoring per card keeps the angles from adding up.
        cairo_translate(cr, w / 2, h - 4);
        cairo_rotate(cr, angle);
        Shapes::RoundedRect(cr, -cardW / 2, -cardH, cardW, cardH, 3.5);
        SetColor(cr, palette::CARD_FACE);
        cairo_fill_preserve(cr);
        SetColor(cr, palette::BROWN.Darker(0.3));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // A gold pip on the front card says "taken cards", not "card backs".
    Shapes::SuitSymbol(cr, Suit::Heart, w / 2, h - 4 - cardH / 2, 11);
    SetColor(cr, palette::GOLD_DEEP);
    cairo_fill(cr);
}

void TableArt::PaintAvatarRing(cairo_t* cr) {
    const double c = RING_SIZE / 2.0;
    // Radius 37 with a 5 wide stroke covers 34.5 to 39.5, just inside the 40 available.
    Shapes::Circle(cr, c, c, c - 3);
    SetColor(cr, palette::GOLD_DEEP);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    Shapes::Circle(cr, c, c, c - 3);
    SetColor(cr, palette::GOLD_LIGHT);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

}  // namespace artgen
