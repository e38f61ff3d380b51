// The record the settings popup is opened with: the scene it is opened from, which decides the
// controls it offers (the match length on the start menu, home and restart at the table).
#pragma once

#include "game/managers/SceneNames.h"
#include "korbit/ui/core/NUIData.h"

struct SettingsPopupData : korbit::ui::core::NUIData {
    SceneNames SceneName;

    explicit SettingsPopupData(SceneNames sceneName) : SceneName(sceneName) {}
};
