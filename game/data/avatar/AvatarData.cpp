/*
 * Describes how the avatar records map to named XML fields. Each table is a function-local static,
 * built once on first use and returned by reference from then on.
 */
#include "game/data/avatar/AvatarData.h"

using korbit::data::xml::XmlFields;

const XmlFields<AvatarData>& AvatarData::Fields() {
    static const auto fields = XmlFields<AvatarData>("AvatarData")
                                   .Int("Id", &AvatarData::Id)
                                   .Int("Type", &AvatarData::Type)
                                   .String("Name", &AvatarData::Name)
                                   .Int("Gender", &AvatarData::Gender)
                                   .String("SpriteName", &AvatarData::SpriteName);
    return fields;
}

const XmlFields<UserAvatarData>& UserAvatarData::Fields() {
    // Only the Id is listed; the AvatarData pointer is restored from it by
    // AvatarDataManager::InjectData.
    static const auto fields = XmlFields<UserAvatarData>("UserAvatarData").Int("Id", &UserAvatarData::Id);
    return fields;
}

const XmlFields<UserAvatarDataCollection>& UserAvatarDataCollection::Fields() {
    // This string differs from the type's name, so renaming the type must not change it.
    static const auto fields = XmlFields<UserAvatarDataCollection>("UserDataCollection")
                                   .Record("UserAvatarData", &UserAvatarDataCollection::UserAvatarData);
    return fields;
}
