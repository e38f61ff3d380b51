#include "game/play/CardManager.h"

#include "game/table/ThemeManager.h"

void CardManager::Awake() {
    _instance = this;
    if (TemplateBack) {
        const engine::Vector3 size = TemplateBack->GetBounds().Size;
        CardSize = {size.X, size.Y};
    }
}

Card* CardManager::CreateCard(const std::shared_ptr<CardData>& cardData, engine::Node* parent,
                              const std::shared_ptr<ThemeData>& themeData) {
    (void)themeData;
    Card* card = CardTemplate.Instantiate(parent);
    if (!card) return nullptr;
    const std::string name = Card::GetCardName(cardData->Type, cardData->Id);
    card->GetNode()->SetName(name);
    card->SetData(cardData);
    if (ThemeManager* themes = ThemeManager::Instance()) {
        if (engine::SpriteRenderer* front = card->Front.Get()) front->SetSprite(themes->GetCardSprite(name));
        if (engine::SpriteRenderer* back = card->Back.Get()) {
            back->SetSprite(themes->GetBoardSprite(ThemeBoardSprite::CardBg));
        }
    }
    card->SetState(CardState::Close);
    return card;
}
