#include "tools/artgen/FlagArt.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Shapes.h"

namespace artgen {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double INSET = 3;
constexpr double RADIUS = 9;

using FlagPainter = std::function<void(cairo_t*, double w, double h)>;

void Band(cairo_t* cr, double x, double y, double w, double h, Rgb color) {
    cairo_rectangle(cr, x, y, w, h);
    SetColor(cr, color);
    cairo_fill(cr);
}

// Equal horizontal bands, top to bottom.
FlagPainter Horizontal(std::vector<Rgb> colors) {
    return [colors](cairo_t* cr, double w, double h) {
        const double band = h / static_cast<double>(colors.size());
        for (size_t i = 0; i < colors.size(); ++i) Band(cr, 0, band * i, w, band + 0.5, colors[i]);
    };
}

// Equal vertical bands, hoist to fly.
FlagPainter Vertical(std::vector<Rgb> colors) {
    return [colors](cairo_t* cr, double w, double h) {
        const double band = w / static_cast<double>(colors.size());
        for (size_t i = 0; i < colors.size(); ++i) Band(cr, band * i, 0, band + 0.5, h, colors[i]);
    };
}

void Star(cairo_t* cr, double cx, double cy, double outer, double firstAngle) {
    const double inner = outer * 0.382;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = firstAngle + PI * i / 5;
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

// Red with the white crescent and star: the outer circle a quarter of the height across from
// just past half the height, the inner one shifted right by a sixteenth, the star's points on a
// circle of an eighth of the height, one point towards the hoist.
void Turkey(cairo_t* cr, double w, double h) {
    Band(cr, 0, 0, w, h, Rgb::Bytes(227, 10, 23));
    const double cy = h / 2;
    Shapes::Circle(cr, 0.531 * h, cy, 0.25 * h);
    SetColor(cr, palette::WHITE);
    cairo_fill(cr);
    Shapes::Circle(cr, 0.594 * h, cy, 0.2 * h);
    SetColor(cr, Rgb::Bytes(227, 10, 23));
    cairo_fill(cr);
    Star(cr, 0.729 * h, cy, 0.125 * h, PI);
    SetColor(cr, palette::WHITE);
    cairo_fill(cr);
}

// The Union flag: the saltires (the red one counterchanged, offset clockwise in each quarter)
// under the cross of St George fimbriated in white.
void UnitedKingdom(cairo_t* cr, double w, double h) {
    const Rgb blue = Rgb::Bytes(1, 33, 105);
    const Rgb red = Rgb::Bytes(200, 16, 46);
    Band(cr, 0, 0, w, h, blue);
    const double unit = h / 30;
    const auto diagonals = [&] {
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, w, h);
        cairo_move_to(cr, w, 0);
        cairo_line_to(cr, 0, h);
    };
    diagonals();
    SetColor(cr, palette::WHITE);
    cairo_set_line_width(cr, 6 * unit);
    cairo_stroke(cr);
    // Each quarter keeps the half of its red diagonal that lies clockwise of the centre lines.
    cairo_save(cr);
    const double cx = w / 2;
    const double cy = h / 2;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, w, cy);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, 0, cy);
    cairo_line_to(cr, 0, 0);
    cairo_close_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, 0);
    cairo_line_to(cr, w, 0);
    cairo_close_path(cr);
    cairo_clip(cr);
    diagonals();
    SetColor(cr, red);
    cairo_set_line_width(cr, 4 * unit);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_move_to(cr, cx, 0);
    cairo_line_to(cr, cx, h);
    cairo_move_to(cr, 0, cy);
    cairo_line_to(cr, w, cy);
    SetColor(cr, palette::WHITE);
    cairo_set_line_width(cr, 10 * unit);
    cairo_stroke_preserve(cr);
    SetColor(cr, red);
    cairo_set_line_width(cr, 6 * unit);
    cairo_stroke(cr);
}

// Red, yellow (twice as tall) and red.
void Spain(cairo_t* cr, double w, double h) {
    const Rgb red = Rgb::Bytes(170, 21, 27);
    Band(cr, 0, 0, w, h, red);
    Band(cr, 0, h / 4, w, h / 2, Rgb::Bytes(241, 191, 0));
}

// A red band at the hoist a quarter of the length wide; green, white and black beside it.
void ArabEmirates(cairo_t* cr, double w, double h) {
    Horizontal({Rgb::Bytes(0, 115, 47), palette::WHITE, Rgb::Bytes(0, 0, 0)})(cr, w, h);
    Band(cr, 0, 0, w / 4, h, Rgb::Bytes(255, 0, 0));
}

const std::map<std::string, FlagPainter>& Painters() {
    static const std::map<std::string, FlagPainter> painters{
        {"flag_tr", Turkey},
        {"flag_en", UnitedKingdom},
        {"flag_de", Horizontal({Rgb::Bytes(0, 0, 0), Rgb::Bytes(221, 0, 0), Rgb::Bytes(255, 206, 0)})},
        {"flag_es", Spain},
        {"flag_ru", Horizontal({palette::WHITE, Rgb::Bytes(0, 57, 166), Rgb::Bytes(213, 43, 30)})},
        {"flag_uk", Horizontal({Rgb::Bytes(0, 87, 183), Rgb::Bytes(255, 215, 0)})},
        {"flag_ar", ArabEmirates},
        {"flag_pl", Horizontal({palette::WHITE, Rgb::Bytes(220, 20, 60)})},
        {"flag_it", Vertical({Rgb::Bytes(0, 146, 70), Rgb::Bytes(241, 242, 241), Rgb::Bytes(206, 43, 55)})},
    };
    return painters;
}

}  // namespace

const std::vector<std::string>& FlagArt::Names() {
    static const std::vector<std::string> names{"flag_tr", "flag_en", "flag_de", "flag_es", "flag_ru",
                                                "flag_uk", "flag_ar", "flag_pl", "flag_it"};
    return names;
}

bool FlagArt::Paint(cairo_t* cr, const std::string& name) {
    const auto found = Painters().find(name);
    if (found == Painters().end()) return false;
    const double w = WIDTH - 2 * INSET;
    const double h = HEIGHT - 2 * INSET;
    // A soft shadow, the flag clipped to the rounded frame, then the frame's rim and a faint
    // inner line so light flags keep their edge on light ground.
    Shapes::RoundedRect(cr, INSET, INSET + 2, w, h, RADIUS);
    SetColor(cr, palette::SUIT_BLACK, 0.3);
    cairo_fill(cr);
    cairo_save(cr);
    Shapes::RoundedRect(cr, INSET, INSET, w, h, RADIUS);
    cairo_clip(cr);
    cairo_translate(cr, INSET, INSET);
    found->second(cr, w, h);
    cairo_restore(cr);
    Shapes::RoundedRect(cr, INSET, INSET, w, h, RADIUS);
    SetColor(cr, palette::BROWN);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Shapes::RoundedRect(cr, INSET + 2.5, INSET + 2.5, w - 5, h - 5, RADIUS - 2.5);
    SetColor(cr, palette::SUIT_BLACK, 0.12);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return true;
}

}  // namespace artgen
