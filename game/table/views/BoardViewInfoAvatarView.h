// The avatar picture and avatar name of one player's panel. A panel with an avatar button lets
// the user pick another avatar: the button opens the avatar selection, and its OK changes and
// saves the user's avatar (the panel is refreshed by whoever listens to the avatar change).
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/avatar/AvatarData.h"
#include "game/menus/avatar/AvatarSelectPopupData.h"
#include "korbit/ui/view/NView.h"

class BoardViewInfoAvatarView : public korbit::ui::view::NView {
public:
    static constexpr const char* AVATAR_PATH = "sprites\\avatars\\";

    // Absent on a panel that offers no avatar change.
    engine::Ref<engine::Button> BtnAvatar;
    engine::Ref<engine::Image> ImgAvatarBg;
    engine::Ref<engine::Image> ImgAvatar;
    engine::Ref<engine::Label> TxtName;

    void SetAvatar(const std::string& avatarSpriteName);
    void SetName(const std::string& name);

    void OnBtnAvatarClick();
    void OnAvatarSelectConfirmOK(const std::shared_ptr<AvatarSelectPopupData>& popupData,
                                 const std::shared_ptr<AvatarData>& avatarData);

    void OnDestroy() override;

protected:
    void OnAwake() override { Init(); }

private:
    // Subscribes the avatar button, when there is one.
    void Init();

    // What SetAvatar last showed: the panel is refreshed on every score, mostly with the same
    // avatar, which then needs no new sprite.
    std::string _shownName;
    std::shared_ptr<const engine::Sprite> _shownSprite;
};
