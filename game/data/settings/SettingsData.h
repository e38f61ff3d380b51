// The settings catalogue: application defaults, the match lengths and the rating thresholds.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "korbit/data/xml/XmlFields.h"

enum class GameTypeId : int32_t { Fifty = 1, Hundred = 2 };
enum class GameRateState : int32_t { Waiting = 1, Ready = 2, Rated = 100, Ignored = 999 };

struct AppSettingData {
    bool SoundOn = false;
    bool MusicOn = false;
    int32_t LanguageId = 0;  // LanguageId

    static const korbit::data::xml::XmlFields<AppSettingData>& Fields();
};

// A match length: a game ends at EndScore.
struct GameType {
    int32_t Id = 0;  // GameTypeId
    std::optional<std::string> Name;
    int32_t EndScore = 0;

    static const korbit::data::xml::XmlFields<GameType>& Fields();
};

// A rating threshold: reached once the pisti total is at least Count.
struct GameRateData {
    int32_t Id = 0;
    int32_t Count = 0;
    int32_t State = 0;  // GameRateState copied to the user when the threshold is entered

    static const korbit::data::xml::XmlFields<GameRateData>& Fields();
};

struct GameSettingData {
    // Ascending Count. Created empty (as is GameTypeList), never null.
    std::vector<std::shared_ptr<::GameRateData>> GameRateDataList;
    bool Rated = false;
    std::vector<std::shared_ptr<::GameType>> GameTypeList;
    bool AllowShowBannerZorva = true;

    static const korbit::data::xml::XmlFields<GameSettingData>& Fields();
};

struct SettingsDataCollection {
    std::shared_ptr<::AppSettingData> AppSettingData;
    std::shared_ptr<::GameSettingData> GameSettingData;

    static const korbit::data::xml::XmlFields<SettingsDataCollection>& Fields();
};
