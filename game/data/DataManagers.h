// The registry that owns one instance of every data manager for the whole run, and runs their
// steps in the order the managers depend on: the avatar manager before the player manager (the
// players show the chosen avatar), the score manager before the achievement manager (completion
// follows the pisti total).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/storage/Storage.h"
#include "game/data/achievement/AchievementDataManager.h"
#include "game/data/avatar/AvatarDataManager.h"
#include "game/data/card/CardDataManager.h"
#include "game/data/currency/CurrencyDataManager.h"
#include "game/data/language/LanguageDataManager.h"
#include "game/data/player/PlayerDataManager.h"
#include "game/data/score/ScoreDataManager.h"
#include "game/data/settings/SettingsDataManager.h"
#include "game/data/theme/ThemeDataManager.h"

class DataManagers {
public:
    // The registry, made on first use; its managers stay unset until Create().
    static DataManagers& Instance();

    std::unique_ptr<::CurrencyDataManager> CurrencyDataManager;
    std::unique_ptr<::ScoreDataManager> ScoreDataManager;
    std::unique_ptr<::ThemeDataManager> ThemeDataManager;
    std::unique_ptr<::AvatarDataManager> AvatarDataManager;
    std::unique_ptr<::PlayerDataManager> PlayerDataManager;
    std::unique_ptr<::SettingsDataManager> SettingsDataManager;
    std::unique_ptr<::CardDataManager> CardDataManager;
    std::unique_ptr<::AchievementDataManager> AchievementDataManager;
    std::unique_ptr<::LanguageDataManager> LanguageDataManager;

    // Makes all nine managers (replacing any made before).
    void Create();
    // Init and Load: score, theme, avatar, player, settings, card, achievement, language. Init
    // first checks the data folder and clears what interrupted saves left in it.
    void Init();
    void Load();
    // Save and Reset: the five user documents (score, theme, avatar, player, settings). Save
    // writes every document even when one fails, and reports the failures together.
    engine::WriteResult Save();
    void Reset();
    // What the user should be told about the data of this run (an unusable data folder, a
    // document that cannot be read or kept aside, so saving is off for it), if anything.
    const std::optional<std::string>& Notice() const;
    // What the game cannot play without and did not find in the packaged resources once Load
    // ran (a card catalogue short of a full deck), if anything: the program stops with it.
    std::optional<std::string> MissingRequired() const;

    DataManagers(const DataManagers&) = delete;
    DataManagers& operator=(const DataManagers&) = delete;

private:
    DataManagers() = default;
};
