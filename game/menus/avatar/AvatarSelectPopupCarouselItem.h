// One avatar of the avatar selection: its portrait, and the mark shown while it is the chosen
// one. A press plays the click and tells the carousel.
#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/avatar/AvatarData.h"
#include "korbit/ui/controls/carousel/NCarouselItem.h"

class AvatarSelectPopupCarouselItem : public korbit::ui::controls::carousel::NCarouselItem {
public:
    static constexpr const char* AVATAR_PATH = "sprites\\avatars\\";

    engine::Ref<engine::Button> BtnAvatar;
    engine::Ref<engine::Image> ImgAvatar;
    engine::Ref<engine::Image> ImgSelected;

    const std::shared_ptr<::AvatarData>& AvatarData() const { return _avatarData; }

    void SetData(const std::shared_ptr<::AvatarData>& avatarData);
    void SetSelected(bool value);

    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    void OnBtnAvatarClick();

    std::shared_ptr<::AvatarData> _avatarData;
};
