/*
 * Keeps the theme catalogue sorted by price and the user's record linked to one of its themes.
 * SelectTheme replaces that record and tells listeners, while InjectData repairs and links a
 * loaded one without raising the event. Both leave the record's Id and its ThemeData pointer
 * naming the same theme whenever one is found.
 */
#include "game/data/theme/ThemeDataManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "game/data/XmlDataFiles.h"
#include "korbit/data/providers/NXmlDataProvider.h"

using korbit::data::NDataCollection;
using korbit::data::providers::NXmlDataProvider;

void ThemeDataManager::SelectTheme(const std::shared_ptr<ThemeData>& themeData) {
    if (!themeData || !UserDataCollection) {
        engine::Log::Warning("[ThemeDataManager] SelectTheme: no theme given or nothing loaded");
        return;
    }
    // A new record replaces the old one, so code still holding the earlier pointer keeps seeing
    // the earlier choice. It is in place before the event, so listeners can read it from the
    // collection too.
    UserDataCollection->UserThemeData = CreateUserThemeData(themeData);
    OnThemeSelect.Raise(UserDataCollection->UserThemeData);
}

std::shared_ptr<UserThemeData> ThemeDataManager::CreateUserThemeData(
    const std::shared_ptr<ThemeData>& themeData) const {
    // The theme must not be null; SelectTheme checks this before calling.
    auto userThemeData = std::make_shared<UserThemeData>();
    userThemeData->Id = themeData->Id;
    userThemeData->ThemeData = themeData;
    return userThemeData;
}

std::shared_ptr<ThemeData> ThemeDataManager::FindTheme(int id) const {
    for (const auto& theme : DataCollection->DataList) {
        if (theme->Id == id) return theme;
    }
    return nullptr;
}

void ThemeDataManager::OnLoaded() {
    // Stable, so themes of equal price keep their catalogue order.
    const auto price = [](const std::shared_ptr<ThemeData>& theme) {
        // A theme without a price sorts as 0. Prices 300, 0, 100, 0 become 0, 0, 100, 300, with
        // the two zeros in their original order.
        return theme->Price ? theme->Price->Value : 0;
    };
    std::stable_sort(DataCollection->DataList.begin(), DataCollection->DataList.end(),
                     [&price](const auto& a, const auto& b) { return price(a) < price(b); });
}

void ThemeDataManager::InjectData() {
    if (!DataCollection || !UserDataCollection) return;
    auto& chosen = UserDataCollection->UserThemeData;
    // A new record has Id 0, so it takes the fallback below unless the catalogue holds a theme 0.
    if (!chosen) chosen = std::make_shared<UserThemeData>();
    if (auto theme = FindTheme(chosen->Id)) {
        chosen->ThemeData = theme;
        return;
    }
    std::shared_ptr<ThemeData> fallback = FindTheme(ThemeData::DEFAULT_THEME_ID);
    if (!fallback && !DataCollection->DataList.empty()) fallback = DataCollection->DataList.front();
    if (!fallback) {
        engine::Log::Warning("[ThemeDataManager] Theme {0} is not in the catalogue, which holds no theme",
                             chosen->Id);
        chosen->ThemeData = nullptr;
        return;
    }
    engine::Log::Warning("[ThemeDataManager] Theme {0} is not in the catalogue; theme {1} is used instead",
                         chosen->Id, fallback->Id);
    // The Id is rewritten along with the link, so that the next load finds the theme directly. A
    // stored 7 that is missing becomes 99 if that theme exists.
    chosen->Id = fallback->Id;
    chosen->ThemeData = fallback;
    Save();
}
