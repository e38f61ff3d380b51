// The application object around a match: the back key, and a new match in a fresh game scene.
#include "engine/app/Application.h"
#include "engine/input/InputEvent.h"
#include "game/table/popups/GameEndPopup.h"
#include "tests/game/play/support/TableFixture.h"

namespace {

class ApplicationTest : public TableFixture {
protected:
    void TearDown() override {
        engine::Application::ClearQuitRequest();
        TableFixture::TearDown();
    }
};

TEST_F(ApplicationTest, BackKeyLeavesOnlyWhenNoPopupIsOpen) {
    ASSERT_TRUE(RunToUserTurn());
    Popups().Show(ToString(PopupName::HiddenCardsPopup), std::make_shared<HiddenCardsPopupData>());
    App->PressBack();
    App->Step();
    EXPECT_FALSE(engine::Application::QuitRequested());

    Popups().Hide(dynamic_cast<korbit::ui::popup::NPopup*>(Popups().GetRegisteredUI("HiddenCardsPopup")));
    App->Advance(0.2);
    App->PressBack();
    App->Step();
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(ApplicationTest, PlayAgainStartsANewMatchInAFreshScene) {
    ASSERT_TRUE(RunToUserTurn());
    Stage({{"heart_5", CardState::Open}}, {"spade_9"}, {}, true);
    Score(ONE).TotalScore = 60;
    Press(FindCard("spade_9"));
    ASSERT_TRUE(RunUntil([this] { return Winner != 0; }));
    auto* popup = dynamic_cast<GameEndPopup*>(Popups().GetRegisteredUI(ToString(PopupName::GameWonPopup)));
    ASSERT_TRUE(RunUntil([&] { return popup->GetNode()->Position().Y == 0; }, 2));
    const int previous = Rules().InstanceId();

    PressButton(popup->BtnRestart->GetNode());
    App->Step();
    engine::Node* node = App->GetEngine().ActiveScene().Find("GameManager");
    ASSERT_NE(node, nullptr);
    GameManager& next = Present(node->GetComponent<GameManager>());
    EXPECT_NE(next.InstanceId(), previous);
    App->Step();
    EXPECT_EQ(next.CardHolders->Deck->GetCount(), 52) << "a new round's deck";
    EXPECT_EQ(Score(ONE).TotalScore, 0);
    EXPECT_EQ(Score(TWO).TotalScore, 0);
}

}  // namespace
