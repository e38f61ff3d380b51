// Bounded integer counters: a counter's definition in the catalogue and its value in the user's
// document.
#pragma once

#include <cstdint>
#include <memory>

#include "korbit/data/xml/XmlFields.h"

namespace korbit::data::managers::score {

struct NScoreData {
    int32_t Type = 0;
    int32_t MinValue = 0;
    int32_t MaxValue = 0;

    static const xml::XmlFields<NScoreData>& Fields();
};

struct NUserScoreData {
    int32_t Type = 0;
    int32_t Value = 0;
    // The definition with the same Type; set by the manager's linking step, never stored.
    std::shared_ptr<NScoreData> ScoreData;

    static const xml::XmlFields<NUserScoreData>& Fields();
};

}  // namespace korbit::data::managers::score
