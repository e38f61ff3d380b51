/*
 * Defines which members of the player records the XML layer sees, one field table per type. Each
 * table is a function-local static, built once at the first call and then returned by reference.
 * PlayerData lists its totals as a nested record, ScoreVm.
 */
#include "game/data/player/PlayerData.h"

using korbit::data::xml::XmlFields;

const XmlFields<PlayerScoreVM>& PlayerScoreVM::Fields() {
    static const auto fields = XmlFields<PlayerScoreVM>("PlayerScoreVM")
                                   .Int("TotalScore", &PlayerScoreVM::TotalScore)
                                   .Int("Pisti", &PlayerScoreVM::Pisti)
                                   .Int("CollectedCards", &PlayerScoreVM::CollectedCards);
    return fields;
}

const XmlFields<PlayerData>& PlayerData::Fields() {
    // AvatarData has no entry because it is a link that InjectData works out again from Type and
    // AvatarId.
    static const auto fields = XmlFields<PlayerData>("PlayerData")
                                   .Int("Id", &PlayerData::Id)
                                   .Int("Type", &PlayerData::Type)
                                   .Int("AvatarId", &PlayerData::AvatarId)
                                   .Int("Score", &PlayerData::Score)
                                   .Int("Pisti", &PlayerData::Pisti)
                                   .Record("ScoreVm", &PlayerData::ScoreVm);
    return fields;
}

const XmlFields<UserPlayerData>& UserPlayerData::Fields() {
    static const auto fields = XmlFields<UserPlayerData>("UserPlayerData")
                                   .Int("Id", &UserPlayerData::Id)
                                   .Int("Score", &UserPlayerData::Score)
                                   .Int("Pisti", &UserPlayerData::Pisti);
    return fields;
}
