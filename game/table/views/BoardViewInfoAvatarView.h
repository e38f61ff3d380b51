// The avatar picture and avatar name of one player's panel.
#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "korbit/core/NBehaviour.h"

class BoardViewInfoAvatarView : public korbit::core::NBehaviour {
public:
    static constexpr const char* AVATAR_PATH = "sprites\\avatars\\";

    // Absent on a panel that offers no avatar change.
    engine::Ref<engine::Button> BtnAvatar;
    engine::Ref<engine::Image> ImgAvatarBg;
    engine::Ref<engine::Image> ImgAvatar;
    engine::Ref<engine::Label> TxtName;

    void SetAvatar(const std::string& avatarSpriteName);
    void SetName(const std::string& name);
};
