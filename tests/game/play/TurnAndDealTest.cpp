// The order and timing of a round's deal and of the turns, on the virtual clock: each card's
// departure is the moment its "ThrowCard" sound starts and the sequencer reports its flight.
#include <cmath>

#include "tests/game/play/support/TableFixture.h"

namespace {

constexpr double EPS = 1e-3;

struct Flight {
    double Start = 0;
    double End = -1;
    CardHolder* Target = nullptr;
    std::string Card;
};

class TurnAndDealTest : public TableFixture {
protected:
    explicit TurnAndDealTest(uint64_t seed = 7) : TableFixture(seed) {}

    void SetUp() override {
        TableFixture::SetUp();
        Watch(Animations().OnPlayMoveStart.Connect(this, &TurnAndDealTest::OnMoveStart));
        Watch(Animations().OnPlayMoveComplete.Connect(this, &TurnAndDealTest::OnMoveComplete));
    }

    std::vector<Flight> Flights;

private:
    void OnMoveStart(Card* card, std::shared_ptr<CardMoveAnimationData> data) {
        Flights.push_back({Now(), -1, data->TargetHolder.Get(), card->GetCardName()});
    }
    void OnMoveComplete(Card* card, std::shared_ptr<CardMoveAnimationData>) {
        for (Flight& flight : Flights) {
            if (flight.Card == card->GetCardName() && flight.End < 0) flight.End = Now();
        }
    }
};

TEST_F(TurnAndDealTest, FirstDealLeavesTwoTenthsApartAfterTheDeckSlidesIn) {
    ASSERT_TRUE(RunUntil([this] { return !TurnStarts.empty(); }));
    ASSERT_EQ(RoundStarts.size(), 1u);
    const double roundStart = RoundStarts[0];
    ASSERT_EQ(Flights.size(), 12u);

    CardHolder* center = Holders().Center.Get();
    CardHolder* starter = Rules().CurrentPlayer() == ONE ? static_cast<CardHolder*>(Holders().Player_1.Get())
                                                         : Holders().Player_2.Get();
    for (size_t i = 0; i < Flights.size(); ++i) {
        // The deck slides in for 0.25 s after 0.25 s; then a card every 0.2 s, each flying 0.15 s.
        EXPECT_NEAR(Flights[i].Start, roundStart + 0.5 + 0.2 * static_cast<double>(i), EPS) << i;
        EXPECT_NEAR(Flights[i].End - Flights[i].Start, 0.15, EPS) << i;
        if (i < 4) {
            EXPECT_EQ(Flights[i].Target, center) << i;
        } else if (i < 8) {
            EXPECT_EQ(Flights[i].Target, starter) << "the starting player is dealt first";
        }
    }
    EXPECT_EQ(SoundTimes("ThrowCard").size(), 12u);
    EXPECT_NEAR(TurnStarts[0].second, roundStart + 3, EPS);

    // Three face down and one face up in the centre; the user's cards face up, the other's down.
    const auto& pile = center->Cards();
    ASSERT_EQ(pile.size(), 4u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(pile[i]->State(), CardState::Close);
    EXPECT_EQ(pile[3]->State(), CardState::Open);
    for (const engine::Ref<Card>& card : Holders().Player_1->Cards())
        EXPECT_EQ(card->State(), CardState::Open);
    for (const engine::Ref<Card>& card : Holders().Player_2->Cards())
        EXPECT_EQ(card->State(), CardState::Close);
    EXPECT_EQ(Rules().DeckView->Count(), 40);
}

TEST_F(TurnAndDealTest, ComputerCardLeavesHalfASecondAfterItsTurnStarts) {
    ASSERT_TRUE(RunToUserTurn());
    Stage({{"heart_9", CardState::Open}}, {"club_4", "diamond_6"}, {"spade_7", "club_8"});
    Flights.clear();
    Press(FindCard("club_4"));
    ASSERT_TRUE(RunUntil([this] { return TurnStarts.back().first == TWO; }));
    const double turnStart = TurnStarts.back().second;
    ASSERT_TRUE(RunUntil([this] { return Flights.size() == 2 && Flights[1].End >= 0; }));

    EXPECT_NEAR(Flights[0].End - Flights[0].Start, 0.25, EPS) << "the user's card flies 0.25 s";
    EXPECT_NEAR(Flights[1].Start, turnStart + 0.5, EPS);
    EXPECT_NEAR(Flights[1].End, turnStart + 0.75, EPS);
    EXPECT_EQ(Flights[1].Target, Holders().Center.Get());
}

TEST_F(TurnAndDealTest, EmptyHandsAreDealtFourEachWhileTheDeckLasts) {
    ASSERT_TRUE(RunToUserTurn());
    // The user plays, then the computer player plays the last card of the hands.
    Stage({{"heart_9", CardState::Open}}, {"club_4"}, {"spade_7"});
    Press(FindCard("club_4"));
    ASSERT_TRUE(RunUntil([this] {
        return Plays.size() >= 2 && Plays.back().first == TWO && Animations().onMovingCardCount() == 0;
    }));
    Flights.clear();
    const size_t turns = TurnStarts.size();
    ASSERT_TRUE(RunUntil([this, turns] { return TurnStarts.size() > turns; }));

    // The computer player played last: the user is dealt first, and plays next.
    ASSERT_EQ(Flights.size(), 8u);
    const double first = Flights[0].Start;
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(Flights[i].Start, first + 0.2 * static_cast<double>(i), EPS) << i;
        const CardHolder* expected =
            i < 4 ? static_cast<CardHolder*>(Holders().Player_1.Get()) : Holders().Player_2.Get();
        EXPECT_EQ(Flights[i].Target, expected) << i;
    }
    EXPECT_EQ(TurnStarts.back().first, ONE);
    EXPECT_NEAR(TurnStarts.back().second, first + 1.5, EPS);
    // The last card lands just after the turn started; the user's touches wait for it.
    EXPECT_LT(Flights[7].End, 0);
    EXPECT_FALSE(UserMayPlay());
    ASSERT_TRUE(RunToUserTurn());
    EXPECT_NEAR(Now(), first + 1.55, 0.02);
    EXPECT_EQ(Holders().Player_1->GetCount(), 4);
    EXPECT_EQ(Holders().Player_2->GetCount(), 4);
    EXPECT_EQ(Holders().Center->GetCount(), 3) << "nothing is dealt to the centre after the first deal";
}

TEST_F(TurnAndDealTest, TurnsAlternateAndOnlyTheComputerPlaysByItself) {
    ASSERT_TRUE(RunToUserTurn());
    const size_t before = TurnStarts.size();
    // Left alone the user's turn never ends.
    App->Advance(20);
    EXPECT_EQ(TurnStarts.size(), before);
    EXPECT_EQ(TurnStarts.back().first, ONE);

    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(RunToUserTurn());
        Press(Holders().Player_1->GetFirstCard());
        ASSERT_TRUE(RunToUserTurn(60));
    }
    for (size_t i = 1; i < TurnStarts.size(); ++i) {
        EXPECT_NE(TurnStarts[i].first, TurnStarts[i - 1].first) << "turn " << i;
    }
}

}  // namespace
