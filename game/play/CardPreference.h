// The computer player's preference order over the table as it lies (a hand and the centre pile),
// with its uniform random fallbacks. The computer player uses it for its own hand; the match
// simulator's greedy user plays his hand by the very same order.
#pragma once

#include <vector>

#include "game/play/CardHolder.h"

namespace card_preference {

// The first card of cards with the rank of a lone centre card, or null.
Card* MakePistiCard(const CardList& cards, const CardHolder& center);
// A card of cards that captures a centre pile of two or more cards, or null: the first of the
// top card's rank; else the first jack when the pile carries points, or a random card of hand
// when it carries none.
Card* CollectCard(const CardList& cards, const CardHolder& center, const CardHolder& hand);
// The whole order: a pisti, a capture, else a random card (avoiding jacks on an empty pile).
// Null only for an empty hand.
Card* Choose(const CardHolder& hand, const CardHolder& center);

}  // namespace card_preference
