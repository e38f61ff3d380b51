// Makes the card objects of a round from their catalogue records, as copies of the card
// template with the current theme's face and back.
#pragma once

#include <memory>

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

    // A face-down card under parent, at the template's local placement, named after the card.
    Card* CreateCard(const std::shared_ptr<CardData>& cardData, engine::Node* parent,
                     const std::shared_ptr<ThemeData>& themeData);

    void Awake() override;

private:
    static inline engine::Ref<CardManager> _instance;
};
