// The avatar catalogue's record and the user's chosen avatar.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "korbit/data/xml/XmlFields.h"

enum class AvatarType : int32_t { Allied = 1, Opponent = 2 };
enum class AvatarGender : int32_t { Male = 1, Female = 2 };

struct AvatarData {
    int32_t Id = 0;
    int32_t Type = 0;  // AvatarType
    std::optional<std::string> Name;
    int32_t Gender = 0;  // AvatarGender
    // The picture: the sprite "sprites\avatars\" + SpriteName.
    std::optional<std::string> SpriteName;

    static const korbit::data::xml::XmlFields<AvatarData>& Fields();
};

struct UserAvatarData {
    int32_t Id = 0;
    // The chosen catalogue avatar; set by the linking step, never stored.
    std::shared_ptr<::AvatarData> AvatarData;

    static const korbit::data::xml::XmlFields<UserAvatarData>& Fields();
};

struct UserAvatarDataCollection {
    std::shared_ptr<::UserAvatarData> UserAvatarData;

    static const korbit::data::xml::XmlFields<UserAvatarDataCollection>& Fields();
};
