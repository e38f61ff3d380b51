#include "tools/artgen/ShopArt.h"

#include "tools/artgen/ControlArt.h"

#include <cmath>
#include <numbers>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/Text.h"

namespace artgen {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double HEADER = 84;  // the header strip, as on the confirm and info popups

// The tile's icon seat: a square well in the upper part of the tile.
constexpr double SEAT_X = 20;
constexpr double SEAT_Y = 16;
constexpr double SEAT_SIDE = 140;

void Stroke(cairo_t* cr, const Rgb& color, double width, double alpha = 1.0) {
    SetColor(cr, color, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner) {
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = -PI / 2 + i * PI / 5;
        const double x = cx + r * std::cos(a);
        const double y = cy + r * std::sin(a);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

void Tick(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - 0.42 * s, cy + 0.02 * s);
    cairo_line_to(cr, cx - 0.12 * s, cy + 0.32 * s);
    cairo_line_to(cr, cx + 0.44 * s, cy - 0.30 * s);
}

// The tile's outline, shared by the tile and its selection frame.
void TileOutline(cairo_t* cr) {
    Shapes::RoundedRect(cr, 5, 4, ShopArt::TILE_WIDTH - 10, ShopArt::TILE_HEIGHT - 11, 20);
}

}  // namespace

void ShopArt::PaintPanel(cairo_t* cr) {
    const double w = PANEL_WIDTH;
    const double h = PANEL_HEIGHT;
    // Shadow, brown frame, cream body and the header strip with its gold rule: the confirm
    // popup's panel, drawn to stretch (the strip lies wholly inside the top inset).
    Shapes::RoundedRect(cr, 6, 10, w - 12, h - 12, 34);
    SetColor(cr, palette::SUIT_BLACK, 0.3);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, 6, 2, w - 12, h - 12, 34);
    SetColor(cr, palette::BROWN);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, 18, 14, w - 36, h - 36, 24);
    SetColor(cr, palette::CARD_FACE);
    cairo_fill(cr);
    cairo_save(cr);
    Shapes::RoundedRect(cr, 18, 14, w - 36, h - 36, 24);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 14, w, HEADER);
    SetColor(cr, palette::BROWN_LIGHT);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 14 + HEADER - 5, w, 5);
    SetColor(cr, palette::GOLD);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 14 + HEADER, w, 6);
    SetColor(cr, palette::BROWN, 0.18);
    cairo_fill(cr);
    cairo_restore(cr);
    Shapes::RoundedRect(cr, 12, 8, w - 24, h - 24, 29);
    Stroke(cr, palette::BROWN_LIGHT, 2, 0.55);
}

void ShopArt::PaintTile(cairo_t* cr) {
    const double w = TILE_WIDTH;
    const double h = TILE_HEIGHT;
    // A cream card on a soft shadow, with a recessed seat for the icon and a wooden caption
    // plate along its foot.
    Shapes::RoundedRect(cr, 5, 8, w - 10, h - 11, 20);
    SetColor(cr, palette::SUIT_BLACK, 0.3);
    cairo_fill(cr);
    TileOutline(cr);
    SetColor(cr, palette::CARD_FACE);
    cairo_fill_preserve(cr);
    Stroke(cr, palette::BROWN_LIGHT, 4);
    Shapes::RoundedRect(cr, SEAT_X - 4, SEAT_Y - 4, SEAT_SIDE + 8, SEAT_SIDE + 8, 26);
    SetColor(cr, palette::BROWN, 0.22);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, SEAT_X - 1, SEAT_Y - 1, SEAT_SIDE + 2, SEAT_SIDE + 2, 23);
    SetColor(cr, palette::BROWN_LIGHT.Lighter(0.5));
    cairo_fill(cr);
    // The caption plate: a band of wood with a highlight, under the seat.
    const double plateTop = SEAT_Y + SEAT_SIDE + 12;
    Shapes::RoundedRect(cr, 14, plateTop, w - 28, h - plateTop - 18, 14);
    SetColor(cr, palette::BROWN_LIGHT.Lighter(0.62));
    cairo_fill_preserve(cr);
    Stroke(cr, palette::BROWN_LIGHT, 1.5, 0.7);
    Shapes::RoundedRect(cr, 20, plateTop + 4, w - 40, 8, 4);
    SetColor(cr, palette::WHITE, 0.35);
    cairo_fill(cr);
}

void ShopArt::PaintTileSelected(cairo_t* cr) {
    // Over the tile's rim: the same outline in gold, wider, with a soft glow outside.
    for (int i = 3; i >= 1; --i) {
        TileOutline(cr);
        Stroke(cr, palette::GOLD_LIGHT, 6 + 2 * i, 0.14);
    }
    TileOutline(cr);
    SetColor(cr, palette::GOLD_DEEP);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    Stroke(cr, palette::GOLD, 4);
}

void ShopArt::PaintVeil(cairo_t* cr) {
    const double s = VEIL_SIZE;
    // Dims a locked theme's icon; the icon's own corners are about 15 % of its side.
    Shapes::RoundedRect(cr, 1, 1, s - 2, s - 2, 0.15 * s);
    SetColor(cr, palette::SUIT_BLACK, 0.55);
    cairo_fill(cr);
}

void ShopArt::PaintLock(cairo_t* cr, bool star) {
    const double s = LOCK_SIZE;
    const double cx = s / 2;
    // The shackle: a thick brown arch with a steel-grey core.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_new_path(cr);
    cairo_arc(cr, cx, 0.36 * s, 0.2 * s, PI, 2 * PI);
    cairo_line_to(cr, cx + 0.2 * s, 0.48 * s);
    cairo_move_to(cr, cx - 0.2 * s, 0.48 * s);
    cairo_line_to(cr, cx - 0.2 * s, 0.36 * s);
    Stroke(cr, palette::BROWN.Darker(0.25), 0.14 * s);
    cairo_new_path(cr);
    cairo_arc(cr, cx, 0.36 * s, 0.2 * s, PI, 2 * PI);
    cairo_line_to(cr, cx + 0.2 * s, 0.48 * s);
    cairo_move_to(cr, cx - 0.2 * s, 0.48 * s);
    cairo_line_to(cr, cx - 0.2 * s, 0.36 * s);
    Stroke(cr, Rgb::Bytes(205, 205, 210), 0.07 * s);
    // The body: gold with a brown outline, a shadow beneath and a highlight along the top.
    const double bx = 0.16 * s;
    const double by = 0.44 * s;
    const double bw = 0.68 * s;
    const double bh = 0.5 * s;
    Shapes::RoundedRect(cr, bx, by + 3, bw, bh, 0.1 * s);
    SetColor(cr, palette::SUIT_BLACK, 0.3);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, bx, by, bw, bh, 0.1 * s);
    SetColor(cr, star ? palette::GOLD : palette::GOLD.Mix(palette::BROWN_LIGHT, 0.25));
    cairo_fill_preserve(cr);
    Stroke(cr, palette::BROWN, 3);
    Shapes::RoundedRect(cr, bx + 5, by + 4, bw - 10, 0.09 * s, 0.04 * s);
    SetColor(cr, palette::GOLD_LIGHT, 0.85);
    cairo_fill(cr);
    if (star) {
        // Rating unlocks it: a white star on the body.
        Star(cr, cx, by + bh * 0.56, 0.17 * s, 0.075 * s);
        SetColor(cr, palette::BROWN);
        cairo_set_line_width(cr, 3.5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        SetColor(cr, palette::WHITE);
        cairo_fill(cr);
    } else {
        // The keyhole.
        Shapes::Circle(cr, cx, by + bh * 0.42, 0.065 * s);
        cairo_move_to(cr, cx - 0.035 * s, by + bh * 0.45);
        cairo_line_to(cr, cx + 0.035 * s, by + bh * 0.45);
        cairo_line_to(cr, cx + 0.05 * s, by + bh * 0.78);
        cairo_line_to(cr, cx - 0.05 * s, by + bh * 0.78);
        cairo_close_path(cr);
        SetColor(cr, palette::BROWN.Darker(0.35));
        cairo_fill(cr);
    }
}

// The framework's progress bar, slimmer: the same frame and fill at the shop tile's size.
void ShopArt::PaintBarFrame(cairo_t* cr) {
    ControlArt::PaintBarFrame(cr, BAR_WIDTH, BAR_HEIGHT, 4);
}

void ShopArt::PaintBarFill(cairo_t* cr) {
    ControlArt::PaintBarFill(cr, BAR_WIDTH, BAR_HEIGHT, 4);
}

void ShopArt::PaintPistiBadge(cairo_t* cr) {
    const double s = BADGE_SIZE;
    // Two fanned cards, the front one with a red "P": the pisti count, as on the score board.
    const double w = 0.46 * s;
    const double h = 0.64 * s;
    for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        cairo_translate(cr, s / 2 + (i ? 0.08 : -0.1) * s, s / 2);
        cairo_rotate(cr, i ? 0.2 : -0.25);
        Shapes::RoundedRect(cr, -w / 2, -h / 2, w, h, 0.07 * s);
        SetColor(cr, palette::BROWN);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke_preserve(cr);
        SetColor(cr, i ? palette::CARD_FACE : palette::SUIT_RED);
        cairo_fill(cr);
        if (i) {
            Text::SetFont(cr, FontStyle::Bold, Text::SizeForInkHeight(cr, FontStyle::Bold, "P", 0.32 * s));
            Text::PathCentred(cr, "P", 0, 0);
            SetColor(cr, palette::SUIT_RED);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

void ShopArt::PaintAvatarSeat(cairo_t* cr) {
    const double s = SEAT_SIZE;
    const double c = s / 2;
    // A round wooden seat with a cream rim; the portrait (a little smaller) lies on it.
    Shapes::Circle(cr, c, c + 4, c - 6);
    SetColor(cr, palette::SUIT_BLACK, 0.3);
    cairo_fill(cr);
    Shapes::Circle(cr, c, c, c - 6);
    SetColor(cr, palette::BROWN);
    cairo_fill(cr);
    Shapes::Circle(cr, c, c, c - 10);
    SetColor(cr, palette::BROWN_LIGHT);
    cairo_fill(cr);
    Shapes::Circle(cr, c, c, c - 15);
    SetColor(cr, palette::CARD_FACE);
    cairo_fill(cr);
    Shapes::Circle(cr, c, c, c - 6);
    Stroke(cr, palette::BROWN.Darker(0.3), 2);
}

void ShopArt::PaintAvatarSelected(cairo_t* cr) {
    const double s = SEAT_SIZE;
    const double c = s / 2;
    // A glowing gold ring over the seat's rim and a gold tick badge at its lower right.
    for (int i = 3; i >= 1; --i) {
        Shapes::Circle(cr, c, c, c - 9);
        Stroke(cr, palette::GOLD_LIGHT, 7 + 2.5 * i, 0.16);
    }
    Shapes::Circle(cr, c, c, c - 9);
    SetColor(cr, palette::GOLD_DEEP);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    Stroke(cr, palette::GOLD, 4.5);
    const double bx = c + 0.62 * (c - 9) * std::sqrt(2.0) / 1.25;
    const double by = bx;
    const double r = 0.17 * s;
    Shapes::Circle(cr, bx, by + 2, r);
    SetColor(cr, palette::SUIT_BLACK, 0.3);
    cairo_fill(cr);
    Shapes::Circle(cr, bx, by, r);
    SetColor(cr, palette::GOLD);
    cairo_fill_preserve(cr);
    Stroke(cr, palette::BROWN, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Tick(cr, bx, by, r * 0.95);
    SetColor(cr, palette::BROWN);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    Stroke(cr, palette::WHITE, 3.5);
}

}  // namespace artgen
