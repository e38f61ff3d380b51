#include "game/play/CardHolder.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/scene/Node.h"

Card* CardHolder::GetRandomCard() const {
    return _cards[static_cast<size_t>(engine::Random::Global().Range(0, GetCount()))];
}

Card* CardHolder::GetRandomCard(int exceptId) const {
    std::vector<Card*> rest;
    std::copy_if(_cards.begin(), _cards.end(), std::back_inserter(rest),
                 [exceptId](const Card* card) { return card->Data->Id != exceptId; });
    if (rest.empty()) return GetRandomCard();
    return rest[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(rest.size())))];
}

Card* CardHolder::GetCard(int type, int id) const {
    const auto it = std::find_if(_cards.begin(), _cards.end(),
                                 [type, id](const Card* card) { return card->Data->Type == type && card->Data->Id == id; });
    return it == _cards.end() ? nullptr : *it;
}

bool CardHolder::RemoveCard(const Card* card) {
    Card* found = GetCard(card->Data->Type, card->Data->Id);
    if (!found) return false;
    _cards.erase(std::find(_cards.begin(), _cards.end(), found));
    return true;
}

void CardHolder::Clear() {
    while (!_cards.empty()) {
        Card* card = _cards.front();
        _cards.erase(_cards.begin());
        // Listed cards are alive: the sequencer never destroys a card itself (the capture moves
        // the cards out of its container before dropping it), so only a repeated request is skipped.
        if (!card->IsDestroying()) card->GetNode()->Destroy();
    }
}

const CardHolderScore& CardHolder::GetScore() {
    _score.Reset();
    for (const Card* card : _cards) {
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
    const CardHolderScore& score = GetScore();
    if (!score.HasHiddenScore()) return std::to_string(score.VisibleScore() + score.HiddenScore());
    std::string text = "+";
    text += std::to_string(score.VisibleScore());
    return text;
}

bool CardHolder::HasHiddenCard() const {
    return std::any_of(_cards.begin(), _cards.end(), [](const Card* card) { return card->State() == CardState::Close; });
}

engine::Vector3 CardHolder::OnGetNewCardPosition(bool isRadom) {
    (void)isRadom;
    return GetNode()->Position();
}
