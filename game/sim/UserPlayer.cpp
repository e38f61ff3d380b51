#include "game/sim/UserPlayer.h"

namespace sim {

namespace {

constexpr int JACK = static_cast<int>(CardId::J);

Card* FirstOfRank(const std::vector<Card*>& cards, int rank) {
    for (Card* card : cards) {
        if (card->Data->Id == rank) return card;
    }
    return nullptr;
}

}  // namespace

bool ParseUserStrategy(std::string_view text, UserStrategy& out) {
    if (text == "random") {
        out = UserStrategy::Random;
        return true;
    }
    if (text == "greedy") {
        out = UserStrategy::Greedy;
        return true;
    }
    return false;
}

Card* UserPlayer::Choose(const CardHolder& hand, const CardHolder& center) const {
    if (_strategy == UserStrategy::Random) return hand.GetRandomCard();
    const std::vector<Card*>& cards = hand.Cards();
    const Card* top = center.GetLastCard();
    if (top && center.GetCount() == 1) {
        if (Card* pisti = FirstOfRank(cards, top->Data->Id)) return pisti;
    }
    if (top && center.GetCount() >= 2) {
        if (Card* same = FirstOfRank(cards, top->Data->Id)) return same;
        if (Card* jack = FirstOfRank(cards, JACK)) {
            int points = 0;
            for (const Card* lying : center.Cards()) points += lying->Data->Score;
            return points > 0 ? jack : hand.GetRandomCard();
        }
    }
    return center.GetCount() == 0 ? hand.GetRandomCard(JACK) : hand.GetRandomCard();
}

}  // namespace sim
