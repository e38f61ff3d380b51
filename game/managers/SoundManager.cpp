#include "game/managers/SoundManager.h"

#include "game/data/DataManagers.h"

std::string_view ToString(SoundName sound) {
    const auto index = static_cast<size_t>(sound) - 1;
    return index < SOUND_NAMES.size() ? SOUND_NAMES[index] : std::string_view();
}

bool SoundManager::OnAllowPlay() {
    // Asked on every play (each card thrown): the record is read where it lies, not copied out.
    const auto& settings = DataManagers::Instance().SettingsDataManager;
    if (!settings || !settings->UserDataCollection) return false;
    const auto& app = settings->UserDataCollection->AppSettingData;
    return app && app->SoundOn;
}
