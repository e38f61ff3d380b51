// Prices and the answer to "may the user have this": a price is a requirement on the user's
// state, never an amount that is spent.
#pragma once

#include <cstdint>
#include <vector>

#include "korbit/data/xml/XmlFields.h"

namespace korbit::data::managers::currency {

enum class CurrencyType : int32_t { Score = 1, Social = 2 };
enum class SocialType : int32_t { Rate = 1 };

// One price. SubType is a score counter for Score prices and a SocialType for Social ones.
struct NCurrencyData {
    int32_t Type = 0;
    int32_t SubType = 0;
    int32_t Value = 0;

    static const xml::XmlFields<NCurrencyData>& Fields();
};

// One requirement that is not met.
struct NCurrencyAllowData {
    int32_t Type = 0;
    int32_t SubType = 0;
    bool Result = false;

    NCurrencyAllowData() = default;
    NCurrencyAllowData(int32_t type, int32_t subType, bool result)
        : Type(type), SubType(subType), Result(result) {}
    bool operator==(const NCurrencyAllowData&) const = default;
};

struct NCurrencyAllowResult {
    std::vector<NCurrencyAllowData> ResultList;
    bool Result = true;

    void AddAllowData(const NCurrencyAllowData& allowData) {
        ResultList.push_back(allowData);
        Result = false;
    }
};

}  // namespace korbit::data::managers::currency
