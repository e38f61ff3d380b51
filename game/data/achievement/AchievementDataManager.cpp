/*
 * Derives completion from the lifetime pisti total instead of storing it. OnLoad marks what the
 * total has already reached, the end-of-game step completes at most one more, and both reporting
 * methods pass progress to the games service, whose answer is only logged.
 */
#include "game/data/achievement/AchievementDataManager.h"

#include "engine/config/Config.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "game/data/DataManagers.h"
#include "game/data/XmlDataFiles.h"
#include "korbit/data/providers/NXmlDataProvider.h"

std::shared_ptr<AchievementData> AchievementDataManager::GetAchievementDataByValue(int value) const {
    if (!DataCollection) return nullptr;
    for (const auto& achievement : DataCollection->DataList) {
        // Both bounds are inclusive. With ranges 0 to 10 and 10 to 20, the value 10 finds the
        // first until it is complete, then the second.
        if (!achievement->IsCompleted && achievement->MinValue <= value && value <= achievement->MaxValue) {
            return achievement;
        }
    }
    return nullptr;
}

void AchievementDataManager::OnLoad() {
    DataCollection = korbit::data::providers::NXmlDataProvider::LoadFromResource<
        korbit::data::NDataCollection<AchievementData>>(XmlDataFiles::INIT_ACHIEVEMENT);
    const engine::Config& config = engine::Config::Global();
    // The score manager must have loaded by now, or the total read here would not be the user's.
    const int pisti = CurrentPisti();
    for (const auto& achievement : DataCollection->DataList) {
        if (auto id = config.Get(engine::Config::ACHIEVEMENT_ID_PREFIX + std::to_string(achievement->Id))) {
            achievement->Guid = std::move(id);
        }
        if (AllowComplete(*achievement, pisti)) achievement->IsCompleted = true;
    }
}

int AchievementDataManager::CurrentPisti() {
    // Before DataManagers::Create there is no score manager, and the total counts as 0.
    const ::ScoreDataManager* score = DataManagers::Instance().ScoreDataManager.get();
    return score ? score->GetPisti() : 0;
}

std::shared_ptr<AchievementData> AchievementDataManager::CompleteAchievementAtGameEnd(int pistiBefore,
                                                                                      int gamePisti) {
    // The lookup uses the total before the game, so a game that passes two MaxValues completes
    // only the first; the other is marked by a later OnLoad that sees the new total.
    auto achievement = GetAchievementDataByValue(pistiBefore);
    // The sum is made in 64 bits so that it cannot overflow an int. With 8 before, 3 in the game
    // and a MaxValue of 10, 11 reaches it.
    if (!achievement || int64_t{pistiBefore} + gamePisti < achievement->MaxValue) return nullptr;
    achievement->IsCompleted = true;
    ReportAchievementToSocial(achievement->Guid.value_or(""), 100.0f);
    return achievement;
}

void AchievementDataManager::ReportAchievementToSocial(const std::string& guid, float percentage) {
    engine::Services::Games().ReportProgress(guid, double{percentage}, [](bool success) {
        engine::Log::Debug(success ? "ReportAchievementToSocial: SUCCESS"
                                   : "ReportAchievementToSocial: FAIL");
    });
}

void AchievementDataManager::ReportAchievementToSocialInit() {
    if (!DataCollection) return;
    const int pisti = CurrentPisti();
    for (const auto& achievement : DataCollection->DataList) {
        // Progress comes from the total, not from IsCompleted, and has no steps between: 9 of 10
        // is still reported as 0.
        const double progress = pisti >= achievement->MaxValue ? 100.0 : 0.0;
        engine::Services::Games().ReportProgress(achievement->Guid.value_or(""), progress, [](bool success) {
            engine::Log::Debug(success ? "ReportAchievementToSocialInit: SUCCESS"
                                       : "ReportAchievementToSocialInit: FAIL");
        });
    }
}
