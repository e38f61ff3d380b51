#include "tools/artgen/Shapes.h"

#include <numbers>

namespace artgen {

namespace {

constexpr double PI = std::numbers::pi;

// Shapes are designed in a unit box: x in [-0.5, 0.5], y in [-0.5, 0.5], y down.
void Heart(cairo_t* cr) {
    cairo_move_to(cr, 0.0, 0.5);
    cairo_curve_to(cr, -0.10, 0.36, -0.52, 0.10, -0.52, -0.18);
    cairo_curve_to(cr, -0.52, -0.40, -0.36, -0.50, -0.25, -0.50);
    cairo_curve_to(cr, -0.12, -0.50, -0.03, -0.43, 0.0, -0.31);
    cairo_curve_to(cr, 0.03, -0.43, 0.12, -0.50, 0.25, -0.50);
    cairo_curve_to(cr, 0.36, -0.50, 0.52, -0.40, 0.52, -0.18);
    cairo_curve_to(cr, 0.52, 0.10, 0.10, 0.36, 0.0, 0.5);
    cairo_close_path(cr);
}

void Diamond(cairo_t* cr) {
    // Slightly concave sides read as a playing-card diamond rather than a plain rhombus.
    cairo_move_to(cr, 0.0, -0.5);
    cairo_curve_to(cr, 0.10, -0.32, 0.22, -0.15, 0.40, 0.0);
    cairo_curve_to(cr, 0.22, 0.15, 0.10, 0.32, 0.0, 0.5);
    cairo_curve_to(cr, -0.10, 0.32, -0.22, 0.15, -0.40, 0.0);
    cairo_curve_to(cr, -0.22, -0.15, -0.10, -0.32, 0.0, -0.5);
    cairo_close_path(cr);
}

// Every sub-path runs clockwise, so overlapping parts add up under the default winding rule
// instead of cancelling into holes.
void Stem(cairo_t* cr) {
    cairo_move_to(cr, 0.04, 0.10);
    cairo_curve_to(cr, 0.04, 0.30, 0.12, 0.42, 0.22, 0.50);
    cairo_line_to(cr, -0.22, 0.50);
    cairo_curve_to(cr, -0.12, 0.42, -0.04, 0.30, -0.04, 0.10);
    cairo_close_path(cr);
}

void Spade(cairo_t* cr) {
    cairo_move_to(cr, 0.0, -0.5);
    cairo_curve_to(cr, 0.10, -0.34, 0.50, -0.12, 0.50, 0.12);
    cairo_curve_to(cr, 0.50, 0.30, 0.36, 0.38, 0.24, 0.38);
    cairo_curve_to(cr, 0.12, 0.38, 0.04, 0.31, 0.0, 0.22);
    cairo_curve_to(cr, -0.04, 0.31, -0.12, 0.38, -0.24, 0.38);
    cairo_curve_to(cr, -0.36, 0.38, -0.50, 0.30, -0.50, 0.12);
    cairo_curve_to(cr, -0.50, -0.12, -0.10, -0.34, 0.0, -0.5);
    cairo_close_path(cr);
    Stem(cr);
}

void Club(cairo_t* cr) {
    const double r = 0.235;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.0, -0.25, r, 0, 2 * PI);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -0.255, 0.10, r, 0, 2 * PI);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.255, 0.10, r, 0, 2 * PI);
    cairo_close_path(cr);
    // A filled core closes the gap between the three lobes.
    cairo_move_to(cr, 0.0, -0.12);
    cairo_line_to(cr, 0.16, 0.12);
    cairo_line_to(cr, -0.16, 0.12);
    cairo_close_path(cr);
    Stem(cr);
}

}  // namespace

void Shapes::RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
    cairo_arc(cr, x + r, y + r, r, PI, 3 * PI / 2);
    cairo_close_path(cr);
}

void Shapes::Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    cairo_close_path(cr);
}

void Shapes::Sparkle(cairo_t* cr, double cx, double cy, double r) {
    const double k = r * 0.18;
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + k, cy - k, cx + k, cy - k, cx + r, cy);
    cairo_curve_to(cr, cx + k, cy + k, cx + k, cy + k, cx, cy + r);
    cairo_curve_to(cr, cx - k, cy + k, cx - k, cy + k, cx - r, cy);
    cairo_curve_to(cr, cx - k, cy - k, cx - k, cy - k, cx, cy - r);
    cairo_close_path(cr);
}

void Shapes::SuitSymbol(cairo_t* cr, Suit suit, double cx, double cy, double height) {
    // Build the path in the unit box, then map it; the path keeps device coordinates, so the
    // caller's current transform is untouched afterwards.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, height, height);
    switch (suit) {
        case Suit::Heart:
            Heart(cr);
            break;
        case Suit::Diamond:
            Diamond(cr);
            break;
        case Suit::Spade:
            Spade(cr);
            break;
        case Suit::Club:
            Club(cr);
            break;
    }
    cairo_restore(cr);
}

}  // namespace artgen
