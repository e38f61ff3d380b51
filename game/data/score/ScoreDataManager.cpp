#include "game/data/score/ScoreDataManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "game/data/XmlDataFiles.h"
#include "korbit/data/providers/NXmlDataProvider.h"

using korbit::data::NDataCollection;
using korbit::data::NUserDataCollection;
using korbit::data::managers::score::NScoreData;
using korbit::data::managers::score::NUserScoreData;
using korbit::data::providers::NXmlDataProvider;

void ScoreDataManager::OnLoad() {
    DataCollection = NXmlDataProvider::LoadFromResource<NDataCollection<NScoreData>>(XmlDataFiles::INIT_SCORE);
    UserDataCollection = NXmlDataProvider::LoadFromPersistent<NUserDataCollection<NUserScoreData>>(XmlDataFiles::USER_SCORE);
    if (!UserDataCollection) OnReset();
    InjectData();
}

engine::WriteResult ScoreDataManager::OnSave() {
    if (!UserDataCollection) return {false, "the statistics are not loaded"};
    return NXmlDataProvider::Save(XmlDataFiles::USER_SCORE, *UserDataCollection, true);
}

void ScoreDataManager::OnReset() {
    UserDataCollection = NXmlDataProvider::LoadFromResource<NUserDataCollection<NUserScoreData>>(
        XmlDataFiles::UserDefault(XmlDataFiles::USER_SCORE));
    InjectData();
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
        userScoreData->ScoreData = definitionOf(userScoreData->Type);
    }
    for (const auto& definition : DataCollection->DataList) {
        if (GetUserScoreData(definition->Type)) continue;
        auto added = std::make_shared<NUserScoreData>();
        added->Type = definition->Type;
        added->Value = std::clamp(0, definition->MinValue, std::max(definition->MinValue, definition->MaxValue));
        added->ScoreData = definition;
        UserDataCollection->DataList.push_back(added);
        engine::Log::Warning("[ScoreDataManager] The statistics held no counter of type {0}; it starts at {1}",
                             added->Type, added->Value);
    }
}
