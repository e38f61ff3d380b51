// The computer player: a fixed preference order over the table as it lies (the centre pile and
// its own hand), with uniform random fallbacks. It remembers nothing of the cards played.
#include "game/play/GameManager.h"

namespace {

constexpr int JACK = static_cast<int>(CardId::J);

Card* FirstOfRank(const std::vector<Card*>& cards, int rank) {
    for (Card* card : cards) {
        if (card->Data->Id == rank) return card;
    }
    return nullptr;
}

}  // namespace

void GameManager::OnGamePlayAI() {
    Card* card = ChooseCardForAI();
    if (!card) return;
    OnCardPlayed.Raise(static_cast<int>(PlayerId::Two), card);
    PlayCard(card, Holder::Center, CardState::Open, CardState::Open, AI_PLAY_DELAY, AI_PLAY_DURATION);
}

Card* GameManager::ChooseCardForAI() const {
    CardHolder* hand = Holder_(Holder::Player_2);
    const CardHolder* center = Holder_(Holder::Center);
    if (hand->GetCount() == 0) return nullptr;
    Card* card = GetMakePistiCard(hand->Cards());
    if (!card) card = GetCollectCard(hand->Cards());
    if (!card) card = center->GetCount() == 0 ? hand->GetRandomCard(JACK) : hand->GetRandomCard();
    return card;
}

Card* GameManager::GetMakePistiCard(const std::vector<Card*>& cards) const {
    const CardHolder* center = Holder_(Holder::Center);
    const Card* top = center->GetLastCard();
    if (!top || center->GetCount() != 1) return nullptr;
    return FirstOfRank(cards, top->Data->Id);
}

Card* GameManager::GetCollectCard(const std::vector<Card*>& cards) const {
    CardHolder* center = Holder_(Holder::Center);
    const Card* top = center->GetLastCard();
    if (!top || center->GetCount() < 2) return nullptr;
    if (Card* same = FirstOfRank(cards, top->Data->Id)) return same;
    Card* jack = FirstOfRank(cards, JACK);
    if (!jack) return nullptr;
    int sum = 0;
    for (const Card* lying : center->Cards()) sum += lying->Data->Score;
    return sum > 0 ? jack : Holder_(Holder::Player_2)->GetRandomCard();
}
