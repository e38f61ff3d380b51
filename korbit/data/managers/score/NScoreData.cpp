/*
 * Holds the two tables that tie XML names to the members of a counter's definition and of the
 * user's counter, each built on its first use.
 */
#include "korbit/data/managers/score/NScoreData.h"

namespace korbit::data::managers::score {

const xml::XmlFields<NScoreData>& NScoreData::Fields() {
    static const auto fields = xml::XmlFields<NScoreData>("NScoreData")
                                   .Int("Type", &NScoreData::Type)
                                   .Int("MinValue", &NScoreData::MinValue)
                                   .Int("MaxValue", &NScoreData::MaxValue);
    return fields;
}

// ScoreData is left out of this table, so a counter read from a document has no bounds until it is
// linked to its definition.
const xml::XmlFields<NUserScoreData>& NUserScoreData::Fields() {
    static const auto fields = xml::XmlFields<NUserScoreData>("NUserScoreData")
                                   .Int("Type", &NUserScoreData::Type)
                                   .Int("Value", &NUserScoreData::Value);
    return fields;
}

}  // namespace korbit::data::managers::score
