/*
 * Passes both forms of each question to one hook: a single price is wrapped in a list of one, so a
 * subclass writes its rules for lists only. A null price becomes a list holding one null pointer,
 * not an empty list, and an empty list is passed on as it is.
 */
#include "korbit/data/managers/currency/NCurrencyDataManager.h"

namespace korbit::data::managers::currency {

bool NCurrencyDataManager::Buy(const std::shared_ptr<NCurrencyData>& price, bool showGetMore) {
    return OnBuy(NCurrencyDataList{price}, showGetMore);
}

bool NCurrencyDataManager::Buy(const NCurrencyDataList& priceList, bool showGetMore) {
    return OnBuy(priceList, showGetMore);
}

NCurrencyAllowResult NCurrencyDataManager::AllowBuy(const std::shared_ptr<NCurrencyData>& price,
                                                    bool showGetMore) {
    return OnAllowBuy(NCurrencyDataList{price}, showGetMore);
}

NCurrencyAllowResult NCurrencyDataManager::AllowBuy(const NCurrencyDataList& priceList, bool showGetMore) {
    return OnAllowBuy(priceList, showGetMore);
}

}  // namespace korbit::data::managers::currency
