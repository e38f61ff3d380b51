// Path builders shared by the pictures. Each adds a closed path to the context's current path
// (nothing is filled or stroked), so callers choose fill, stroke or clip.
#pragma once

#include <cairo.h>

namespace artgen {

enum class Suit { Club = 1, Diamond = 2, Heart = 3, Spade = 4 };

class Shapes {
public:
    static void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
    static void Circle(cairo_t* cr, double cx, double cy, double r);
    // A four-pointed sparkle of outer radius r.
    static void Sparkle(cairo_t* cr, double cx, double cy, double r);
    // The suit symbol centred on (cx, cy), `height` tall, drawn as curves so it looks the same
    // with any font. Spades and clubs stand on a short flared stem.
    static void SuitSymbol(cairo_t* cr, Suit suit, double cx, double cy, double height);
};

}  // namespace artgen
