// The card catalogue and the dealing order of every round. The order is a uniform shuffle,
// then balanced for the user: player One's share of the deck (his hands, plus the first four
// centre cards when the other player starts) always holds at least two of the four jacks.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "game/data/card/CardData.h"
#include "game/data/card/CardInfo.h"
#include "korbit/data/NDataCollection.h"
#include "korbit/data/managers/NDataManager.h"

using CardDataList = std::vector<std::shared_ptr<CardData>>;

class CardDataManager : public korbit::data::managers::NDataManager {
public:
    static constexpr int DECK_SIZE = 52;
    static constexpr int GROUP_SIZE = 4;

    std::shared_ptr<korbit::data::NDataCollection<CardData>> DataCollection;

    // A new list of the catalogue's first 52 records in dealing order (cards are dealt from the
    // end). startPlayer is the PlayerId that plays first in the round.
    CardDataList GetShuffledCardDataList(int startPlayer);
    // The catalogue records lying in holder, in catalogue order.
    CardDataList GetCardDataListFromHolder(int holder) const;

    static void ShowCardDataListLog(const CardDataList& list);
    static void ShowCardInfoGroupListLog(const std::vector<CardInfoGroup>& groups);

    // The standard 52-card catalogue, as the packaged catalogue holds it.
    static std::shared_ptr<korbit::data::NDataCollection<CardData>> InitCardDataList();
    static CardDataList CreateCardDataList(CardType type);
    static std::shared_ptr<CardData> CreateCardData(CardType type, int id, int score, Holder holder);

protected:
    void OnLoad() override;

    // The steps of the deal, reachable by subclasses so that the balancing can be driven with a
    // chosen order.
    void InitCards();
    static CardDataList ShuffleByRandomKeys(CardDataList list);
    // Moves jacks into player One's share when he holds fewer than player Two.
    static void BalanceJacks(CardDataList& cardList, int startPlayer);
    static std::vector<CardInfoGroup> GetCardInfoGroupList(const CardDataList& cardList, int player,
                                                           int startPlayer);
    // The groups of the deck that go to player (none for an unknown player).
    static std::span<const int> GetCardGroupIndexList(int player, int startPlayer);
    static int GetCardCountFromCardInfoGroupList(CardId cardId, std::span<const CardInfoGroup> groups);
    static std::vector<CardInfoGroup> GetCardGroupInfoListWithoutCard(
        const std::vector<CardInfoGroup>& groups, CardId cardId);
    static std::vector<CardInfo> GetCardInfoListFromCardInfoGroupList(
        const std::vector<CardInfoGroup>& groups, CardId cardId);
    static std::vector<CardInfo> ConvertToCardInfoListFromCardInfoGroupList(
        const std::vector<CardInfoGroup>& groups);
};
