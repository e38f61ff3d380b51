#include "game/play/CardHolder.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/scene/Node.h"
#include "game/play/CardManager.h"

CardList& CardHolder::Live() const {
    // Cards are added alive, so the list can only hold a dead handle once a card has died since.
    if (_checkedAt == Card::DestroyedCount()) return _cards;
    std::erase_if(_cards, [](const engine::Ref<Card>& card) { return !card; });
    _checkedAt = Card::DestroyedCount();
    return _cards;
}

Card* CardHolder::GetRandomCard() const {
    return Live()[static_cast<size_t>(engine::Random::Global().Range(0, GetCount()))].Get();
}

Card* CardHolder::GetRandomCard(int exceptId) const {
    std::vector<Card*> rest;
    for (const engine::Ref<Card>& card : Live()) {
        if (card->Data->Id != exceptId) rest.push_back(card.Get());
    }
    if (rest.empty()) return GetRandomCard();
    return rest[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(rest.size())))];
}

CardList::iterator CardHolder::Find(int type, int id) const {
    CardList& cards = Live();
    // Each handle is resolved once: listed cards are alive after Live().
    return std::find_if(cards.begin(), cards.end(), [type, id](const engine::Ref<Card>& card) {
        const CardData& data = *card->Data;
        return data.Type == type && data.Id == id;
    });
}

Card* CardHolder::GetCard(int type, int id) const {
    const auto found = Find(type, id);
    return found == _cards.end() ? nullptr : found->Get();
}

bool CardHolder::RemoveCard(const Card* card) {
    CardList& cards = Live();
    // Compared by handle alone (nothing resolved), from the top: the deck deals its last card,
    // and a card's flight asks its source again once the deal has taken it out.
    const engine::Object* object = card;
    const auto found = std::find_if(cards.rbegin(), cards.rend(), [object](const engine::Ref<Card>& listed) {
        return listed.RawSlot() == object->HandleSlot() &&
               listed.RawGeneration() == object->HandleGeneration();
    });
    if (found == cards.rend()) return false;
    cards.erase(std::next(found).base());
    return true;
}

void CardHolder::Clear() {
    Live();
    CardManager* manager = CardManager::Instance();
    for (const engine::Ref<Card>& ref : _cards) {
        // Listed cards are alive: the sequencer never destroys a card itself (the capture moves
        // the cards out of its container before dropping it), so only a repeated request is skipped.
        Card* card = ref.Get();
        if (card->IsDestroying()) continue;
        if (manager) {
            manager->ReleaseCard(card);
        } else {
            card->GetNode()->Destroy();
        }
    }
    _cards.clear();
}

const CardHolderScore& CardHolder::GetScore() {
    _score.Reset();
    for (const engine::Ref<Card>& card : Live()) {
        if (card->State() == CardState::Open) {
            _score.IncreaseVisibleScore(card->Data->Score);
        } else if (card->State() == CardState::Close) {
            _score.SetHasHiddenScore(true);
            _score.IncreaseHiddenScore(card->Data->Score);
        }
    }
    return _score;
}

std::string CardHolder::GetTotalScoreText() {
    return TotalScoreText(GetScore());
}

std::string CardHolder::TotalScoreText(const CardHolderScore& score) {
    if (!score.HasHiddenScore()) return std::to_string(score.VisibleScore() + score.HiddenScore());
    std::string text = "+";
    text += std::to_string(score.VisibleScore());
    return text;
}

bool CardHolder::HasHiddenCard() const {
    const CardList& cards = Live();
    return std::any_of(cards.begin(), cards.end(),
                       [](const engine::Ref<Card>& card) { return card->State() == CardState::Close; });
}

engine::Vector3 CardHolder::OnGetNewCardPosition(bool isRadom) {
    (void)isRadom;
    return GetNode()->Position();
}
