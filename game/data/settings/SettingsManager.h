// Changes the interface language: stores the choice, saves the settings at once, then tells the
// listeners. A manager component of the application object; the most recently created one is
// the one reached through Instance(), which reads empty once it has been destroyed.
#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Ref.h"
#include "game/data/language/LanguageData.h"
#include "korbit/managers/NManager.h"

using SettingsChangeUserLanguageEvent = engine::Event<LanguageId>;

class SettingsManager : public korbit::managers::NManager {
public:
    static SettingsManager* Instance() { return _instance.Get(); }

    SettingsChangeUserLanguageEvent OnChangeLanguageEvent;

    void SetUserLanguage(LanguageId languageId);

protected:
    void OnAwake() override { _instance = this; }

private:
    static inline engine::Ref<SettingsManager> _instance;
};
