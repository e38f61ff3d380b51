/*
 * Maps a strategy's name to its value and chooses a card by it.
 */
#include "game/sim/UserPlayer.h"

#include "game/play/CardPreference.h"

namespace sim {

bool ParseUserStrategy(std::string_view text, UserStrategy& out) {
    if (text == "random") {
        out = UserStrategy::Random;
        return true;
    }
    if (text == "greedy") {
        out = UserStrategy::Greedy;
        return true;
    }
    // The match is exact, capitals included; on failure out keeps the value the caller gave it.
    return false;
}

Card* UserPlayer::Choose(const CardHolder& hand, const CardHolder& center) const {
    if (_strategy == UserStrategy::Random) return hand.GetRandomCard();
    return card_preference::Choose(hand, center);
}

}  // namespace sim
