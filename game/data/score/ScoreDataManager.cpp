/*
 * Links the user's counters to their definitions and talks to the leaderboard service. InjectData
 * works in two passes: it links the counters already present, then creates one for each definition
 * that has none. ReportScoreToSocial and LoadScoreFromSocial send their requests under the
 * configured leaderboard id; the replies go to the log and change no counter.
 */
#include "game/data/score/ScoreDataManager.h"

#include <algorithm>

#include "engine/config/Config.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "game/data/XmlDataFiles.h"
#include "korbit/data/providers/NXmlDataProvider.h"

using korbit::data::NDataCollection;
using korbit::data::NUserDataCollection;
using korbit::data::managers::score::NScoreData;
using korbit::data::managers::score::NUserScoreData;
using korbit::data::providers::NXmlDataProvider;

namespace {

std::string LeaderboardId() {
    return engine::Config::Global().Get(engine::Config::LEADERBOARD_ID, "");
}

}  // namespace

void ScoreDataManager::ReportScoreToSocial() {
    // The callbacks hold nothing of the manager: a reply may come at any later frame.
    engine::Services::Games().ReportScore(int64_t{GetPisti()}, LeaderboardId(), [](bool success) {
        engine::Log::Debug(success ? "ReportScoreToSocial: SUCCESS" : "ReportScoreToSocial: FAIL!");
    });
}

void ScoreDataManager::LoadScoreFromSocial() {
    engine::Log::Debug("LoadScoreFromSocial: START");
    // A failed load answers with an empty list, which logs a length of 0.
    engine::Services::Games().LoadScores(
        LeaderboardId(), [](const std::vector<engine::LeaderboardScore>& scores) {
            engine::Log::Debug("LoadScoreFromSocial: Lenght:{0}", scores.size());
            for (const engine::LeaderboardScore& score : scores) {
                engine::Log::Debug("ID:{0} - Value:{1}", score.LeaderboardId, score.Value);
            }
        });
    // Marks that the request was made; the reply may be logged after this line.
    engine::Log::Debug("LoadScoreFromSocial: END");
}

void ScoreDataManager::InjectData() {
    if (!DataCollection || !UserDataCollection) return;
    const auto definitionOf = [this](int type) -> std::shared_ptr<NScoreData> {
        for (const auto& definition : DataCollection->DataList) {
            if (definition->Type == type) return definition;
        }
        return nullptr;
    };
    for (const auto& userScoreData : UserDataCollection->DataList) {
        // A counter whose type has no definition gets a null link but stays in the list.
        userScoreData->ScoreData = definitionOf(userScoreData->Type);
    }
    for (const auto& definition : DataCollection->DataList) {
        if (GetUserScoreData(definition->Type)) continue;
        auto added = std::make_shared<NUserScoreData>();
        added->Type = definition->Type;
        // Starts at 0 or the nearest bound: a range of 5 to 100 gives 5. The inner max keeps the
        // upper bound from falling below the lower one, which std::clamp requires; a minimum of 5
        // with a maximum of 0 gives 5.
        added->Value =
            std::clamp(0, definition->MinValue, std::max(definition->MinValue, definition->MaxValue));
        added->ScoreData = definition;
        UserDataCollection->DataList.push_back(added);
        engine::Log::Warning(
            "[ScoreDataManager] The statistics held no counter of type {0}; it starts at {1}", added->Type,
            added->Value);
    }
}
