/*
 * Serves the settings held in two documents, the catalogue and the user's own, and moves the
 * rating prompt from threshold to threshold. InjectData joins the two by id, so the user's records
 * point straight at their catalogue entries. The getters read as null while a document is absent,
 * and the other methods test for that before they touch a record. After a game,
 * UpdateGameRatePrompt looks up the reached threshold, enters it if it is new and may arm the
 * prompt.
 */
#include "game/data/settings/SettingsDataManager.h"

#include "engine/log/Log.h"
#include "game/data/XmlDataFiles.h"
#include "korbit/data/providers/NXmlDataProvider.h"

using korbit::data::providers::NXmlDataProvider;

std::shared_ptr<AppSettingData> SettingsDataManager::GetAppSettingData() const {
    return DataCollection ? DataCollection->AppSettingData : nullptr;
}

std::shared_ptr<GameSettingData> SettingsDataManager::GetGameSettingData() const {
    return DataCollection ? DataCollection->GameSettingData : nullptr;
}

std::shared_ptr<UserAppSettingData> SettingsDataManager::GetUserAppSettingData() const {
    return UserDataCollection ? UserDataCollection->AppSettingData : nullptr;
}

std::shared_ptr<UserGameSettingData> SettingsDataManager::GetUserGameSettingData() const {
    return UserDataCollection ? UserDataCollection->GameSettingData : nullptr;
}

std::shared_ptr<GameRateData> SettingsDataManager::GetGameRateData(int count) const {
    const auto settings = GetGameSettingData();
    if (!settings) return nullptr;
    const auto& list = settings->GameRateDataList;
    // This relies on the list's ascending Count. With thresholds at 10, 50 and 100, a total of 60
    // skips 100 and stops at 50; a total of 5 matches none and gives null.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->Count <= count) return *it;
    }
    return nullptr;
}

void SettingsDataManager::SetUserGameRateData(const std::shared_ptr<GameRateData>& gameRateData) {
    const auto settings = GetUserGameSettingData();
    if (!gameRateData || !settings) return;
    if (!settings->UserGameRateData) settings->UserGameRateData = std::make_shared<UserGameRateData>();
    // Id and State are copied into the user's record, so later changes to the prompt's State leave
    // the catalogue entry as it was; only the link itself is shared.
    settings->UserGameRateData->Id = gameRateData->Id;
    settings->UserGameRateData->State = gameRateData->State;
    settings->UserGameRateData->GameRateData = gameRateData;
}

void SettingsDataManager::SetAllowShowBannerZorva(bool value) {
    if (const auto settings = GetUserGameSettingData()) settings->AllowShowBannerZorva = value;
}

void SettingsDataManager::SetUserGameType(int gameTypeId) {
    const auto settings = GetUserGameSettingData();
    if (!settings) return;
    settings->GameTypeId = gameTypeId;
    // The id and its link change together. An id the catalogue lacks is still kept, with a null
    // GameType.
    settings->GameType = FindGameType(gameTypeId);
}

void SettingsDataManager::SetRate(bool value) {
    if (const auto settings = GetUserGameSettingData()) settings->Rated = value;
}

bool SettingsDataManager::UpdateGameRatePrompt(int pistiTotal) {
    const auto settings = GetUserGameSettingData();
    if (!settings || settings->Rated) return false;
    const auto reached = GetGameRateData(pistiTotal);
    if (!reached) return false;
    // Entering resets State to the catalogue's value, so it happens only when the Id differs.
    // Doing it after every game would turn a Ready prompt back to Waiting and arm it again.
    if (!settings->UserGameRateData || reached->Id != settings->UserGameRateData->Id)
        SetUserGameRateData(reached);
    const auto& rate = settings->UserGameRateData;
    // Example: a Waiting threshold with Count 50 and a total of 52 passes and is armed. At 55
    // after the next game the Id is unchanged and State is already Ready, so the answer is false.
    if (rate->State != static_cast<int32_t>(GameRateState::Waiting) || !rate->GameRateData ||
        pistiTotal < rate->GameRateData->Count) {
        return false;
    }
    // State changes before Save, so that the stored document holds Ready and a restart does not
    // arm the same threshold again.
    rate->State = static_cast<int32_t>(GameRateState::Ready);
    Save();
    return true;
}

std::shared_ptr<GameType> SettingsDataManager::FindGameType(int gameTypeId) const {
    const auto settings = GetGameSettingData();
    if (!settings) return nullptr;
    for (const auto& gameType : settings->GameTypeList) {
        if (gameType->Id == gameTypeId) return gameType;
    }
    return nullptr;
}

std::shared_ptr<GameRateData> SettingsDataManager::FindGameRateData(int id) const {
    const auto settings = GetGameSettingData();
    if (!settings) return nullptr;
    for (const auto& rate : settings->GameRateDataList) {
        if (rate->Id == id) return rate;
    }
    return nullptr;
}

void SettingsDataManager::InjectData() {
    if (!DataCollection || !UserDataCollection) return;
    // A reference, so that a record made below lands in the collection itself and not in a local
    // copy.
    auto& app = UserDataCollection->AppSettingData;
    if (!app) {
        app = std::make_shared<UserAppSettingData>();
        // Without catalogue defaults the new record keeps its struct's values: sound and music off
        // and LanguageId 0.
        if (const auto defaults = GetAppSettingData()) {
            app->SoundOn = defaults->SoundOn;
            app->MusicOn = defaults->MusicOn;
            app->LanguageId = defaults->LanguageId;
        }
        engine::Log::Warning(
            "[SettingsDataManager] The user settings held no application settings; defaults are used");
    }
    auto& game = UserDataCollection->GameSettingData;
    if (!game) {
        // Nothing is copied from the catalogue here: Rated starts false and AllowShowBannerZorva
        // true, as the struct declares them.
        game = std::make_shared<UserGameSettingData>();
        engine::Log::Warning(
            "[SettingsDataManager] The user settings held no game settings; defaults are used");
    }

    app->AppSettingData = GetAppSettingData();
    // Every start plays to the Fifty match length, whatever was stored.
    game->GameTypeId = static_cast<int32_t>(GameTypeId::Fifty);
    // Looked up after the id is forced, so that the link and the id agree.
    game->GameType = FindGameType(game->GameTypeId);
    if (!game->UserGameRateData) {
        game->UserGameRateData = std::make_shared<UserGameRateData>();
        game->UserGameRateData->Id = 1;
        game->UserGameRateData->State = static_cast<int32_t>(GameRateState::Waiting);
    }
    // This runs last because the record may have been created just above. The link is null if the
    // catalogue has no threshold with the stored Id.
    game->UserGameRateData->GameRateData = FindGameRateData(game->UserGameRateData->Id);
}
