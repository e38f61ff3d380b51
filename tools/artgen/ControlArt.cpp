/*
 * Paints control pictures with cairo as stacked filled and stroked shapes. For the button and the
 * toggle, InState turns the state into a Look of colours and offsets, hands it to the drawing
 * lambda and composites the result in one go; the other painters have no states and draw straight
 * onto the context. The shape helpers only lay a path, so a fill or stroke has to follow, and the
 * _preserve variants keep that path for a second pass.
 */
#include "tools/artgen/ControlArt.h"

#include <numbers>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Shapes.h"

namespace artgen {

namespace {

constexpr double PI = std::numbers::pi;

// The colours of one state of a wooden control.
struct Look {
    Rgb Face = palette::BROWN_LIGHT;
    Rgb Edge = palette::BROWN;
    double Drop = 0;  // how far the face sinks towards its lip
    bool GoldEdge = false;
};

// Blends the colour with the grey of its own luminance, so light and dark parts can still be told
// apart.
Rgb Grey(const Rgb& c) {
    const double l = c.Luminance();
    return c.Mix({l, l, l}, 0.85);
}

Look LookOf(ControlState state) {
    Look look;
    if (state == ControlState::Pressed) {
        look.Face = look.Face.Darker(0.15);
        look.Edge = look.Edge.Darker(0.15);
        look.Drop = 2;
    } else if (state == ControlState::Selected) {
        look.GoldEdge = true;
    } else if (state == ControlState::Disabled) {
        look.Face = Grey(look.Face);
        look.Edge = Grey(look.Edge);
    }
    return look;
}

// Draws into a group, so a disabled control fades as one piece rather than layer by layer.
template <class Paint>
void InState(cairo_t* cr, ControlState state, Paint paint) {
    // cairo_push_group also saves the graphics state and the pop restores it, so line widths and
    // caps set by paint do not leak to the caller.
    cairo_push_group(cr);
    paint(LookOf(state));
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, state == ControlState::Disabled ? 0.5 : 1.0);
}

// Two strokes on one path: 3 units of gold over 5 of deep gold leave a 1-unit darker line on each
// side.
void GoldRim(cairo_t* cr, double x, double y, double w, double h, double r) {
    Shapes::RoundedRect(cr, x, y, w, h, r);
    SetColor(cr, palette::GOLD_DEEP);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    SetColor(cr, palette::GOLD);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Only lays the path, scaled by s about the centre; the caller sets caps, joins, colour and width
// and strokes it.
void Tick(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - 0.42 * s, cy + 0.02 * s);
    cairo_line_to(cr, cx - 0.12 * s, cy + 0.32 * s);
    cairo_line_to(cr, cx + 0.44 * s, cy - 0.30 * s);
}

}  // namespace

void ControlArt::PaintButton(cairo_t* cr, ControlState state) {
    InState(cr, state, [cr](const Look& look) {
        const double w = BUTTON_WIDTH;
        const double h = BUTTON_HEIGHT;
        // With h = 64 the lip ends at y 62 and the face runs from 2 to 56, so 6 units of lip show.
        // Pressed, the face runs from 4 to 58 and 4 units show.
        const double top = 2 + look.Drop;
        // A darker lip under the face makes the button read as pressable; pressed, the face
        // sinks onto it.
        Shapes::RoundedRect(cr, 2, 6, w - 4, h - 8, 18);
        SetColor(cr, look.Edge);
        cairo_fill(cr);
        Shapes::RoundedRect(cr, 2, top, w - 4, h - 10, 18);
        SetColor(cr, look.Face);
        cairo_fill_preserve(cr);
        SetColor(cr, look.Edge);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Wood grain: faint horizontal strokes that survive horizontal stretching.
        cairo_save(cr);
        Shapes::RoundedRect(cr, 6, top + 4, w - 12, h - 18, 14);
        cairo_clip(cr);
        SetColor(cr, look.Edge, 0.18);
        cairo_set_line_width(cr, 1.4);
        // Drop is in both the start and the limit, so the grain moves with the face: y runs 14,
        // 23, 32, 41 normally and 16, 25, 34, 43 when pressed.
        for (double y = top + 12; y < h - 14 + look.Drop; y += 9) {
            cairo_move_to(cr, 0, y);
            cairo_curve_to(cr, w * 0.3, y - 2, w * 0.6, y + 2, w, y - 1);
        }
        cairo_stroke(cr);
        Shapes::RoundedRect(cr, 8, top + 4, w - 16, 10, 5);
        SetColor(cr, palette::WHITE, look.Drop > 0 ? 0.08 : 0.16);
        cairo_fill(cr);
        cairo_restore(cr);
        // Drawn after the restore so the grain's clip does not cut it. It follows the face outline
        // 1.5 units in, hence the radius 18 - 1.5.
        if (look.GoldEdge) GoldRim(cr, 3.5, top + 1.5, w - 7, h - 13, 16.5);
    });
}

void ControlArt::PaintSwitchPill(cairo_t* cr, double w, double h, double top, const Rgb& lip, const Rgb& body,
                                 const Rgb& track) {
    // For h = 64 and top = 4 the lip reaches y 62, the body covers 4 to 56 and the track 10 to 50.
    // A larger top lowers body and track while the lip stays put.
    const double r = (h - 12) / 2;
    Shapes::RoundedRect(cr, 4, 8, w - 8, h - 10, r + 2);
    SetColor(cr, lip);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, 4, top, w - 8, h - 12, r + 2);
    SetColor(cr, body);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, 10, top + 6, w - 20, h - 24, r - 4);
    SetColor(cr, track);
    cairo_fill(cr);
    // An inner shadow along the top of the track.
    cairo_save(cr);
    Shapes::RoundedRect(cr, 10, top + 6, w - 20, h - 24, r - 4);
    cairo_clip(cr);
    // Under the even-odd rule two nested outlines fill only the ring between them. The inner one
    // starts 4 units below the track's top and passes its sides and bottom, so the clip leaves
    // just a band along the top. The restore also puts the fill rule back.
    Shapes::RoundedRect(cr, 6, top + 10, w - 12, h - 16, r);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Shapes::RoundedRect(cr, 0, top, w, h, r);
    SetColor(cr, palette::SUIT_BLACK, 0.25);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The body outline moved 1.5 units inwards; it needs the same w, h and top as the PaintSwitchPill
// call, or the rim will not sit on the body.
void ControlArt::PaintSwitchRim(cairo_t* cr, double w, double h, double top) {
    GoldRim(cr, 5.5, top + 1.5, w - 11, h - 15, (h - 12) / 2 + 0.5);
}

void ControlArt::PaintToggle(cairo_t* cr, ControlState state) {
    InState(cr, state, [cr, state](const Look& look) {
        const double w = TOGGLE_WIDTH;
        const double h = TOGGLE_HEIGHT;
        const bool on = state == ControlState::Selected;
        const double r = (h - 12) / 2;
        const double top = 4 + look.Drop;
        // The wooden lip, then the track: dark felt when on, dark wood when off.
        PaintSwitchPill(cr, w, h, top, look.Edge.Darker(0.2), look.Edge,
                        on ? palette::FELT : Grey(look.Face).Darker(0.35));
        // The knob: cream, on the left when off, on the right when on, with a tick when on.
        const double cy = top + (h - 12) / 2;
        // The two places mirror each other about the middle: with w = 120 and r = 26 the knob sits
        // at 88 when on and 32 when off.
        const double cx = on ? w - 4 - r - 2 : 4 + r + 2;
        Shapes::Circle(cr, cx, cy + 2, r - 3);
        SetColor(cr, palette::SUIT_BLACK, 0.25);
        cairo_fill(cr);
        Shapes::Circle(cr, cx, cy, r - 3);
        const Rgb knob = state == ControlState::Disabled  ? Grey(palette::CARD_FACE)
                         : state == ControlState::Pressed ? palette::CARD_FACE.Darker(0.15)
                                                          : palette::CARD_FACE;
        SetColor(cr, knob);
        cairo_fill_preserve(cr);
        SetColor(cr, palette::CARD_EDGE);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        if (on) {
            Tick(cr, cx, cy, r - 10);
            SetColor(cr, palette::FELT_DARK);
            cairo_set_line_width(cr, 4.5);
            cairo_stroke(cr);
            PaintSwitchRim(cr, w, h, top);
        } else {
            // A small dash on the knob says "off" without words.
            cairo_move_to(cr, cx - 7, cy);
            cairo_line_to(cr, cx + 7, cy);
            SetColor(cr, palette::BROWN_LIGHT);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
    });
}

// The inset of 6 has to equal the one PaintBarFill passes, or the fill would not match the trough.
void ControlArt::PaintBarFrame(cairo_t* cr) {
    PaintBarFrame(cr, BAR_WIDTH, BAR_HEIGHT, 6);
}

void ControlArt::PaintBarFill(cairo_t* cr) {
    PaintBarFill(cr, BAR_WIDTH, BAR_HEIGHT, 6);
}

// The inset must stay below half of w and h, or the trough has no size left. For 240 by 36 with
// inset 6 the rim outline lies at 1.5 and the trough is 228 by 24 with round ends of radius 12.
void ControlArt::PaintBarFrame(cairo_t* cr, double w, double h, double inset) {
    const double rim = inset / 4;
    Shapes::RoundedRect(cr, rim, rim, w - 2 * rim, h - 2 * rim, (h - 2 * rim) / 2);
    SetColor(cr, palette::BROWN);
    cairo_fill(cr);
    // The trough: dark, with a shadow along its top edge so the fill reads as lying inside.
    const double tw = w - 2 * inset;
    const double th = h - 2 * inset;
    Shapes::RoundedRect(cr, inset, inset, tw, th, th / 2);
    SetColor(cr, palette::BROWN.Darker(0.45));
    cairo_fill(cr);
    cairo_save(cr);
    Shapes::RoundedRect(cr, inset, inset, tw, th, th / 2);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, inset, w, inset * 0.66);
    SetColor(cr, palette::SUIT_BLACK, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
    Shapes::RoundedRect(cr, rim, rim, w - 2 * rim, h - 2 * rim, (h - 2 * rim) / 2);
    SetColor(cr, palette::BROWN_LIGHT, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void ControlArt::PaintBarFill(cairo_t* cr, double w, double h, double inset) {
    const double fw = w - 2 * inset;
    const double fh = h - 2 * inset;
    Shapes::RoundedRect(cr, inset, inset, fw, fh, fh / 2);
    SetColor(cr, palette::GOLD);
    cairo_fill(cr);
    cairo_save(cr);
    Shapes::RoundedRect(cr, inset, inset, fw, fh, fh / 2);
    cairo_clip(cr);
    // The darker band starts 62% down, at y 20.9 for a 24-unit fill with inset 6, and runs past
    // the bottom, where the clip rounds it off.
    cairo_rectangle(cr, inset, inset + fh * 0.62, fw, fh);
    SetColor(cr, palette::GOLD_DEEP);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, inset + fh * 0.25, inset + fh * 0.12, fw - fh * 0.5, fh * 0.28, fh * 0.14);
    SetColor(cr, palette::GOLD_LIGHT, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
}

void ControlArt::PaintCarouselFrame(cairo_t* cr) {
    const double s = CAROUSEL_FRAME_SIZE;
    // A recessed felt well in a wooden rim: the area the items scroll in.
    Shapes::RoundedRect(cr, 3, 3, s - 6, s - 6, 28);
    SetColor(cr, palette::BROWN);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::BROWN.Darker(0.3));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Shapes::RoundedRect(cr, 5, 5, s - 10, s - 10, 26);
    SetColor(cr, palette::BROWN_LIGHT, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Shapes::RoundedRect(cr, 16, 16, s - 32, s - 32, 18);
    SetColor(cr, palette::FELT_DARK);
    cairo_fill(cr);
    cairo_save(cr);
    Shapes::RoundedRect(cr, 16, 16, s - 32, s - 32, 18);
    cairo_clip(cr);
    // Works like the shadow in PaintSwitchPill: this outline starts 6 units below the well's top
    // and lies outside the well elsewhere, so only a top band is shaded.
    Shapes::RoundedRect(cr, 12, 22, s - 24, s - 28, 22);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, s, s);
    SetColor(cr, palette::SUIT_BLACK, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The shadow is the tile's outline moved down 4 units; it ends at y 238, still inside the 240-unit
// picture.
void ControlArt::PaintCarouselItem(cairo_t* cr) {
    const double w = ITEM_WIDTH;
    const double h = ITEM_HEIGHT;
    // A card-shaped cream tile on a soft shadow; the item's picture and texts go on top.
    Shapes::RoundedRect(cr, 4, 7, w - 8, h - 9, 20);
    SetColor(cr, palette::SUIT_BLACK, 0.28);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, 4, 3, w - 8, h - 9, 20);
    SetColor(cr, palette::CARD_FACE);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::BROWN_LIGHT);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Shapes::RoundedRect(cr, 12, 11, w - 24, h - 25, 13);
    SetColor(cr, palette::CARD_EDGE);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Repeats the tile outline of PaintCarouselItem, so a change to the one has to be made in the
// other.
void ControlArt::PaintCarouselItemSelected(cairo_t* cr) {
    const double w = ITEM_WIDTH;
    const double h = ITEM_HEIGHT;
    // Lies over the tile's rim: the same outline, gold and wider, with a soft glow outside.
    for (int i = 3; i >= 1; --i) {
        // Strokes of width 12, 10 and 8 overlap, so the glow builds up from 0.12 at its outer edge
        // to about 0.32 next to the gold.
        Shapes::RoundedRect(cr, 4, 3, w - 8, h - 9, 20);
        SetColor(cr, palette::GOLD_LIGHT, 0.12);
        cairo_set_line_width(cr, 6 + 2 * i);
        cairo_stroke(cr);
    }
    Shapes::RoundedRect(cr, 4, 3, w - 8, h - 9, 20);
    SetColor(cr, palette::GOLD_DEEP);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    SetColor(cr, palette::GOLD);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void ControlArt::PaintSelectionMark(cairo_t* cr) {
    const double c = MARK_SIZE / 2.0;
    Shapes::Circle(cr, c, c + 2, c - 3);
    SetColor(cr, palette::SUIT_BLACK, 0.25);
    cairo_fill(cr);
    Shapes::Circle(cr, c, c, c - 4);
    SetColor(cr, palette::GOLD);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::BROWN);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_save(cr);
    Shapes::Circle(cr, c, c, c - 6);
    cairo_clip(cr);
    // With y pointing down, PI to 2 PI sweeps over the top. The arc peaks at y 25.6 and its flat
    // base at 60.8 lies below the clipped disc, so the lower part of the disc is shaded with a
    // curved upper edge.
    cairo_arc(cr, c, c + c * 0.9, c * 1.1, PI, 2 * PI);
    SetColor(cr, palette::GOLD_DEEP, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Tick(cr, c, c, c * 0.9);
    SetColor(cr, palette::BROWN);
    cairo_set_line_width(cr, 10);
    // Brown at 10 under white at 5.5 leaves a 2.25-unit outline round the tick.
    cairo_stroke_preserve(cr);
    SetColor(cr, palette::WHITE);
    cairo_set_line_width(cr, 5.5);
    cairo_stroke(cr);
}

void ControlArt::PaintFlash(cairo_t* cr) {
    const double w = FLASH_WIDTH;
    const double h = FLASH_HEIGHT;
    // A slanted band of light, brightest along its middle and fading to nothing at both sides
    // and both ends, so sliding it across an element never shows an edge.
    cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(across, 0.0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(across, 0.35, 1, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(across, 0.5, 1, 1, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(across, 0.65, 1, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(across, 1.0, 1, 1, 1, 0);
    cairo_pattern_t* along = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(along, 0.0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(along, 0.2, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(along, 0.8, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(along, 1.0, 0, 0, 0, 0);
    cairo_push_group(cr);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // Turns the band 20 degrees about the picture's centre; without the two shifts it would swing
    // round the top-left corner.
    cairo_rotate(cr, PI / 9);
    cairo_translate(cr, -w / 2, -h / 2);
    cairo_set_source(cr, across);
    // Cairo places a mask by the transformation in force at the call, so along fades the slanted
    // band's own ends here and the upright picture's ends when it is used again below.
    cairo_mask(cr, along);
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    // The slant would carry the band's corners to the picture's borders; an upright fade at the
    // ends and at the sides keeps every border clear.
    cairo_pattern_t* sides = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(sides, 0.0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(sides, 0.2, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(sides, 0.8, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(sides, 1.0, 0, 0, 0, 0);
    // A mask call takes a single mask, so the ends are faded into a second group and the sides are
    // faded when that group is painted.
    cairo_push_group(cr);
    cairo_mask(cr, along);
    cairo_pop_group_to_source(cr);
    cairo_mask(cr, sides);
    cairo_pattern_destroy(sides);
    cairo_pattern_destroy(across);
    cairo_pattern_destroy(along);
}

}  // namespace artgen
