/*
 * Keeps the shown flag, _selectedLanguageId and the stored setting in step. OnAwake reads the
 * setting through the data managers, and each press writes the next language through
 * SettingsManager before the flags change.
 */
#include "game/menus/start/LanguageMenuView.h"

#include "game/data/DataManagers.h"
#include "game/data/settings/SettingsManager.h"
#include "game/menus/start/MenuClick.h"

namespace {

LanguageId StoredLanguage() {
    const auto& settings = DataManagers::Instance().SettingsDataManager;
    const auto app = settings ? settings->GetUserAppSettingData() : nullptr;
    return app ? static_cast<LanguageId>(app->LanguageId) : LanguageId::NONE;
}

void StoreLanguage(LanguageId languageId) {
    if (SettingsManager* manager = SettingsManager::Instance()) manager->SetUserLanguage(languageId);
}

}  // namespace

void LanguageMenuView::OnAwake() {
    _selectedLanguageId = StoredLanguage();
    // NONE also stands for missing settings, so TR is chosen in that case too.
    if (_selectedLanguageId == LanguageId::NONE) {
        _selectedLanguageId = LanguageId::TR;
        StoreLanguage(LanguageId::TR);
    }
    // Only the selected flag is switched on and the others are not touched, so they have to start
    // hidden.
    SetIconVisible(_selectedLanguageId, true);
    if (engine::Button* button = BtnChangeLanguage.Get())
        button->OnClick.Subscribe(this, &LanguageMenuView::OnBtnChangeLanguageClick);
}

void LanguageMenuView::OnDestroy() {
    if (engine::Button* button = BtnChangeLanguage.Get())
        button->OnClick.Unsubscribe(this, &LanguageMenuView::OnBtnChangeLanguageClick);
}

void LanguageMenuView::OnBtnChangeLanguageClick() {
    PlayMenuClick();
    auto next = static_cast<LanguageId>(static_cast<int32_t>(_selectedLanguageId) + 1);
    // Z_LAST itself can still be selected; only the value after it wraps round to TR.
    if (static_cast<int32_t>(next) > static_cast<int32_t>(LanguageId::Z_LAST)) next = LanguageId::TR;
    StoreLanguage(next);
    SetIconVisible(next, true);
    // _selectedLanguageId must still hold the old language here, or the wrong flag would be
    // hidden.
    SetIconVisible(_selectedLanguageId, false);
    _selectedLanguageId = next;
}

// The first flag of that language; a language without one has nothing to show or hide.
void LanguageMenuView::SetIconVisible(LanguageId languageId, bool visible) {
    for (const engine::Ref<LanguageMenuViewIconItemControl>& item : IconItemList) {
        if (item && item->LanguageId == languageId) {
            item->SetVisible(visible);
            return;
        }
    }
}
