// The click every menu button makes before it acts; silent while the user has sound off (the
// sound manager asks the settings).
#pragma once

#include "game/managers/SoundManager.h"

inline void PlayMenuClick() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(SoundName::ButtonClick, 0);
}
