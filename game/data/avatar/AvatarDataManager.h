// The avatar catalogue and the user's chosen avatar. A change of avatar replaces the user's
// record with a new one and announces it; the caller saves.
#pragma once

#include <memory>
#include <vector>

#include "engine/events/Event.h"
#include "game/data/UserDataManager.h"
#include "game/data/avatar/AvatarData.h"
#include "korbit/data/NDataCollection.h"
#include "korbit/data/managers/NDataManager.h"

using UserAvatarDataChangedEvent = engine::Event<std::shared_ptr<UserAvatarData>>;
using AvatarDataList = std::vector<std::shared_ptr<AvatarData>>;

class AvatarDataManager : public UserDataManager<AvatarDataManager> {
public:
    UserAvatarDataChangedEvent OnUserAvatarDataChanged;
    std::shared_ptr<korbit::data::NDataCollection<AvatarData>> DataCollection;
    std::shared_ptr<::UserAvatarDataCollection> UserDataCollection;

    // The first catalogue avatar with that Id, or null.
    std::shared_ptr<AvatarData> GetAvatarData(int id) const;
    // Every catalogue avatar of that AvatarType, in catalogue order.
    AvatarDataList GetAvatarDataList(int type) const;
    // A uniformly chosen avatar of that type; null (with a warning) when the catalogue has none.
    std::shared_ptr<AvatarData> GetRandomAvatarData(int type) const;
    void ChangeUserAvatar(const std::shared_ptr<AvatarData>& avatarData);

private:
    friend class UserDataManager;
    static constexpr std::string_view CATALOGUE = XmlDataFiles::INIT_AVATAR;
    static constexpr std::string_view USER_DOCUMENT = XmlDataFiles::USER_AVATAR;

    // Links the user's avatar to the catalogue. An id the catalogue does not hold (or a document
    // without a chosen avatar) falls back to the first Allied avatar, so every view has one to
    // show; the correction reaches the disk with the next save.
    void InjectData();
    std::shared_ptr<UserAvatarData> CreateUserAvatarData(const std::shared_ptr<AvatarData>& avatarData) const;
};
