// The two questions asked of prices: may the user have it (AllowBuy) and take it (Buy). The
// rules themselves belong to the game's subclass.
#pragma once

#include <memory>
#include <vector>

#include "korbit/data/managers/NDataManager.h"
#include "korbit/data/managers/currency/NCurrencyData.h"

namespace korbit::data::managers::currency {

using NCurrencyDataList = std::vector<std::shared_ptr<NCurrencyData>>;

class NCurrencyDataManager : public NDataManager {
public:
    bool Buy(const std::shared_ptr<NCurrencyData>& price, bool showGetMore);
    bool Buy(const NCurrencyDataList& priceList, bool showGetMore);
    NCurrencyAllowResult AllowBuy(const std::shared_ptr<NCurrencyData>& price, bool showGetMore);
    NCurrencyAllowResult AllowBuy(const NCurrencyDataList& priceList, bool showGetMore);

protected:
    virtual bool OnBuy(const NCurrencyDataList& priceList, bool showGetMore) = 0;
    virtual NCurrencyAllowResult OnAllowBuy(const NCurrencyDataList& priceList, bool showGetMore) = 0;
};

}  // namespace korbit::data::managers::currency
