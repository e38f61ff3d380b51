// The purchase family: the same shape as the currency family (a price, an unmet requirement,
// the answer), kept for purchases that the game does not make yet.
#pragma once

#include <cstdint>
#include <vector>

#include "korbit/data/xml/XmlFields.h"

namespace korbit::data::managers::purchase {

struct NPurchaseData {
    int32_t Type = 0;
    int32_t SubType = 0;
    int32_t Value = 0;

    static const xml::XmlFields<NPurchaseData>& Fields();
};

struct NPurchaseAllowData {
    int32_t Type = 0;
    int32_t SubType = 0;
    bool Result = false;

    NPurchaseAllowData() = default;
    NPurchaseAllowData(int32_t type, int32_t subType, bool result)
        : Type(type), SubType(subType), Result(result) {}
    bool operator==(const NPurchaseAllowData&) const = default;
};

struct NPurchaseAllowResult {
    std::vector<NPurchaseAllowData> ResultList;
    bool Result = true;

    void AddAllowData(const NPurchaseAllowData& allowData) {
        ResultList.push_back(allowData);
        Result = false;
    }
};

}  // namespace korbit::data::managers::purchase
