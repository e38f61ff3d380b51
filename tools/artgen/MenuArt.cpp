/*
 * Paints the menu pictures in layers from the back forwards: the buttons and the flag plate start
 * with a dark shadow shifted down, then a gold rim, then the face and its details. The two screen
 * pictures share Radial for the ground and SuitLattice for the pattern over it. The small symbol
 * helpers set no colour of their own, so their caller chooses it first. A fill or stroke without
 * "preserve" empties the path for the next shape.
 */
#include "tools/artgen/MenuArt.h"

#include <cmath>
#include <numbers>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/Text.h"

namespace artgen {

namespace {

constexpr double PI = std::numbers::pi;

// A five-pointed star, one point up.
void Star(cairo_t* cr, double cx, double cy, double outer) {
    // Even steps lie on the outer radius and odd ones at 0.4 of it, 36 degrees apart: with outer
    // 10, i 0 gives (cx, cy - 10) and i 1 a point 4 from the middle. The first cairo_line_to acts
    // as a move only while the path is empty, so a leftover current point would add a stray edge.
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 ? outer * 0.4 : outer;
        const double a = -PI / 2 + PI * i / 5;
        cairo_line_to(cr, cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    cairo_close_path(cr);
}

void Radial(cairo_t* cr, double w, double h, Rgb centre, Rgb edge) {
    // The edge colour is reached at 0.62 of the height. On a 720 by 1280 screen that is 794 units
    // from the glow's middle, while the bottom corners are about 825 away; Cairo pads gradients
    // past the last stop, so they get the plain edge colour.
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h * 0.42, 0, w / 2, h * 0.42, h * 0.62);
    cairo_pattern_add_color_stop_rgb(glow, 0, centre.R, centre.G, centre.B);
    cairo_pattern_add_color_stop_rgb(glow, 1, edge.R, edge.G, edge.B);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

// A faint lattice of small suit symbols over the ground, the four suits in turn.
void SuitLattice(cairo_t* cr, double w, double h, Rgb color, double alpha) {
    constexpr double STEP = 120;
    int i = 0;
    // Rows are 60 apart and odd ones are shifted by 60, half a column. Both loops run past the far
    // edges so that symbols cut by the border are still drawn.
    for (double y = STEP / 2; y < h + STEP; y += STEP * 0.5, ++i) {
        const double shift = (i % 2) ? STEP / 2 : 0;
        for (double x = shift; x < w + STEP; x += STEP) {
            // Suit values are taken to run from 1 to 4. Row 0 goes 1, 2, 3, 4 and row 1 starts at
            // 2, so the order slides by one from row to row.
            const auto suit = static_cast<Suit>(1 + (static_cast<int>(x / STEP) + i) % 4);
            Shapes::SuitSymbol(cr, suit, x, y, 26);
        }
    }
    SetColor(cr, color, alpha);
    cairo_fill(cr);
}

// An ace of a fan held at the pivot: turned by angle about it, its centre `reach` above it.
void FannedCard(cairo_t* cr, double pivotX, double pivotY, double reach, double angle, Suit suit) {
    const double w = 150;
    const double h = 210;
    cairo_save(cr);
    // The card is in effect lifted by reach first and then swung about the pivot. Everything after
    // this uses the card's own axes with the origin at its middle, so the shadow and the corner
    // index tilt with it.
    cairo_translate(cr, pivotX, pivotY);
    cairo_rotate(cr, angle);
    cairo_translate(cr, 0, -reach);
    Shapes::RoundedRect(cr, -w / 2 + 4, -h / 2 + 8, w, h, 14);
    SetColor(cr, palette::SUIT_BLACK, 0.28);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, -w / 2, -h / 2, w, h, 14);
    SetColor(cr, palette::CARD_FACE);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::CARD_EDGE);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const bool red = suit == Suit::Heart || suit == Suit::Diamond;
    SetColor(cr, red ? palette::SUIT_RED : palette::SUIT_BLACK);
    Shapes::SuitSymbol(cr, suit, 0, 4, 84);
    cairo_fill(cr);
    Text::SetFont(cr, FontStyle::Bold, Text::SizeForInkHeight(cr, FontStyle::Bold, "A", 30));
    Text::PathCentredTop(cr, "A", -w / 2 + 22, -h / 2 + 12);
    Shapes::SuitSymbol(cr, suit, -w / 2 + 22, -h / 2 + 62, 20);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The teeth reach from r in to half of r, and the body's radius of 0.72 r covers their inner ends.
// The gear has no hole here; PaintRoundButton paints one afterwards.
void Gear(cairo_t* cr, double c, double r) {
    constexpr int TEETH = 8;
    for (int i = 0; i < TEETH; ++i) {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, 2 * PI * i / TEETH);
        Shapes::RoundedRect(cr, -0.2 * r, -r, 0.4 * r, 0.5 * r, 0.08 * r);
        cairo_restore(cr);
        cairo_fill(cr);
    }
    Shapes::Circle(cr, c, c, 0.72 * r);
    cairo_fill(cr);
}

// A shopping bag with two handles.
void Bag(cairo_t* cr, double c, double r) {
    cairo_move_to(cr, c - 0.7 * r, c - 0.3 * r);
    cairo_line_to(cr, c + 0.7 * r, c - 0.3 * r);
    cairo_line_to(cr, c + 0.82 * r, c + 0.85 * r);
    cairo_line_to(cr, c - 0.82 * r, c + 0.85 * r);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_new_path(cr);
    // With y pointing down, the angles from PI to 2 PI trace the upper half of the circle, so the
    // handle arches over the bag's top edge.
    cairo_arc(cr, c, c - 0.3 * r, 0.38 * r, PI, 2 * PI);
    cairo_set_line_width(cr, 0.14 * r);
    cairo_stroke(cr);
}

// Three bars of a podium, the middle one highest, with a star over it.
void Podium(cairo_t* cr, double c, double r) {
    const double bottom = c + 0.8 * r;
    const double bar = 0.5 * r;
    const double heights[] = {0.75, 1.15, 0.5};
    for (int i = 0; i < 3; ++i) {
        // Three bars of 0.5 r and two gaps of 0.03 r make 1.56 r, so starting 0.78 r to the left
        // centres the row.
        const double x = c - 0.78 * r + i * (bar + 0.03 * r);
        Shapes::RoundedRect(cr, x, bottom - heights[i] * r, bar, heights[i] * r, 0.06 * r);
        cairo_fill(cr);
    }
    Shapes::Sparkle(cr, c, c - 0.72 * r, 0.26 * r);
    cairo_fill(cr);
}

// A medal on its ribbon.
void Medal(cairo_t* cr, double c, double r) {
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, c + side * 0.5 * r, c - 0.95 * r);
        cairo_line_to(cr, c + side * 0.1 * r, c - 0.95 * r);
        cairo_line_to(cr, c + side * 0.32 * r, c - 0.1 * r);
        cairo_line_to(cr, c + side * 0.7 * r, c - 0.2 * r);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // The disc's top lies 0.23 r above c, over the ribbon's lower ends, so the two join without a
    // gap.
    Shapes::Circle(cr, c, c + 0.35 * r, 0.58 * r);
    cairo_fill(cr);
}

}  // namespace

void MenuArt::PaintSplash(cairo_t* cr) {
    const double w = SCREEN_WIDTH;
    const double h = SCREEN_HEIGHT;
    Radial(cr, w, h, palette::FELT.Lighter(0.12), palette::FELT_DARK.Darker(0.25));
    SuitLattice(cr, w, h, palette::FELT_DARK.Darker(0.3), 0.22);
    // The four aces fanned above the logo's place (the logo lies 120 above the middle).
    const Suit suits[] = {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};
    // The angles are -0.3, -0.1, 0.1 and 0.3 radians, even about upright. Later cards cover
    // earlier ones, and neighbouring centres are about 58 apart, so the left corner with its
    // letter stays visible.
    for (int i = 0; i < 4; ++i) FannedCard(cr, w / 2, 700, 290, (i - 1.5) * 0.2, suits[i]);
}

void MenuArt::PaintBackground(cairo_t* cr) {
    const double w = SCREEN_WIDTH;
    const double h = SCREEN_HEIGHT;
    // Light and neutral: the menu tints it with the felt's green.
    Radial(cr, w, h, {1.0, 1.0, 1.0}, {0.56, 0.56, 0.56});
    SuitLattice(cr, w, h, {0.0, 0.0, 0.0}, 0.07);
    // A darker foot behind the buttons.
    cairo_pattern_t* foot = cairo_pattern_create_linear(0, h * 0.62, 0, h);
    cairo_pattern_add_color_stop_rgba(foot, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(foot, 1, 0, 0, 0, 0.3);
    cairo_rectangle(cr, 0, h * 0.62, w, h * 0.38);
    cairo_set_source(cr, foot);
    cairo_fill(cr);
    cairo_pattern_destroy(foot);
}

void MenuArt::PaintLogo(cairo_t* cr) {
    const double w = LOGO_WIDTH;
    const double h = LOGO_HEIGHT;
    const std::string word = "Pişti";
    Text::SetFont(cr, FontStyle::Bold, Text::SizeForInkHeight(cr, FontStyle::Bold, word, 170));
    // Shadow, a wide brown outline, the gold face lighter at the top, and a cream rim light.
    cairo_save(cr);
    cairo_translate(cr, 0, 10);
    Text::PathCentred(cr, word, w / 2, h / 2);
    SetColor(cr, palette::SUIT_BLACK, 0.35);
    cairo_set_line_width(cr, 26);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    Text::PathCentred(cr, word, w / 2, h / 2);
    SetColor(cr, palette::BROWN);
    cairo_set_line_width(cr, 24);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke lies half inside the letters; the gold fill covers that half and leaves 12 units
    // of brown around them. The path is kept for the fill and the rim stroke.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, h * 0.2, 0, h * 0.8);
    cairo_pattern_add_color_stop_rgb(face, 0, palette::GOLD_LIGHT.R, palette::GOLD_LIGHT.G,
                                     palette::GOLD_LIGHT.B);
    cairo_pattern_add_color_stop_rgb(face, 0.55, palette::GOLD.R, palette::GOLD.G, palette::GOLD.B);
    cairo_pattern_add_color_stop_rgb(face, 1, palette::GOLD_DEEP.R, palette::GOLD_DEEP.G,
                                     palette::GOLD_DEEP.B);
    cairo_set_source(cr, face);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    SetColor(cr, palette::CARD_FACE, 0.7);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    SetColor(cr, palette::CARD_FACE);
    Shapes::Sparkle(cr, w * 0.86, h * 0.2, 22);
    Shapes::Sparkle(cr, w * 0.12, h * 0.78, 15);
    cairo_fill(cr);
}

void MenuArt::PaintPlayButton(cairo_t* cr) {
    const double w = PLAY_WIDTH;
    const double h = PLAY_HEIGHT;
    // r is 63 for the 150 high button, just under half the rim's height of 128, so the ends are
    // nearly half circles. The face leaves 4 of the rim above it and 6 on the other sides.
    const double r = (h - 24) / 2;
    Shapes::RoundedRect(cr, 8, 16, w - 16, h - 22, r);
    SetColor(cr, palette::SUIT_BLACK, 0.35);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, 8, 8, w - 16, h - 22, r);
    SetColor(cr, palette::GOLD_DEEP);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, 14, 12, w - 28, h - 32, r - 6);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, 12, 0, h - 20);
    cairo_pattern_add_color_stop_rgb(face, 0, 0.86, 0.27, 0.22);
    cairo_pattern_add_color_stop_rgb(face, 1, 0.6, 0.1, 0.1);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    Shapes::RoundedRect(cr, 14, 12, w - 28, h - 32, r - 6);
    SetColor(cr, palette::GOLD);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // A gloss over the upper half.
    Shapes::RoundedRect(cr, 34, 18, w - 68, (h - 32) * 0.38, (h - 32) * 0.19);
    SetColor(cr, palette::WHITE, 0.16);
    cairo_fill(cr);
    // The gold disc with the play triangle at the left end.
    const double cx = 14 + r;
    const double cy = 12 + (h - 32) / 2;
    Shapes::Circle(cr, cx, cy, r - 14);
    SetColor(cr, palette::GOLD);
    cairo_fill(cr);
    // The tip goes 0.45 r to the right and the base only 0.3 r to the left, which puts the
    // triangle's centre of mass close to the disc's middle.
    cairo_move_to(cr, cx - 0.3 * r, cy - 0.42 * r);
    cairo_line_to(cr, cx + 0.45 * r, cy);
    cairo_line_to(cr, cx - 0.3 * r, cy + 0.42 * r);
    cairo_close_path(cr);
    SetColor(cr, palette::BROWN);
    cairo_fill(cr);
}

void MenuArt::PaintRoundButton(cairo_t* cr, MenuSymbol symbol) {
    const double c = ROUND_SIZE / 2.0;
    const double r = c - 8;
    Shapes::Circle(cr, c, c + 5, r);
    SetColor(cr, palette::SUIT_BLACK, 0.35);
    cairo_fill(cr);
    Shapes::Circle(cr, c, c, r);
    SetColor(cr, palette::GOLD_DEEP);
    cairo_fill(cr);
    Shapes::Circle(cr, c, c, r - 6);
    cairo_pattern_t* wood = cairo_pattern_create_linear(0, c - r, 0, c + r);
    const Rgb top = palette::BROWN_LIGHT;
    const Rgb bottom = palette::BROWN;
    cairo_pattern_add_color_stop_rgb(wood, 0, top.R, top.G, top.B);
    cairo_pattern_add_color_stop_rgb(wood, 1, bottom.R, bottom.G, bottom.B);
    cairo_set_source(cr, wood);
    cairo_fill(cr);
    cairo_pattern_destroy(wood);
    Shapes::Circle(cr, c, c, r - 6);
    SetColor(cr, palette::GOLD);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The symbol in cream, on a faint darker shadow.
    for (const bool shadow : {true, false}) {
        // The same helper runs twice, first shifted down by 3 in translucent brown, then in cream
        // at the true place. Save and restore keep the shift out of the second pass.
        cairo_save(cr);
        if (shadow) cairo_translate(cr, 0, 3);
        SetColor(cr, shadow ? palette::BROWN.Darker(0.4) : palette::CARD_FACE, shadow ? 0.6 : 1.0);
        const double s = r * 0.56;
        switch (symbol) {
            case MenuSymbol::Settings:
                Gear(cr, c, s);
                break;
            case MenuSymbol::Store:
                Bag(cr, c, s);
                break;
            case MenuSymbol::LeaderBoard:
                Podium(cr, c, s);
                break;
            case MenuSymbol::Achievements:
                Medal(cr, c, s);
                break;
        }
        cairo_restore(cr);
    }
    // Details in another colour have to wait until both passes are done. The factor 0.56 repeats
    // the one in s, so a change to the symbol's size has to be made here too.
    if (symbol == MenuSymbol::Settings) {
        Shapes::Circle(cr, c, c, r * 0.56 * 0.3);
        SetColor(cr, palette::BROWN);
        cairo_fill(cr);
    }
    if (symbol == MenuSymbol::Achievements) {
        Star(cr, c, c + r * 0.56 * 0.35, r * 0.56 * 0.36);
        SetColor(cr, palette::GOLD_DEEP);
        cairo_fill(cr);
    }
}

void MenuArt::PaintFlagPlate(cairo_t* cr) {
    const double w = FLAG_PLATE_WIDTH;
    const double h = FLAG_PLATE_HEIGHT;
    Shapes::RoundedRect(cr, 2, 6, w - 4, h - 6, 16);
    SetColor(cr, palette::SUIT_BLACK, 0.35);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, 2, 2, w - 4, h - 6, 16);
    SetColor(cr, palette::GOLD_DEEP);
    cairo_fill(cr);
    // The face is 128 by 88, so the 120 by 80 flag leaves a brown margin, 4 wide at the sides.
    Shapes::RoundedRect(cr, 6, 5, w - 12, h - 12, 13);
    SetColor(cr, palette::BROWN);
    cairo_fill(cr);
}

}  // namespace artgen
