/*
 * Empties the table's holders in turn, passing over one that is not set.
 */
#include "game/play/CardHolders.h"

void CardHolders::Clear() {
    for (Holder holder : {Holder::Deck, Holder::Center, Holder::Player_1, Holder::Player_2}) Clear(holder);
}

void CardHolders::Clear(Holder holder) {
    if (CardHolder* found = GetHolder(holder)) found->Clear();
}
