#include "game/menus/start/SettingsPanelView.h"

#include "game/menus/start/MenuClick.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIName.h"

void SettingsPanelView::OnAwake() {
    if (engine::Button* button = BtnSettings.Get())
        button->OnClick.Subscribe(this, &SettingsPanelView::OnBtnSettingsClick);
}

void SettingsPanelView::OnDestroy() {
    if (engine::Button* button = BtnSettings.Get())
        button->OnClick.Unsubscribe(this, &SettingsPanelView::OnBtnSettingsClick);
}

// The settings popup's record (with the scene it was opened from) comes with the popup itself;
// until then the popup is asked for by name alone.
void SettingsPanelView::OnBtnSettingsClick() {
    PlayMenuClick();
    if (PopupManager* popups = PopupManager::Instance())
        popups->Show(ToString(PopupName::SettingsPopup), nullptr);
}
