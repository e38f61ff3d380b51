// Which presses the game takes: one card of the user's own hand per turn, on his turn, with
// nothing moving and no popup open. Every press goes through the engine's input.
#include "tests/game/play/support/TableFixture.h"

namespace {

class TouchAcceptanceTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        ASSERT_TRUE(RunToUserTurn());
        Stage({{"heart_9", CardState::Open}}, {"club_4", "diamond_6", "spade_13"}, {"spade_7", "club_8"});
    }
};

TEST_F(TouchAcceptanceTest, CardsOutsideTheUsersHandAreRefused) {
    for (const char* name : {"heart_9", "spade_7"}) {
        Press(FindCard(name));
        EXPECT_TRUE(Plays.empty()) << name;
    }
    EXPECT_EQ(Animations().onMovingCardCount(), 0);
    Press(FindCard("club_4"));
    EXPECT_EQ(Plays.size(), 1u) << "the user's own card is still taken";
}

TEST_F(TouchAcceptanceTest, OneCardPerTurnAndNoneWhileACardFlies) {
    Press(FindCard("club_4"));
    ASSERT_EQ(Plays.size(), 1u);
    EXPECT_EQ(Animations().onMovingCardCount(), 1);
    Press(FindCard("diamond_6"));
    App->Advance(0.1);
    Press(FindCard("spade_13"));
    EXPECT_EQ(Plays.size(), 1u);

    // Landed, and the turn is still the user's until the next frame ends it: the card already
    // played counts.
    ASSERT_TRUE(RunUntil([this] { return Animations().onMovingCardCount() == 0; }));
    ASSERT_EQ(TurnStarts.back().first, ONE);
    Press(FindCard("diamond_6"));
    EXPECT_EQ(Plays.size(), 1u);
}

TEST_F(TouchAcceptanceTest, NothingDuringTheComputersTurn) {
    Press(FindCard("club_4"));
    ASSERT_TRUE(RunUntil([this] { return TurnStarts.back().first == TWO; }));
    // Its card waits 0.5 s, then flies 0.25 s: press throughout.
    for (int i = 0; i < 8; ++i) {
        Press(FindCard("diamond_6"));
        App->Advance(0.1);
    }
    ASSERT_EQ(Plays.size(), 2u);
    EXPECT_EQ(Plays[1].first, TWO);
    ASSERT_TRUE(RunToUserTurn());
    Press(FindCard("diamond_6"));
    EXPECT_EQ(Plays.size(), 3u);
}

TEST_F(TouchAcceptanceTest, NothingWhileAPopupIsOpenIncludingItsSlideOut) {
    auto record = std::make_shared<HiddenCardsPopupData>();
    auto* popup =
        dynamic_cast<HiddenCardsPopup*>(Popups().Show(ToString(PopupName::HiddenCardsPopup), record));
    ASSERT_NE(popup, nullptr);
    App->Advance(0.5);
    // The overlay catches the press on the card; the rules would refuse it anyway.
    Press(FindCard("club_4"));
    EXPECT_TRUE(Plays.empty());

    Popups().Hide(popup);
    App->Advance(0.1);
    EXPECT_EQ(Popups().GetOpenCount(), 1u) << "a popup sliding out is still open";
    Press(FindCard("club_4"));
    EXPECT_TRUE(Plays.empty());

    App->Advance(0.1);
    EXPECT_EQ(Popups().GetOpenCount(), 0u);
    Press(FindCard("club_4"));
    EXPECT_EQ(Plays.size(), 1u);
}

}  // namespace
