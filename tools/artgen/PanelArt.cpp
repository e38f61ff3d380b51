/*
 * Paints the popup frames, their close cross and the statistics board by stacking shapes, shadow
 * first. Panel draws the body for both frames: PaintSeatFrame starts it lower and adds the round
 * seat for the icon, while PaintInfoFrame starts it at the top of the picture. PaintScoreBoard
 * puts Trophy and PistiCards in its two slots, and both of these scale by s about a given middle.
 */
#include "tools/artgen/PanelArt.h"

#include <numbers>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/Text.h"

namespace artgen {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double HEADER = 84;  // height of the header strip inside the frame

// The popup body: shadow, brown frame, cream panel and the header strip across its top.
void Panel(cairo_t* cr, double top, double w, double h) {
    // top is where the body begins and h the height of the whole picture. With top 0 and h 380 the
    // shadow runs from y 10 to 378, the frame from 2 to 370 and the cream from 14 to 358, which
    // leaves a frame 12 wide all round.
    Shapes::RoundedRect(cr, 6, top + 10, w - 12, h - top - 12, 34);
    SetColor(cr, palette::SUIT_BLACK, 0.3);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, 6, top + 2, w - 12, h - top - 12, 34);
    SetColor(cr, palette::BROWN);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, 18, top + 14, w - 36, h - top - 36, 24);
    SetColor(cr, palette::CARD_FACE);
    cairo_fill(cr);
    cairo_save(cr);
    // The clip gives the square-cornered strips the panel's rounded corners. The fill before it
    // has used up the path, hence the second identical rectangle.
    Shapes::RoundedRect(cr, 18, top + 14, w - 36, h - top - 36, 24);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, top + 14, w, HEADER);
    SetColor(cr, palette::BROWN_LIGHT);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, top + 14 + HEADER - 5, w, 5);
    SetColor(cr, palette::GOLD);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, top + 14 + HEADER, w, 6);
    SetColor(cr, palette::BROWN, 0.18);
    cairo_fill(cr);
    cairo_restore(cr);
    // This thin line runs along the middle of the brown frame, outside the clip, so it has to
    // follow cairo_restore.
    Shapes::RoundedRect(cr, 12, top + 8, w - 24, h - top - 24, 29);
    SetColor(cr, palette::BROWN_LIGHT, 0.55);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void Trophy(cairo_t* cr, double cx, double cy, double s) {
    // Cup, handles, stem and base, in gold with a brown outline.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 0.36 * s, cy - 0.42 * s);
    cairo_line_to(cr, cx + 0.36 * s, cy - 0.42 * s);
    cairo_curve_to(cr, cx + 0.36 * s, cy + 0.02 * s, cx + 0.2 * s, cy + 0.14 * s, cx + 0.07 * s,
                   cy + 0.16 * s);
    cairo_line_to(cr, cx + 0.07 * s, cy + 0.3 * s);
    cairo_line_to(cr, cx + 0.24 * s, cy + 0.36 * s);
    cairo_line_to(cr, cx + 0.24 * s, cy + 0.46 * s);
    cairo_line_to(cr, cx - 0.24 * s, cy + 0.46 * s);
    cairo_line_to(cr, cx - 0.24 * s, cy + 0.36 * s);
    cairo_line_to(cr, cx - 0.07 * s, cy + 0.3 * s);
    cairo_line_to(cr, cx - 0.07 * s, cy + 0.16 * s);
    cairo_curve_to(cr, cx - 0.2 * s, cy + 0.14 * s, cx - 0.36 * s, cy + 0.02 * s, cx - 0.36 * s,
                   cy - 0.42 * s);
    cairo_close_path(cr);
    SetColor(cr, palette::BROWN);
    cairo_set_line_width(cr, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline goes first and the gold then covers its inner half, leaving 2.5 of brown outside
    // the cup.
    cairo_stroke_preserve(cr);
    SetColor(cr, palette::GOLD);
    cairo_fill(cr);
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        // With y pointing down, -PI/2 to PI/2 bulges to the right and PI/2 to 3 PI/2 to the left,
        // so both handles curve away from the cup.
        cairo_arc(cr, cx + side * 0.36 * s, cy - 0.22 * s, 0.14 * s, side > 0 ? -PI / 2 : PI / 2,
                  side > 0 ? PI / 2 : 3 * PI / 2);
        SetColor(cr, palette::BROWN);
        cairo_set_line_width(cr, 0.09 * s + 4);
        cairo_stroke_preserve(cr);
        SetColor(cr, palette::GOLD);
        // The gold line is 4 narrower than the brown beneath it, which leaves a border 2 wide
        // along both edges.
        cairo_set_line_width(cr, 0.09 * s);
        cairo_stroke(cr);
    }
    Shapes::RoundedRect(cr, cx - 0.22 * s, cy - 0.36 * s, 0.1 * s, 0.3 * s, 0.05 * s);
    SetColor(cr, palette::GOLD_LIGHT, 0.9);
    cairo_fill(cr);
}

// Two cards fanned with a "P" on the front: the pisti count.
void PistiCards(cairo_t* cr, double cx, double cy, double s) {
    const double w = 0.5 * s;
    const double h = 0.7 * s;
    for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        // With i 0 this is the red card behind, with i 1 the cream one in front. The letter is
        // drawn before cairo_restore so that it leans with its card.
        cairo_translate(cr, cx + (i ? 0.1 : -0.12) * s, cy);
        cairo_rotate(cr, i ? 0.2 : -0.25);
        Shapes::RoundedRect(cr, -w / 2, -h / 2, w, h, 0.07 * s);
        SetColor(cr, palette::BROWN);
        cairo_set_line_width(cr, 4);
        cairo_stroke_preserve(cr);
        SetColor(cr, i ? palette::CARD_FACE : palette::SUIT_RED);
        cairo_fill(cr);
        if (i) {
            Text::SetFont(cr, FontStyle::Bold, Text::SizeForInkHeight(cr, FontStyle::Bold, "P", 0.36 * s));
            Text::PathCentred(cr, "P", 0, 0);
            SetColor(cr, palette::SUIT_RED);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

}  // namespace

void PanelArt::PaintSeatFrame(cairo_t* cr, int height) {
    const double w = POPUP_WIDTH;
    // height is that of the whole picture, including the 56 above the panel.
    Panel(cr, SEAT_TOP, w, height);
    // The seat of the header icon: a brown disc on the top edge with a gold ring, so the icon
    // (96 across, centred at 300, 56 + 18) sits half above the panel.
    const double cx = w / 2;
    const double cy = SEAT_TOP + 18;
    Shapes::Circle(cr, cx, cy + 6, 64);
    SetColor(cr, palette::SUIT_BLACK, 0.25);
    cairo_fill(cr);
    Shapes::Circle(cr, cx, cy, 64);
    SetColor(cr, palette::BROWN);
    cairo_fill(cr);
    Shapes::Circle(cr, cx, cy, 56);
    SetColor(cr, palette::GOLD);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void PanelArt::PaintInfoFrame(cairo_t* cr) {
    Panel(cr, 0, POPUP_WIDTH, INFO_HEIGHT);
}

void PanelArt::PaintClose(cairo_t* cr, bool pressed) {
    const double c = CLOSE_SIZE / 2.0;
    const double drop = pressed ? 2 : 0;
    const Rgb face = pressed ? palette::BROWN.Darker(0.15) : palette::BROWN;
    // The shadow disc stays put while a pressed face drops by 2, so the lip below shrinks from 4
    // to 2 and the button looks pushed in.
    Shapes::Circle(cr, c, c + 3, c - 4);
    SetColor(cr, palette::BROWN.Darker(0.35));
    cairo_fill(cr);
    Shapes::Circle(cr, c, c - 1 + drop, c - 4);
    SetColor(cr, face);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::BROWN_LIGHT);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const double arm = c * 0.38;
    const double y = c - 1 + drop;
    cairo_move_to(cr, c - arm, y - arm);
    cairo_line_to(cr, c + arm, y + arm);
    cairo_move_to(cr, c + arm, y - arm);
    cairo_line_to(cr, c - arm, y + arm);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, palette::CARD_FACE);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
}

void PanelArt::PaintScoreBoard(cairo_t* cr) {
    const double w = BOARD_WIDTH;
    const double h = BOARD_HEIGHT;
    // A wooden board on a soft shadow.
    Shapes::RoundedRect(cr, 6, 12, w - 12, h - 14, 30);
    SetColor(cr, palette::SUIT_BLACK, 0.3);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, 6, 4, w - 12, h - 14, 30);
    SetColor(cr, palette::BROWN);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, 16, 14, w - 32, h - 34, 22);
    SetColor(cr, palette::BROWN_LIGHT);
    cairo_fill(cr);
    cairo_save(cr);
    Shapes::RoundedRect(cr, 16, 14, w - 32, h - 34, 22);
    cairo_clip(cr);
    SetColor(cr, palette::BROWN, 0.16);
    cairo_set_line_width(cr, 1.6);
    // Grain lines start every 11 units, and those below the board's face, which ends at y 200, are
    // clipped away. Each begins with its own move, so one stroke draws them all unconnected.
    for (double y = 26; y < h; y += 11) {
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, w * 0.3, y - 3, w * 0.65, y + 3, w, y - 1);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // Two slots, each an icon over a recessed cream field for its number (field: 84 from the
    // slot's left, 160 wide, 72 high, centred at y 108).
    for (int slot = 0; slot < 2; ++slot) {
        // The slots span 34 to 290 and 310 to 566, leaving 34 at both ends of the board and 20
        // between them.
        const double x = 34 + slot * 276.0;
        Shapes::RoundedRect(cr, x, 34, 256, 148, 18);
        SetColor(cr, palette::BROWN, 0.55);
        cairo_fill(cr);
        Shapes::RoundedRect(cr, x + 84, 72, 160, 72, 14);
        SetColor(cr, palette::CARD_EDGE);
        cairo_fill(cr);
        // The cream starts 3 lower than the grey but ends with it at y 144, so a strip 3 high
        // stays at the top and makes the field look sunken.
        Shapes::RoundedRect(cr, x + 84, 75, 160, 69, 14);
        SetColor(cr, palette::CARD_FACE);
        cairo_fill(cr);
        if (slot == 0) {
            Trophy(cr, x + 44, 108, 70);
        } else {
            PistiCards(cr, x + 44, 108, 78);
        }
    }
    // Brass pins in the corners.
    for (const double px : {24.0, w - 24}) {
        for (const double py : {22.0, h - 30}) {
            Shapes::Circle(cr, px, py, 4.5);
            SetColor(cr, palette::GOLD_DEEP);
            cairo_fill(cr);
        }
    }
}

}  // namespace artgen
