// Purchases asked the same two questions as prices (AllowBuy, Buy); a subclass supplies the rules.
#pragma once

#include <memory>
#include <vector>

#include "korbit/data/managers/NDataManager.h"
#include "korbit/data/managers/purchase/NPurchaseData.h"

namespace korbit::data::managers::purchase {

using NPurchaseDataList = std::vector<std::shared_ptr<NPurchaseData>>;

// The public calls are not virtual; a subclass changes the answers only through the two hooks
// below, and it stays abstract until it defines both.
class NPurchaseDataManager : public NDataManager {
public:
    bool Buy(const std::shared_ptr<NPurchaseData>& price, bool showGetMore);
    bool Buy(const NPurchaseDataList& priceList, bool showGetMore);
    NPurchaseAllowResult AllowBuy(const std::shared_ptr<NPurchaseData>& price, bool showGetMore);
    NPurchaseAllowResult AllowBuy(const NPurchaseDataList& priceList, bool showGetMore);

protected:
    // Receives the list from both Buy overloads, so it must cope with one element, several, none,
    // or a null pointer among them. Buy does not call AllowBuy first, so a rule that must hold
    // here has to be checked here.
    virtual bool OnBuy(const NPurchaseDataList& priceList, bool showGetMore) = 0;
    virtual NPurchaseAllowResult OnAllowBuy(const NPurchaseDataList& priceList, bool showGetMore) = 0;
};

}  // namespace korbit::data::managers::purchase
