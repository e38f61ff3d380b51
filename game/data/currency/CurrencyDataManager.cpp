/*
 * Decides whether the player meets a list of prices by comparing them with the score and settings
 * managers; OnAllowBuy adds an entry for each unmet price, and OnBuy takes its answer from the
 * inherited AllowBuy.
 */
#include "game/data/currency/CurrencyDataManager.h"

#include "game/data/DataManagers.h"

using namespace korbit::data::managers::currency;

bool CurrencyDataManager::OnBuy(const NCurrencyDataList& priceList, bool showGetMore) {
    return AllowBuy(priceList, showGetMore).Result;
}

NCurrencyAllowResult CurrencyDataManager::OnAllowBuy(const NCurrencyDataList& priceList, bool) {
    NCurrencyAllowResult result;
    const DataManagers& managers = DataManagers::Instance();
    // A missing manager counts as a total of 0 and as not rated.
    const int pisti = managers.ScoreDataManager ? managers.ScoreDataManager->GetPisti() : 0;
    const auto settings =
        managers.SettingsDataManager ? managers.SettingsDataManager->GetUserGameSettingData() : nullptr;
    const bool rated = settings && settings->Rated;
    for (const auto& price : priceList) {
        if (!price) continue;  // no price asks nothing
        const bool score = price->Type == static_cast<int32_t>(CurrencyType::Score);
        const bool social = price->Type == static_cast<int32_t>(CurrencyType::Social);
        // Reaching the value is enough: with a price of 50, a total of 49 adds a refusal and 50
        // adds none. Prices matching neither test add nothing.
        if (score && price->SubType == static_cast<int32_t>(ScoreType::Pisti) && pisti < price->Value) {
            result.AddAllowData(NCurrencyAllowData(price->Type, price->SubType, false));
        }
        if (social && price->SubType == static_cast<int32_t>(SocialType::Rate) && !rated) {
            result.AddAllowData(NCurrencyAllowData(price->Type, price->SubType, false));
        }
    }
    return result;
}
