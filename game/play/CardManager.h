// Makes the card objects of a round from their catalogue records, as copies of the card
// template with the current theme's face and back. The cards a round is done with come back
// here and are handed out again by the next round of the same table, set back to what a fresh
// copy is: a match makes its 52 cards once instead of once per round. When a match ends, its
// parked cards are kept across the scene load for the next table's manager, so a session makes
// them once.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/sprite/Sprite.h"
#include "engine/templates/Template.h"
#include "game/data/card/CardData.h"
#include "game/data/theme/ThemeData.h"
#include "game/play/Card.h"

class CardManager : public engine::Component {
public:
    // The most recently created one; empty once its scene is gone.
    static CardManager* Instance() { return _instance.Get(); }

    engine::Template<Card> CardTemplate;
    // The sprite the template's back renderer is built with; it gives the card's size.
    std::shared_ptr<const engine::Sprite> TemplateBack;
    engine::Vector2 CardSize;

    // A face-down card under parent, at the template's local placement, named after the card
    // and shown or hidden: a returned one when there is one, else a new copy of the template.
    Card* CreateCard(const std::shared_ptr<CardData>& cardData, engine::Node* parent,
                     const std::shared_ptr<ThemeData>& themeData, bool visible = true);
    // Takes a card out of play for a later CreateCard: its tweens end without their callbacks,
    // its press listeners are dropped and it is parked, hidden, under this manager. The caller
    // has taken it out of every holder.
    void ReleaseCard(Card* card);
    // No round follows on this table: the parked cards are kept, hidden, across the scene load
    // and handed to the next manager made with the same card size.
    void KeepReleased();

    void Awake() override;

private:
    static inline engine::Ref<CardManager> _instance;
    // Inactive, so nothing under it is drawn, hit or laid out.
    engine::Ref<engine::Node> _parking;
    std::vector<engine::Ref<Card>> _released;

    // Cards kept by the last table's manager: their parking node (a root of the persistent
    // scene), the cards in release order and the card size they were made with.
    struct Kept {
        engine::Ref<engine::Node> Parking;
        std::vector<engine::Ref<Card>> Cards;
        engine::Vector2 CardSize;
    };
    static inline Kept _kept;
    // Takes over the kept cards when this manager's template makes cards of their size, else
    // destroys them.
    void AdoptKept();
};
