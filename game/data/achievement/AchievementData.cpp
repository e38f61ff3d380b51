/*
 * Maps the stored fields of an achievement to their names, in a table built on first use and
 * shared afterwards. IsCompleted is left out because loading recomputes it.
 */
#include "game/data/achievement/AchievementData.h"

const korbit::data::xml::XmlFields<AchievementData>& AchievementData::Fields() {
    static const auto fields = korbit::data::xml::XmlFields<AchievementData>("AchievementData")
                                   .Int("Id", &AchievementData::Id)
                                   .String("Guid", &AchievementData::Guid)
                                   .Int("MinValue", &AchievementData::MinValue)
                                   .Int("MaxValue", &AchievementData::MaxValue);
    return fields;
}
