// The computer player: a fixed preference order over the table as it lies (the centre pile and
// its own hand), with uniform random fallbacks. It remembers nothing of the cards played.
#include "game/play/GameManager.h"

#include "game/play/CardPreference.h"

void GameManager::OnGamePlayAI() {
    Card* card = ChooseCardForAI();
    if (!card) return;
    OnCardPlayed.Raise(static_cast<int>(PlayerId::Two), card);
    PlayCard(card, Holder::Center, CardState::Open, CardState::Open, AI_PLAY_DELAY, AI_PLAY_DURATION);
}

Card* GameManager::ChooseCardForAI() const {
    return card_preference::Choose(*Holder_(Holder::Player_2), *Holder_(Holder::Center));
}

Card* GameManager::GetMakePistiCard(const CardList& cards) const {
    return card_preference::MakePistiCard(cards, *Holder_(Holder::Center));
}

Card* GameManager::GetCollectCard(const CardList& cards) const {
    return card_preference::CollectCard(cards, *Holder_(Holder::Center), *Holder_(Holder::Player_2));
}
