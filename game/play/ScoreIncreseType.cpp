/*
 * Turns a capture kind into text for display or logs and tests whether it counts as a pisti.
 */
#include "game/play/ScoreIncreseType.h"

std::string ToString(ScoreIncreseType type) {
    switch (type) {
        case ScoreIncreseType::NONE:
            return "NONE";
        case ScoreIncreseType::PISTI:
            return "PISTI";
        case ScoreIncreseType::PISTI_WITH_CLUB_2:
            return "PISTI_WITH_CLUB_2";
        case ScoreIncreseType::PISTI_WITH_DIAMOND_10:
            return "PISTI_WITH_DIAMOND_10";
        case ScoreIncreseType::PISTI_WITH_A:
            return "PISTI_WITH_A";
        case ScoreIncreseType::PISTI_WITH_J:
            return "PISTI_WITH_J";
        case ScoreIncreseType::LAST_COLLECT:
            return "LAST_COLLECT";
    }
    // Reached when no case matched: a value of 9 cast to the enum gives "9".
    return std::to_string(static_cast<int>(type));
}

bool IsPisti(ScoreIncreseType type) {
    // A range test, so the pisti kinds must stay contiguous, 1 to 5.
    return type >= ScoreIncreseType::PISTI && type <= ScoreIncreseType::PISTI_WITH_J;
}
