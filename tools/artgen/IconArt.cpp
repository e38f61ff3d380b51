/*
 * Draws the round badge icons and the popup frame as Cairo vector shapes. PaintIcon lays down the
 * disc with its rim and highlight, sets the cream source colour and only then calls PaintSymbol,
 * whose shapes start out in whatever colour is current. Icon coordinates are offsets from C, the
 * middle of the 96 unit square, so the context's origin has to be at the picture's top left
 * corner.
 */
#include "tools/artgen/IconArt.h"

#include <numbers>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/Text.h"

namespace artgen {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double C = IconArt::ICON_SIZE / 2.0;

void Speaker(cairo_t* cr) {
    cairo_move_to(cr, C - 26, C - 10);
    cairo_line_to(cr, C - 14, C - 10);
    cairo_line_to(cr, C + 2, C - 24);
    cairo_line_to(cr, C + 2, C + 24);
    cairo_line_to(cr, C - 14, C + 10);
    cairo_line_to(cr, C - 26, C + 10);
    cairo_close_path(cr);
    cairo_fill(cr);
}

}  // namespace

void IconArt::PaintIcon(cairo_t* cr, Icon icon) {
    // The 5 wide rim is centred on radius 45, so its outer edge lies at 47.5 and just fits the 48
    // available.
    Shapes::Circle(cr, C, C, C - 3);
    SetColor(cr, palette::BROWN_LIGHT);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::BROWN);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // A faint lighter crescent at the top gives the flat badge a little body.
    cairo_save(cr);
    Shapes::Circle(cr, C, C, C - 8);
    cairo_clip(cr);
    // Even-odd drops what both circles cover, and the clip drops what lies outside the inner disc.
    // The shifted circle starts at y 14 and the disc at y 8, which leaves a crescent 6 thick at
    // the top and nothing at the bottom.
    Shapes::Circle(cr, C, C + 8, C - 6);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Shapes::Circle(cr, C, C, C - 8);
    SetColor(cr, palette::WHITE, 0.12);
    cairo_fill(cr);
    cairo_restore(cr);

    SetColor(cr, palette::CARD_FACE);
    PaintSymbol(cr, icon);
}

void IconArt::PaintSymbol(cairo_t* cr, Icon icon) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (icon) {
        case Icon::Avatar:
            cairo_save(cr);
            Shapes::Circle(cr, C, C, C - 8);
            cairo_clip(cr);
            Shapes::Circle(cr, C, C - 10, 14);
            cairo_fill(cr);
            cairo_save(cr);
            // A unit circle under a 30 by 24 scale makes the shoulders' ellipse. It reaches down
            // to y 106, past the badge, and the clip trims it to the badge's curve.
            cairo_translate(cr, C, C + 34);
            cairo_scale(cr, 30, 24);
            Shapes::Circle(cr, 0, 0, 1);
            cairo_restore(cr);
            cairo_fill(cr);
            cairo_restore(cr);
            break;
        case Icon::Question:
            Text::SetFont(cr, FontStyle::Bold, Text::SizeForInkHeight(cr, FontStyle::Bold, "?", 52));
            Text::PathCentred(cr, "?", C, C);
            cairo_fill(cr);
            break;
        case Icon::Video:
            Shapes::RoundedRect(cr, C - 28, C - 17, 38, 34, 7);
            cairo_fill(cr);
            cairo_move_to(cr, C + 13, C - 5);
            cairo_line_to(cr, C + 28, C - 15);
            cairo_line_to(cr, C + 28, C + 15);
            cairo_line_to(cr, C + 13, C + 5);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case Icon::SoundOn:
            Speaker(cr);
            cairo_set_line_width(cr, 5);
            // Each wave is stroked on its own because cairo_arc would otherwise join it to the
            // previous arc with a line.
            cairo_arc(cr, C + 4, C, 12, -PI / 4, PI / 4);
            cairo_stroke(cr);
            cairo_arc(cr, C + 4, C, 22, -PI / 4, PI / 4);
            cairo_stroke(cr);
            break;
        case Icon::SoundOff:
            Speaker(cr);
            cairo_set_line_width(cr, 5);
            cairo_move_to(cr, C + 10, C - 10);
            cairo_line_to(cr, C + 26, C + 10);
            cairo_move_to(cr, C + 26, C - 10);
            cairo_line_to(cr, C + 10, C + 10);
            cairo_stroke(cr);
            break;
        case Icon::Home:
            cairo_move_to(cr, C, C - 27);
            cairo_line_to(cr, C + 28, C - 2);
            cairo_line_to(cr, C + 20, C - 2);
            cairo_line_to(cr, C + 20, C + 24);
            cairo_line_to(cr, C + 6, C + 24);
            cairo_line_to(cr, C + 6, C + 8);
            cairo_line_to(cr, C - 6, C + 8);
            cairo_line_to(cr, C - 6, C + 24);
            cairo_line_to(cr, C - 20, C + 24);
            cairo_line_to(cr, C - 20, C - 2);
            cairo_line_to(cr, C - 28, C - 2);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case Icon::Settings: {
            constexpr int TEETH = 8;
            for (int i = 0; i < TEETH; ++i) {
                cairo_save(cr);
                cairo_translate(cr, C, C);
                cairo_rotate(cr, 2 * PI * i / TEETH);
                // Cairo keeps the path across cairo_restore, so the eight teeth gather in it and
                // are filled together with the hub. Each reaches in to 15 from the middle, under
                // the hub's radius of 20, so no gap shows.
                Shapes::RoundedRect(cr, -6, -29, 12, 14, 2.5);
                cairo_restore(cr);
            }
            Shapes::Circle(cr, C, C, 20);
            cairo_fill(cr);
            // The hole is painted in the badge's own brown, not cut out, so it relies on the disc
            // beneath.
            Shapes::Circle(cr, C, C, 8);
            SetColor(cr, palette::BROWN_LIGHT);
            cairo_fill(cr);
            break;
        }
    }
}

// The outer corners end 34 in from the edge and the inner ones 36, so past 40 only straight lines
// run and the middle can be stretched.
void IconArt::PaintFrame(cairo_t* cr) {
    const double s = FRAME_SIZE;
    Shapes::RoundedRect(cr, 4, 4, s - 8, s - 8, 30);
    SetColor(cr, palette::CARD_FACE);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::BROWN);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    Shapes::RoundedRect(cr, 14, 14, s - 28, s - 28, 22);
    SetColor(cr, palette::BROWN_LIGHT);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

}  // namespace artgen
