// The range of a simulated match's end score: the game's own lengths are 51 and 101, and a
// match to an end score far beyond them would run for hours without telling anything new.
#pragma once

#include <optional>
#include <string>

namespace sim {

class SimLimits {
public:
    static constexpr int MIN_END_SCORE = 1;
    static constexpr int MAX_END_SCORE = 10000;

    // Nothing when score is an end score a simulated match may play to, else the error.
    static std::optional<std::string> CheckEndScore(long long score);
};

}  // namespace sim
