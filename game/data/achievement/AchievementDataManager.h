// Achievements over the lifetime pisti total: which are complete, which one a game may complete
// next, and their reports to the games service.
#pragma once

#include <memory>
#include <string>

#include "game/data/achievement/AchievementData.h"
#include "korbit/data/NDataCollection.h"
#include "korbit/data/managers/NDataManager.h"

class AchievementDataManager : public korbit::data::managers::NDataManager {
public:
    std::shared_ptr<korbit::data::NDataCollection<AchievementData>> DataCollection;

    // The first achievement, in catalogue order, not complete and whose range holds value.
    std::shared_ptr<AchievementData> GetAchievementDataByValue(int value) const;
    static bool AllowComplete(const AchievementData& data, int value) { return value >= data.MaxValue; }

protected:
    // Reads the catalogue and marks complete every achievement the pisti total has reached (the
    // score manager loads first).
    void OnLoad() override;
};
