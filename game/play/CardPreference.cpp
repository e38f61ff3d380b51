/*
 * Picks a card by trying rules in turn, where null means the next rule is asked. The first rule
 * needs exactly one centre card and the second at least two, so they never compete for the same
 * pile.
 */
#include "game/play/CardPreference.h"

#include "game/data/card/CardData.h"

namespace card_preference {

namespace {

constexpr int JACK = static_cast<int>(CardId::J);

Card* FirstOfRank(const CardList& cards, int rank) {
    for (const engine::Ref<Card>& card : cards) {
        if (card->Data->Id == rank) return card.Get();
    }
    return nullptr;
}

}  // namespace

Card* MakePistiCard(const CardList& cards, const CardHolder& center) {
    const Card* top = center.GetLastCard();
    if (!top || center.GetCount() != 1) return nullptr;
    return FirstOfRank(cards, top->Data->Id);
}

Card* CollectCard(const CardList& cards, const CardHolder& center, const CardHolder& hand) {
    const Card* top = center.GetLastCard();
    if (!top || center.GetCount() < 2) return nullptr;
    if (Card* same = FirstOfRank(cards, top->Data->Id)) return same;
    Card* jack = FirstOfRank(cards, JACK);
    if (!jack) return nullptr;
    // Face-down cards count too: their points are known to the table if not shown.
    int sum = 0;
    for (const engine::Ref<Card>& lying : center.Cards()) sum += lying->Data->Score;
    // On a pile worth 0 the jack is not forced, though the random draw may still pick it.
    return sum > 0 ? jack : hand.GetRandomCard();
}

Card* Choose(const CardHolder& hand, const CardHolder& center) {
    if (hand.GetCount() == 0) return nullptr;
    Card* card = MakePistiCard(hand.Cards(), center);
    if (!card) card = CollectCard(hand.Cards(), center, hand);
    // Reached with an empty pile, or with no card to capture by. A hand of nothing but jacks still
    // yields one.
    if (!card) card = center.GetCount() == 0 ? hand.GetRandomCard(JACK) : hand.GetRandomCard();
    return card;
}

}  // namespace card_preference
