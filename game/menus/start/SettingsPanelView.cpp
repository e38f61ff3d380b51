/*
 * Ties the settings button to the settings popup between OnAwake and OnDestroy. Telling the popup
 * which scene it was opened from is this view's only input to it.
 */
#include "game/menus/start/SettingsPanelView.h"

#include <memory>

#include "game/managers/SceneNames.h"
#include "game/menus/settings/SettingsPopupData.h"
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

// Opened from the table: the popup offers Home and Restart and locks the match length.
void SettingsPanelView::OnBtnSettingsClick() {
    PlayMenuClick();
    // The click has already sounded by now, so without a popup manager the press is heard but
    // opens nothing.
    if (PopupManager* popups = PopupManager::Instance())
        popups->Show(ToString(PopupName::SettingsPopup),
                     std::make_shared<SettingsPopupData>(SceneNames::Game));
}
