/*
 * Fills the sprite tables from the data managers and answers lookups from them. Init subscribes to
 * theme selection, takes the user's current theme and walks the card catalogue, storing each face
 * under its name and, for a standard rank, also in a flat array. UpdateSprites then loads the two
 * board sprites, and runs again on each selection without touching the faces. Until Init has run,
 * the getters find nothing and return null.
 */
#include "game/table/ThemeManager.h"

#include "game/data/DataManagers.h"
#include "game/play/Card.h"
#include "korbit/assets/NAsset.h"

using korbit::assets::NAsset;

void ThemeManager::Init() {
    DataManagers& data = DataManagers::Instance();
    // The flag keeps a second Init from subscribing the handler twice; the tables below are
    // rebuilt on each run.
    if (data.ThemeDataManager && !_subscribed) {
        data.ThemeDataManager->OnThemeSelect.Subscribe(this, &ThemeManager::OnThemeSelect);
        _subscribed = true;
    }
    if (data.ThemeDataManager && data.ThemeDataManager->UserDataCollection) {
        _userThemeData = data.ThemeDataManager->UserDataCollection->UserThemeData;
    }
    _themeBoardSprites = {{ThemeBoardSprite::CardBg, nullptr}, {ThemeBoardSprite::Bg, nullptr}};
    _themeCardSprites.clear();
    _standardCardSprites = {};
    if (data.CardDataManager && data.CardDataManager->DataCollection) {
        for (const auto& card : data.CardDataManager->DataCollection->DataList) {
            const auto type = static_cast<CardType>(card->Type);
            // The reference is the map's own slot, created here if the name is new, so the
            // assignment below fills the map directly.
            std::shared_ptr<engine::Sprite>& sprite = _themeCardSprites[Card::GetCardName(type, card->Id)];
            sprite = NAsset::GetSpriteFromPath(Card::GetSpritePath(type, card->Id));
            // Both tables share one sprite object. Suit 2, rank 3 gives (2 - 1) * 13 + 2 = 15; a
            // card outside the grid gives -1 and is found by name only.
            if (const int index = StandardIndex(type, card->Id); index >= 0)
                _standardCardSprites[static_cast<size_t>(index)] = sprite;
        }
    }
    UpdateSprites();
}

void ThemeManager::UpdateSprites() {
    std::string cardBack;
    if (_userThemeData && _userThemeData->ThemeData && _userThemeData->ThemeData->CardSpriteName) {
        cardBack = *_userThemeData->ThemeData->CardSpriteName;
    }
    _themeBoardSprites[ThemeBoardSprite::CardBg] =
        NAsset::GetSpriteFromPath(std::string(CARD_BACK_PATH) + cardBack);
    _themeBoardSprites[ThemeBoardSprite::Bg] = NAsset::GetSpriteFromPath(BOARD_BG_PATH);
}

std::shared_ptr<engine::Sprite> ThemeManager::GetBoardSprite(ThemeBoardSprite sprite) const {
    const auto it = _themeBoardSprites.find(sprite);
    return it == _themeBoardSprites.end() ? nullptr : it->second;
}

std::shared_ptr<engine::Sprite> ThemeManager::GetCardSprite(std::string_view cardName) const {
    const auto it = _themeCardSprites.find(cardName);
    return it == _themeCardSprites.end() ? nullptr : it->second;
}

std::shared_ptr<engine::Sprite> ThemeManager::GetCardSprite(CardType type, int id) const {
    const int index = StandardIndex(type, id);
    return index >= 0 ? _standardCardSprites[static_cast<size_t>(index)]
                      : GetCardSprite(Card::GetCardName(type, id));
}

void ThemeManager::OnThemeSelect(std::shared_ptr<::UserThemeData> userThemeData) {
    _userThemeData = std::move(userThemeData);
    UpdateSprites();
}

void ThemeManager::OnDestroy() {
    DataManagers& data = DataManagers::Instance();
    // The data manager may already be gone at this point, so it is checked again before
    // unsubscribing.
    if (_subscribed && data.ThemeDataManager) {
        data.ThemeDataManager->OnThemeSelect.Unsubscribe(this, &ThemeManager::OnThemeSelect);
    }
    _subscribed = false;
}
