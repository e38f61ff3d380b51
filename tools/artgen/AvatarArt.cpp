/*
 * Turns a catalogue entry into a portrait in two stages: AvatarLook::For derives colour indices
 * and feature flags from the Id and Gender, then AvatarArt::Paint draws them in layers. Later
 * layers hide parts of earlier ones, so the order matters: back hair, shirt, neck, face, front
 * hair, rim. Coordinates are fixed for a square of SIZE logical units.
 */
#include "tools/artgen/AvatarArt.h"

#include <array>
#include <numbers>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Shapes.h"

namespace artgen {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double CX = AvatarArt::SIZE / 2.0;
// With these values the head spans y 38 to 106 and x 50 to 110.
constexpr double HEAD_Y = 72.0;
constexpr double HEAD_RX = 30.0;
constexpr double HEAD_RY = 34.0;

// The array lengths are the divisors in AvatarLook::For, so adding or removing a colour changes
// which avatar gets which look.
constexpr std::array BACKGROUNDS = {Rgb::Bytes(126, 192, 230), Rgb::Bytes(244, 176, 124),
                                    Rgb::Bytes(164, 212, 150), Rgb::Bytes(222, 166, 206),
                                    Rgb::Bytes(248, 212, 112), Rgb::Bytes(174, 164, 232),
                                    Rgb::Bytes(132, 204, 200), Rgb::Bytes(240, 146, 146)};
constexpr std::array SKINS = {Rgb::Bytes(255, 224, 196), Rgb::Bytes(243, 198, 164), Rgb::Bytes(226, 174, 132),
                              Rgb::Bytes(196, 136, 98), Rgb::Bytes(146, 98, 70)};
constexpr std::array HAIRS = {Rgb::Bytes(44, 32, 26),   Rgb::Bytes(96, 58, 32),    Rgb::Bytes(164, 102, 52),
                              Rgb::Bytes(222, 178, 96), Rgb::Bytes(130, 130, 136), Rgb::Bytes(176, 64, 40)};
constexpr std::array SHIRTS = {Rgb::Bytes(58, 108, 190), Rgb::Bytes(204, 72, 62),  Rgb::Bytes(58, 150, 92),
                               Rgb::Bytes(232, 158, 40), Rgb::Bytes(132, 82, 172), Rgb::Bytes(40, 140, 160),
                               Rgb::Bytes(222, 98, 142), Rgb::Bytes(88, 88, 100)};
constexpr Rgb INK = Rgb::Bytes(50, 36, 30);

// Adds an ellipse to the current path and leaves the painting to the caller. The restore undoes
// the scale but keeps the path, so a later stroke has an even width. A zero radius would make the
// matrix non-invertible.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    Shapes::Circle(cr, 0, 0, 1);
    cairo_restore(cr);
}

}  // namespace

AvatarLook AvatarLook::For(const AvatarEntry& avatar) {
    // Each feature cycles with the Id at its own period (8 backgrounds, 5 skins, 6 hair colours,
    // 3 styles), so neighbouring avatars always differ.
    const auto id = static_cast<uint32_t>(avatar.Id);
    // The unsigned id keeps every remainder non-negative, so the results are valid array indices.
    AvatarLook look;
    look.Background = static_cast<int>(id % BACKGROUNDS.size());
    // id / 8 moves the shirt on by one after each run of backgrounds: Ids 1 and 9 share background
    // 1 but take shirts 4 and 5.
    look.Shirt = static_cast<int>((id * 3 + 1 + id / 8) % SHIRTS.size());
    look.Skin = static_cast<int>((id * 2) % SKINS.size());
    // The same shift with a run of six: Ids 1 and 7 get hair 0 and 1.
    look.Hair = static_cast<int>((id * 5 + id / 6 + 1) % HAIRS.size());
    look.Style = static_cast<int>(((id + 1) / 2) % 3);
    look.Female = avatar.Gender == 2;
    look.Beard = !look.Female && id % 3 == 0;
    look.Glasses = id % 4 == 1;
    return look;
}

void AvatarArt::Paint(cairo_t* cr, const AvatarEntry& avatar) {
    const AvatarLook look = AvatarLook::For(avatar);
    const double r = SIZE / 2.0 - 2;
    Shapes::Circle(cr, CX, CX, r);
    SetColor(cr, BACKGROUNDS[look.Background]);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);

    PaintHairBack(cr, look);
    // Shoulders and neck.
    const Rgb shirt = SHIRTS[look.Shirt];
    // Reaches down to y 220, past the picture; the clip trims it to the disc.
    Ellipse(cr, CX, 168, 58, 52);
    SetColor(cr, shirt);
    cairo_fill(cr);
    // Spans y 96 to 120, so it starts behind the chin, which ends at 106, and overlaps the shirt,
    // whose top is at 116.
    cairo_rectangle(cr, CX - 11, 96, 22, 24);
    SetColor(cr, SKINS[look.Skin].Darker(0.08));
    cairo_fill(cr);
    cairo_move_to(cr, CX - 16, 117);
    cairo_curve_to(cr, CX - 8, 130, CX + 8, 130, CX + 16, 117);
    SetColor(cr, shirt.Lighter(0.35));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);

    PaintFace(cr, look);
    PaintHairFront(cr, look);
    cairo_restore(cr);

    // Drawn after the restore has lifted the clip, which would cut off the outer half of the rim.
    // Radius 78 plus half the line width ends at 79.5, just inside the 80 available.
    Shapes::Circle(cr, CX, CX, r);
    SetColor(cr, palette::WHITE, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Draws the hair that the shirt and face later overlap; looks that are not female have none.
void AvatarArt::PaintHairBack(cairo_t* cr, const AvatarLook& look) {
    if (!look.Female) return;
    SetColor(cr, HAIRS[look.Hair]);
    if (look.Style == 0) {  // long and straight, past the shoulders
        Shapes::RoundedRect(cr, CX - 38, HEAD_Y - 30, 76, 92, 30);
        cairo_fill(cr);
    } else if (look.Style == 1) {  // a bob to the chin
        Shapes::RoundedRect(cr, CX - 37, HEAD_Y - 32, 74, 66, 28);
        cairo_fill(cr);
    } else {  // a bun on top
        Shapes::Circle(cr, CX, HEAD_Y - 40, 15);
        cairo_fill(cr);
    }
}

void AvatarArt::PaintFace(cairo_t* cr, const AvatarLook& look) {
    const Rgb skin = SKINS[look.Skin];
    // Ears go first so that the head covers their inner parts.
    Ellipse(cr, CX - HEAD_RX + 1, HEAD_Y + 4, 6, 8);
    Ellipse(cr, CX + HEAD_RX - 1, HEAD_Y + 4, 6, 8);
    SetColor(cr, skin.Darker(0.05));
    cairo_fill(cr);
    Ellipse(cr, CX, HEAD_Y, HEAD_RX, HEAD_RY);
    SetColor(cr, skin);
    cairo_fill(cr);

    if (look.Beard) {
        // The first curve follows the jaw and the second returns above the mouth, leaving a band
        // from about y 84.5 to 101 at the middle, where the smile falls.
        cairo_move_to(cr, CX - HEAD_RX + 1, HEAD_Y + 2);
        cairo_curve_to(cr, CX - HEAD_RX + 4, HEAD_Y + 38, CX + HEAD_RX - 4, HEAD_Y + 38, CX + HEAD_RX - 1,
                       HEAD_Y + 2);
        cairo_curve_to(cr, CX + 18, HEAD_Y + 16, CX - 18, HEAD_Y + 16, CX - HEAD_RX + 1, HEAD_Y + 2);
        cairo_close_path(cr);
        SetColor(cr, HAIRS[look.Hair]);
        cairo_fill(cr);
    }

    // Cheeks, eyes, brows and a smile.
    SetColor(cr, Rgb::Bytes(240, 120, 120), 0.3);
    Shapes::Circle(cr, CX - 17, HEAD_Y + 12, 6);
    Shapes::Circle(cr, CX + 17, HEAD_Y + 12, 6);
    cairo_fill(cr);
    SetColor(cr, INK);
    Ellipse(cr, CX - 11, HEAD_Y + 1, 3.2, 4);
    Ellipse(cr, CX + 11, HEAD_Y + 1, 3.2, 4);
    cairo_fill(cr);
    SetColor(cr, palette::WHITE);
    Shapes::Circle(cr, CX - 10, HEAD_Y - 0.5, 1.1);
    Shapes::Circle(cr, CX + 12, HEAD_Y - 0.5, 1.1);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.4);
    SetColor(cr, HAIRS[look.Hair].Darker(0.2));
    cairo_move_to(cr, CX - 16, HEAD_Y - 9);
    cairo_line_to(cr, CX - 6, HEAD_Y - 10);
    cairo_move_to(cr, CX + 6, HEAD_Y - 10);
    cairo_line_to(cr, CX + 16, HEAD_Y - 9);
    cairo_stroke(cr);
    // The darkest hair colour is almost INK, so a smile over a beard takes a skin shade to stay
    // visible.
    SetColor(cr, look.Beard ? skin.Darker(0.5) : INK);
    cairo_set_line_width(cr, 2.6);
    cairo_arc(cr, CX, HEAD_Y + 12, 9, 0.2 * PI, 0.8 * PI);
    cairo_stroke(cr);

    if (look.Glasses) {
        SetColor(cr, INK);
        cairo_set_line_width(cr, 2);
        Shapes::Circle(cr, CX - 11, HEAD_Y + 1, 8);
        Shapes::Circle(cr, CX + 11, HEAD_Y + 1, 8);
        cairo_stroke(cr);
        cairo_move_to(cr, CX - 3, HEAD_Y);
        cairo_line_to(cr, CX + 3, HEAD_Y);
        cairo_stroke(cr);
    }
}

void AvatarArt::PaintHairFront(cairo_t* cr, const AvatarLook& look) {
    SetColor(cr, HAIRS[look.Hair]);
    const double top = HEAD_Y - HEAD_RY;
    // Style varies only the back hair of a female look; the fringe is the same for all three.
    if (look.Female) {
        // A swept fringe over the forehead.
        cairo_move_to(cr, CX - HEAD_RX - 2, HEAD_Y + 4);
        cairo_curve_to(cr, CX - HEAD_RX - 4, top - 6, CX + HEAD_RX + 4, top - 6, CX + HEAD_RX + 2,
                       HEAD_Y + 4);
        cairo_curve_to(cr, CX + 20, HEAD_Y - 22, CX - 4, HEAD_Y - 14, CX - 20, HEAD_Y - 16);
        cairo_curve_to(cr, CX - 26, HEAD_Y - 10, CX - 28, HEAD_Y - 2, CX - HEAD_RX - 2, HEAD_Y + 4);
        cairo_close_path(cr);
        cairo_fill(cr);
        return;
    }
    switch (look.Style) {
        case 0:  // short crop
            cairo_move_to(cr, CX - HEAD_RX - 1, HEAD_Y - 2);
            // A curve with level ends and level control points covers three quarters of the height
            // between them: from y 70 towards 28 it peaks at 38.5, close to the head's top at 38.
            cairo_curve_to(cr, CX - HEAD_RX - 2, top - 10, CX + HEAD_RX + 2, top - 10, CX + HEAD_RX + 1,
                           HEAD_Y - 2);
            cairo_curve_to(cr, CX + 18, HEAD_Y - 18, CX - 18, HEAD_Y - 18, CX - HEAD_RX - 1, HEAD_Y - 2);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 1:  // a quiff swept to one side
            cairo_move_to(cr, CX - HEAD_RX - 1, HEAD_Y);
            cairo_curve_to(cr, CX - HEAD_RX - 4, top - 14, CX + 10, top - 20, CX + HEAD_RX + 3, top + 8);
            cairo_curve_to(cr, CX + HEAD_RX + 2, HEAD_Y - 6, CX + HEAD_RX, HEAD_Y - 4, CX + HEAD_RX - 2,
                           HEAD_Y - 8);
            cairo_curve_to(cr, CX + 8, HEAD_Y - 24, CX - 10, HEAD_Y - 16, CX - HEAD_RX - 1, HEAD_Y);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        default: {  // a cap with its peak pulled low over the brows
            // An offset of 3 in a list of 8 never lands on the shirt's own colour: shirt 6 gives
            // cap 1.
            const Rgb cap = SHIRTS[(look.Shirt + 3) % SHIRTS.size()];
            cairo_move_to(cr, CX - HEAD_RX - 2, HEAD_Y - 10);
            cairo_curve_to(cr, CX - HEAD_RX - 2, top - 14, CX + HEAD_RX + 2, top - 14, CX + HEAD_RX + 2,
                           HEAD_Y - 10);
            cairo_close_path(cr);
            SetColor(cr, cap);
            cairo_fill(cr);
            cairo_move_to(cr, CX - HEAD_RX - 4, HEAD_Y - 11);
            // At the middle the lower edge reaches y 68.5, covering the brows but stopping above
            // the eyes, whose tops are at 69.
            cairo_curve_to(cr, CX - 16, HEAD_Y - 1, CX + 16, HEAD_Y - 1, CX + HEAD_RX + 4, HEAD_Y - 11);
            cairo_curve_to(cr, CX + 16, HEAD_Y - 15, CX - 16, HEAD_Y - 15, CX - HEAD_RX - 4, HEAD_Y - 11);
            cairo_close_path(cr);
            SetColor(cr, cap.Darker(0.25));
            cairo_fill(cr);
            break;
        }
    }
}

}  // namespace artgen
