// The menus' pictures: the splash, the start menu's background (light felt the menu tints
// green), the game's logo, the red Play button, the round wooden menu buttons with their cream
// symbols, and the wooden plate the language flag sits on.
#pragma once

#include <cairo.h>

namespace artgen {

enum class MenuSymbol { Settings, Store, LeaderBoard, Achievements };

class MenuArt {
public:
    static constexpr int SCREEN_WIDTH = 720;  // splash and background
    static constexpr int SCREEN_HEIGHT = 1280;
    static constexpr int LOGO_WIDTH = 560;
    static constexpr int LOGO_HEIGHT = 300;
    static constexpr int PLAY_WIDTH = 440;
    static constexpr int PLAY_HEIGHT = 150;
    static constexpr int ROUND_SIZE = 150;
    static constexpr int FLAG_PLATE_WIDTH = 140;  // holds a 120x80 flag in its middle
    static constexpr int FLAG_PLATE_HEIGHT = 100;

    static void PaintSplash(cairo_t* cr);
    static void PaintBackground(cairo_t* cr);
    static void PaintLogo(cairo_t* cr);
    static void PaintPlayButton(cairo_t* cr);
    static void PaintRoundButton(cairo_t* cr, MenuSymbol symbol);
    static void PaintFlagPlate(cairo_t* cr);
};

}  // namespace artgen
