// The kind of a capture: an ordinary capture, a pisti (refined by the card that made it) or the
// last collect of a round.
#pragma once

#include <cstdint>
#include <string>

enum class ScoreIncreseType : int32_t {
    NONE = 0,
    PISTI = 1,
    PISTI_WITH_CLUB_2 = 2,
    PISTI_WITH_DIAMOND_10 = 3,
    PISTI_WITH_A = 4,
    PISTI_WITH_J = 5,
    LAST_COLLECT = 6,
};

// The enumerator's name ("PISTI_WITH_J"); a value with no enumerator as its number.
std::string ToString(ScoreIncreseType type);
bool IsPisti(ScoreIncreseType type);
