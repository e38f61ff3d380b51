// The settings: the catalogue's defaults, match lengths and rating thresholds, and the user's
// preferences and rating-prompt state. Setters change the records in place; callers save.
#pragma once

#include <memory>

#include "game/data/UserDataManager.h"
#include "game/data/settings/SettingsData.h"
#include "game/data/settings/UserSettingsData.h"
#include "korbit/data/managers/NDataManager.h"

class SettingsDataManager : public UserDataManager<SettingsDataManager> {
public:
    std::shared_ptr<SettingsDataCollection> DataCollection;
    std::shared_ptr<UserSettingsDataCollection> UserDataCollection;

    std::shared_ptr<::AppSettingData> GetAppSettingData() const;
    std::shared_ptr<::GameSettingData> GetGameSettingData() const;
    std::shared_ptr<UserAppSettingData> GetUserAppSettingData() const;
    std::shared_ptr<UserGameSettingData> GetUserGameSettingData() const;

    // The highest threshold a pisti total of count has reached (the last entry, walking the list
    // from its end, whose Count is at most count), or null.
    std::shared_ptr<GameRateData> GetGameRateData(int count) const;
    void SetUserGameRateData(const std::shared_ptr<GameRateData>& gameRateData);
    void SetAllowShowBannerZorva(bool value);
    void SetUserGameType(int gameTypeId);
    void SetRate(bool value);

    // The end-of-game step of the rating prompt, with the pisti total after the game: unless the
    // user has rated, enter the threshold the total has reached and arm the prompt (Ready) when
    // it was Waiting and its Count is reached; an armed prompt is saved at once. Returns whether
    // the prompt was armed.
    bool UpdateGameRatePrompt(int pistiTotal);

private:
    friend class UserDataManager;
    static constexpr std::string_view CATALOGUE = XmlDataFiles::INIT_SETTING;
    static constexpr std::string_view USER_DOCUMENT = XmlDataFiles::USER_SETTING;

    // Links the user's settings to the catalogue; forces the Fifty match length; creates the
    // rating record (Id 1, Waiting) when absent. A document without its application or game
    // part gets one made from the catalogue's defaults.
    void InjectData();
    std::shared_ptr<GameType> FindGameType(int gameTypeId) const;
    std::shared_ptr<GameRateData> FindGameRateData(int id) const;
};
