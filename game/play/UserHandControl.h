// The user's hand at a desktop, beside the mouse: Left and Right choose one of his cards (marked
// by a gold frame), Enter or Space plays it, and a card he may play lifts a little while the
// mouse hovers it or while it is chosen. A key play is the card's own press, so the rules accept
// or refuse it exactly as a tap; a card lifts only when a tap on it would be accepted.
//
// The choice stops at the ends of the hand (Left on the leftmost card keeps it). With nothing
// chosen yet, Right chooses the leftmost card and Left the rightmost. The choice is a place in
// the hand: after a play it falls on the neighbour, after a deal on the same place again.
// While a popup is open the keys are the popup's (Enter accepts, Escape cancels).
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteRenderer.h"

class Card;
class GameManager;

class UserHandControl : public engine::Component {
public:
    // How far a card lifts, in world units along the card's own height, and how fast.
    static constexpr float LIFT = 0.3f;
    static constexpr float LIFT_DURATION = 0.08f;

    engine::Ref<::GameManager> GameManager;
    // The frame laid over the chosen card.
    std::shared_ptr<const engine::Sprite> HighlightSprite;

    // The chosen card, or null (nothing chosen yet, or an empty hand).
    Card* SelectedCard() const;
    // Whether the card is lifted (or lifting).
    bool IsLifted(const Card* card) const;

    void Update() override;
    void OnDestroy() override;

private:
    struct Lift {
        engine::Ref<Card> Target;
        bool Up = false;
    };

    std::vector<engine::Ref<Card>> Hand() const;
    void HandleKeys(const std::vector<engine::Ref<Card>>& hand);
    void PlaceHighlight(Card* selected);
    void UpdateLifts(const std::vector<engine::Ref<Card>>& hand, const Card* selected);
    void SetLift(Card* card, bool up);

    int _index = -1;  // the chosen place in the hand, -1 before the first choice
    engine::Ref<engine::SpriteRenderer> _highlight;
    std::vector<Lift> _lifts;
};
