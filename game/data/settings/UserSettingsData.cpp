/*
 * Binds the user's settings records to field names, with one table per struct, built on first use
 * and shared by later callers. The pointers into the catalogue are left out of the tables and only
 * the ids beside them are bound, so the links have to be made again from those ids after a load. A
 * new member that should persist needs an entry here as well as in its struct.
 */
#include "game/data/settings/UserSettingsData.h"

using korbit::data::xml::XmlFields;

const XmlFields<UserAppSettingData>& UserAppSettingData::Fields() {
    static const auto fields = XmlFields<UserAppSettingData>("UserAppSettingData")
                                   .Bool("SoundOn", &UserAppSettingData::SoundOn)
                                   .Bool("MusicOn", &UserAppSettingData::MusicOn)
                                   .Int("LanguageId", &UserAppSettingData::LanguageId);
    return fields;
}

const XmlFields<UserGameRateData>& UserGameRateData::Fields() {
    static const auto fields = XmlFields<UserGameRateData>("UserGameRateData")
                                   .Int("Id", &UserGameRateData::Id)
                                   .Int("State", &UserGameRateData::State);
    return fields;
}

const XmlFields<UserGameSettingData>& UserGameSettingData::Fields() {
    // UserGameRateData is bound as a whole record because its State belongs to the user, while
    // GameType is represented by GameTypeId alone.
    static const auto fields = XmlFields<UserGameSettingData>("UserGameSettingData")
                                   .Record("UserGameRateData", &UserGameSettingData::UserGameRateData)
                                   .Bool("Rated", &UserGameSettingData::Rated)
                                   .Int("GameTypeId", &UserGameSettingData::GameTypeId)
                                   .Bool("AllowShowBannerZorva", &UserGameSettingData::AllowShowBannerZorva);
    return fields;
}

const XmlFields<UserSettingsDataCollection>& UserSettingsDataCollection::Fields() {
    static const auto fields = XmlFields<UserSettingsDataCollection>("UserDataCollection")
                                   .Record("AppSettingData", &UserSettingsDataCollection::AppSettingData)
                                   .Record("GameSettingData", &UserSettingsDataCollection::GameSettingData);
    return fields;
}
