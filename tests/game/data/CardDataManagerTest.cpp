// The card catalogue, the balanced deal and the card log formats.
#include <algorithm>
#include <set>

#include "korbit/data/xml/XmlDocument.h"
#include "tests/game/data/DataFixture.h"

namespace {

// Reaches the deal's steps so the balancing can be driven with a chosen order.
class DealSteps : public CardDataManager {
public:
    using CardDataManager::BalanceJacks;
    using CardDataManager::GetCardGroupIndexList;
};

// Matches on the Id alone, so all four suits count as jacks.
bool IsJack(const std::shared_ptr<CardData>& card) {
    return card->Id == static_cast<int>(CardId::J);
}

// The standard cards with the four jacks at the given positions and the others in catalogue order.
CardDataList OrderWithJacksAt(const std::vector<int>& jackPositions) {
    // Taken as a copy, so the list outlives the temporary collection it comes from.
    const CardDataList catalogue = CardDataManager::InitCardDataList()->DataList;
    CardDataList jacks, others;
    for (const auto& card : catalogue) (IsJack(card) ? jacks : others).push_back(card);
    // An empty slot marks a place still to fill. The filling below relies on four distinct
    // positions from 0 to 51: with fewer or repeated ones more than 48 slots stay empty and next
    // would run past the last of the other cards.
    CardDataList order(52);
    for (size_t i = 0; i < jackPositions.size(); ++i) order[static_cast<size_t>(jackPositions[i])] = jacks[i];
    auto next = others.begin();
    for (auto& slot : order) {
        if (!slot) slot = *next++;
    }
    return order;
}

// The share of a player as group numbers, where a group is four neighbouring places of the deal.
// Turning the list into a set drops its order and makes membership checks simple.
std::set<int> GroupsOf(int player, int startPlayer) {
    const auto list = DealSteps::GetCardGroupIndexList(player, startPlayer);
    return {list.begin(), list.end()};
}

int JacksIn(const CardDataList& order, const std::set<int>& groups) {
    int count = 0;
    // A place belongs to group p / 4, so place 13 is in group 3. Each place adds 0 or 1: the group
    // must be in the share and the card must be a jack.
    for (size_t p = 0; p < order.size(); ++p)
        count += groups.count(static_cast<int>(p) / 4) && IsJack(order[p]);
    return count;
}

class CardDataManagerTest : public DataFixture {};

}  // namespace

// Each case lays the jacks out by hand, balances once and compares the deal before and after. The
// rule under test is that One ends with at least two jacks, taken from the lowest places of Two,
// and that nothing moves when One already has them.
TEST_F(CardDataManagerTest, BalancingMovesTheFirstJacksOfPlayerTwoIntoJacklessGroupsOfPlayerOne) {
    struct Case {
        const char* What;
        int StartPlayer;
        std::vector<int> Jacks;
        std::vector<int> Moved;  // positions whose jack must leave, in order
    };
    // Places turn into groups by dividing by 4. In the case with one centre jack, place 50 is in
    // group 12, which is One's when Two starts, while 4, 12 and 20 are in groups 1, 3 and 5 of
    // Two. One is a single jack short, so just the jack at 4 leaves.
    const Case cases[] = {
        {"no jack for One", 1, {0, 8, 16, 48}, {0, 8}},
        {"one jack for One", 1, {5, 0, 9, 48}, {0}},
        {"two jacks for One", 1, {5, 13, 0, 48}, {}},
        {"three jacks for One", 1, {5, 13, 21, 0}, {}},
        {"four jacks for One", 1, {4, 5, 6, 7}, {}},
        {"centre cards count for One when Two starts", 2, {48, 49, 4, 12}, {}},
        {"one centre jack for One when Two starts", 2, {50, 4, 12, 20}, {4}},
        {"an unknown start player changes nothing", 0, {0, 8, 16, 48}, {}},
        {"an unknown start player changes nothing", 3, {0, 8, 16, 48}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const CardDataList before = OrderWithJacksAt(c.Jacks);
        // Both lists share the same card objects, so comparing pointers place by place shows
        // exactly which cards moved.
        CardDataList after = before;
        engine::LogCapture log;
        DealSteps::BalanceJacks(after, c.StartPlayer);

        // A card lost or dealt twice would leave fewer than 52 distinct pointers.
        std::set<std::shared_ptr<CardData>> distinct(after.begin(), after.end());
        EXPECT_EQ(distinct.size(), 52u);
        // A balancing that moves jacks logs one line however many it moves, and one that moves
        // none stays silent.
        EXPECT_EQ(log.Lines().size(), c.Moved.empty() ? 0u : 1u);
        const std::set<int> one = GroupsOf(1, c.StartPlayer);
        // An empty share cannot hold two jacks, so the minimum is asked only where One has groups.
        if (!one.empty()) {
            EXPECT_GE(JacksIn(after, one), 2);
        }

        std::vector<int> changed;
        for (int p = 0; p < 52; ++p) {
            if (before[static_cast<size_t>(p)] != after[static_cast<size_t>(p)]) changed.push_back(p);
        }
        // Each move is a swap and touches two places, so two moved jacks mean four changed places.
        // The assert stops here because the loop below relies on that.
        ASSERT_EQ(changed.size(), 2 * c.Moved.size());
        for (const int from : c.Moved) {
            // The jack went to a position p of One's share whose group held no jack, and the card
            // it displaced took its old place.
            const auto jack = before[static_cast<size_t>(from)];
            const auto to = static_cast<int>(std::find(after.begin(), after.end(), jack) - after.begin());
            EXPECT_TRUE(one.count(to / 4));
            // Looks at the deal before balancing, since afterwards the moved jack itself is in the
            // group. A jack that landed on 22 is in group 5, so places 20 to 23 are checked.
            for (int q = (to / 4) * 4; q < (to / 4) * 4 + 4; ++q)
                EXPECT_FALSE(IsJack(before[static_cast<size_t>(q)]));
            EXPECT_EQ(after[static_cast<size_t>(from)], before[static_cast<size_t>(to)]);
        }
    }
}

TEST_F(CardDataManagerTest, EveryDealHoldsTheCatalogueAndAtLeastTwoJacksForPlayerOne) {
    DataManagers& m = Start();
    const auto& catalogue = m.CardDataManager->DataCollection->DataList;
    const std::set<std::shared_ptr<CardData>> all(catalogue.begin(), catalogue.end());
    std::set<std::string> firstCards;
    for (int deal = 0; deal < 400; ++deal) {
        // Even deals start with player 1 and odd ones with player 2, so both ways of sharing out
        // the groups get 200 deals.
        const int startPlayer = 1 + deal % 2;
        // Every card is first put in a player's hand, so the count of 52 in the deck further down
        // proves that dealing resets the holder.
        for (const auto& card : catalogue) card->Holder = static_cast<int32_t>(Holder::Player_2);
        const CardDataList order = m.CardDataManager->GetShuffledCardDataList(startPlayer);
        // Compared as sets of pointers: the deal must hand out the catalogue's own records, and a
        // missing one fails whatever the order.
        ASSERT_EQ(std::set<std::shared_ptr<CardData>>(order.begin(), order.end()), all);
        EXPECT_GE(JacksIn(order, GroupsOf(1, startPlayer)), 2);
        EXPECT_EQ(m.CardDataManager->GetCardDataListFromHolder(static_cast<int>(Holder::Deck)).size(), 52u);
        firstCards.insert(order[0]->ToShortLog());
    }
    EXPECT_GT(firstCards.size(), 40u);  // shuffled, not a fixed order
}

TEST_F(CardDataManagerTest, PackagedCatalogueIsTheBuiltCatalogue) {
    DataManagers& m = Start();
    const auto built = CardDataManager::InitCardDataList();
    EXPECT_TRUE(korbit::data::xml::Equal(*m.CardDataManager->DataCollection, *built));
    // Byte for byte, so a change to the built cards or to the writer's layout needs the packaged
    // file written anew.
    EXPECT_EQ(korbit::data::xml::WriteDocument(*built),
              testing_support::ReadSourceFile("resources/data/xml/init/init_card.xml"));
    int total = 0;
    for (const auto& card : built->DataList) total += card->Score;
    EXPECT_EQ(total, 4 + 4 + 2 + 3);
}

TEST_F(CardDataManagerTest, AShortOrLongCatalogueDealsWithoutFailing) {
    const std::string card =
        "<CardData><Type>1</Type><Id>11</Id><Score>1</Score><State>2</State><Holder>3</Holder></CardData>";
    struct Case {
        int Cards;
        size_t Dealt;
        size_t Warnings;
    };
    // Fewer than 52 records are dealt as they are with one warning. With 53 the deal stops at 52
    // and nothing is logged.
    for (const Case c : {Case{0, 0, 1}, Case{3, 3, 1}, Case{53, 52, 0}}) {
        std::string list;
        for (int i = 0; i < c.Cards; ++i) list += card;
        Package("data/xml/init/init_card",
                "<DataCollection><DataList>" + list + "</DataList></DataCollection>");
        engine::LogCapture log;
        DataManagers& m = Start();
        // Checked before the deals, so the number covers start-up alone.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.Warnings);
        for (const int start : {1, 2})
            EXPECT_EQ(m.CardDataManager->GetShuffledCardDataList(start).size(), c.Dealt);
        EXPECT_EQ(m.CardDataManager->GetCardDataListFromHolder(static_cast<int>(Holder::Deck)).size(),
                  static_cast<size_t>(c.Cards));  // records past the 52nd are reset too
    }
}

TEST_F(CardDataManagerTest, LogFormats) {
    const auto ten = CardDataManager::CreateCardData(CardType::Diamond, 10, 3, Holder::Player_1);
    EXPECT_EQ(ten->ToShortLog(), "Diamond 10");
    // The columns are padded to 8, 11, 13, 16 and 18 characters, the same widths as the header
    // expected below. The state was not passed in, so Close is what a created card starts with.
    EXPECT_EQ(ten->ToLog(), "Diamond 10         3            Close           Player_1          \n");
    CardData odd;  // values with no enumerator are written as numbers, columns keep their width
    odd.Type = 7;
    EXPECT_EQ(odd.ToLog(), "7       0          0            0               0                 \n");

    const std::string rule(60, '-');
    engine::LogCapture log;
    CardDataManager::ShowCardDataListLog({ten});
    ASSERT_EQ(log.Lines().size(), 1u);
    // Both players' cards: a spoiler, kept to the debug level the terminal hides by default.
    EXPECT_EQ(log.Lines()[0].Level, engine::LogLevel::Debug);
    // The whole table is one log entry. Each card line brings its own line break, which is why the
    // closing rule follows directly.
    EXPECT_EQ(log.Lines()[0].Message,
              rule + "\nType    Id         Score        State           Holder            \n" + rule + "\n" +
                  ten->ToLog() + rule);

    CardInfoGroup group;
    group.Index = 3;
    group.CardInfoList = {CardInfo(12, CardType::Heart, CardId::A),
                          CardInfo(13, CardType::Spade, CardId::Seven)};
    // Without this the table logged above would still be the first line.
    log.Clear();
    CardDataManager::ShowCardInfoGroupListLog({group});
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Level, engine::LogLevel::Debug);
    EXPECT_EQ(log.Lines()[0].Message,
              rule + "\n=== Index:3\n [Type:Heart, Id:A]\n [Type:Spade, Id:Seven]\n===\n" + rule);
}

TEST_F(CardDataManagerTest, BalancingSpreadsTheMovedJacksOverTheFreePlaces) {
    // The same deal balanced again and again: the jacks must land on places drawn at random
    // among the free ones, not on the first free places every time.
    const CardDataList before = OrderWithJacksAt({0, 8, 16, 48});
    // 200 runs with two moved jacks give 400 landings. If the places were fixed, the set would
    // never hold more than two.
    std::set<int> targets;
    engine::LogCapture quiet;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        // A seed for each run makes the draws differ between runs yet repeat exactly from one test
        // run to the next.
        engine::Random::Global().Seed(seed);
        CardDataList after = before;
        DealSteps::BalanceJacks(after, 1);
        for (const int from : {0, 8}) {
            const auto jack = before[static_cast<size_t>(from)];
            targets.insert(static_cast<int>(std::find(after.begin(), after.end(), jack) - after.begin()));
        }
    }
    EXPECT_GE(targets.size(), 12u);
}
