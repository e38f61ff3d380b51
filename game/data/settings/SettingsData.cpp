/*
 * Binds the settings catalogue's records to field names, pairing each name with the member that
 * holds its value. Each Fields() builds its table on the first call and returns that same object
 * afterwards. The tables nest: the collection refers to the application and game records, and the
 * game record to the lists of thresholds and match lengths. The names are separate strings, so
 * renaming a C++ member does not rename its field.
 */
#include "game/data/settings/SettingsData.h"

using korbit::data::xml::XmlFields;

const XmlFields<AppSettingData>& AppSettingData::Fields() {
    // A function-local static is initialised once, even if several threads make the first call
    // together, so the returned reference outlives the call.
    static const auto fields = XmlFields<AppSettingData>("AppSettingData")
                                   .Bool("SoundOn", &AppSettingData::SoundOn)
                                   .Bool("MusicOn", &AppSettingData::MusicOn)
                                   .Int("LanguageId", &AppSettingData::LanguageId);
    return fields;
}

const XmlFields<GameType>& GameType::Fields() {
    static const auto fields = XmlFields<GameType>("GameType")
                                   .Int("Id", &GameType::Id)
                                   .String("Name", &GameType::Name)
                                   .Int("EndScore", &GameType::EndScore);
    return fields;
}

const XmlFields<GameRateData>& GameRateData::Fields() {
    static const auto fields = XmlFields<GameRateData>("GameRateData")
                                   .Int("Id", &GameRateData::Id)
                                   .Int("Count", &GameRateData::Count)
                                   .Int("State", &GameRateData::State);
    return fields;
}

const XmlFields<GameSettingData>& GameSettingData::Fields() {
    static const auto fields = XmlFields<GameSettingData>("GameSettingData")
                                   .List("GameRateDataList", &GameSettingData::GameRateDataList)
                                   .Bool("Rated", &GameSettingData::Rated)
                                   .List("GameTypeList", &GameSettingData::GameTypeList)
                                   .Bool("AllowShowBannerZorva", &GameSettingData::AllowShowBannerZorva);
    return fields;
}

const XmlFields<SettingsDataCollection>& SettingsDataCollection::Fields() {
    // The table is named "DataCollection" rather than after its struct, as the other tables here
    // are.
    static const auto fields = XmlFields<SettingsDataCollection>("DataCollection")
                                   .Record("AppSettingData", &SettingsDataCollection::AppSettingData)
                                   .Record("GameSettingData", &SettingsDataCollection::GameSettingData);
    return fields;
}
