/*
 * Treats both bounds as allowed: 1 and 10000 return nothing, while 0 and 10001 return the error
 * text.
 */
#include "game/sim/SimLimits.h"

#include <fmt/format.h>

namespace sim {

std::optional<std::string> SimLimits::CheckEndScore(long long score) {
    if (score < MIN_END_SCORE || score > MAX_END_SCORE) {
        return fmt::format("--end-score expects a number from {0} to {1}, not {2}", MIN_END_SCORE,
                           MAX_END_SCORE, score);
    }
    return std::nullopt;
}

}  // namespace sim
