#include "tools/artgen/SettingsArt.h"

#include <numbers>

#include "tools/artgen/ControlArt.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/PanelArt.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/Text.h"

namespace artgen {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double W = SettingsArt::SWITCH_WIDTH;
constexpr double H = SettingsArt::SWITCH_HEIGHT;
constexpr double R = (H - 12) / 2;  // the pill's end radius
constexpr double TOP = 4;

// The wooden pill every switch sits in (the controls' switch in the popup's brown), and the gold
// rim of one that is on.
void Pill(cairo_t* cr, const Rgb& track) {
    ControlArt::PaintSwitchPill(cr, W, H, TOP, palette::BROWN.Darker(0.3), palette::BROWN, track);
}

void GoldRim(cairo_t* cr) {
    ControlArt::PaintSwitchRim(cr, W, H, TOP);
}

// A speaker of height s centred on (cx, cy), filled in the current colour.
void Speaker(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - 0.5 * s, cy - 0.2 * s);
    cairo_line_to(cr, cx - 0.26 * s, cy - 0.2 * s);
    cairo_line_to(cr, cx + 0.06 * s, cy - 0.5 * s);
    cairo_line_to(cr, cx + 0.06 * s, cy + 0.5 * s);
    cairo_line_to(cr, cx - 0.26 * s, cy + 0.2 * s);
    cairo_line_to(cr, cx - 0.5 * s, cy + 0.2 * s);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Word(cairo_t* cr, const char* text, double cx, double cy, double inkHeight, const Rgb& color,
          double alpha) {
    Text::SetFont(cr, FontStyle::Bold, Text::SizeForInkHeight(cr, FontStyle::Bold, "0", inkHeight));
    Text::PathCentred(cr, text, cx, cy);
    SetColor(cr, color, alpha);
    cairo_fill(cr);
}

}  // namespace

void SettingsArt::PaintFrame(cairo_t* cr) {
    PanelArt::PaintSeatFrame(cr, FRAME_HEIGHT);
}

void SettingsArt::PaintSoundSwitch(cairo_t* cr, bool on) {
    Pill(cr, on ? palette::FELT : palette::BROWN.Darker(0.45));
    const double cy = TOP + R;
    // The word on the free side of the track.
    Word(cr, on ? "ON" : "OFF", on ? 62 : W - 62, cy, 20, palette::CARD_FACE, on ? 1.0 : 0.7);
    // The knob with its speaker: sounding when on, struck out when off.
    const double cx = on ? W - 4 - R - 2 : 4 + R + 2;
    Shapes::Circle(cr, cx, cy + 2, R - 3);
    SetColor(cr, palette::SUIT_BLACK, 0.25);
    cairo_fill(cr);
    Shapes::Circle(cr, cx, cy, R - 3);
    SetColor(cr, palette::CARD_FACE);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::CARD_EDGE);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const double s = 30;
    SetColor(cr, on ? palette::FELT_DARK : palette::BROWN);
    Speaker(cr, cx - 5, cy, s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3.5);
    if (on) {
        for (const double radius : {8.0, 15.0}) {
            cairo_arc(cr, cx - 3, cy, radius, -PI / 4, PI / 4);
            cairo_stroke(cr);
        }
        GoldRim(cr);
    } else {
        SetColor(cr, palette::SUIT_RED);
        cairo_move_to(cr, cx + 4, cy - 7);
        cairo_line_to(cr, cx + 16, cy + 7);
        cairo_move_to(cr, cx + 16, cy - 7);
        cairo_line_to(cr, cx + 4, cy + 7);
        cairo_stroke(cr);
    }
}

void SettingsArt::PaintScoreSwitch(cairo_t* cr, bool fifty) {
    Pill(cr, palette::BROWN.Darker(0.45));
    const double cy = TOP + R;
    const double half = (W - 20) / 2;
    // The chosen part: a raised gold plate over its half of the track.
    const double x = fifty ? 12 : 10 + half + 2;
    Shapes::RoundedRect(cr, x, TOP + 10, half - 2, H - 28, R - 8);
    SetColor(cr, palette::SUIT_BLACK, 0.3);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, x, TOP + 8, half - 2, H - 28, R - 8);
    SetColor(cr, palette::GOLD);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::GOLD_DEEP);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Shapes::RoundedRect(cr, x + 6, TOP + 11, half - 14, 8, 4);
    SetColor(cr, palette::GOLD_LIGHT, 0.7);
    cairo_fill(cr);
    Word(cr, "50", 10 + half / 2 + 1, cy - 1, 21, fifty ? palette::BROWN : palette::CARD_FACE,
         fifty ? 1.0 : 0.6);
    Word(cr, "100", 10 + half * 1.5 - 1, cy - 1, 21, fifty ? palette::CARD_FACE : palette::BROWN,
         fifty ? 0.6 : 1.0);
    GoldRim(cr);
}

void SettingsArt::PaintSwitchDisabled(cairo_t* cr) {
    // A grey veil over the whole pill: the switch's state stays readable beneath.
    Shapes::RoundedRect(cr, 4, TOP, W - 8, H - 8, R + 2);
    SetColor(cr, Rgb::Bytes(120, 116, 110), 0.6);
    cairo_fill(cr);
}

}  // namespace artgen
