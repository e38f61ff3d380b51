// Frame timing as game code reads it: the duration of the last frame and the application time,
// both in seconds of the engine clock (virtual in the headless backend).
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // Duration of the current frame (the time the clock advanced in step 1).
    static float DeltaTime();
    // Seconds since the engine started, as of the current frame.
    static float Now();
    static double NowPrecise();
    // Frames executed so far; the current frame's number.
    static uint64_t FrameCount();
    // Asks the loop for another frame soon (an Update that animates by itself calls it each
    // frame), so a desktop loop does not go to sleep.
    static void RequestFrame();
};

}  // namespace engine
