#include "game/play/CardManager.h"

#include "engine/loop/Engine.h"
#include "engine/tween/Tween.h"
#include "game/table/ThemeManager.h"

void CardManager::Awake() {
    _instance = this;
    if (TemplateBack) {
        const engine::Vector3 size = TemplateBack->GetBounds().Size;
        CardSize = {size.X, size.Y};
    }
    AdoptKept();
}

void CardManager::AdoptKept() {
    engine::Node* parking = _kept.Parking.Get();
    // Cards kept by a table of another engine (two may run side by side) stay with that engine.
    engine::Engine* engine = engine::Engine::Current();
    if (parking && engine && parking->GetScene() != &engine->PersistentScene()) return;
    Kept kept = std::move(_kept);
    _kept = {};
    if (!parking || parking->IsDestroying()) return;
    // Cards of another size were made by another template: they are not handed out.
    if (kept.CardSize != CardSize) {
        parking->Destroy();
        return;
    }
    _parking = parking;
    parking->SetParent(GetNode(), false);
    _released = std::move(kept.Cards);
}

Card* CardManager::CreateCard(const std::shared_ptr<CardData>& cardData, engine::Node* parent,
                              const std::shared_ptr<ThemeData>& themeData, bool visible) {
    (void)themeData;
    Card* card = nullptr;
    while (!card && !_released.empty()) {
        card = _released.back().Get();
        _released.pop_back();
        if (card && card->IsDestroying()) card = nullptr;
    }
    if (card) {
        card->ResetPlacement();
    } else {
        card = CardTemplate.Instantiate(parent);
        if (!card) return nullptr;
    }
    card->GetNode()->SetName(Card::GetCardName(cardData->Type, cardData->Id));
    card->SetData(cardData);
    // Both faces are set every time, so a returned card never keeps the last round's theme.
    ThemeManager* themes = ThemeManager::Instance();
    if (engine::SpriteRenderer* front = card->Front.Get())
        front->SetSprite(themes ? themes->GetCardSprite(static_cast<CardType>(cardData->Type), cardData->Id)
                                : nullptr);
    if (engine::SpriteRenderer* back = card->Back.Get())
        back->SetSprite(themes ? themes->GetBoardSprite(ThemeBoardSprite::CardBg) : TemplateBack);
    card->SetState(CardState::Close);
    card->SetVisible(visible);
    // A returned card joins its parent last: its faces and its visibility change while it is
    // parked, where nothing is drawn and changing them costs little.
    card->GetNode()->SetParent(parent, false);
    return card;
}

void CardManager::ReleaseCard(Card* card) {
    if (!card || card->IsDestroying()) return;
    // A tween left running (a fan's re-lay, a lift) would move the card while parked or in its
    // next round, and a flight's callbacks would report a move nobody asked for.
    for (engine::Node* node : {card->GetNode(), card->Front ? card->Front->GetNode() : nullptr,
                               card->Back ? card->Back->GetNode() : nullptr}) {
        if (node) engine::Tweens::KillTarget(node);
    }
    card->OnCardClick.Clear();
    if (!_parking) {
        _parking = GetNode()->CreateChild("ReleasedCards");
        _parking->SetActive(false);
    }
    card->GetNode()->SetParent(_parking.Get(), false);
    _released.emplace_back(card);
}

void CardManager::KeepReleased() {
    engine::Node* parking = _parking.Get();
    if (!parking || _released.empty()) return;
    // Out of this table's tree and into the persistent scene, still inactive, so nothing of it is
    // drawn, hit or laid out while no table is there.
    parking->SetParent(nullptr, false);
    parking->KeepAcrossLoads();
    if (engine::Node* old = _kept.Parking.Get(); old && old != parking) old->Destroy();
    _kept = {_parking, std::move(_released), CardSize};
    _parking = {};
    _released.clear();
}
