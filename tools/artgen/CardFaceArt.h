// The 52 card faces: cream card, corner indices (rank over suit) top-left and, turned half
// round, bottom-right; number cards with pips laid out as on a real deck, aces with one large
// pip, courts with a double-ended figure. Everything is drawn in the card's logical box.
#pragma once

#include <cairo.h>

#include <string>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Shapes.h"

namespace artgen {

class CardFaceArt {
public:
    static constexpr int WIDTH = 180;
    static constexpr int HEIGHT = 252;
    static constexpr double CORNER_RADIUS = 12.0;

    static void Paint(cairo_t* cr, Suit suit, int rank);
    // The cream body with its edge; card backs share it.
    static void PaintBody(cairo_t* cr);

    static std::string RankLabel(int rank);
    static Rgb SuitColor(Suit suit);
    // "club", "diamond", "heart" or "spade": the folder and file prefix of the faces.
    static std::string SuitWord(Suit suit);

private:
    static void PaintIndex(cairo_t* cr, Suit suit, int rank);
    static void PaintPips(cairo_t* cr, Suit suit, int rank);
};

}  // namespace artgen
