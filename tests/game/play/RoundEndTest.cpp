// The end of a round and of a match: the majority bonus is decided on the cards collected before
// the last collect, the last collect goes to the last taker, and a match ends only at the end of
// a round with a strict lead at or above the end score.
#include <optional>

#include "tests/game/play/support/TableFixture.h"

namespace {

// Plays a round to its end from a staged table and checks what the rules announce. PlayLastCard
// sets the scores and the last taker, presses the user's only card and runs the clock until the
// fixture has recorded "round" or "end". The scores must be in place before the press, because the
// press sets off the final count. Tests then read Order for the sequence, and Captures, Majorities
// and the scores for the amounts. MatchEndTest plays nothing and asks the end rule directly for
// given totals.
class RoundEndTest : public TableFixture {
protected:
    // The round's last card: the user plays it, capturing nothing, on a table whose deck and
    // other hand are empty.
    void PlayLastCard(const std::vector<StagedCard>& center, const char* last, int lastTaker,
                      int collectedOne, int collectedTwo,
                      std::optional<std::array<int, 2>> totals = std::nullopt) {
        ASSERT_TRUE(RunToUserTurn());
        Stage(center, {last}, {}, true);
        if (totals) {
            Score(ONE).TotalScore = (*totals)[0];
            Score(TWO).TotalScore = (*totals)[1];
        }
        GameManagerProbe::SetLastTaker(Rules(), lastTaker);
        Score(ONE).CollectedCards = collectedOne;
        Score(TWO).CollectedCards = collectedTwo;
        Press(FindCard(last));
        // Plays records the cards of both players, so this holds only when the user has the
        // round's first turn.
        ASSERT_EQ(Plays.size(), 1u);
        ASSERT_TRUE(RunUntil(
            [this] { return !Order.empty() && (Order.back() == "round" || Order.back() == "end"); }));
    }
};

TEST_F(RoundEndTest, MajorityIsDecidedBeforeTheLastCollectGoesToTheLastTaker) {
    const int oneBefore = 7;
    const int twoBefore = 11;
    // The majority goes to ONE and the collect to TWO, so the two awards show up in different
    // scores: 7 + 3 = 10 and 11 + 2 = 13, the 2 coming from club_2.
    PlayLastCard({{"club_2", CardState::Open}, {"heart_5", CardState::Open}}, "spade_9", TWO, 20, 10,
                 std::array<int, 2>{oneBefore, twoBefore});

    EXPECT_EQ(Order, (std::vector<std::string>{"majority", "capture:LAST_COLLECT", "round"}));
    ASSERT_EQ(Majorities.size(), 1u);
    // The counts tell the order: had the collect gone first, TWO would stand at 10 + 3 = 13 here,
    // not 10.
    EXPECT_EQ(Majorities[0], (std::array<int, 4>{ONE, 3, 20, 10}));
    ASSERT_EQ(Captures.size(), 1u);
    EXPECT_EQ(Captures[0].Player, TWO);
    EXPECT_EQ(Captures[0].Cards, (std::vector<std::string>{"club_2", "heart_5", "spade_9"}));
    EXPECT_EQ(Captures[0].Points, 2);
    EXPECT_EQ(Score(ONE).TotalScore, oneBefore + 3);
    EXPECT_EQ(Score(TWO).TotalScore, twoBefore + 2);
    EXPECT_EQ(Score(TWO).CollectedCards, 13) << "the last collect's cards are counted after the bonus";
    EXPECT_EQ(Score(TWO).Pisti, 0);

    // No winner yet: the next round is dealt 0.2 s later with a fresh deck of 52.
    const double roundEnd = Now();
    ASSERT_TRUE(RunUntil([this] { return RoundStarts.size() == 2; }, 5));
    EXPECT_NEAR(Now() - roundEnd, 0.2, 0.02);
    EXPECT_EQ(Holders().Deck->GetCount(), 52);
    EXPECT_EQ(Score(ONE).CollectedCards, 0);
    EXPECT_EQ(Score(TWO).CollectedCards, 0);
}

TEST_F(RoundEndTest, EqualCollectionsGiveNoBonusAndAnEmptyCentreNoCollect) {
    // The user's last card takes the centre, so nothing is left to collect.
    ASSERT_TRUE(RunToUserTurn());
    // The centre is listed bottom first, so club_9 lies on top and spade_9 matches it: the user
    // takes three cards, and 23 + 3 = 26 equals the other side.
    Stage({{"heart_5", CardState::Open}, {"club_9", CardState::Open}}, {"spade_9"}, {}, true);
    Score(ONE).CollectedCards = 23;
    Score(TWO).CollectedCards = 26;
    const int oneBefore = Score(ONE).TotalScore;
    const int twoBefore = Score(TWO).TotalScore;
    Press(FindCard("spade_9"));
    ASSERT_TRUE(RunUntil([this] { return !Order.empty() && Order.back() == "round"; }));

    EXPECT_EQ(Order, (std::vector<std::string>{"capture:NONE", "majority", "round"}));
    EXPECT_EQ(Majorities[0], (std::array<int, 4>{0, 0, 26, 26}));
    EXPECT_EQ(Score(ONE).TotalScore, oneBefore);
    EXPECT_EQ(Score(TWO).TotalScore, twoBefore);
}

TEST_F(RoundEndTest, FaceDownCardsOfTheUsersLastCollectWaitForThePopup) {
    ASSERT_TRUE(RunToUserTurn());
    Stage({{"club_2", CardState::Close}, {"heart_1", CardState::Close}, {"heart_5", CardState::Open}},
          {"spade_9"}, {}, true);
    // spade_9 matches nothing here, so the collect falls to whoever is set as last taker; ONE
    // makes it the user's.
    GameManagerProbe::SetLastTaker(Rules(), ONE);
    Press(FindCard("spade_9"));
    auto* popup = dynamic_cast<HiddenCardsPopup*>(Popups().GetRegisteredUI("HiddenCardsPopup"));
    // Visible alone is too early: the popup also has to reach its resting height, as PressButton
    // aims at the button's position at that moment.
    ASSERT_TRUE(RunUntil([&] { return popup->Visible() && popup->GetNode()->Position().Y == 0; }, 5));
    // club_2 counts 2 and heart_1 counts 1, which makes the 3 shown.
    EXPECT_EQ(popup->PopupData()->Header, "= 3");
    // The bonus is decided; the collect waits for the user.
    EXPECT_EQ(Order, (std::vector<std::string>{"majority"}));

    PressButton(popup->BtnOk->GetNode());
    // PressButton runs a single frame of zero length, so the collect and the round's end must both
    // follow from the press itself.
    EXPECT_EQ(Order, (std::vector<std::string>{"majority", "capture:LAST_COLLECT", "round"}));
    EXPECT_EQ(Captures[0].Points, 3);
}

struct EndCase {
    int One;
    int Two;
    bool Ends;
    int Winner;
};

class MatchEndTest : public TableFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(MatchEndTest, OnlyAStrictLeadAtTheEndScoreEndsTheMatch) {
    const EndCase& c = GetParam();
    ASSERT_TRUE(RunToUserTurn());
    Score(ONE).TotalScore = c.One;
    Score(TWO).TotalScore = c.Two;
    EXPECT_EQ(GameManagerProbe::AllowGameEnd(Rules()), c.Ends);
    if (c.Ends) {
        EXPECT_EQ(Rules().WonPlayer(), c.Winner);
    }
}

// 50 ends the match only with a lead: 50 to 49 does, 50 to 50 and even 80 to 80 do not, and 49 to
// 48 leads but falls short.
INSTANTIATE_TEST_SUITE_P(Totals, MatchEndTest,
                         ::testing::Values(EndCase{50, 49, true, 1}, EndCase{49, 50, true, 2},
                                           EndCase{50, 50, false, 0}, EndCase{52, 52, false, 0},
                                           EndCase{80, 80, false, 0}, EndCase{49, 48, false, 0},
                                           EndCase{10, 61, true, 2}, EndCase{70, 50, true, 1}));

TEST_F(RoundEndTest, TheBonusCanEndTheMatchAndTheUsersWinIsStored) {
    const int wonBefore = DataManagers::Instance().ScoreDataManager->GetWon();
    // The 3 bonus points lift ONE from 48 to 51, past 50 and ahead of TWO's 40.
    PlayLastCard({{"heart_5", CardState::Open}}, "spade_9", TWO, 30, 20, std::array<int, 2>{48, 40});

    EXPECT_EQ(Order.back(), "end");
    EXPECT_EQ(Winner, ONE);
    EXPECT_EQ(Score(ONE).TotalScore, 51);
    EXPECT_EQ(DataManagers::Instance().ScoreDataManager->GetWon(), wonBefore + 1);
    ASSERT_TRUE(RunUntil([this] { return Popups().GetOpenCount() == 1; }, 2));
    EXPECT_TRUE(Popups().GetRegisteredUI(ToString(PopupName::GameWonPopup))->Visible());
}

TEST_F(RoundEndTest, ReachingTheEndScoreWithEqualTotalsPlaysOn) {
    // 49 + 3 = 52 meets TWO's 52, and the last collect brings TWO no points to break the tie.
    PlayLastCard({{"heart_5", CardState::Open}}, "spade_9", TWO, 30, 20, std::array<int, 2>{49, 52});

    EXPECT_EQ(Score(ONE).TotalScore, 52);
    EXPECT_EQ(Score(TWO).TotalScore, 52);
    EXPECT_EQ(Order.back(), "round");
    ASSERT_TRUE(RunUntil([this] { return RoundStarts.size() == 2; }, 5));
}

}  // namespace
