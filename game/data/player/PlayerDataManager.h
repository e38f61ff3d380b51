// The two players of every game: the catalogue records the game plays with, and the user-side
// records. The linking step gives every player its avatar.
#pragma once

#include <memory>

#include "game/data/UserDataManager.h"
#include "game/data/player/PlayerData.h"
#include "korbit/data/NDataCollection.h"
#include "korbit/data/NUserDataCollection.h"
#include "korbit/data/managers/NDataManager.h"

class PlayerDataManager : public UserDataManager<PlayerDataManager> {
public:
    std::shared_ptr<korbit::data::NDataCollection<PlayerData>> DataCollection;
    std::shared_ptr<korbit::data::NUserDataCollection<UserPlayerData>> UserDataCollection;

    // The first catalogue player with that Id, or null.
    std::shared_ptr<PlayerData> GetPlayerData(int id) const;

    // None of these saves.
    void SetScore(UserPlayerData& userPlayerData, int value) { userPlayerData.Score = value; }
    void IncreaseScore(UserPlayerData& userPlayerData, int value);
    void SetPisti(UserPlayerData& userPlayerData, int value) { userPlayerData.Pisti = value; }
    void IncreasePisti(UserPlayerData& userPlayerData, int value);

private:
    friend class UserDataManager;
    static constexpr std::string_view CATALOGUE = XmlDataFiles::INIT_PLAYER;
    static constexpr std::string_view USER_DOCUMENT = XmlDataFiles::USER_PLAYER;

    // The user player shows the user's chosen avatar, a computer player the avatar of its
    // AvatarId; every user record is linked to its catalogue player. Needs the avatar manager
    // loaded first.
    void InjectData();
};
