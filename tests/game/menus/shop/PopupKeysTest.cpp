// The keyboard on the menus' popups, through the engine's input: once a popup has slid in, Enter
// does what its OK does and Escape what its cancel does, and the back key's question stays shut.
#include <string>

#include "engine/input/InputEvent.h"
#include "engine/scene/Scene.h"
#include "game/data/DataManagers.h"
#include "game/menus/avatar/AvatarSelectPopup.h"
#include "game/menus/popups/ConfirmPopup.h"
#include "game/menus/settings/SettingsPopup.h"
#include "game/menus/shop/ShopPopup.h"
#include "game/play/GameManager.h"
#include "tests/support/ApplicationFixture.h"

namespace {

using engine::Key;

class PopupKeysTest : public ApplicationFixture {
protected:
    void Hit(engine::Key key) {
        App->PressKey(key);
        App->Step(0);
        Finish();
    }
    // Each way out leaves no popup open: the key was the popup's, not the back key's question.
    void ExpectClosed() {
        EXPECT_EQ(Popups().GetOpenCount(), 0u);
        EXPECT_FALSE(Popups().IsOpen(Popups().GetUI<ConfirmPopup>()));
    }
    template <class T>
    T& Ui() {
        return *Popups().GetUI<T>();
    }
};

TEST_F(PopupKeysTest, SettingsEnterKeepsTheSoundSwitchEscapePutsItBack) {
    Boot(SceneNames::Start);
    auto& app = *DataManagers::Instance().SettingsDataManager->GetUserAppSettingData();
    for (const engine::Key key : {Key::Escape, Key::Enter}) {
        SCOPED_TRACE(key == Key::Enter ? "Enter" : "Escape");
        app.SoundOn = true;
        ShowAndSettle(PopupName::SettingsPopup, std::make_shared<SettingsPopupData>(SceneNames::Start));
        auto& toggle = *Ui<SettingsPopup>().BtnSound;
        Press(toggle.BtnSelected);
        ASSERT_FALSE(app.SoundOn);
        Hit(key);
        ExpectClosed();
        EXPECT_EQ(app.SoundOn, key == Key::Escape);
    }
}

TEST_F(PopupKeysTest, ShopEnterTakesTheSelectedThemeEscapeLeavesItAsItWas) {
    Boot(SceneNames::Start);
    const auto& themes = DataManagers::Instance().ThemeDataManager;
    DataManagers::Instance().ScoreDataManager->IncreasePisti(40);  // theme 1 is for sale
    for (const engine::Key key : {Key::Escape, Key::Enter}) {
        SCOPED_TRACE(key == Key::Enter ? "Enter" : "Escape");
        ShowAndSettle(PopupName::ShopPopup);
        for (const auto& tile : *Ui<ShopPopup>().ShopCarousel->ItemList()) {
            if (tile->ThemeData()->Id == 1) Press(tile->BtnBg);
        }
        Hit(key);
        ExpectClosed();
        EXPECT_EQ(themes->UserDataCollection->UserThemeData->Id,
                  key == Key::Enter ? 1 : ThemeData::DEFAULT_THEME_ID);
    }
}

TEST_F(PopupKeysTest, AvatarEnterTakesTheMarkedAvatarEscapeRefuses) {
    Boot(SceneNames::Game);
    App->Advance(3);  // past the deal
    const BoardView& board =
        *App->GetEngine().ActiveScene().Find("GameManager")->GetComponent<GameManager>()->PlayerBoardView_1;
    const auto& avatars = DataManagers::Instance().AvatarDataManager;
    const int before = avatars->UserDataCollection->UserAvatarData->Id;
    ASSERT_NE(before, 5);
    for (const engine::Key key : {Key::Escape, Key::Enter}) {
        SCOPED_TRACE(key == Key::Enter ? "Enter" : "Escape");
        Press(board.AvatarView->BtnAvatar);
        Settle(&Ui<AvatarSelectPopup>());
        for (const auto& item : *Ui<AvatarSelectPopup>().AvatarCarousel->ItemList()) {
            if (item->AvatarData()->Id == 5) Press(item->BtnAvatar);
        }
        Hit(key);
        ExpectClosed();
        EXPECT_EQ(avatars->UserDataCollection->UserAvatarData->Id, key == Key::Enter ? 5 : before);
    }
}

}  // namespace
