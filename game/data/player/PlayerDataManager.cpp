/*
 * Looks up catalogue players, changes the stored totals of user records and ties the records
 * together. InjectData gives each catalogue player an avatar first, then points each user record
 * at its catalogue player through GetPlayerData. The links are shared pointers, so a later change
 * to a linked record shows through them.
 */
#include "game/data/player/PlayerDataManager.h"

#include <algorithm>
#include <limits>

#include "game/data/DataManagers.h"
#include "game/data/XmlDataFiles.h"
#include "korbit/data/providers/NXmlDataProvider.h"

using korbit::data::NDataCollection;
using korbit::data::NUserDataCollection;
using korbit::data::providers::NXmlDataProvider;

namespace {

// Adding to a stored value never wraps around the 32-bit range.
int32_t SaturatingAdd(int32_t value, int delta) {
    // The sum is made in 64 bits and then clamped: 2147483647 plus 1 stays 2147483647, and a
    // negative delta stops at the lower bound in the same way.
    return static_cast<int32_t>(std::clamp<int64_t>(
        int64_t{value} + delta, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

std::shared_ptr<PlayerData> PlayerDataManager::GetPlayerData(int id) const {
    if (!DataCollection) return nullptr;
    for (const auto& player : DataCollection->DataList) {
        if (player->Id == id) return player;
    }
    return nullptr;
}

void PlayerDataManager::IncreaseScore(UserPlayerData& userPlayerData, int value) {
    userPlayerData.Score = SaturatingAdd(userPlayerData.Score, value);
}

void PlayerDataManager::IncreasePisti(UserPlayerData& userPlayerData, int value) {
    userPlayerData.Pisti = SaturatingAdd(userPlayerData.Pisti, value);
}

void PlayerDataManager::InjectData() {
    if (!DataCollection || !UserDataCollection) return;
    const ::AvatarDataManager* avatars = DataManagers::Instance().AvatarDataManager.get();
    for (const auto& player : DataCollection->DataList) {
        if (!avatars) {
            player->AvatarData = nullptr;
        } else if (player->Type == static_cast<int32_t>(PlayerType::User)) {
            // The user's avatar is read through the chosen record's own link, so that link must be
            // set before this runs; with nothing chosen the player gets none.
            const auto& chosen =
                avatars->UserDataCollection ? avatars->UserDataCollection->UserAvatarData : nullptr;
            player->AvatarData = chosen ? chosen->AvatarData : nullptr;
        } else {
            player->AvatarData = avatars->GetAvatarData(player->AvatarId);
        }
    }
    for (const auto& userPlayer : UserDataCollection->DataList)
        userPlayer->PlayerData = GetPlayerData(userPlayer->Id);
}
