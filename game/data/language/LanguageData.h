// The interface languages the user can cycle through; the choice itself lives in the settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "korbit/data/xml/XmlFields.h"

enum class LanguageId : int32_t {
    NONE = 0,  // none chosen yet
    TR = 1,
    EN = 2,
    DE = 3,
    SPN = 4,
    RUS = 5,
    UKR = 6,
    ARA = 7,
    POL = 8,
    ITA = 9,
    Z_LAST = 9,  // the upper end of the range the language menu steps through
};

struct LanguageData {
    int32_t Id = 0;  // LanguageId
    std::optional<std::string> Name;
    std::optional<std::string> SpriteName;

    static const korbit::data::xml::XmlFields<LanguageData>& Fields();
};
