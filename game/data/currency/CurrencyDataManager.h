// The game's price rules: a Score/Pisti price is met once the lifetime pisti total reaches its
// Value; a Social/Rate price once the user has rated the game. Nothing is ever deducted.
#pragma once

#include "korbit/data/managers/currency/NCurrencyDataManager.h"

class CurrencyDataManager : public korbit::data::managers::currency::NCurrencyDataManager {
protected:
    bool OnBuy(const korbit::data::managers::currency::NCurrencyDataList& priceList,
               bool showGetMore) override;
    korbit::data::managers::currency::NCurrencyAllowResult OnAllowBuy(
        const korbit::data::managers::currency::NCurrencyDataList& priceList, bool showGetMore) override;
};
