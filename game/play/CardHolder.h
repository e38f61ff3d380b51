// A place on the table that holds cards in order (index 0 at the bottom, the last on top): the
// deck, the centre pile or a hand. It computes the points lying in it, says where its next card
// lands and lets subclasses lay their cards out. The list only refers to the cards (weakly); the
// cards belong to the scene, and one destroyed elsewhere drops out of the list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game/play/Card.h"
#include "game/play/CardHolderScore.h"
#include "korbit/core/NBehaviour.h"

using CardList = std::vector<engine::Ref<Card>>;

class CardHolder : public korbit::core::NBehaviour {
public:
    // The listed cards, every one alive.
    CardList& Cards() { return Live(); }
    const CardList& Cards() const { return Live(); }
    int GetCount() const { return static_cast<int>(Live().size()); }
    Card* GetFirstCard() const { return Live().empty() ? nullptr : Live().front().Get(); }
    Card* GetLastCard() const { return Live().empty() ? nullptr : Live().back().Get(); }
    // A uniformly drawn card; the holder must not be empty.
    Card* GetRandomCard() const;
    // A uniformly drawn card whose rank is not exceptId; any card when only such cards remain.
    Card* GetRandomCard(int exceptId) const;
    Card* GetCard(int type, int id) const;
    void AddCard(Card* card) { _cards.push_back(card); }
    // Takes the card out of the list; false when it is not listed.
    bool RemoveCard(const Card* card);
    // Empties the list from the bottom up, handing the cards back to the card manager for the
    // next round (destroying them when there is none).
    void Clear();
    const CardHolderScore& GetScore();
    // "+3" while face-down points lie here (only the face-up ones are told), else the total.
    std::string GetTotalScoreText();
    // The same text for a score already worked out.
    static std::string TotalScoreText(const CardHolderScore& score);
    bool HasHiddenCard() const;

    void AlignCards(CardAction cardAction) { OnAlignCards(cardAction); }
    engine::Vector3 GetNewCardPosition(bool isRadom) { return OnGetNewCardPosition(isRadom); }

    virtual void OnAlignCards(CardAction cardAction) { (void)cardAction; }

protected:
    virtual engine::Vector3 OnGetNewCardPosition(bool isRadom);

private:
    // Drops the handles of cards destroyed while listed (with their node, say), so no reader
    // meets an empty one.
    CardList& Live() const;
    // The first listed card of that type and id, or the end of the list.
    CardList::iterator Find(int type, int id) const;

    mutable CardList _cards;
    // Card::DestroyedCount() when the list was last found free of dead handles.
    mutable uint64_t _checkedAt = UINT64_MAX;
    CardHolderScore _score;
};
