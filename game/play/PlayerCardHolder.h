// A player's hand: up to four cards fanned out around the hand's marker height, the user's
// opening towards the bottom edge, the computer player's towards the top. Adding or removing a
// card re-lays the whole hand.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/data/player/PlayerData.h"
#include "game/play/CardHolder.h"
#include "game/play/CardTransform.h"

class PlayerCardHolder : public CardHolder {
public:
    static constexpr float ALIGN_DURATION = 0.25f;
    static constexpr int MAX_CARDS = 4;

    ::PlayerId PlayerId = ::PlayerId::NONE;
    engine::Ref<engine::Node> CenterPoint;

    void OnAlignCards(CardAction cardAction) override;
    // The slots for a hand of count cards (empty for a count outside 1 to 4).
    const std::vector<CardTransform>& Slots(int count) const;

protected:
    void OnStart() override;

private:
    void BuildCardTransforms();

    // A card's last re-lay: the slot it was sent to, and the tween taking it there.
    struct Laying {
        engine::Ref<::Card> Card;
        engine::Tween Tween;
        const CardTransform* Slot = nullptr;
    };

    float _centerY = 0;
    // Indexed by the hand's card count; index 0 stays empty.
    std::array<std::vector<CardTransform>, MAX_CARDS + 1> _cardTransforms;
    // The cards of the last re-lay, in hand order, and the one before it: a re-lay reads the
    // last while it writes the other, then they swap roles (_lastLaid is the last's index).
    std::array<std::array<Laying, MAX_CARDS>, 2> _laid;
    size_t _lastLaid = 0;
};
