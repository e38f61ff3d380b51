#include "game/play/CardHolders.h"

CardHolder* CardHolders::GetHolder(Holder holder) const {
    switch (holder) {
        case Holder::Deck:
            return Deck.Get();
        case Holder::Center:
            return Center.Get();
        case Holder::Player_1:
            return Player_1.Get();
        case Holder::Player_2:
            return Player_2.Get();
    }
    return nullptr;
}

void CardHolders::Clear() {
    for (Holder holder : {Holder::Deck, Holder::Center, Holder::Player_1, Holder::Player_2}) Clear(holder);
}

void CardHolders::Clear(Holder holder) {
    if (CardHolder* found = GetHolder(holder)) found->Clear();
}
