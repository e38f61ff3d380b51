// A card on the table: a scene object pointing to its shared catalogue record, showing its face
// or its back, and reporting presses on its collider.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/sprite/BoxCollider2D.h"
#include "engine/sprite/SpriteRenderer.h"
#include "game/data/card/CardData.h"

class Card;
using OnCardClickEvent = engine::Event<Card*>;

class Card : public engine::Component {
public:
    Card() { ++_liveCount; }
    ~Card() override {
        --_liveCount;
        ++_destroyedCount;
    }
    // Card objects that exist right now, in every scene: a match makes 52 in its first round,
    // its later rounds use them again and its end destroys them.
    static size_t LiveCount() { return _liveCount; }
    // Card objects destroyed so far in the run: a list of cards that saw the same count last
    // time it was checked holds no dead handle.
    static uint64_t DestroyedCount() { return _destroyedCount; }

    OnCardClickEvent OnCardClick;
    engine::Ref<engine::SpriteRenderer> Front;
    engine::Ref<engine::SpriteRenderer> Back;
    std::shared_ptr<CardData> Data;

    CardState State() const { return _state; }
    void SetData(std::shared_ptr<CardData> data) { Data = std::move(data); }
    // Open shows the face, Close the back; any other value changes nothing shown.
    void SetState(CardState state);
    void SetVisible(bool visible);
    // Draws the face and the back at the same order, so a card is never half above another.
    void SetSortingOrder(int order);
    engine::BoxCollider2D* Collider() const { return _collider.Get(); }
    // Back to the placement the template builds, for a card used again: at its parent's origin,
    // unturned, unscaled and active, the faces unlifted and at order 0, the collider on.
    void ResetPlacement();

    static engine::Vector3 GetRandomRotation(float minZ, float maxZ);
    // "club_", "diamond_", "heart_" or "spade_" and the rank ("heart_2"): the object's name and
    // the key of its face sprite. Empty for a type outside 1 to 4.
    static std::string GetCardName(CardType type, int id);
    static std::string GetCardName(int type, int id) { return GetCardName(static_cast<CardType>(type), id); }
    // The face's resource path ("sprites/cards/heart/heart_2"); empty for a type outside 1 to 4.
    static std::string GetSpritePath(CardType type, int id);
    std::string GetCardName() const { return Data ? GetCardName(Data->Type, Data->Id) : std::string(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnPress();

    static inline size_t _liveCount = 0;
    static inline uint64_t _destroyedCount = 0;
    engine::Ref<engine::BoxCollider2D> _collider;
    CardState _state = CardState::Close;
};
