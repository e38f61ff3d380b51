// Changes the interface language: stores the choice, saves the settings at once, then tells the
// listeners. The most recently created SettingsManager is the one reached through Instance().
#pragma once

#include "engine/events/Event.h"
#include "game/data/language/LanguageData.h"

using SettingsChangeUserLanguageEvent = engine::Event<LanguageId>;

class SettingsManager {
public:
    SettingsManager();
    ~SettingsManager();
    SettingsManager(const SettingsManager&) = delete;
    SettingsManager& operator=(const SettingsManager&) = delete;

    static SettingsManager* Instance() { return _instance; }

    SettingsChangeUserLanguageEvent OnChangeLanguageEvent;

    void SetUserLanguage(LanguageId languageId);

private:
    static inline SettingsManager* _instance = nullptr;
};
