// Resource paths of the icons shared by popups and menus (the question icon heads every
// confirmation). Written with "\" as the catalogues write them; the resources accept both.
#pragma once

#include <string_view>

namespace korbit::assets {

struct SpritePaths {
    static constexpr std::string_view ICON_AVATAR_BROWN = "sprites\\icons\\icon_avatar_brown";
    static constexpr std::string_view ICON_QUESTION_BROWN = "sprites\\icons\\icon_question_brown";
    static constexpr std::string_view ICON_VIDEO_BROWN = "sprites\\icons\\icon_video_brown";
};

}  // namespace korbit::assets
