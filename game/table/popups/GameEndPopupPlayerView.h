// One player's column of a game-end popup: avatar, avatar name, total score and pistis.
#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "korbit/ui/view/NView.h"

class GameEndPopupPlayerView : public korbit::ui::view::NView {
public:
    static constexpr const char* AVATAR_PATH = "sprites\\avatars\\";

    engine::Ref<engine::Label> TxtName;
    engine::Ref<engine::Label> TxtTotalScore;
    engine::Ref<engine::Label> TxtPisti;
    engine::Ref<engine::Image> ImgAvatar;

    void SetName(const std::string& name);
    void SetScore(int value);
    void SetPistiCount(int value);
    void SetAvatar(const std::string& avatarSpriteName);
};
