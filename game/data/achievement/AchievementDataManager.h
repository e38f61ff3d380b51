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

    // The end-of-game step: the achievement whose range holds the total before the game is
    // completed (and reported with 100) when the game's pistis take the total to its MaxValue.
    // At most one per game; returns it, or null.
    std::shared_ptr<AchievementData> CompleteAchievementAtGameEnd(int pistiBefore, int gamePisti);

    // Reports one achievement's progress (0 to 100) to the games service; the answer is logged.
    void ReportAchievementToSocial(const std::string& guid, float percentage);
    // Reports every achievement as 100 (reached) or 0, from the current pisti total.
    void ReportAchievementToSocialInit();

protected:
    // Reads the catalogue, takes each achievement's service id from the configuration value
    // "achievement.<Id>" when there is one (the catalogue's Guid otherwise), and marks complete
    // every achievement the pisti total has reached (the score manager loads first).
    void OnLoad() override;

private:
    static int CurrentPisti();
};
