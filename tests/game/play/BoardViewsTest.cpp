// The table's board views in the running game: the user's avatar button through the avatar
// selection, the lifetime score board, the flash effect and the board's line colours.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/storage/Storage.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataManagers.h"
#include "game/menus/avatar/AvatarSelectPopup.h"
#include "game/scenes/SceneParts.h"
#include "game/table/views/BoardBgView.h"
#include "game/table/views/ScoreBoardView.h"
#include "korbit/components/effects/flash/NEffectFlash.h"
#include "korbit/util/NExtensions.h"
#include "tests/game/play/support/TableFixture.h"

namespace {

using engine::Node;
using korbit::components::effects::flash::NEffectFlash;

// Drives the running table as a user would, then reads back what the views show, what the data
// managers hold and what was saved. The tests share the fixture's clock and frame stepping, so
// anything that moves or waits is checked only after simulated seconds have passed. The avatar and
// line colour tests use views the table already owns. The score board and the flash are built from
// small templates inside their tests and instantiated under the rules node, so their fields are
// filled by the builder.
class BoardViewsTest : public TableFixture {
protected:
    // The deadline is read from the fixture's clock before stepping, and the extra second is the
    // limit handed to RunUntil, so the deadline comes first. Called with 0.5 at 10 s, it stops at
    // the first frame at or past 10.5 s.
    void RunFor(double seconds) {
        const double until = Now() + seconds;
        RunUntil([this, until] { return Now() >= until; }, seconds + 1);
    }
};

TEST_F(BoardViewsTest, AvatarButtonOpensTheChoiceAndItsOkChangesSavesAndShowsTheAvatar) {
    AvatarDataManager& avatars = *DataManagers::Instance().AvatarDataManager;
    const int before = avatars.UserDataCollection->UserAvatarData->Id;
    std::shared_ptr<AvatarData> choice;
    // The loop keeps overwriting, so the last allied avatar with another id wins. It has to differ
    // from the current one, or the checks after OK would pass with nothing changed.
    for (const auto& avatar : avatars.GetAvatarDataList(static_cast<int>(AvatarType::Allied))) {
        if (avatar->Id != before) choice = avatar;
    }
    ASSERT_TRUE(choice);

    ASSERT_TRUE(RunToUserTurn());
    BoardView& userBoard = *Rules().PlayerBoardView_1;
    ASSERT_TRUE(userBoard.AvatarView->BtnAvatar);
    EXPECT_FALSE(Rules().PlayerBoardView_2->AvatarView->BtnAvatar)
        << "only the user's board offers the choice";

    PressButton(userBoard.AvatarView->BtnAvatar->GetNode());
    ASSERT_EQ(Popups().GetOpenCount(), 1u);
    AvatarSelectPopup& popup = *Popups().GetUI<AvatarSelectPopup>();
    ASSERT_TRUE(popup.PopupData());
    // OK carries one listener, through which the choice takes effect, and cancel carries none,
    // since leaving the popup has nothing to undo.
    EXPECT_EQ(popup.PopupData()->OnConfirmOk.Count(), 1u);
    EXPECT_EQ(popup.PopupData()->OnConfirmCancel.Count(), 0u);
    EXPECT_EQ(avatars.UserDataCollection->UserAvatarData->Id, before) << "opening the choice changes nothing";

    RunFor(0.5);
    // The item is found by avatar id, not by its place in the carousel, so the order of the list
    // does not matter.
    for (const auto& item : *popup.AvatarCarousel->ItemList()) {
        if (item->AvatarData()->Id == choice->Id) PressButton(item->GetNode());
    }
    PressButton(popup.BtnOk->GetNode());
    EXPECT_EQ(avatars.UserDataCollection->UserAvatarData->Id, choice->Id);
    EXPECT_EQ(userBoard.AvatarView->TxtName->Text(), *choice->Name)
        << "the board shows the new avatar at once";
    const auto saved = engine::Storage::Read("user_avatar.xml");
    ASSERT_TRUE(saved);
    // The closing tag is part of the searched text, so id 1 cannot match a saved 12.
    EXPECT_NE(saved->find("<Id>" + std::to_string(choice->Id) + "</Id>"), std::string::npos) << *saved;
    // The popup needs time to leave, so the open count is read only after half a second.
    RunFor(0.5);
    EXPECT_EQ(Popups().GetOpenCount(), 0u);
}

TEST_F(BoardViewsTest, ScoreBoardShowsTheLifetimeCountersGroupedWhenItIsCreated) {
    ScoreDataManager& scores = *DataManagers::Instance().ScoreDataManager;
    // The step is the distance from the present count, which makes the total known whatever was
    // counted before: from 3 wins it adds 1231 to reach 1234.
    scores.IncreaseWon(1234 - scores.GetWon());
    scores.IncreasePisti(7 - scores.GetPisti());

    const auto item = [](Node* parent, const char* name) {
        ScoreBoardViewItemControl* control =
            scenes::UiNode(parent, name, {0, 0}, {160, 72})->AddComponent<ScoreBoardViewItemControl>();
        control->TxtValue = scenes::AddLabel(control->GetNode(), "Value", "", {0, 0}, {160, 72}, 40);
        return control;
    };
    // The item builder is captured by reference and therefore has to live as long as this template
    // may call it.
    const engine::Template<ScoreBoardView> board("ScoreBoardView", [&item](Node* root) {
        root->AddComponent<engine::RectTransform>()->Place({0, 0}, {600, 220});
        auto* view = root->AddComponent<ScoreBoardView>();
        view->ScoreItemWon = item(root, "Won");
        view->ScoreItemPisti = item(root, "Pisti");
        return view;
    });
    ScoreBoardView* view = board.Instantiate(Rules().GetNode());
    // The expected text comes from the formatter itself, so the check does not depend on which
    // group separator it writes.
    EXPECT_EQ(view->ScoreItemWon->TxtValue->Text(), NExtensions::ToFormat(1234));
    EXPECT_EQ(view->ScoreItemPisti->TxtValue->Text(), "7");

    // The stored count is now 12 while the label must keep 7, even after further frames.
    scores.IncreasePisti(5);
    RunFor(0.1);
    EXPECT_EQ(view->ScoreItemPisti->TxtValue->Text(), "7") << "read once, when created";

    ScoreBoardViewItemControl& won = *view->ScoreItemWon;
    won.SetVisible(false);
    EXPECT_FALSE(won.Visible());
    EXPECT_FALSE(won.GetNode()->ActiveSelf());
}

TEST_F(BoardViewsTest, FlashPlaysOnceAndEndsAtItsEndOrLoopsBackToItsStart) {
    struct Case {
        bool Loop;
        double After;  // seconds from the start
        engine::Vector2 Expected;
    };
    const engine::Vector2 start{-100, 0};
    const engine::Vector2 end{100, 0};
    // Delay 0.2, duration 0.3: a pass ends 0.5 s in; a looping one then jumps back to the start
    // and waits the delay again.
    const Case cases[] = {{false, 0.1, start}, {false, 0.6, end},   {false, 2.0, end},
                          {true, 0.1, start},  {true, 0.55, start}, {true, 0.65, start}};
    // The two late looping cases both fall into the second wait: the jump back comes at 0.5 s and
    // the next move starts only at 0.7 s, so 0.55 and 0.65 still find the start position.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop " << c.Loop << " after " << c.After);
        const engine::Template<NEffectFlash> flashTemplate("Flash", [&c, start, end](Node* root) {
            root->AddComponent<engine::RectTransform>()->Place({0, 0}, {120, 240});
            auto* flash = root->AddComponent<NEffectFlash>();
            flash->StartPosition = start;
            flash->EndPosition = end;
            flash->Delay = 0.2f;
            flash->Duration = 0.3f;
            flash->Loop = c.Loop;
            flash->PlayOnStart = true;
            return flash;
        });
        NEffectFlash* flash = flashTemplate.Instantiate(Rules().GetNode());
        App->Step(0);  // its first frame starts it
        // Taken after the starting frame, so that After counts from the start of the effect and
        // not from the creation of the node.
        const double started = Now();
        RunUntil([&] { return Now() >= started + c.After; }, c.After + 1);
        const engine::Vector2 at = flash->GetNode()->Rect()->AnchoredPosition();
        EXPECT_NEAR(at.X, c.Expected.X, 1.0f);
        if (!c.Loop && c.After > 0.5) {
            // The call answers with the number of tweens it ended, so zero means that none was
            // left on the rectangle.
            EXPECT_EQ(engine::Tweens::KillTarget(flash->GetNode()->Rect()), 0) << "a single pass has ended";
        }
        // The node goes before the next case, and the extra frame lets the removal take place, so
        // one case's flash does not run on into another.
        flash->GetNode()->Destroy();
        App->Step(0);
    }
}

TEST_F(BoardViewsTest, LinesTakeTheFirstColourOnEvenImagesAndTheSecondAtThreeQuartersOnOdd) {
    BoardBgView& board = *Rules().BoardBgView;
    // The board's own lines are dropped for four fresh ones, so the index of each image, and with
    // it even or odd, is known.
    board.ImgLines.clear();
    for (int i = 0; i < 4; ++i) {
        board.ImgLines.emplace_back(scenes::AddSprite(board.GetNode(), "Line_" + std::to_string(i), nullptr,
                                                      engine::Vector3(0, 0, 0), 0));
    }
    // Channels run to 255 here and to 1 in engine::Color, so 255 becomes 1. The alphas 0.2 and 0.4
    // must not come through: even images end opaque and odd ones take ODD_LINE_ALPHA.
    ThemeColor first{255, 0, 0, 0.2f};
    ThemeColor second{0, 0, 255, 0.4f};
    board.SetLinesColor(first, second);
    const engine::Color a{1, 0, 0, 1};
    const engine::Color b{0, 0, 1, BoardBgView::ODD_LINE_ALPHA};
    EXPECT_EQ(board.ImgLines[0]->GetColor(), a);
    EXPECT_EQ(board.ImgLines[1]->GetColor(), b);
    EXPECT_EQ(board.ImgLines[2]->GetColor(), a);
    EXPECT_EQ(board.ImgLines[3]->GetColor(), b);
}

}  // namespace
