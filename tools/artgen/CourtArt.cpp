/*
 * Draws a court card's figure inside a framed panel. Paint fills the panel, calls PaintHalf twice,
 * the second time with the context turned half round, and then adds the dividing line and borders
 * over both. PaintHalf builds one figure from back to front: robe, trim, prop, neck and a head
 * chosen by rank, where 11 is the jack, 12 the queen and 13 the king. Its coordinates are those of
 * the card's upper half, so the turned copy needs none of its own.
 */
#include "tools/artgen/CourtArt.h"

#include <cmath>
#include <numbers>

#include "tools/artgen/CardFaceArt.h"
#include "tools/artgen/Palette.h"

namespace artgen {

namespace {

constexpr double FRAME_X = 48.0;
constexpr double FRAME_Y = 22.0;
constexpr double FRAME_W = 84.0;
constexpr double FRAME_H = 208.0;
// The frame's centre, x 48 + 42 = 90 and y 22 + 104 = 126, is also the centre of the 180 by 252
// card. The half turn in Paint relies on that; a shifted frame would leave the two halves out of
// line.
constexpr double MID_Y = FRAME_Y + FRAME_H / 2;

constexpr Rgb SKIN = Rgb::Bytes(244, 208, 172);
constexpr Rgb INK = Rgb::Bytes(60, 40, 30);
constexpr Rgb FRAME_FILL = Rgb::Bytes(252, 240, 205);

// Lays a path only. The scaling is undone before the caller strokes, so the outline keeps an even
// width; a radius of 0 would put cairo into an error state.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    Shapes::Circle(cr, 0, 0, 1);
    cairo_restore(cr);
}

// Uses up the current path and leaves the ink colour and this line width set, so later drawing has
// to choose its own.
void FillOutlined(cairo_t* cr, const Rgb& fill, double line = 1.0) {
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    SetColor(cr, INK);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void Face(cairo_t* cr, double cx, double cy) {
    Ellipse(cr, cx, cy, 13.5, 15.5);
    FillOutlined(cr, SKIN);
    SetColor(cr, INK);
    Shapes::Circle(cr, cx - 5, cy - 1, 1.7);
    Shapes::Circle(cr, cx + 5, cy - 1, 1.7);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // With y pointing down, 45 to 135 degrees is the lower part of the circle, which makes a
    // smile.
    cairo_arc(cr, cx, cy + 4, 4.5, 0.25 * std::numbers::pi, 0.75 * std::numbers::pi);
    cairo_stroke(cr);
}

// A crown band with `points` spikes ending in small balls.
void Crown(cairo_t* cr, double cx, double baseY, double halfWidth, double height, int points,
           const Rgb& jewel) {
    cairo_move_to(cr, cx - halfWidth, baseY);
    // Needs at least 2 points. With halfWidth 14 and 3 points the step is 14: spikes at -14, 0 and
    // 14 from cx, dips at -7 and 7.
    const double step = 2 * halfWidth / (points - 1);
    for (int i = 0; i < points; ++i) {
        const double x = cx - halfWidth + i * step;
        cairo_line_to(cr, x, baseY - height);
        if (i + 1 < points) cairo_line_to(cr, x + step / 2, baseY - height * 0.45);
    }
    cairo_line_to(cr, cx + halfWidth, baseY);
    cairo_close_path(cr);
    FillOutlined(cr, palette::GOLD);
    for (int i = 0; i < points; ++i) Shapes::Circle(cr, cx - halfWidth + i * step, baseY - height, 1.8);
    FillOutlined(cr, palette::GOLD, 0.8);
    Shapes::Circle(cr, cx, baseY - 3.2, 2.0);
    FillOutlined(cr, jewel, 0.8);
}

}  // namespace

void CourtArt::Paint(cairo_t* cr, Suit suit, int rank) {
    Shapes::RoundedRect(cr, FRAME_X, FRAME_Y, FRAME_W, FRAME_H, 4);
    SetColor(cr, FRAME_FILL);
    cairo_fill(cr);

    for (int half = 0; half < 2; ++half) {
        cairo_save(cr);
        if (half == 1) {
            // Maps (x, y) to (180 - x, 252 - y), so the frame's top-left corner (48, 22) lands on
            // its bottom-right one, (132, 230).
            cairo_translate(cr, CardFaceArt::WIDTH, CardFaceArt::HEIGHT);
            cairo_rotate(cr, std::numbers::pi);
        }
        // Set after the turn, so it covers the half being drawn and stops robe and props from
        // spilling into the other.
        cairo_rectangle(cr, FRAME_X, FRAME_Y, FRAME_W, FRAME_H / 2);
        cairo_clip(cr);
        PaintHalf(cr, suit, rank);
        cairo_restore(cr);
    }

    // Drawn after both halves to cover their clipped edges. The suit colour, set once, serves the
    // middle line and the outer border.
    const Rgb suitColor = CardFaceArt::SuitColor(suit);
    cairo_set_line_width(cr, 1.0);
    SetColor(cr, suitColor);
    cairo_move_to(cr, FRAME_X, MID_Y);
    cairo_line_to(cr, FRAME_X + FRAME_W, MID_Y);
    cairo_stroke(cr);
    Shapes::RoundedRect(cr, FRAME_X, FRAME_Y, FRAME_W, FRAME_H, 4);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    Shapes::RoundedRect(cr, FRAME_X + 3, FRAME_Y + 3, FRAME_W - 6, FRAME_H - 6, 2.5);
    SetColor(cr, palette::GOLD_DEEP);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

void CourtArt::PaintHalf(cairo_t* cr, Suit suit, int rank) {
    const double cx = FRAME_X + FRAME_W / 2;
    const Rgb suitColor = CardFaceArt::SuitColor(suit);

    // The figure is designed a little small and enlarged about the middle of the card, so the
    // face and headdress carry at small sizes.
    cairo_save(cr);
    // Keeps the point (cx, MID_Y) fixed while scaling, so the figure still meets the middle line.
    // A robe edge 35 units out moves to 39.9, inside the frame's half width of 42.
    cairo_translate(cr, cx, MID_Y);
    cairo_scale(cr, 1.14, 1.14);
    cairo_translate(cr, -cx, -MID_Y);

    if (rank == 12) {
        // The queen's long hair falls behind her shoulders.
        cairo_move_to(cr, cx - 16, 60);
        cairo_curve_to(cr, cx - 26, 80, cx - 26, 98, cx - 22, 108);
        cairo_line_to(cr, cx + 22, 108);
        cairo_curve_to(cr, cx + 26, 98, cx + 26, 80, cx + 16, 60);
        cairo_close_path(cr);
        FillOutlined(cr, Rgb::Bytes(150, 82, 40));
    }

    // Robe and shoulders, in the suit colour.
    cairo_move_to(cr, cx - 35, MID_Y + 2);
    cairo_curve_to(cr, cx - 35, 106, cx - 26, 96, cx - 11, 93);
    cairo_line_to(cr, cx + 11, 93);
    cairo_curve_to(cr, cx + 26, 96, cx + 35, 106, cx + 35, MID_Y + 2);
    cairo_close_path(cr);
    FillOutlined(cr, suitColor);

    // Gold trim: a collar for every court, an ermine-like band for the king, a sash for the jack.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, cx - 13, 93);
    cairo_line_to(cr, cx, 110);
    cairo_line_to(cr, cx + 13, 93);
    SetColor(cr, palette::GOLD);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    if (rank == 13) {
        cairo_rectangle(cr, cx - 35, 116, 70, 6);
        SetColor(cr, palette::CARD_FACE);
        cairo_fill(cr);
        for (int i = -3; i <= 3; ++i) Shapes::Circle(cr, cx + i * 9.5, 119, 1.2);
        SetColor(cr, palette::SUIT_BLACK);
        cairo_fill(cr);
    } else if (rank == 11) {
        cairo_move_to(cr, cx - 28, 103);
        cairo_line_to(cr, cx + 26, MID_Y);
        SetColor(cr, palette::GOLD);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    } else {
        // The squared index bends the row: the middle bead sits at y 101, the outer two at 104.2.
        for (int i = -2; i <= 2; ++i) Shapes::Circle(cr, cx + i * 4.5, 101 + (i * i) * 0.8, 1.6);
        SetColor(cr, palette::GOLD_LIGHT);
        cairo_fill(cr);
    }

    // Comes after the robe so the prop lies over it, and before the head so the head stays in
    // front.
    PaintProp(cr, suit, rank, cx);

    // Neck and head.
    cairo_rectangle(cr, cx - 5, 82, 10, 12);
    SetColor(cr, SKIN);
    cairo_fill(cr);
    switch (rank) {
        case 13:
            PaintKingHead(cr, cx);
            break;
        case 12:
            PaintQueenHead(cr, cx);
            break;
        default:
            PaintJackHead(cr, suit, cx);
            break;
    }
    // Ends the enlargement, so the suit below is placed in plain card units.
    cairo_restore(cr);

    // The suit, small, in the free corner.
    Shapes::SuitSymbol(cr, suit, FRAME_X + 13, FRAME_Y + 15, 14);
    SetColor(cr, suitColor);
    cairo_fill(cr);
}

void CourtArt::PaintProp(cairo_t* cr, Suit suit, int rank, double cx) {
    // What each figure holds: the king a sceptre, the queen a flower, the jack a spear.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (rank == 13) {
        // The stem starts on the middle line, where the clip in Paint cuts its round end off flat.
        cairo_move_to(cr, cx + 25, MID_Y);
        cairo_line_to(cr, cx + 25, 86);
        SetColor(cr, INK);
        cairo_set_line_width(cr, 5);
        cairo_stroke_preserve(cr);
        SetColor(cr, palette::GOLD);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        Shapes::Circle(cr, cx + 25, 83, 4.5);
        FillOutlined(cr, palette::GOLD);
    } else if (rank == 12) {
        cairo_move_to(cr, cx - 22, MID_Y);
        cairo_curve_to(cr, cx - 20, 110, cx - 26, 100, cx - 24, 92);
        SetColor(cr, Rgb::Bytes(60, 140, 70));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        for (int i = 0; i < 5; ++i) {
            const double a = 2 * std::numbers::pi * i / 5;
            // Steps of 72 degrees from straight up: the first petal is centred 3.6 units above the
            // flower's middle, at y 85.4.
            Shapes::Circle(cr, cx - 24 + 3.6 * std::sin(a), 89 - 3.6 * std::cos(a), 3);
        }
        FillOutlined(cr, CardFaceArt::SuitColor(suit), 0.7);
        Shapes::Circle(cr, cx - 24, 89, 1.8);
        SetColor(cr, palette::GOLD);
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, cx - 27, MID_Y);
        cairo_line_to(cr, cx - 27, 70);
        SetColor(cr, INK);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_move_to(cr, cx - 27, 56);
        cairo_line_to(cr, cx - 22, 70);
        cairo_line_to(cr, cx - 32, 70);
        cairo_close_path(cr);
        FillOutlined(cr, palette::GOLD, 0.8);
    }
}

void CourtArt::PaintKingHead(cairo_t* cr, double cx) {
    Face(cr, cx, 72);
    // Beard and moustache.
    const Rgb beard = Rgb::Bytes(120, 92, 70);
    // Drawn over the face, the beard hides the chin, which ends at y 87.5, and the neck below it.
    cairo_move_to(cr, cx - 13.5, 73);
    cairo_curve_to(cr, cx - 12, 90, cx - 6, 96, cx, 97);
    cairo_curve_to(cr, cx + 6, 96, cx + 12, 90, cx + 13.5, 73);
    cairo_curve_to(cr, cx + 9, 80, cx + 5, 81, cx, 80);
    cairo_curve_to(cr, cx - 5, 81, cx - 9, 80, cx - 13.5, 73);
    cairo_close_path(cr);
    FillOutlined(cr, beard);
    Crown(cr, cx, 60, 14, 17, 3, palette::SUIT_RED);
}

void CourtArt::PaintQueenHead(cairo_t* cr, double cx) {
    Face(cr, cx, 72);
    // A fringe over the forehead and red lips.
    cairo_move_to(cr, cx - 13.5, 70);
    cairo_curve_to(cr, cx - 12, 56, cx + 12, 56, cx + 13.5, 70);
    cairo_curve_to(cr, cx + 6, 62, cx - 6, 62, cx - 13.5, 70);
    cairo_close_path(cr);
    FillOutlined(cr, Rgb::Bytes(150, 82, 40), 0.8);
    // Covers the middle of the mouth line that Face has already drawn.
    Ellipse(cr, cx, 79.5, 3, 1.4);
    SetColor(cr, palette::SUIT_RED);
    cairo_fill(cr);
    Crown(cr, cx, 59, 10, 10, 5, palette::SUIT_RED);
}

void CourtArt::PaintJackHead(cairo_t* cr, Suit suit, double cx) {
    // Short dark hair at the sides, then the face, then a brimmed cap with a feather.
    const Rgb hair = Rgb::Bytes(70, 45, 30);
    // Wider than the face, 15 against 13.5, so a thin edge of hair stays visible at each side.
    Ellipse(cr, cx, 66, 15, 13);
    SetColor(cr, hair);
    cairo_fill(cr);
    Face(cr, cx, 73);
    // The feather comes before the cap so that the brim hides its lower end.
    cairo_move_to(cr, cx + 8, 56);
    cairo_curve_to(cr, cx + 22, 46, cx + 30, 40, cx + 34, 30);
    cairo_curve_to(cr, cx + 28, 44, cx + 20, 52, cx + 10, 59);
    cairo_close_path(cr);
    FillOutlined(cr, palette::GOLD, 0.8);
    Ellipse(cr, cx + 1, 56, 19, 7);
    FillOutlined(cr, CardFaceArt::SuitColor(suit));
    cairo_rectangle(cr, cx - 15, 59, 32, 3.5);
    FillOutlined(cr, palette::GOLD, 0.8);
}

}  // namespace artgen
