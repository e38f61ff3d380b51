/*
 * Looks up avatars in the packaged catalogue and keeps the user's choice linked to one of them.
 * The user's record holds an Id and a shared pointer to the catalogue entry, and both are always
 * set together. InjectData makes that link when the inherited load and reset steps call it, while
 * ChangeUserAvatar replaces the record during play and raises the change event.
 */
#include "game/data/avatar/AvatarDataManager.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/data/XmlDataFiles.h"
#include "korbit/data/providers/NXmlDataProvider.h"

using korbit::data::NDataCollection;
using korbit::data::providers::NXmlDataProvider;

std::shared_ptr<AvatarData> AvatarDataManager::GetAvatarData(int id) const {
    if (!DataCollection) return nullptr;
    for (const auto& avatar : DataCollection->DataList) {
        if (avatar->Id == id) return avatar;
    }
    return nullptr;
}

AvatarDataList AvatarDataManager::GetAvatarDataList(int type) const {
    AvatarDataList list;
    if (!DataCollection) return list;
    for (const auto& avatar : DataCollection->DataList) {
        // The list shares the catalogue's records rather than copying them, so a change made
        // through it shows everywhere.
        if (avatar->Type == type) list.push_back(avatar);
    }
    return list;
}

std::shared_ptr<AvatarData> AvatarDataManager::GetRandomAvatarData(int type) const {
    const AvatarDataList list = GetAvatarDataList(type);
    if (list.empty()) {
        engine::Log::Warning("[AvatarDataManager] GetRandomAvatarData: no avatar of type {0}", type);
        return nullptr;
    }
    // The upper bound has to be exclusive for the index to stay valid: a list of 4 passes 0 and 4
    // for indices 0 to 3.
    return list[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(list.size())))];
}

void AvatarDataManager::ChangeUserAvatar(const std::shared_ptr<AvatarData>& avatarData) {
    if (!avatarData || !UserDataCollection) {
        engine::Log::Warning("[AvatarDataManager] ChangeUserAvatar: no avatar given or nothing loaded");
        return;
    }
    UserDataCollection->UserAvatarData = CreateUserAvatarData(avatarData);
    // Raised once the new record is in place, so a listener that reads UserDataCollection already
    // finds it there.
    OnUserAvatarDataChanged.Raise(UserDataCollection->UserAvatarData);
}

std::shared_ptr<UserAvatarData> AvatarDataManager::CreateUserAvatarData(
    const std::shared_ptr<AvatarData>& avatarData) const {
    // The caller must pass a non-null avatar; ChangeUserAvatar checks this beforehand.
    auto userAvatarData = std::make_shared<UserAvatarData>();
    userAvatarData->Id = avatarData->Id;
    userAvatarData->AvatarData = avatarData;
    return userAvatarData;
}

void AvatarDataManager::InjectData() {
    if (!UserDataCollection) return;
    auto& chosen = UserDataCollection->UserAvatarData;
    // A new record has Id 0, which then goes through the same lookup and fallback as a stored one.
    if (!chosen) chosen = std::make_shared<UserAvatarData>();
    chosen->AvatarData = GetAvatarData(chosen->Id);
    if (chosen->AvatarData) return;

    const AvatarDataList allied = GetAvatarDataList(static_cast<int>(AvatarType::Allied));
    std::shared_ptr<AvatarData> fallback = allied.empty() ? nullptr : allied.front();
    // With no Allied avatar, the first of any type is taken.
    if (!fallback && DataCollection && !DataCollection->DataList.empty())
        fallback = DataCollection->DataList.front();
    if (!fallback) {
        engine::Log::Warning("[AvatarDataManager] Avatar {0} is not in the catalogue, which holds no avatar",
                             chosen->Id);
        return;
    }
    engine::Log::Warning("[AvatarDataManager] Avatar {0} is not in the catalogue; avatar {1} is used instead",
                         chosen->Id, fallback->Id);
    // The Id changes along with the pointer, so a stored 9 that falls back to avatar 2 is saved as
    // 2. The warning above comes first because it still needs the old Id.
    chosen->Id = fallback->Id;
    chosen->AvatarData = fallback;
}
