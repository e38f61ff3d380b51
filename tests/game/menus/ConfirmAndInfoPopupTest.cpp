// The confirm and info popups on the start menu, pressed through the engine's input: which answer
// each button raises (once, with the record), the close cross, and the back key's "Exit Game?".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/backends/headless/Headless.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/menus/popups/ConfirmPopup.h"
#include "game/menus/popups/InfoPopup.h"
#include "game/scenes/Scenes.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIName.h"
#include "tests/support/ApplicationFixture.h"
#include "tests/support/StorageScopes.h"

namespace {

// Takes the popups' answers, in order.
class Answers : public engine::Component {
public:
    std::vector<std::pair<std::string, std::shared_ptr<korbit::ui::core::NUIData>>> Calls;
    void OnOk(const std::shared_ptr<ConfirmPopupData>& record) { Calls.emplace_back("ok", record); }
    void OnCancel(const std::shared_ptr<ConfirmPopupData>& record) { Calls.emplace_back("cancel", record); }
    void OnInfo(const std::shared_ptr<InfoPopupData>& record) { Calls.emplace_back("info", record); }
};

// The real application booted through the splash to the start menu.
class StartMenuTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        Boot(SceneNames::Start);
        Listener = engine::Node::Create("Answers")->AddComponent<Answers>();
    }

    ConfirmPopup& Confirm() { return *Popups().GetUI<ConfirmPopup>(); }
    InfoPopup& Info() { return *Popups().GetUI<InfoPopup>(); }
    size_t Clicks() const {
        size_t clicks = 0;
        for (const auto& played : App->Sounds().Played())
            clicks += played.Clip == "sounds/ButtonClick" ? 1 : 0;
        return clicks;
    }

    Answers* Listener = nullptr;
};

TEST_F(StartMenuTest, ConfirmPopupShowsTheRecordAndEachButtonRaisesItsOwnAnswerOnce) {
    struct Case {
        const char* Button;
        std::vector<std::string> Expected;
    };
    for (const Case& c : {Case{"BtnOk", {"ok"}}, Case{"BtnCancel", {"cancel"}}, Case{"BtnClose", {}}}) {
        SCOPED_TRACE(c.Button);
        Listener->Calls.clear();
        const size_t clicksBefore = Clicks();
        auto record =
            std::make_shared<ConfirmPopupData>("sprites/icons/icon_question_brown", "Sure?", std::any(7),
                                               "Go", "Stay", Listener, &Answers::OnOk, &Answers::OnCancel);
        ShowAndSettle(PopupName::ConfirmPopup, record);
        EXPECT_EQ(Confirm().TxtMessage->Text(), "Sure?");
        EXPECT_EQ(Confirm().TxtOk->Text(), "Go");
        EXPECT_EQ(Confirm().TxtCancel->Text(), "Stay");
        EXPECT_NE(Confirm().ImgHeader->GetSprite(), nullptr);

        const std::string button = c.Button;
        Press(button == "BtnOk"       ? Confirm().BtnOk
              : button == "BtnCancel" ? Confirm().BtnCancel
                                      : Confirm().BtnClose);
        std::vector<std::string> kinds;
        for (const auto& [kind, handed] : Listener->Calls) {
            kinds.push_back(kind);
            EXPECT_EQ(handed, record) << "the record comes back";
            EXPECT_EQ(std::any_cast<int>(record->Data), 7);
        }
        EXPECT_EQ(kinds, c.Expected);
        EXPECT_EQ(Clicks(), clicksBefore + 1);
        // The answer runs at once, while the popup is still sliding out and counted as open.
        EXPECT_EQ(Popups().GetOpenCount(), 1u);
        EXPECT_FALSE(Popups().Overlay->Visible());
        App->Advance(0.2);
        EXPECT_EQ(Popups().GetOpenCount(), 0u);
        EXPECT_EQ(Listener->Calls.size(), c.Expected.size()) << "raised once";
    }
}

TEST_F(StartMenuTest, AnAnswerLeftOutOnlyClosesAndAGoneOwnerIsNotCalled) {
    auto record = std::make_shared<ConfirmPopupData>(Listener, nullptr, &Answers::OnCancel);
    ShowAndSettle(PopupName::ConfirmPopup, record);
    EXPECT_EQ(Confirm().TxtOk->Text(), "") << "no default labels";
    Press(Confirm().BtnOk);
    App->Advance(0.2);
    EXPECT_TRUE(Listener->Calls.empty());
    EXPECT_EQ(Popups().GetOpenCount(), 0u);

    ShowAndSettle(PopupName::ConfirmPopup, record);
    Listener->GetNode()->Destroy();
    App->Step();
    Press(Confirm().BtnCancel);  // nobody listens any more: nothing runs, the popup closes
    App->Advance(0.2);
    EXPECT_EQ(Popups().GetOpenCount(), 0u);
    EXPECT_FALSE(record->OnConfirmCancel.HasSubscribers());
}

TEST_F(StartMenuTest, InfoPopupOkRaisesItsAnswerAndTheCrossDoesNot) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "close");
        Listener->Calls.clear();
        auto record = std::make_shared<InfoPopupData>("Saved.", Listener, &Answers::OnInfo);
        ShowAndSettle(PopupName::InfoPopup, record);
        EXPECT_EQ(Info().TxtMessage->Text(), "Saved.");
        EXPECT_EQ(Info().TxtBtnOk->Text(), "OK");
        Press(ok ? Info().BtnOk : Info().BtnClose);
        App->Advance(0.2);
        ASSERT_EQ(Listener->Calls.size(), ok ? 1u : 0u);
        if (ok) {
            EXPECT_EQ(Listener->Calls[0].second, record);
        }
        EXPECT_EQ(Popups().GetOpenCount(), 0u);
    }
}

TEST_F(StartMenuTest, BackKeyAsksExitGameNoStaysAndYesQuits) {
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "Yes" : "No");
        App->PressBack();
        App->Step();
        ASSERT_TRUE(Popups().IsOpen(&Confirm()));
        EXPECT_EQ(Confirm().TxtMessage->Text(), "Exit Game?");
        EXPECT_EQ(Confirm().TxtOk->Text(), "Yes");
        EXPECT_EQ(Confirm().TxtCancel->Text(), "No");
        ASSERT_TRUE(App->RunFast([this] { return Confirm().GetNode()->Position().Y == 0; }, 2));
        Press(accept ? Confirm().BtnOk : Confirm().BtnCancel);
        App->Advance(0.2);
        EXPECT_EQ(App->QuitRequested(), accept);
        EXPECT_EQ(engine::Scenes::ActiveName(), "Start");
    }
}

TEST_F(StartMenuTest, BackKeyDoesNothingWhileAPopupIsOpen) {
    ShowAndSettle(PopupName::InfoPopup, std::make_shared<InfoPopupData>("Hello"));
    App->PressBack();
    App->Step();
    EXPECT_FALSE(Popups().IsOpen(&Confirm()));
    EXPECT_EQ(Popups().GetOpenCount(), 1u);
    EXPECT_FALSE(App->QuitRequested());
}

TEST_F(StartMenuTest, BackKeyDoesNothingOnTheSplash) {
    App.reset();
    App = std::make_unique<engine::Headless>();
    App->SetRendering(false);
    scenes::RegisterScenes();
    engine::Scenes::Load("Init");
    App->Step();
    App->PressBack();
    App->Step();
    EXPECT_EQ(engine::Scenes::ActiveName(), "Init");
    EXPECT_FALSE(App->QuitRequested());
    EXPECT_EQ(PopupManager::Instance(), nullptr);
}

}  // namespace
