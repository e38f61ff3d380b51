// The user's hand at a desktop, through the engine's input: Left and Right choose a card (they
// stop at the ends), Enter or Space plays it exactly when a tap would, a playable card lifts
// under the mouse, and Enter and Escape answer a popup once it has slid in.
#include <algorithm>

#include "engine/input/InputEvent.h"
#include "game/play/UserHandControl.h"
#include "tests/game/play/support/TableFixture.h"

namespace {

using engine::Key;

class DesktopPlayTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        ASSERT_TRUE(RunToUserTurn());
        Stage({{"heart_9", CardState::Open}}, {"club_4", "diamond_6", "spade_13"}, {"spade_7", "club_8"});
        engine::Node* node = App->GetEngine().ActiveScene().Find("UserHandControl");
        Control = node ? node->GetComponent<UserHandControl>() : nullptr;
        ASSERT_NE(Control, nullptr);
    }

    using TableFixture::Press;
    void Press(Key key) {
        App->PressKey(key);
        App->Step(0);
    }
    std::string Selected() const {
        const Card* card = Control->SelectedCard();
        return card ? card->GetCardName() : "";
    }
    // The gold frame lies on the chosen card's face and shows.
    bool HighlightOn(const Card* card) const {
        const engine::Node* front = card->Front->GetNode();
        for (size_t i = 0; i < front->ChildCount(); ++i) {
            if (front->Child(i)->Name() == "CardHighlight") return front->Child(i)->ActiveInHierarchy();
        }
        return false;
    }
    size_t UserPlays() const {
        return static_cast<size_t>(
            std::count_if(Plays.begin(), Plays.end(), [](const auto& p) { return p.first == ONE; }));
    }
    float FaceLift(const Card* card) const { return card->Front->GetNode()->LocalPosition().Y; }

    UserHandControl* Control = nullptr;
};

TEST_F(DesktopPlayTest, LeftAndRightChooseAndStopAtTheEnds) {
    EXPECT_EQ(Selected(), "") << "nothing is chosen before a key";
    struct Step {
        Key Pressed;
        const char* Expected;
    };
    for (const Step step :
         {Step{Key::Right, "club_4"}, Step{Key::Right, "diamond_6"}, Step{Key::Right, "spade_13"},
          Step{Key::Right, "spade_13"}, Step{Key::Left, "diamond_6"}, Step{Key::Left, "club_4"},
          Step{Key::Left, "club_4"}}) {
        Press(step.Pressed);
        EXPECT_EQ(Selected(), step.Expected);
    }
    EXPECT_TRUE(HighlightOn(FindCard("club_4")));
    EXPECT_FALSE(HighlightOn(FindCard("diamond_6")));
    EXPECT_TRUE(Plays.empty()) << "choosing plays nothing";
}

TEST_F(DesktopPlayTest, EnterOrSpacePlaysTheChosenCardOnlyWhenATapWould) {
    Press(Key::Left);  // the rightmost
    ASSERT_EQ(Selected(), "spade_13");
    Press(Key::Enter);
    ASSERT_EQ(Plays.size(), 1u);
    EXPECT_EQ(Plays[0], (std::pair<int, std::string>{ONE, "spade_13"}));
    // The card flies, then the computer's turn: refused like a tap.
    Press(Key::Left);
    Press(Key::Space);
    ASSERT_TRUE(RunUntil([this] { return TurnStarts.back().first == TWO; }));
    Press(Key::Enter);
    EXPECT_EQ(UserPlays(), 1u);

    ASSERT_TRUE(RunToUserTurn());
    ASSERT_FALSE(Selected().empty()) << "the choice fell on a neighbour";
    const std::string chosen = Selected();
    Press(Key::Space);
    ASSERT_EQ(UserPlays(), 2u);
    EXPECT_EQ(Plays.back(), (std::pair<int, std::string>{ONE, chosen}));
}

TEST_F(DesktopPlayTest, APlayableCardLiftsUnderTheMouseAndNothingMovesOtherwise) {
    Card* club = FindCard("club_4");
    Card* diamond = FindCard("diamond_6");
    App->HoverWorld(club->GetNode()->Position().XY());
    App->Advance(0.2);
    EXPECT_TRUE(Control->IsLifted(club));
    EXPECT_FLOAT_EQ(FaceLift(club), UserHandControl::LIFT);
    EXPECT_FLOAT_EQ(FaceLift(diamond), 0);

    App->HoverWorld(diamond->GetNode()->Position().XY());
    App->Advance(0.2);
    EXPECT_FLOAT_EQ(FaceLift(club), 0);
    EXPECT_FLOAT_EQ(FaceLift(diamond), UserHandControl::LIFT);
    App->PointerLeave();
    App->Advance(0.2);
    EXPECT_FLOAT_EQ(FaceLift(diamond), 0);

    // While the computer plays, a tap would be refused: the hovered card stays down.
    Press(club);
    ASSERT_TRUE(RunUntil([this] { return TurnStarts.back().first == TWO; }));
    App->HoverWorld(diamond->GetNode()->Position().XY());
    App->Advance(0.2);
    EXPECT_FALSE(Control->IsLifted(diamond));
    EXPECT_FLOAT_EQ(FaceLift(diamond), 0);
    EXPECT_FLOAT_EQ(FaceLift(club), 0) << "the played card came down";
}

TEST_F(DesktopPlayTest, EnterAndEscapeAnswerThePopupOnceItHasSlidIn) {
    Press(Key::Right);
    Press(Key::Escape);  // the back key: "Home?"
    ASSERT_EQ(Popups().GetOpenCount(), 1u);
    Press(Key::Escape);  // still sliding in: the key that opened it and this one do nothing more
    Press(Key::Enter);
    EXPECT_EQ(Popups().GetOpenCount(), 1u);
    EXPECT_TRUE(Plays.empty()) << "Enter is the popup's while one is open";

    App->Advance(0.5);
    Press(Key::Escape);  // "No"
    App->Advance(0.5);
    EXPECT_EQ(Popups().GetOpenCount(), 0u);
    EXPECT_EQ(App->GetEngine().ActiveScene().Name(), ToString(SceneNames::Game));
    EXPECT_TRUE(Plays.empty());

    Press(Key::Escape);
    App->Advance(0.5);
    Press(Key::Enter);  // "Yes": home
    ASSERT_TRUE(
        RunUntil([this] { return App->GetEngine().ActiveScene().Name() == ToString(SceneNames::Start); }, 5));
}

}  // namespace
