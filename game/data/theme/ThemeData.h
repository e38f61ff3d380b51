// The theme catalogue's records (colours, card back, price) and the user's chosen theme.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "korbit/data/managers/currency/NCurrencyData.h"
#include "korbit/data/xml/XmlFields.h"

enum class ThemeType : int32_t { Single = 1, Multi = 2 };

// R, G and B on the 0 to 255 scale, A on the 0 to 1 scale.
struct ThemeColor {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 0;

    static const korbit::data::xml::XmlFields<ThemeColor>& Fields();
};

struct ThemeData {
    static constexpr int32_t DEFAULT_THEME_ID = 99;

    int32_t Id = 0;
    int32_t Order = 0;  // position in the shop
    std::optional<std::string> Name;
    std::optional<std::string> Title;
    int32_t Type = 0;                           // ThemeType
    std::optional<std::string> IconSpriteName;  // under "sprites\_themes\icons\"
    std::optional<std::string> CardSpriteName;  // under "sprites\_themes\cards\"
    // Created empty, so a theme without colours reads as having none rather than null.
    std::vector<std::shared_ptr<ThemeColor>> ThemeColors;
    // Created as a price that asks nothing, so every theme carries one.
    std::shared_ptr<korbit::data::managers::currency::NCurrencyData> Price =
        std::make_shared<korbit::data::managers::currency::NCurrencyData>();

    static const korbit::data::xml::XmlFields<ThemeData>& Fields();
};

struct UserThemeData {
    int32_t Id = 0;
    // The chosen catalogue theme; set by the linking step, never stored.
    std::shared_ptr<::ThemeData> ThemeData;

    static const korbit::data::xml::XmlFields<UserThemeData>& Fields();
};

struct UserThemeDataCollection {
    std::shared_ptr<::UserThemeData> UserThemeData;

    static const korbit::data::xml::XmlFields<UserThemeDataCollection>& Fields();
};
