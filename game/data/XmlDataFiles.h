// The names of every data document: packaged catalogues and default user documents are resource
// names (no extension); the USER_ names are also the persisted files' names without ".xml".
#pragma once

#include <string>
#include <string_view>

class XmlDataFiles {
public:
    static constexpr std::string_view XML_BUNDLE_PREFIX = "data/xml/";
    static constexpr std::string_view XML_BUNDLE_INIT_PREFIX = "data/xml/init/";
    static constexpr std::string_view XML_BUNDLE_USER_PREFIX = "data/xml/user/";

    static constexpr std::string_view INIT_CARD = "data/xml/init/init_card";
    static constexpr std::string_view INIT_SCORE = "data/xml/init/init_score";
    static constexpr std::string_view INIT_THEME = "data/xml/init/init_theme";
    static constexpr std::string_view INIT_AVATAR = "data/xml/init/init_avatar";
    static constexpr std::string_view INIT_PLAYER = "data/xml/init/init_player";
    static constexpr std::string_view INIT_SETTING = "data/xml/init/init_setting";
    static constexpr std::string_view INIT_ACHIEVEMENT = "data/xml/init/init_achievement";
    static constexpr std::string_view INIT_LANGUAGE = "data/xml/init/init_language";

    static constexpr std::string_view USER_SCORE = "user_score";
    static constexpr std::string_view USER_THEME = "user_theme";
    static constexpr std::string_view USER_AVATAR = "user_avatar";
    static constexpr std::string_view USER_PLAYER = "user_player";
    static constexpr std::string_view USER_SETTING = "user_setting";

    // The packaged default copy of a user document: "data/xml/user/" + the USER_ name.
    static std::string UserDefault(std::string_view userName) {
        return std::string(XML_BUNDLE_USER_PREFIX) + std::string(userName);
    }
};
