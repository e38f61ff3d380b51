// The settings popup's pictures: its frame (the confirm frame's look, taller), the sound switch
// (on: felt track, the knob right with a speaker sounding; off: dark wood, the knob left with the
// speaker struck out), the match-length switch (a two-part plate "50 | 100" with the chosen part
// raised in gold) and the grey cover laid over a switch that cannot be pressed.
#pragma once

#include <cairo.h>

namespace artgen {

class SettingsArt {
public:
    static constexpr int FRAME_WIDTH = 600;
    static constexpr int FRAME_HEIGHT = 760;
    static constexpr int SWITCH_WIDTH = 180;  // every switch picture, fixed size
    static constexpr int SWITCH_HEIGHT = 84;

    static void PaintFrame(cairo_t* cr);
    static void PaintSoundSwitch(cairo_t* cr, bool on);
    // fifty: the 50 part is the chosen one (the switch selected), else the 100 part.
    static void PaintScoreSwitch(cairo_t* cr, bool fifty);
    static void PaintSwitchDisabled(cairo_t* cr);
};

}  // namespace artgen
