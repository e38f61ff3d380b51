// Table effects and the table's small pieces: the gold "PİSTİ!" banner shown before a pisti
// capture, the gold shine that turns slowly behind the winner of a game, the frames that mark
// whose turn it is on the players' panels, the deck counter's badge, the collected-cards icon
// and the ring around a panel's avatar.
#pragma once

#include <cairo.h>

namespace artgen {

class TableArt {
public:
    static constexpr int BANNER_WIDTH = 500;
    static constexpr int BANNER_HEIGHT = 180;
    static constexpr int SHINE_SIZE = 400;
    // Nine-slice frames laid over a whole panel; the glow reaches TURN_GLOW beyond the frame.
    static constexpr int TURN_FRAME_SIZE = 120;
    static constexpr int TURN_FRAME_INSET = 30;
    static constexpr int TURN_GLOW = 10;
    static constexpr int COUNTER_WIDTH = 72;
    static constexpr int COUNTER_HEIGHT = 48;
    static constexpr int COLLECTED_WIDTH = 52;
    static constexpr int COLLECTED_HEIGHT = 40;
    static constexpr int RING_SIZE = 80;

    static void PaintBanner(cairo_t* cr);
    // Soft rays around a glowing centre; the rays make its rotation visible.
    static void PaintShine(cairo_t* cr);
    // play: a bright gold frame with a warm glow and a faint gold wash inside, seen at a glance;
    // otherwise a thin, quiet cream outline.
    static void PaintTurnFrame(cairo_t* cr, bool play);
    // An opaque dark badge in a gold rim, so the number never mixes with the card back beneath.
    static void PaintDeckCounter(cairo_t* cr);
    // Two cream cards, fanned, in a dark outline: light on the dark panel.
    static void PaintCollectedCards(cairo_t* cr);
    // A gold ring with a clear centre, laid over a round avatar.
    static void PaintAvatarRing(cairo_t* cr);
};

}  // namespace artgen
