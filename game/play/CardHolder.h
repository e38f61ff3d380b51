// A place on the table that holds cards in order (index 0 at the bottom, the last on top): the
// deck, the centre pile or a hand. It computes the points lying in it, says where its next card
// lands and lets subclasses lay their cards out. The list only refers to the cards; the cards
// belong to the scene.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/play/Card.h"
#include "game/play/CardHolderScore.h"
#include "korbit/core/NBehaviour.h"

class CardHolder : public korbit::core::NBehaviour {
public:
    std::vector<Card*>& Cards() { return _cards; }
    const std::vector<Card*>& Cards() const { return _cards; }
    int GetCount() const { return static_cast<int>(_cards.size()); }
    Card* GetFirstCard() const { return _cards.empty() ? nullptr : _cards.front(); }
    Card* GetLastCard() const { return _cards.empty() ? nullptr : _cards.back(); }
    // A uniformly drawn card; the holder must not be empty.
    Card* GetRandomCard() const;
    // A uniformly drawn card whose rank is not exceptId; any card when only such cards remain.
    Card* GetRandomCard(int exceptId) const;
    Card* GetCard(int type, int id) const;
    void AddCard(Card* card) { _cards.push_back(card); }
    // Removes the card with the same suit and rank; false when there is none.
    bool RemoveCard(const Card* card);
    // Empties the list from the bottom up and destroys the card objects.
    void Clear();
    const CardHolderScore& GetScore();
    // "+3" while face-down points lie here (only the face-up ones are told), else the total.
    std::string GetTotalScoreText();
    bool HasHiddenCard() const;

    void AlignCards(CardAction cardAction) { OnAlignCards(cardAction); }
    engine::Vector3 GetNewCardPosition(bool isRadom) { return OnGetNewCardPosition(isRadom); }

    virtual void OnAlignCards(CardAction cardAction) { (void)cardAction; }

protected:
    virtual engine::Vector3 OnGetNewCardPosition(bool isRadom);

private:
    std::vector<Card*> _cards;
    CardHolderScore _score;
};
