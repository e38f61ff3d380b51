// The table's registry of its four holders and the deck's decorative base.
#pragma once

#include "engine/scene/Ref.h"
#include "game/data/card/CardData.h"
#include "game/play/CenterCardHolder.h"
#include "game/play/DeckHolder.h"
#include "game/play/DeckHolderStyle.h"
#include "game/play/PlayerCardHolder.h"

class CardHolders : public engine::Component {
public:
    // The most recently created one; empty once its scene is gone.
    static CardHolders* Instance() { return _instance.Get(); }

    engine::Ref<DeckHolder> Deck;
    engine::Ref<CenterCardHolder> Center;
    engine::Ref<PlayerCardHolder> Player_1;
    engine::Ref<PlayerCardHolder> Player_2;
    engine::Ref<::DeckHolderStyle> DeckHolderStyle;

    // Deck, Center, Player_1, Player_2 for 1 to 4; null for any other value.
    CardHolder* GetHolder(Holder holder) const {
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
    CardHolder* GetHolder(int holder) const { return GetHolder(static_cast<Holder>(holder)); }
    void Clear();
    void Clear(Holder holder);

    void Awake() override { _instance = this; }

private:
    static inline engine::Ref<CardHolders> _instance;
};
