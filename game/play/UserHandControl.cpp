#include "game/play/UserHandControl.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/play/Card.h"
#include "game/play/CardHolders.h"
#include "game/play/GameManager.h"
#include "game/ui/PopupManager.h"

namespace {

// Over the card's face, a hair nearer than the card itself, so it is drawn after its own card and
// before the next card of the fan.
constexpr float HIGHLIGHT_DEPTH = -0.01f;

bool PopupOpen() {
    const PopupManager* popups = PopupManager::Instance();
    return popups && popups->GetOpenCount() > 0;
}

}  // namespace

std::vector<engine::Ref<Card>> UserHandControl::Hand() const {
    const ::GameManager* game = GameManager.Get();
    if (!game || !game->CardHolders || !game->CardHolders->Player_1) return {};
    return game->CardHolders->Player_1->Cards();
}

Card* UserHandControl::SelectedCard() const {
    const std::vector<engine::Ref<Card>> hand = Hand();
    if (_index < 0 || hand.empty()) return nullptr;
    return hand[static_cast<size_t>(std::min(_index, static_cast<int>(hand.size()) - 1))].Get();
}

bool UserHandControl::IsLifted(const Card* card) const {
    return std::any_of(_lifts.begin(), _lifts.end(),
                       [card](const Lift& lift) { return lift.Up && lift.Target.Get() == card; });
}

void UserHandControl::Update() {
    // Most frames of a touch or mouse-less game have nothing here: no card chosen by the keys,
    // none lifted, no mouse to hover one and no arrow key; the hand is not even looked at.
    using engine::Input;
    using engine::Key;
    if (_index < 0 && _lifts.empty() && !Input::MouseInside() && !Input::GetKeyDown(Key::Left) &&
        !Input::GetKeyDown(Key::Right))
        return;
    const std::vector<engine::Ref<Card>> hand = Hand();
    HandleKeys(hand);
    Card* selected = SelectedCard();
    PlaceHighlight(selected);
    UpdateLifts(hand, selected);
}

void UserHandControl::HandleKeys(const std::vector<engine::Ref<Card>>& hand) {
    using engine::Input;
    using engine::Key;
    if (hand.empty() || PopupOpen()) return;
    const int last = static_cast<int>(hand.size()) - 1;
    const int current = _index < 0 ? -1 : std::min(_index, last);
    if (Input::GetKeyDown(Key::Left)) _index = current < 0 ? last : std::max(current - 1, 0);
    if (Input::GetKeyDown(Key::Right)) _index = current < 0 ? 0 : std::min(current + 1, last);
    if (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Space)) {
        // The press a tap makes: the rules refuse it whenever they would refuse the tap.
        Card* card = SelectedCard();
        if (engine::BoxCollider2D* collider = card ? card->Collider() : nullptr) collider->OnPress.Raise();
    }
}

void UserHandControl::PlaceHighlight(Card* selected) {
    engine::SpriteRenderer* front = selected ? selected->Front.Get() : nullptr;
    engine::SpriteRenderer* highlight = _highlight.Get();
    if (!highlight && front && HighlightSprite) {
        // Made on the first choice, and again if it went with a card.
        engine::Node* node = engine::Node::Create("CardHighlight", GetNode());
        highlight = node->AddComponent<engine::SpriteRenderer>();
        highlight->SetSprite(HighlightSprite);
        _highlight = highlight;
    }
    if (!highlight) return;
    engine::Node* node = highlight->GetNode();
    if (!front) {
        // Back home, so it never goes with a card that leaves the hand and is destroyed.
        if (node->Parent() != GetNode()) node->SetParent(GetNode(), false);
        node->SetActive(false);
        return;
    }
    if (node->Parent() != front->GetNode()) {
        node->SetParent(front->GetNode(), false);
        node->SetLocalPosition(engine::Vector3(0, 0, HIGHLIGHT_DEPTH));
        node->SetLocalAngle(0);
    }
    node->SetActive(true);
    highlight->SetSortingOrder(front->SortingOrder());
}

void UserHandControl::UpdateLifts(const std::vector<engine::Ref<Card>>& hand, const Card* selected) {
    const ::GameManager* game = GameManager.Get();
    // Cards that left the hand come down.
    for (Lift& lift : _lifts) {
        Card* card = lift.Target.Get();
        const bool inHand =
            std::any_of(hand.begin(), hand.end(), [card](const auto& c) { return c.Get() == card; });
        if (card && lift.Up && !inHand) SetLift(card, false);
    }
    std::erase_if(_lifts, [](const Lift& lift) { return !lift.Target || !lift.Up; });
    for (const engine::Ref<Card>& ref : hand) {
        Card* card = ref.Get();
        if (!card) continue;
        const engine::BoxCollider2D* collider = card->Collider();
        const bool wanted =
            game && (card == selected || (collider && collider->Hovered())) && game->AllowUserPlay(card);
        if (wanted != IsLifted(card)) SetLift(card, wanted);
    }
}

void UserHandControl::SetLift(Card* card, bool up) {
    // The face and the back move, not the card: its collider stays where it is, so the pointer
    // does not slip off the lifted card, and the moves of the card itself are left alone.
    for (engine::SpriteRenderer* face : {card->Front.Get(), card->Back.Get()}) {
        if (!face) continue;
        engine::Node* node = face->GetNode();
        engine::Tweens::KillTarget(node);
        engine::Vector3 to = node->LocalPosition();
        to.Y = up ? LIFT : 0.0f;
        engine::Tween::LocalMove(node, to, LIFT_DURATION).SetEase(engine::Ease::OutQuad);
    }
    const auto it = std::find_if(_lifts.begin(), _lifts.end(),
                                 [card](const Lift& lift) { return lift.Target.Get() == card; });
    if (it != _lifts.end()) {
        it->Up = up;
    } else if (up) {
        _lifts.push_back({card, true});
    }
}

void UserHandControl::OnDestroy() {
    _lifts.clear();
}
