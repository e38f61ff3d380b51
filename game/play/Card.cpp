/*
 * Shows a card's two faces, passes presses on, and builds card names and sprite paths. Awake finds
 * the collider on the card's own node and connects it, so a press travels through OnPress to the
 * subscribers of OnCardClick. The faces are switched separately by SetState, while placement,
 * visibility and sorting treat the card as a whole. Names come from a table made on first use,
 * with a fallback for ids outside it.
 */
#include "game/play/Card.h"

#include <array>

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
    // Reached only by a value outside the four suits; callers that accept any type must test for
    // null before building a string.
    return nullptr;
}

constexpr int SUITS = 4;
constexpr int RANKS = 13;

std::string MakeName(const char* suit, int id) {
    return std::string(suit) + "_" + std::to_string(id);
}

// The names of the 52 cards, made once: a name is asked for whenever a card is made, played,
// scored or traced.
const std::string* KnownName(CardType type, int id) {
    using Names = std::array<std::array<std::string, RANKS>, SUITS>;
    // Built on the first call and kept until the program ends, so the returned pointers stay
    // valid. The suits must have the values 1 to 4, since MakeName cannot take a null word.
    static const Names NAMES = [] {
        Names names;
        for (int suit = 1; suit <= SUITS; ++suit) {
            for (int rank = 1; rank <= RANKS; ++rank) {
                names[static_cast<size_t>(suit - 1)][static_cast<size_t>(rank - 1)] =
                    MakeName(SuitWord(static_cast<CardType>(suit)), rank);
            }
        }
        return names;
    }();
    const int suit = static_cast<int>(type);
    // Both numbers count from 1 and the table from 0: suit value 2 with id 5 is found at row 1,
    // column 4.
    if (suit < 1 || suit > SUITS || id < 1 || id > RANKS) return nullptr;
    return &NAMES[static_cast<size_t>(suit - 1)][static_cast<size_t>(id - 1)];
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
    // Neither the state nor the face is checked here; subscribers have to decide whether the press
    // counts.
    OnCardClick.Raise(this);
}

void Card::SetState(CardState state) {
    // A state other than Close or Open is recorded but leaves both faces as they were.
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

// Puts the card back to a neutral pose, visible and pressable, without changing _state or which
// face is up.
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

// Both faces get the same order, so turning the card over does not change its depth.
void Card::SetSortingOrder(int order) {
    if (engine::SpriteRenderer* front = Front.Get()) front->SetSortingOrder(order);
    if (engine::SpriteRenderer* back = Back.Get()) back->SetSortingOrder(order);
}

engine::Vector3 Card::GetRandomRotation(float minZ, float maxZ) {
    return {0, 0, engine::Random::Global().Range(minZ, maxZ)};
}

std::string Card::GetCardName(CardType type, int id) {
    // Ids outside 1 to 13 are still named, only built anew: Heart with 14 gives "heart_14". An
    // unknown suit gives an empty string.
    if (const std::string* known = KnownName(type, id)) return *known;
    const char* suit = SuitWord(type);
    return suit ? MakeName(suit, id) : std::string();
}

std::string Card::GetSpritePath(CardType type, int id) {
    const char* suit = SuitWord(type);
    if (!suit) return {};
    // Spade with 7 gives "sprites/cards/spade/spade_7"; the id is not checked against the ranks.
    return std::string("sprites/cards/") + suit + "/" + suit + "_" + std::to_string(id);
}
