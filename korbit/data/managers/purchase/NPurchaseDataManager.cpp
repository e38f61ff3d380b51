/*
 * Turns the single-purchase calls into list calls, so that both forms reach the same hook. The
 * list is passed on without a look at its contents: a null price arrives in the hook as one null
 * element, and an empty list arrives empty. What these mean is for the hook to decide.
 */
#include "korbit/data/managers/purchase/NPurchaseDataManager.h"

namespace korbit::data::managers::purchase {

bool NPurchaseDataManager::Buy(const std::shared_ptr<NPurchaseData>& price, bool showGetMore) {
    return OnBuy(NPurchaseDataList{price}, showGetMore);
}

bool NPurchaseDataManager::Buy(const NPurchaseDataList& priceList, bool showGetMore) {
    return OnBuy(priceList, showGetMore);
}

NPurchaseAllowResult NPurchaseDataManager::AllowBuy(const std::shared_ptr<NPurchaseData>& price,
                                                    bool showGetMore) {
    return OnAllowBuy(NPurchaseDataList{price}, showGetMore);
}

NPurchaseAllowResult NPurchaseDataManager::AllowBuy(const NPurchaseDataList& priceList, bool showGetMore) {
    return OnAllowBuy(priceList, showGetMore);
}

}  // namespace korbit::data::managers::purchase
