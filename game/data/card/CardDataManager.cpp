/*
 * Builds the dealing order of a round from the loaded card catalogue, and can also create a
 * standard deck in code. GetShuffledCardDataList first puts all records back in the deck, copies
 * up to 52 pointers, sorts them by random keys and then lets BalanceJacks swap a few positions.
 * Balancing works on positions: group indexes give the positions of each player, CardInfo
 * remembers them, and the swaps go back into the same list through them. The lists hold shared
 * pointers, so whoever changes a dealt card changes the catalogue record that
 * GetCardDataListFromHolder reads.
 */
#include "game/data/card/CardDataManager.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/data/XmlDataFiles.h"
#include "game/data/player/PlayerData.h"
#include "korbit/data/providers/NXmlDataProvider.h"
#include "korbit/util/TextPadding.h"

namespace {

const std::string RULE(60, '-');

// Orders items by a fresh random version-4 UUID each, ascending, keeping ties in place: a uniform
// shuffle through the game's one random source.
template <class T>
std::vector<T> OrderByRandomKeys(std::vector<T> items) {
    // A key's bytes read as two big-endian words compare as the bytes do; the item's index last
    // keeps ties in place, so a plain sort gives the stable order.
    struct Key {
        uint64_t High;
        uint64_t Low;
        size_t Index;
        bool operator<(const Key& other) const {
            return std::tie(High, Low, Index) < std::tie(other.High, other.Low, other.Index);
        }
    };
    std::vector<Key> keys;
    keys.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const engine::Uuid uuid = engine::Random::Global().NewUuid();
        Key key{0, 0, i};
        // Each step moves the earlier bytes up by eight bits and puts the next one below them, so
        // byte 0 ends in the top eight bits and weighs most: bytes 1 and 2 alone would give
        // 0x0102.
        for (size_t b = 0; b < 8; ++b) key.High = key.High << 8 | uuid.Bytes[b];
        for (size_t b = 8; b < 16; ++b) key.Low = key.Low << 8 | uuid.Bytes[b];
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    std::vector<T> sorted;
    sorted.reserve(items.size());
    // Each index sits in exactly one key, so every item is moved from once; items is left with
    // moved-from values.
    for (const Key& key : keys) sorted.push_back(std::move(items[key.Index]));
    return sorted;
}

// How many cards of cardId lie in the given groups of the deal (what counting them in
// GetCardInfoGroupList's groups gives, without making the groups).
int CountInGroups(const CardDataList& cardList, std::span<const int> groups, CardId cardId) {
    const int size = static_cast<int>(cardList.size());
    int count = 0;
    for (const int g : groups) {
        // The end is clipped to the list: group 12 covers positions 48 to 51, but with 50 cards
        // end is 50 and two are looked at. A group starting beyond the list runs no pass.
        const int end = std::min(size, CardDataManager::GROUP_SIZE * g + CardDataManager::GROUP_SIZE);
        for (int p = CardDataManager::GROUP_SIZE * g; p < end; ++p)
            count += cardList[static_cast<size_t>(p)]->Id == static_cast<int>(cardId) ? 1 : 0;
    }
    return count;
}

}  // namespace

void CardDataManager::OnLoad() {
    using korbit::data::providers::NXmlDataProvider;
    DataCollection =
        NXmlDataProvider::LoadFromResource<korbit::data::NDataCollection<CardData>>(XmlDataFiles::INIT_CARD);
    // A short catalogue is only reported; GetShuffledCardDataList then deals from the records
    // there are.
    if (DataCollection->DataList.size() < static_cast<size_t>(DECK_SIZE)) {
        engine::Log::Warning("[CardDataManager] The card catalogue holds {0} cards; a full deal needs {1}",
                             DataCollection->DataList.size(), DECK_SIZE);
    }
}

CardDataList CardDataManager::GetShuffledCardDataList(int startPlayer) {
    if (!DataCollection) return {};
    // The holders are reset on the shared records themselves, so a list kept from the previous
    // round sees its cards back in the deck too.
    InitCards();
    const auto& catalogue = DataCollection->DataList;
    CardDataList first(catalogue.begin(),
                       catalogue.begin() + std::min<ptrdiff_t>(catalogue.size(), DECK_SIZE));
    CardDataList cardList = ShuffleByRandomKeys(std::move(first));
    // Must come after the shuffle, because it judges the final positions.
    BalanceJacks(cardList, startPlayer);
    return cardList;
}

CardDataList CardDataManager::GetCardDataListFromHolder(int holder) const {
    CardDataList list;
    if (!DataCollection) return list;
    for (const auto& card : DataCollection->DataList) {
        if (card->Holder == holder) list.push_back(card);
    }
    return list;
}

void CardDataManager::InitCards() {
    // Touches Holder alone, leaving State as the last move set it. DataCollection must be set;
    // GetShuffledCardDataList checks it before calling.
    for (const auto& card : DataCollection->DataList) card->Holder = static_cast<int32_t>(Holder::Deck);
}

CardDataList CardDataManager::ShuffleByRandomKeys(CardDataList list) {
    return OrderByRandomKeys(std::move(list));
}

void CardDataManager::BalanceJacks(CardDataList& cardList, int startPlayer) {
    const int one = static_cast<int>(PlayerId::One);
    const int two = static_cast<int>(PlayerId::Two);
    // Counted first: most deals need no change, and then no groups are made.
    const int jacksOne = CountInGroups(cardList, GetCardGroupIndexList(one, startPlayer), CardId::J);
    const int jacksTwo = CountInGroups(cardList, GetCardGroupIndexList(two, startPlayer), CardId::J);
    // With 52 cards and four jacks the two counts add up to four, so passing this line means One
    // holds 0 or 1 and Two holds 4 or 3.
    if (jacksOne >= jacksTwo) return;

    const std::vector<CardInfoGroup> groupsOne = GetCardInfoGroupList(cardList, one, startPlayer);
    const std::vector<CardInfoGroup> groupsTwo = GetCardInfoGroupList(cardList, two, startPlayer);
    // Only groups free of jacks offer places, so a swap can't send one of One's own jacks to the
    // other player.
    const std::vector<CardInfoGroup> withoutJack = GetCardGroupInfoListWithoutCard(groupsOne, CardId::J);
    ShowCardInfoGroupListLog(withoutJack);
    const std::vector<CardInfo> targets =
        OrderByRandomKeys(ConvertToCardInfoListFromCardInfoGroupList(withoutJack));
    std::vector<CardInfo> jacks = GetCardInfoListFromCardInfoGroupList(groupsTwo, CardId::J);
    // Keeps just as many as One lacks to reach two: with 0 he gets 2, with 1 he gets 1. The min
    // lets resize only shrink, so the filler card is never added; it is there because CardInfo has
    // no default constructor.
    jacks.resize(std::min<size_t>(jacks.size(), static_cast<size_t>(std::max(0, 2 - jacksOne))),
                 CardInfo(0, CardType::Club, CardId::J));
    // An unusual catalogue may offer fewer free places than jacks to move; move what fits.
    const size_t swaps = std::min(jacks.size(), targets.size());
    for (size_t i = 0; i < swaps; ++i) {
        // Pointers change places, not records, so the list keeps the same set of cards. Targets
        // and jacks come from different players' groups and no position appears twice, so the
        // stored indexes stay right throughout the loop.
        std::swap(cardList[static_cast<size_t>(targets[i].Index())],
                  cardList[static_cast<size_t>(jacks[i].Index())]);
    }
}

std::vector<CardInfoGroup> CardDataManager::GetCardInfoGroupList(const CardDataList& cardList, int player,
                                                                 int startPlayer) {
    const std::span<const int> indexes = GetCardGroupIndexList(player, startPlayer);
    std::vector<CardInfoGroup> groups;
    groups.reserve(indexes.size());
    for (const int g : indexes) {
        CardInfoGroup group;
        group.Index = g;
        group.CardInfoList.reserve(GROUP_SIZE);
        // p is the position in the whole deck, not within the group; BalanceJacks relies on that
        // when it swaps.
        for (int p = GROUP_SIZE * g; p < GROUP_SIZE * g + GROUP_SIZE; ++p) {
            if (p >= static_cast<int>(cardList.size())) break;  // a short catalogue: the group is partial
            const CardData& card = *cardList[static_cast<size_t>(p)];
            group.CardInfoList.emplace_back(p, static_cast<CardType>(card.Type),
                                            static_cast<CardId>(card.Id));
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

std::span<const int> CardDataManager::GetCardGroupIndexList(int player, int startPlayer) {
    // The starting player receives the odd groups; the other one the even groups, including the
    // first four centre cards (group 12).
    static constexpr int STARTER[] = {1, 3, 5, 7, 9, 11};
    // Together the two tables name groups 0 to 12 once each: 6 x 4 = 24 cards for the starter and
    // 7 x 4 = 28 for the other, 52 in all. Static storage keeps the returned spans valid after the
    // call.
    static constexpr int OTHER[] = {0, 2, 4, 6, 8, 10, 12};
    const int one = static_cast<int>(PlayerId::One);
    const int two = static_cast<int>(PlayerId::Two);
    const bool known = (player == one || player == two) && (startPlayer == one || startPlayer == two);
    if (!known) return {};
    if (player == startPlayer) return STARTER;
    return OTHER;
}

int CardDataManager::GetCardCountFromCardInfoGroupList(CardId cardId, std::span<const CardInfoGroup> groups) {
    int count = 0;
    for (const CardInfoGroup& group : groups) {
        for (const CardInfo& info : group.CardInfoList) count += info.Id() == cardId ? 1 : 0;
    }
    return count;
}

std::vector<CardInfoGroup> CardDataManager::GetCardGroupInfoListWithoutCard(
    const std::vector<CardInfoGroup>& groups, CardId cardId) {
    std::vector<CardInfoGroup> result;
    result.reserve(groups.size());
    for (const CardInfoGroup& group : groups) {
        // The group is passed as a span of length one, which counts it without a copy.
        if (GetCardCountFromCardInfoGroupList(cardId, {&group, 1}) == 0) result.push_back(group);
    }
    return result;
}

std::vector<CardInfo> CardDataManager::GetCardInfoListFromCardInfoGroupList(
    const std::vector<CardInfoGroup>& groups, CardId cardId) {
    std::vector<CardInfo> result;
    for (const CardInfoGroup& group : groups) {
        for (const CardInfo& info : group.CardInfoList) {
            if (info.Id() == cardId) result.push_back(info);
        }
    }
    return result;
}

std::vector<CardInfo> CardDataManager::ConvertToCardInfoListFromCardInfoGroupList(
    const std::vector<CardInfoGroup>& groups) {
    size_t count = 0;
    for (const CardInfoGroup& group : groups) count += group.CardInfoList.size();
    std::vector<CardInfo> result;
    result.reserve(count);
    for (const CardInfoGroup& group : groups) {
        result.insert(result.end(), group.CardInfoList.begin(), group.CardInfoList.end());
    }
    return result;
}

void CardDataManager::ShowCardDataListLog(const CardDataList& list) {
    using korbit::util::AppendPadRight;
    // Leaves before any text is built when debug messages are not kept.
    if (!engine::Log::Keeps(engine::LogLevel::Debug)) return;
    std::string text = RULE + "\n";
    const char* const headers[] = {"Type", "Id", "Score", "State", "Holder"};
    // These widths must match the ones in CardData::ToLog, or the headings drift from their
    // columns.
    const size_t widths[] = {7, 10, 12, 15, 18};
    for (size_t i = 0; i < 5; ++i) {
        if (i > 0) text += ' ';
        AppendPadRight(text, headers[i], widths[i]);
    }
    text += "\n" + RULE + "\n";
    for (const auto& card : list) {
        if (card) text += card->ToLog();
    }
    text += RULE;
    engine::Log::Debug(text);
}

void CardDataManager::ShowCardInfoGroupListLog(const std::vector<CardInfoGroup>& groups) {
    if (!engine::Log::Keeps(engine::LogLevel::Debug)) return;
    std::string text = RULE + "\n";
    for (const CardInfoGroup& group : groups) {
        text += "=== Index:" + std::to_string(group.Index) + "\n";
        for (const CardInfo& info : group.CardInfoList) {
            text += " [Type:" + ToString(info.Type()) + ", Id:" + ToString(info.Id()) + "]\n";
        }
        text += "===\n";
    }
    text += RULE;
    engine::Log::Debug(text);
}

std::shared_ptr<korbit::data::NDataCollection<CardData>> CardDataManager::InitCardDataList() {
    CardDataList list;
    list.reserve(DECK_SIZE);
    for (const CardType type : {CardType::Club, CardType::Diamond, CardType::Heart, CardType::Spade}) {
        const CardDataList suit = CreateCardDataList(type);
        list.insert(list.end(), suit.begin(), suit.end());
    }
    auto collection = std::make_shared<korbit::data::NDataCollection<CardData>>();
    collection->DataList = std::move(list);
    return collection;
}

CardDataList CardDataManager::CreateCardDataList(CardType type) {
    CardDataList list;
    for (int id = 1; id <= 13; ++id) {
        int score = 0;
        // Over the four suits the aces and jacks give 8 points, the two of clubs 2 and the ten of
        // diamonds 3, which makes 13 in a full deck; the other cards keep 0.
        if (id == static_cast<int>(CardId::A) || id == static_cast<int>(CardId::J)) {
            score = 1;
        } else if (type == CardType::Club && id == static_cast<int>(CardId::Two)) {
            score = 2;
        } else if (type == CardType::Diamond && id == static_cast<int>(CardId::Ten)) {
            score = 3;
        }
        list.push_back(CreateCardData(type, id, score, Holder::Deck));
    }
    return list;
}

std::shared_ptr<CardData> CardDataManager::CreateCardData(CardType type, int id, int score, Holder holder) {
    auto card = std::make_shared<CardData>();
    card->Type = static_cast<int32_t>(type);
    card->Id = id;
    card->Score = score;
    card->State = static_cast<int32_t>(CardState::Close);
    card->Holder = static_cast<int32_t>(holder);
    return card;
}
