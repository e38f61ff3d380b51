// An achievement: a range of the lifetime pisti total, complete once the total reaches MaxValue.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "korbit/data/xml/XmlFields.h"

struct AchievementData {
    int32_t Id = 0;
    std::optional<std::string> Guid;  // the achievement's id at the games service
    int32_t MinValue = 0;
    int32_t MaxValue = 0;
    // Recomputed at every start and set when a game completes the achievement; never stored.
    bool IsCompleted = false;

    static const korbit::data::xml::XmlFields<AchievementData>& Fields();
};
