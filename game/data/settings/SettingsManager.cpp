/*
 * Puts the chosen language into the user's settings record, saves it and raises the change event.
 */
#include "game/data/settings/SettingsManager.h"

#include "engine/log/Log.h"
#include "game/data/DataManagers.h"

void SettingsManager::SetUserLanguage(LanguageId languageId) {
    ::SettingsDataManager* settings = DataManagers::Instance().SettingsDataManager.get();
    const auto app = settings ? settings->GetUserAppSettingData() : nullptr;
    // Leaving here also skips the event, so listeners never switch to a language that was not
    // stored.
    if (!app) {
        engine::Log::Warning("[SettingsManager] SetUserLanguage: the settings are not loaded");
        return;
    }
    app->LanguageId = static_cast<int32_t>(languageId);
    // The file is written before anyone hears of the change.
    settings->Save();
    OnChangeLanguageEvent.Raise(languageId);
}
