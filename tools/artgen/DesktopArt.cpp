#include "tools/artgen/DesktopArt.h"

#include <cmath>

#include "tools/artgen/CardFaceArt.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Shapes.h"

namespace artgen {

namespace {

constexpr double DESIGN = 128.0;  // the icon is designed on a 128 square and scaled
constexpr double PI = 3.14159265358979323846;

// One card of the icon: cream body, a thin edge and one large suit in the middle; centred on
// (cx, cy), turned by degrees.
void IconCard(cairo_t* cr, double cx, double cy, double degrees, Suit suit) {
    constexpr double W = 50, H = 70, R = 6;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, degrees * PI / 180.0);
    // The one soft shadow.
    Shapes::RoundedRect(cr, -W / 2 + 2, -H / 2 + 3, W, H, R);
    SetColor(cr, palette::FELT_DARK.Darker(0.35), 0.45);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, -W / 2, -H / 2, W, H, R);
    SetColor(cr, palette::CARD_FACE);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    SetColor(cr, palette::CARD_EDGE);
    cairo_stroke(cr);
    Shapes::SuitSymbol(cr, suit, 0, 2, 34);
    SetColor(cr, CardFaceArt::SuitColor(suit));
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void DesktopArt::PaintAppIcon(cairo_t* cr, double size) {
    cairo_save(cr);
    cairo_scale(cr, size / DESIGN, size / DESIGN);
    // The wooden rim and the felt tile inside it.
    Shapes::RoundedRect(cr, 4, 4, 120, 120, 26);
    SetColor(cr, palette::BROWN);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, 10, 10, 108, 108, 21);
    cairo_pattern_t* felt = cairo_pattern_create_radial(64, 54, 8, 64, 64, 80);
    cairo_pattern_add_color_stop_rgb(felt, 0, palette::FELT.Lighter(0.12).R, palette::FELT.Lighter(0.12).G,
                                     palette::FELT.Lighter(0.12).B);
    cairo_pattern_add_color_stop_rgb(felt, 1, palette::FELT_DARK.R, palette::FELT_DARK.G,
                                     palette::FELT_DARK.B);
    cairo_set_source(cr, felt);
    cairo_fill(cr);
    cairo_pattern_destroy(felt);
    Shapes::RoundedRect(cr, 13, 13, 102, 102, 18);
    cairo_set_line_width(cr, 2);
    SetColor(cr, palette::GOLD, 0.85);
    cairo_stroke(cr);
    // Two cards fanned as in a hand: a black spade behind, a red heart in front.
    IconCard(cr, 45, 64, -16, Suit::Spade);
    IconCard(cr, 83, 66, 12, Suit::Heart);
    cairo_restore(cr);
}

void DesktopArt::PaintCardHighlight(cairo_t* cr) {
    constexpr double M = HIGHLIGHT_MARGIN;
    constexpr double W = HIGHLIGHT_WIDTH;
    constexpr double H = HIGHLIGHT_HEIGHT;
    const double radius = CardFaceArt::CORNER_RADIUS;
    // A warm glow fading outwards from the card's edge, then a gold line on the edge itself;
    // the card's face stays clear.
    for (int i = 0; i < 6; ++i) {
        const double grow = M * (i + 1) / 6.0;
        Shapes::RoundedRect(cr, M - grow, M - grow, W - 2 * (M - grow), H - 2 * (M - grow), radius + grow);
        cairo_set_line_width(cr, M / 6.0 + 0.5);
        SetColor(cr, palette::GOLD_LIGHT, 0.30 * (1.0 - i / 6.0));
        cairo_stroke(cr);
    }
    Shapes::RoundedRect(cr, M - 2, M - 2, W - 2 * M + 4, H - 2 * M + 4, radius + 2);
    cairo_set_line_width(cr, 5);
    SetColor(cr, palette::GOLD);
    cairo_stroke(cr);
    Shapes::RoundedRect(cr, M - 2, M - 2, W - 2 * M + 4, H - 2 * M + 4, radius + 2);
    cairo_set_line_width(cr, 1.5);
    SetColor(cr, palette::GOLD_DEEP);
    cairo_stroke(cr);
}

}  // namespace artgen
