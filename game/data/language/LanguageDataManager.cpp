/*
 * Loads the language catalogue from its resource and finds entries by a linear search; before
 * loading, or when no Id matches, the lookup gives null.
 */
#include "game/data/language/LanguageDataManager.h"

#include "game/data/XmlDataFiles.h"
#include "korbit/data/providers/NXmlDataProvider.h"

std::shared_ptr<LanguageData> LanguageDataManager::GetLanguageData(int id) const {
    if (!DataCollection) return nullptr;
    for (const auto& language : DataCollection->DataList) {
        if (language->Id == id) return language;
    }
    return nullptr;
}

void LanguageDataManager::OnLoad() {
    DataCollection = korbit::data::providers::NXmlDataProvider::LoadFromResource<
        korbit::data::NDataCollection<LanguageData>>(XmlDataFiles::INIT_LANGUAGE);
}
