#include "game/managers/SoundManager.h"

#include "game/data/DataManagers.h"

std::string_view ToString(SoundName sound) {
    const auto index = static_cast<size_t>(sound) - 1;
    return index < SOUND_NAMES.size() ? SOUND_NAMES[index] : std::string_view();
}

bool SoundManager::OnAllowPlay() {
    const auto& settings = DataManagers::Instance().SettingsDataManager;
    if (!settings) return false;
    const auto app = settings->GetUserAppSettingData();
    return app && app->SoundOn;
}
