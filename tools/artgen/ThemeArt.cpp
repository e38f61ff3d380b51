/*
 * Turns a theme's colour list into vector drawings on the caller's Cairo context. MainColor and
 * AccentColor reduce the list to two colours, with fallbacks for short lists, and both pictures
 * take their theme colours from them. PaintIcon lays down a board, then uses Shadowed to place a
 * card face and the output of PaintCardBack on it. Later painting covers earlier, so the order of
 * calls is the stacking order.
 */
#include "tools/artgen/ThemeArt.h"

#include <cmath>
#include <numbers>

#include "tools/artgen/CardFaceArt.h"
#include "tools/artgen/Shapes.h"

namespace artgen {

namespace {

constexpr double PI = std::numbers::pi;

// Only adds lines to the path; the caller strokes them. Starting at -h lets diagonals that enter
// through the left side reach the lower corner. The lines overrun the box on both sides, so the
// caller must clip, and spacing must be above zero for the loop to end.
void Lattice(cairo_t* cr, double x, double y, double w, double h, double spacing) {
    for (double d = -h; d < w + h; d += spacing) {
        cairo_move_to(cr, x + d, y);
        cairo_line_to(cr, x + d + h, y + h);
        cairo_move_to(cr, x + d + h, y);
        cairo_line_to(cr, x + d, y + h);
    }
}

// The diagonal board pattern of two-colour themes, in miniature.
void Stripes(cairo_t* cr, double size, const Rgb& wide, const Rgb& narrow) {
    // Stripe widths are measured across the stripe, and a 45 degree stripe cuts the top edge in a
    // length longer by the root of 2: 36 becomes about 50.9. Each period of 60 holds 36 wide, 6
    // gap, 12 narrow, 6 gap.
    const double k = std::sqrt(2.0);
    // Stripes lean left by size on the way down, so those starting beyond the right edge are
    // needed to cover the lower right corner.
    for (double s = -2 * size; s < 2 * size; s += 60 * k) {
        cairo_move_to(cr, s, 0);
        cairo_line_to(cr, s + 36 * k, 0);
        cairo_line_to(cr, s + 36 * k - size, size);
        cairo_line_to(cr, s - size, size);
        cairo_close_path(cr);
    }
    SetColor(cr, wide);
    cairo_fill(cr);
    for (double s = -2 * size; s < 2 * size; s += 60 * k) {
        const double a = s + 42 * k;
        cairo_move_to(cr, a, 0);
        cairo_line_to(cr, a + 12 * k, 0);
        cairo_line_to(cr, a + 12 * k - size, size);
        cairo_line_to(cr, a - size, size);
        cairo_close_path(cr);
    }
    SetColor(cr, narrow.Mix(palette::WHITE, 0.25));
    cairo_fill(cr);
}

void Shadowed(cairo_t* cr, double cx, double cy, double angle, double scale, auto paint) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    // Cairo applies the last transform to points first: the card is centred on the origin, then
    // scaled, turned and moved to (cx, cy). That way it turns about its own middle, and paint can
    // draw in plain card coordinates.
    cairo_translate(cr, -CardFaceArt::WIDTH / 2.0, -CardFaceArt::HEIGHT / 2.0);
    // The shadow's offset is in card units, so at scale 0.5 it shifts by 2.5 and 4, and it turns
    // with the card.
    Shapes::RoundedRect(cr, 5, 8, CardFaceArt::WIDTH, CardFaceArt::HEIGHT, CardFaceArt::CORNER_RADIUS);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.28);
    cairo_fill(cr);
    paint(cr);
    cairo_restore(cr);
}

}  // namespace

Rgb ThemeArt::MainColor(const ThemeEntry& theme) {
    return theme.Colors.empty() ? palette::FELT : theme.Colors.front().Color;
}

Rgb ThemeArt::AccentColor(const ThemeEntry& theme) {
    const Rgb main = MainColor(theme);
    // With luminances 0.50 and 0.60 the gap of 0.10 is too small, so the second colour is passed
    // over and, as 0.50 is above 0.45, a darker shade of the main colour is returned.
    if (theme.Colors.size() > 1 && std::abs(theme.Colors[1].Color.Luminance() - main.Luminance()) > 0.12) {
        return theme.Colors[1].Color;
    }
    // One colour only (or two too alike): a lighter or darker shade that reads against it.
    return main.Luminance() > 0.45 ? main.Darker(0.45) : main.Lighter(0.55);
}

void ThemeArt::PaintCardBack(cairo_t* cr, const ThemeEntry& theme) {
    const double w = CardFaceArt::WIDTH;
    const double h = CardFaceArt::HEIGHT;
    const Rgb main = MainColor(theme);
    const Rgb accent = AccentColor(theme);
    CardFaceArt::PaintBody(cr);

    const double inset = 9;
    Shapes::RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, 7);
    SetColor(cr, main);
    // Keeping the path lets the same rounded panel become the clip. The clip then consumes it, so
    // the lattice starts from an empty path.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    Lattice(cr, inset, inset, w - 2 * inset, h - 2 * inset, 15);
    SetColor(cr, accent, 0.45);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);

    Shapes::RoundedRect(cr, inset + 5, inset + 5, w - 2 * inset - 10, h - 2 * inset - 10, 4);
    SetColor(cr, accent);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);

    // The medallion: an oval in the main colour ringed by the accent, holding the four suits.
    const double cx = w / 2;
    const double cy = h / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 44, 56);
    Shapes::Circle(cr, 0, 0, 1);
    // The path keeps its oval shape after the restore, but a pen is shaped by the matrix in force
    // when stroking. Restoring first keeps the ring evenly 3.5 wide.
    cairo_restore(cr);
    SetColor(cr, main);
    cairo_fill_preserve(cr);
    SetColor(cr, accent);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 38, 50);
    Shapes::Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    SetColor(cr, palette::CARD_FACE, 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);

    const Suit suits[] = {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};
    for (int i = 0; i < 4; ++i) {
        // Y points down, so -90 degrees is the top and the suits run clockwise: spade top, heart
        // right, club bottom, diamond left.
        const double angle = -PI / 2 + i * PI / 2;
        Shapes::SuitSymbol(cr, suits[i], cx + 19 * std::cos(angle), cy + 25 * std::sin(angle), 19);
    }
    SetColor(cr, palette::CARD_FACE);
    cairo_fill(cr);
    Shapes::Sparkle(cr, cx, cy, 6);
    SetColor(cr, accent);
    cairo_fill(cr);
}

void ThemeArt::PaintIcon(cairo_t* cr, const ThemeEntry& theme) {
    const double size = ICON_SIZE;
    const Rgb main = MainColor(theme);
    Shapes::RoundedRect(cr, 2, 2, size - 4, size - 4, 28);
    cairo_save(cr);
    // The clip holds board, stripes and cards inside the rounded outline; the kept path is what
    // either branch fills.
    cairo_clip_preserve(cr);
    if (theme.Type == Catalogue::THEME_MULTI) {
        SetColor(cr, Rgb::Bytes(236, 236, 232));
        cairo_fill(cr);
        Stripes(cr, size, main, AccentColor(theme));
    } else {
        SetColor(cr, main);
        cairo_fill(cr);
    }
    Shapes::RoundedRect(cr, 12, 12, size - 24, size - 24, 20);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.14);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    // The face lies behind with its corner index showing, the theme's back on top of it.
    Shadowed(cr, 78, 92, -0.24, 0.5, [](cairo_t* c) { CardFaceArt::Paint(c, Suit::Spade, 1); });
    Shadowed(cr, 120, 108, 0.14, 0.56, [&theme](cairo_t* c) { PaintCardBack(c, theme); });
    // Lifts the clip before the border is drawn, since it would cut off the outer half of the 3
    // unit stroke.
    cairo_restore(cr);

    Shapes::RoundedRect(cr, 2, 2, size - 4, size - 4, 28);
    SetColor(cr, main.Darker(0.4));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

}  // namespace artgen
