// The court figures (J, Q, K): a framed, double-ended flat bust in the suit colour with gold
// accents. The top half is drawn, then the same drawing turned half round fills the bottom,
// so the card reads the same from either side of the table.
#pragma once

#include <cairo.h>

#include "tools/artgen/Shapes.h"

namespace artgen {

class CourtArt {
public:
    static void Paint(cairo_t* cr, Suit suit, int rank);

private:
    static void PaintHalf(cairo_t* cr, Suit suit, int rank);
    static void PaintProp(cairo_t* cr, Suit suit, int rank, double cx);
    static void PaintKingHead(cairo_t* cr, double cx);
    static void PaintQueenHead(cairo_t* cr, double cx);
    static void PaintJackHead(cairo_t* cr, Suit suit, double cx);
};

}  // namespace artgen
