// Round, friendly flat portraits for the avatar catalogue. Every look (background, skin,
// hair colour and style, shirt) is derived from the avatar's Id, so a catalogue always draws the
// same faces and neighbouring avatars differ.
#pragma once

#include <cairo.h>

#include "tools/artgen/Catalogue.h"

namespace artgen {

struct AvatarLook {
    int Background = 0;
    int Skin = 0;
    int Hair = 0;
    int Shirt = 0;
    int Style = 0;
    bool Female = false;
    bool Beard = false;
    bool Glasses = false;

    static AvatarLook For(const AvatarEntry& avatar);
};

class AvatarArt {
public:
    static constexpr int SIZE = 160;

    static void Paint(cairo_t* cr, const AvatarEntry& avatar);

private:
    static void PaintHairBack(cairo_t* cr, const AvatarLook& look);
    static void PaintHairFront(cairo_t* cr, const AvatarLook& look);
    static void PaintFace(cairo_t* cr, const AvatarLook& look);
};

}  // namespace artgen
