// Integer arithmetic the controls share: how far a value lies through a range, in percent.
#pragma once

#include <cstdint>

namespace korbit::util {

class NMath {
public:
    // The distance of value from minValue as a whole percent of the range, truncated and kept
    // within 0..100; the distance counts whichever side of the minimum the value lies on. An
    // empty range (both 0, or equal ends) counts as complete: 100.
    static constexpr int GetPercentByMaxAndMin(int value, int minValue, int maxValue) {
        if (maxValue == minValue) return 100;
        // 64-bit, so the distance times 100 cannot overflow for any pair of ints.
        const int64_t distance = int64_t{value} - minValue;
        const int64_t p = (distance < 0 ? -distance : distance) * 100 / (int64_t{maxValue} - minValue);
        if (p > 100) return 100;
        if (p < 0) return 0;
        return static_cast<int>(p);
    }
};

}  // namespace korbit::util
