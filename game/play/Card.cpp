#include "game/play/Card.h"

#include "engine/random/Random.h"
#include "engine/scene/Node.h"

namespace {

const char* SuitWord(CardType type) {
    switch (type) {
        case CardType::Club:
            return "club";
        case CardType::Diamond:
            return "diamond";
        case CardType::Heart:
            return "heart";
        case CardType::Spade:
            return "spade";
    }
    return nullptr;
}

}  // namespace

void Card::Awake() {
    _collider = GetNode()->GetComponent<engine::BoxCollider2D>();
    if (engine::BoxCollider2D* collider = _collider.Get()) collider->OnPress.Subscribe(this, &Card::OnPress);
}

void Card::OnDestroy() {
    if (engine::BoxCollider2D* collider = _collider.Get())
        collider->OnPress.Unsubscribe(this, &Card::OnPress);
}

void Card::OnPress() {
    OnCardClick.Raise(this);
}

void Card::SetState(CardState state) {
    _state = state;
    engine::SpriteRenderer* front = Front.Get();
    engine::SpriteRenderer* back = Back.Get();
    if (state == CardState::Close) {
        if (front) front->GetNode()->SetActive(false);
        if (back) back->GetNode()->SetActive(true);
    } else if (state == CardState::Open) {
        if (front) front->GetNode()->SetActive(true);
        if (back) back->GetNode()->SetActive(false);
    }
}

void Card::ResetPlacement() {
    engine::Node* node = GetNode();
    node->SetLocalPosition(engine::Vector3());
    node->SetLocalAngle(0);
    node->SetLocalScale(engine::Vector3::One());
    node->SetActive(true);
    for (engine::SpriteRenderer* face : {Front.Get(), Back.Get()}) {
        if (!face) continue;
        face->GetNode()->SetLocalPosition(engine::Vector3());
        face->SetSortingOrder(0);
    }
    if (engine::BoxCollider2D* collider = _collider.Get()) collider->SetEnabled(true);
}

void Card::SetVisible(bool visible) {
    GetNode()->SetActive(visible);
}

void Card::SetSortingOrder(int order) {
    if (engine::SpriteRenderer* front = Front.Get()) front->SetSortingOrder(order);
    if (engine::SpriteRenderer* back = Back.Get()) back->SetSortingOrder(order);
}

engine::Vector3 Card::GetRandomRotation(float minZ, float maxZ) {
    return {0, 0, engine::Random::Global().Range(minZ, maxZ)};
}

std::string Card::GetCardName(CardType type, int id) {
    const char* suit = SuitWord(type);
    return suit ? std::string(suit) + "_" + std::to_string(id) : std::string();
}

std::string Card::GetSpritePath(CardType type, int id) {
    const char* suit = SuitWord(type);
    if (!suit) return {};
    return std::string("sprites/cards/") + suit + "/" + suit + "_" + std::to_string(id);
}
