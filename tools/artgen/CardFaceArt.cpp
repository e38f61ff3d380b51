#include "tools/artgen/CardFaceArt.h"

#include <algorithm>
#include <numbers>
#include <vector>

#include "tools/artgen/CourtArt.h"
#include "tools/artgen/Text.h"

namespace artgen {

namespace {

// Corner index geometry. The rank is large so it reads when the card is only 40 px tall and
// mostly hidden under its neighbours in a pile.
constexpr double INDEX_CX = 23.0;
constexpr double INDEX_TOP = 9.0;
constexpr double INDEX_RANK_HEIGHT = 48.0;
constexpr double INDEX_MAX_WIDTH = 40.0;
constexpr double INDEX_SUIT_HEIGHT = 30.0;
constexpr double INDEX_GAP = 5.0;

// Pip field: three columns, rows from PIP_TOP to PIP_BOTTOM (centres).
constexpr double PIP_HEIGHT = 27.0;
constexpr double PIP_COLUMN = 29.0;
constexpr double PIP_TOP = 50.0;
constexpr double PIP_BOTTOM = 202.0;

struct Pip {
    double Column;  // -1, 0 or 1
    double Row;     // 0 (top) to 1 (bottom)
};

std::vector<Pip> PipLayout(int rank) {
    const double third = 1.0 / 3.0;
    std::vector<Pip> sides4 = {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
    std::vector<Pip> sides6 = {{-1, 0}, {1, 0}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}};
    std::vector<Pip> sides8 = {{-1, 0},         {1, 0},         {-1, third}, {1, third},
                               {-1, 2 * third}, {1, 2 * third}, {-1, 1},     {1, 1}};
    auto with = [](std::vector<Pip> base, std::initializer_list<Pip> extra) {
        base.insert(base.end(), extra);
        return base;
    };
    switch (rank) {
        case 2:
            return {{0, 0}, {0, 1}};
        case 3:
            return {{0, 0}, {0, 0.5}, {0, 1}};
        case 4:
            return sides4;
        case 5:
            return with(sides4, {{0, 0.5}});
        case 6:
            return sides6;
        case 7:
            return with(sides6, {{0, 0.25}});
        case 8:
            return with(sides6, {{0, 0.25}, {0, 0.75}});
        case 9:
            return with(sides8, {{0, 0.5}});
        case 10:
            return with(sides8, {{0, 1.0 / 6.0}, {0, 5.0 / 6.0}});
        default:
            return {};
    }
}

void SuitUpright(cairo_t* cr, Suit suit, double cx, double cy, double height, bool inverted) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (inverted) cairo_rotate(cr, std::numbers::pi);
    Shapes::SuitSymbol(cr, suit, 0, 0, height);
    cairo_restore(cr);
}

}  // namespace

std::string CardFaceArt::RankLabel(int rank) {
    switch (rank) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            return std::to_string(rank);
    }
}

Rgb CardFaceArt::SuitColor(Suit suit) {
    return suit == Suit::Heart || suit == Suit::Diamond ? palette::SUIT_RED : palette::SUIT_BLACK;
}

std::string CardFaceArt::SuitWord(Suit suit) {
    switch (suit) {
        case Suit::Club:
            return "club";
        case Suit::Diamond:
            return "diamond";
        case Suit::Heart:
            return "heart";
        case Suit::Spade:
            return "spade";
    }
    return "club";
}

void CardFaceArt::PaintBody(cairo_t* cr) {
    // The body fills the whole picture (less half the edge line), so the picture's bounds are
    // the card's bounds and hit boxes sized from the sprite match what the player sees.
    const double edge = 1.5;
    Shapes::RoundedRect(cr, edge / 2, edge / 2, WIDTH - edge, HEIGHT - edge, CORNER_RADIUS);
    SetColor(cr, palette::CARD_FACE);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::CARD_EDGE);
    cairo_set_line_width(cr, edge);
    cairo_stroke(cr);
}

void CardFaceArt::Paint(cairo_t* cr, Suit suit, int rank) {
    PaintBody(cr);
    SetColor(cr, SuitColor(suit));
    if (rank >= 11) {
        CourtArt::Paint(cr, suit, rank);
    } else if (rank == 1) {
        SuitUpright(cr, suit, WIDTH / 2.0, HEIGHT / 2.0, 88.0, false);
        SetColor(cr, SuitColor(suit));
        cairo_fill(cr);
    } else {
        PaintPips(cr, suit, rank);
    }
    PaintIndex(cr, suit, rank);
    cairo_save(cr);
    cairo_translate(cr, WIDTH, HEIGHT);
    cairo_rotate(cr, std::numbers::pi);
    PaintIndex(cr, suit, rank);
    cairo_restore(cr);
}

void CardFaceArt::PaintIndex(cairo_t* cr, Suit suit, int rank) {
    const std::string label = RankLabel(rank);
    const FontStyle style = rank == 10 ? FontStyle::CondensedBold : FontStyle::Bold;
    // Every rank is sized by the cap height of "K" so that all indices share one height.
    Text::SetFont(cr, style, Text::SizeForInkHeight(cr, style, "K", INDEX_RANK_HEIGHT));
    const InkBox ink = Text::Measure(cr, label);
    cairo_save(cr);
    const double squeeze = std::min(1.0, INDEX_MAX_WIDTH / ink.Width);
    cairo_translate(cr, INDEX_CX, 0);
    cairo_scale(cr, squeeze, 1.0);
    Text::PathCentredTop(cr, label, 0, INDEX_TOP);
    cairo_restore(cr);
    SetColor(cr, SuitColor(suit));
    cairo_fill(cr);

    const double suitTop = INDEX_TOP + INDEX_RANK_HEIGHT + INDEX_GAP;
    SuitUpright(cr, suit, INDEX_CX, suitTop + INDEX_SUIT_HEIGHT / 2, INDEX_SUIT_HEIGHT, false);
    cairo_fill(cr);
}

void CardFaceArt::PaintPips(cairo_t* cr, Suit suit, int rank) {
    for (const Pip& pip : PipLayout(rank)) {
        const double x = WIDTH / 2.0 + pip.Column * PIP_COLUMN;
        const double y = PIP_TOP + pip.Row * (PIP_BOTTOM - PIP_TOP);
        // Pips below the middle are turned, as on a printed deck.
        SuitUpright(cr, suit, x, y, PIP_HEIGHT, pip.Row > 0.5);
    }
    SetColor(cr, SuitColor(suit));
    cairo_fill(cr);
}

}  // namespace artgen
