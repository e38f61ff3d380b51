// The game's own adverts, shown where an ad network's would be: a banner strip across the bottom
// of the table and a full-screen interstitial after a match, both for Pişti itself (its name, a
// fan of cards, a call to play), and the close cross laid over the interstitial's top right
// corner. The interstitial keeps that corner (CLOSE_CLEAR square) free of anything but felt.
#pragma once

#include <cairo.h>

namespace artgen {

class HouseAdArt {
public:
    static constexpr int BANNER_WIDTH = 720;
    static constexpr int BANNER_HEIGHT = 100;
    static constexpr int INTERSTITIAL_WIDTH = 720;
    static constexpr int INTERSTITIAL_HEIGHT = 1280;
    static constexpr int CLOSE_SIZE = 80;
    static constexpr int CLOSE_CLEAR = 140;

    static void PaintBanner(cairo_t* cr);
    static void PaintInterstitial(cairo_t* cr);
    // A cream cross on a dark disc in a cream ring: readable over any picture.
    static void PaintClose(cairo_t* cr);
};

}  // namespace artgen
