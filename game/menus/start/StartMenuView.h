// The start menu: the felt-green background, the statistics board (it fills itself), Play, the
// settings and the theme shop. When it is created and the rating prompt is armed (Ready), it
// asks "LIKE GAME?": yes stores Rated and sends the user to the store page, cancel stores
// Ignored; closing the question stores nothing, so the next start menu asks again.
#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/settings/SettingsData.h"
#include "game/menus/popups/ConfirmPopupData.h"
#include "game/table/views/ScoreBoardView.h"
#include "korbit/ui/view/NView.h"

class StartMenuView : public korbit::ui::view::NView {
public:
    engine::Ref<::ScoreBoardView> ScoreBoardView;
    engine::Ref<engine::Button> BtnStartGame;
    engine::Ref<engine::Button> BtnSettings;
    engine::Ref<engine::Button> BtnStore;
    engine::Ref<engine::Image> ImgMainBg;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnBtnStartGameClick();
    void OnBtnSettingsClick();
    void OnBtnStoreClick();
    void ShowRateUsPopup();
    void OnRateUsConfirmOK(const std::shared_ptr<ConfirmPopupData>& popupData);
    void OnRateUsConfirmCancel(const std::shared_ptr<ConfirmPopupData>& popupData);
    static void SetRateState(GameRateState state);
};
