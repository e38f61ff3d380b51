// The application object around a match: the back key's question, a question over another popup,
// and a new match in a fresh game scene.
#include <algorithm>

#include "engine/app/Application.h"
#include "engine/input/InputEvent.h"
#include "engine/scenes/SceneRegistry.h"
#include "game/menus/popups/ConfirmPopup.h"
#include "game/table/popups/GameEndPopup.h"
#include "tests/game/play/support/TableFixture.h"

namespace {

// A button's corners in canvas units.
engine::Vector2 Min(const engine::Node* node) {
    // Position is taken as the centre of the rectangle, so half the size leads to a corner. A
    // button of 100 by 40 at (10, 0) runs from (-40, -20) to (60, 20).
    return node->Position().XY() - node->Rect()->Size() * 0.5f;
}
engine::Vector2 Max(const engine::Node* node) {
    return node->Position().XY() + node->Rect()->Size() * 0.5f;
}
// Works on each axis separately, so the result may mix the X of one point with the Y of the other.
engine::Vector2 Min(engine::Vector2 a, engine::Vector2 b) {
    return {std::min(a.X, b.X), std::min(a.Y, b.Y)};
}
engine::Vector2 Max(engine::Vector2 a, engine::Vector2 b) {
    return {std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

class ApplicationTest : public TableFixture {
protected:
    void TearDown() override {
        // The request is static and outlives the application object, so one left set would show up
        // in the next test.
        engine::Application::ClearQuitRequest();
        TableFixture::TearDown();
    }
};

TEST_F(ApplicationTest, BackKeyAsksHomeNoKeepsTheMatchAndYesGoesToTheStartMenu) {
    ASSERT_TRUE(RunToUserTurn());
    ConfirmPopup& confirm = Present(Popups().GetUI<ConfirmPopup>());
    // "No" has to come first, since "Yes" leaves the game scene and there would be no match left
    // to ask about.
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "Yes" : "No");
        App->PressBack();
        App->Step();
        ASSERT_TRUE(Popups().IsOpen(&confirm)) << "the back key asks first";
        EXPECT_EQ(confirm.TxtMessage->Text(), "Home?");
        EXPECT_EQ(confirm.TxtOk->Text(), "Yes");
        EXPECT_EQ(confirm.TxtCancel->Text(), "No");
        EXPECT_NE(confirm.ImgHeader->GetSprite(), nullptr) << "the question icon";
        // The question slides in; its button is pressed only when the popup rests at Y 0, and the
        // wait is bounded.
        ASSERT_TRUE(RunUntil([&] { return confirm.GetNode()->Position().Y == 0; }, 2));
        PressButton((accept ? confirm.BtnOk : confirm.BtnCancel)->GetNode());
        App->Advance(0.2);
        // Neither answer quits the application: the back key leads at most to the start menu.
        EXPECT_FALSE(engine::Application::QuitRequested());
        if (!accept) {
            EXPECT_EQ(engine::Scenes::ActiveName(), "Game");
            EXPECT_TRUE(UserMayPlay()) << "the match goes on";
        }
    }
    EXPECT_EQ(engine::Scenes::ActiveName(), "Start");
}

TEST_F(ApplicationTest, BackKeyIsIgnoredWhileAPopupIsOpenOrSlidingOut) {
    ASSERT_TRUE(RunToUserTurn());
    auto* hidden = dynamic_cast<korbit::ui::popup::NPopup*>(Popups().GetRegisteredUI("HiddenCardsPopup"));
    Popups().Show(ToString(PopupName::HiddenCardsPopup), std::make_shared<HiddenCardsPopupData>());
    App->PressBack();
    App->Step();
    // One open popup is the hidden cards popup itself, so the key added nothing.
    EXPECT_EQ(Popups().GetOpenCount(), 1u);
    EXPECT_FALSE(Popups().IsOpen(Popups().GetUI<ConfirmPopup>()));

    Popups().Hide(hidden);
    App->Step();
    // One frame after Hide the popup is still moving, and that alone must be enough to ignore the
    // key.
    App->PressBack();
    App->Step();
    EXPECT_FALSE(Popups().IsOpen(Popups().GetUI<ConfirmPopup>())) << "still sliding out";
    // After 0.2 s the slide is over and the same key asks its question again, which shows the
    // earlier presses were refused only for the popup's sake.
    App->Advance(0.2);
    App->PressBack();
    App->Step();
    EXPECT_TRUE(Popups().IsOpen(Popups().GetUI<ConfirmPopup>()));
    EXPECT_FALSE(engine::Application::QuitRequested());
}

// A question asked over another popup (as the settings popup asks "Home?") comes later among the
// popups' children: the overlay lies between the two, and a press where both popups lie reaches
// the question.
TEST_F(ApplicationTest, AQuestionOverAnotherPopupIsDrawnAboveIt) {
    ASSERT_TRUE(RunToUserTurn());
    auto* hidden = dynamic_cast<HiddenCardsPopup*>(Popups().GetRegisteredUI("HiddenCardsPopup"));
    ConfirmPopup& confirm = Present(Popups().GetUI<ConfirmPopup>());
    int hiddenOk = 0;
    int confirmOk = 0;
    // Each popup reports its button through its own record, so the two counters tell which popup a
    // press has reached.
    auto hiddenRecord = std::make_shared<HiddenCardsPopupData>();
    hiddenRecord->OnClosePopup.Subscribe(&Rules(), [&](const auto&) { ++hiddenOk; });
    auto question = std::make_shared<ConfirmPopupData>();
    question->OnConfirmOk.Subscribe(&Rules(), [&](const auto&) { ++confirmOk; });
    Popups().Show(ToString(PopupName::HiddenCardsPopup), hiddenRecord);
    Popups().Show(ToString(PopupName::ConfirmPopup), question);
    const engine::Node* overlay = Popups().Overlay->GetNode();
    // Later siblings are drawn over earlier ones, so the order has to be hidden cards popup,
    // overlay, question, with nothing between the last two.
    EXPECT_LT(hidden->GetNode()->SiblingIndex(), overlay->SiblingIndex());
    EXPECT_EQ(overlay->SiblingIndex() + 1, confirm.GetNode()->SiblingIndex());
    EXPECT_EQ(Popups().GetOpenCount(), 2u);

    ASSERT_TRUE(RunUntil([&] { return confirm.GetNode()->Position().Y == 0; }, 2));
    // A press where the question's "Yes" overlaps the hidden cards popup's OK.
    const engine::Node* yes = confirm.BtnOk->GetNode();
    const engine::Node* ok = hidden->BtnOk->GetNode();
    // The overlap runs from the greater of the lower corners to the smaller of the upper ones.
    // Spans of -50 to 50 and 20 to 120 give 20 to 50; with no overlap low would not be below high.
    const engine::Vector2 low = Max(Min(yes), Min(ok));
    const engine::Vector2 high = Min(Max(yes), Max(ok));
    ASSERT_TRUE(low.X < high.X && low.Y < high.Y) << "the two buttons overlap";
    // The middle of the overlap lies on both buttons, so only the drawing order decides which one
    // gets the press.
    App->PressScreen(engine::Canvas::CanvasToScreen((low + high) * 0.5f));
    App->Step(0);
    EXPECT_EQ(confirmOk, 1);
    EXPECT_EQ(hiddenOk, 0);
    // Answering closes the question alone. The overlay stays visible for the popup still open and
    // moves back directly beneath it.
    App->Advance(0.2);
    EXPECT_EQ(Popups().GetOpenCount(), 1u);
    EXPECT_TRUE(Popups().Overlay->Visible());
    EXPECT_EQ(overlay->SiblingIndex() + 1, hidden->GetNode()->SiblingIndex()) << "back under the first popup";
}

TEST_F(ApplicationTest, PlayAgainStartsANewMatchInAFreshScene) {
    ASSERT_TRUE(RunToUserTurn());
    // A staged position in which playing the nine, with 60 points already on the total, ends the
    // match.
    Stage({{"heart_5", CardState::Open}}, {"spade_9"}, {}, true);
    Score(ONE).TotalScore = 60;
    Press(FindCard("spade_9"));
    ASSERT_TRUE(RunUntil([this] { return Winner != 0; }));
    // The popup is registered under the name of the won game, while its class is GameEndPopup.
    auto* popup = dynamic_cast<GameEndPopup*>(Popups().GetRegisteredUI(ToString(PopupName::GameWonPopup)));
    ASSERT_TRUE(RunUntil([&] { return popup->GetNode()->Position().Y == 0; }, 2));
    // The id is noted as a number before the restart, because the manager it belongs to goes away
    // with its scene.
    const int previous = Rules().InstanceId();

    PressButton(popup->BtnRestart->GetNode());
    App->Step();
    // Looked up in the active scene, so it is the manager of the new match that gets compared.
    engine::Node* node = App->GetEngine().ActiveScene().Find("GameManager");
    ASSERT_NE(node, nullptr);
    GameManager& next = Present(node->GetComponent<GameManager>());
    EXPECT_NE(next.InstanceId(), previous);
    App->Step();
    // A full deck of 52 means that nothing has been dealt yet at this frame.
    EXPECT_EQ(next.CardHolders->Deck->GetCount(), 52) << "a new round's deck";
    // The 60 points given to the first player above must not carry over.
    EXPECT_EQ(Score(ONE).TotalScore, 0);
    EXPECT_EQ(Score(TWO).TotalScore, 0);
}

}  // namespace
