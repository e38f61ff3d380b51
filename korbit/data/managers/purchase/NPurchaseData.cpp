/*
 * Ties the XML names of a purchase's three numbers to its members. The table is a local static:
 * the first call builds it, and the reference returned stays valid for the rest of the run.
 */
#include "korbit/data/managers/purchase/NPurchaseData.h"

namespace korbit::data::managers::purchase {

const xml::XmlFields<NPurchaseData>& NPurchaseData::Fields() {
    static const auto fields = xml::XmlFields<NPurchaseData>("NPurchaseData")
                                   .Int("Type", &NPurchaseData::Type)
                                   .Int("SubType", &NPurchaseData::SubType)
                                   .Int("Value", &NPurchaseData::Value);
    return fields;
}

}  // namespace korbit::data::managers::purchase
