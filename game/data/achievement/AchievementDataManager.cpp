#include "game/data/achievement/AchievementDataManager.h"

#include "game/data/DataManagers.h"
#include "game/data/XmlDataFiles.h"
#include "korbit/data/providers/NXmlDataProvider.h"

std::shared_ptr<AchievementData> AchievementDataManager::GetAchievementDataByValue(int value) const {
    if (!DataCollection) return nullptr;
    for (const auto& achievement : DataCollection->DataList) {
        if (!achievement->IsCompleted && achievement->MinValue <= value && value <= achievement->MaxValue) {
            return achievement;
        }
    }
    return nullptr;
}

void AchievementDataManager::OnLoad() {
    DataCollection = korbit::data::providers::NXmlDataProvider::LoadFromResource<
        korbit::data::NDataCollection<AchievementData>>(XmlDataFiles::INIT_ACHIEVEMENT);
    const ::ScoreDataManager* score = DataManagers::Instance().ScoreDataManager.get();
    const int pisti = score ? score->GetPisti() : 0;
    for (const auto& achievement : DataCollection->DataList) {
        if (AllowComplete(*achievement, pisti)) achievement->IsCompleted = true;
    }
}
