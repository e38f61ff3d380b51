// The catalogue of interface languages.
#pragma once

#include <memory>

#include "game/data/language/LanguageData.h"
#include "korbit/data/NDataCollection.h"
#include "korbit/data/managers/NDataManager.h"

class LanguageDataManager : public korbit::data::managers::NDataManager {
public:
    std::shared_ptr<korbit::data::NDataCollection<LanguageData>> DataCollection;

    // The first language with that Id, or null.
    std::shared_ptr<LanguageData> GetLanguageData(int id) const;

protected:
    void OnLoad() override;
};
