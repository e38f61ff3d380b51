// The computer player's preference order over the table as it lies: a pisti, a same-rank
// capture of a pile of two or more, a jack on a pile carrying points, else a random card that
// avoids jacks only on an empty centre. Random choices are sampled many times.
#include <set>

#include "tests/game/play/support/TableFixture.h"

namespace {

constexpr CardState O = CardState::Open;
constexpr CardState C = CardState::Close;

struct PreferenceCase {
    const char* Name;
    std::vector<StagedCard> Center;
    std::vector<std::string> Hand;
    // Every card the choice may be; one entry means the choice is fixed.
    std::set<std::string> Choices;
};

const PreferenceCase CASES[] = {
    {"PistiOnALoneCard", {{"club_7", O}}, {"spade_3", "heart_7", "club_11", "diamond_9"}, {"heart_7"}},
    {"NoJackOnALoneCardOfAnotherRank", {{"club_5", O}}, {"club_11", "diamond_9"}, {"club_11", "diamond_9"}},
    {"OnlyTheTopCardCounts", {{"spade_13", O}, {"club_5", O}}, {"heart_13", "heart_5"}, {"heart_5"}},
    {"JackNotWastedOnAPileWithoutPoints",
     {{"spade_13", O}, {"club_5", O}},
     {"club_11", "heart_12"},
     {"club_11", "heart_12"}},
    {"HiddenPointsCount",
     {{"club_2", C}, {"spade_4", C}, {"heart_6", C}, {"diamond_12", O}},
     {"club_11", "heart_4"},
     {"club_11"}},
    {"FirstJackOnAPileWithPoints",
     {{"heart_1", O}, {"spade_5", O}},
     {"heart_9", "diamond_11", "club_11"},
     {"diamond_11"}},
    {"NoJackOnAnEmptyCentre", {}, {"club_11", "heart_4", "spade_9"}, {"heart_4", "spade_9"}},
    {"OnlyJacksOnAnEmptyCentre", {}, {"club_11", "heart_11"}, {"club_11", "heart_11"}},
};

void PrintTo(const PreferenceCase& c, std::ostream* out) {
    *out << c.Name;
}

class ComputerPlayerTest : public TableFixture, public ::testing::WithParamInterface<PreferenceCase> {};

TEST_P(ComputerPlayerTest, ChoosesByItsPreferenceOrder) {
    const PreferenceCase& c = GetParam();
    ASSERT_TRUE(RunToUserTurn());
    Stage(c.Center, {"diamond_3"}, c.Hand);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(GameManagerProbe::ChooseAICard(Rules())->GetCardName());
    EXPECT_EQ(seen, c.Choices);
}

INSTANTIATE_TEST_SUITE_P(Table, ComputerPlayerTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<PreferenceCase>& row) {
                             return std::string(row.param.Name);
                         });

class ComputerMoveTest : public TableFixture {};

TEST_F(ComputerMoveTest, PlaysItsChoiceFaceUpAfterHalfASecond) {
    ASSERT_TRUE(RunToUserTurn());
    Stage({{"club_7", O}}, {"diamond_3"}, {"spade_3", "heart_7"});
    GameManagerProbe::SetCurrentPlayer(Rules(), TWO);
    AwaitingUser = false;
    GameManagerProbe::PlayAI(Rules());
    ASSERT_EQ(Plays.back(), std::make_pair(TWO, std::string("heart_7")));
    Card* card = FindCard("heart_7");
    EXPECT_EQ(card->State(), CardState::Close) << "still in the hand, face down, during the wait";
    App->Advance(0.5);
    EXPECT_EQ(card->State(), CardState::Open) << "turned face up as it leaves";
    ASSERT_TRUE(RunUntil([this] { return !Captures.empty(); }, 3));
    EXPECT_EQ(Captures[0].Kind, ScoreIncreseType::PISTI);
    EXPECT_EQ(Captures[0].Player, TWO);
}

}  // namespace
