// Chooses the user's card in the simulator: at random, or greedily by the same preference order
// the computer player follows (a pisti, then a capture of a pile of two or more, then a jack on
// a pile carrying points, else a random card, avoiding jacks on an empty pile).
#pragma once

#include <string_view>

#include "game/play/CardHolder.h"

namespace sim {

enum class UserStrategy { Random, Greedy };

// "random" or "greedy"; false for anything else.
bool ParseUserStrategy(std::string_view text, UserStrategy& out);

class UserPlayer {
public:
    explicit UserPlayer(UserStrategy strategy) : _strategy(strategy) {}
    // A card of hand (which must not be empty) to play on center.
    Card* Choose(const CardHolder& hand, const CardHolder& center) const;

private:
    UserStrategy _strategy;
};

}  // namespace sim
