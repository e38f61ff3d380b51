// The user's settings document: preferences, the match length and the rating prompt's state.
#pragma once

#include <cstdint>
#include <memory>

#include "game/data/settings/SettingsData.h"
#include "korbit/data/xml/XmlFields.h"

struct UserAppSettingData {
    bool SoundOn = false;
    bool MusicOn = false;
    int32_t LanguageId = 0;  // LanguageId; 0 means none chosen yet
    // The catalogue's defaults; set by the linking step, never stored.
    std::shared_ptr<::AppSettingData> AppSettingData;

    static const korbit::data::xml::XmlFields<UserAppSettingData>& Fields();
};

// The threshold the user last entered and where the prompt stands for it.
struct UserGameRateData {
    int32_t Id = 0;
    int32_t State = 0;  // GameRateState
    // The threshold with that Id; set by the linking step, never stored.
    std::shared_ptr<::GameRateData> GameRateData;

    static const korbit::data::xml::XmlFields<UserGameRateData>& Fields();
};

struct UserGameSettingData {
    std::shared_ptr<::UserGameRateData> UserGameRateData;  // created by the linking step when absent
    bool Rated = false;      // the user was sent to the store page to rate the game
    int32_t GameTypeId = 0;  // GameTypeId
    bool AllowShowBannerZorva = true;
    // The catalogue game type of GameTypeId; set by the linking step, never stored.
    std::shared_ptr<::GameType> GameType;

    static const korbit::data::xml::XmlFields<UserGameSettingData>& Fields();
};

struct UserSettingsDataCollection {
    std::shared_ptr<UserAppSettingData> AppSettingData;
    std::shared_ptr<UserGameSettingData> GameSettingData;

    static const korbit::data::xml::XmlFields<UserSettingsDataCollection>& Fields();
};
