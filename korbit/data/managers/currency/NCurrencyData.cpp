/*
 * Ties the XML names of a price's three numbers to its members. The table is built on the first
 * call and shared by later ones, so it does not depend on the order in which static objects are
 * initialised.
 */
#include "korbit/data/managers/currency/NCurrencyData.h"

namespace korbit::data::managers::currency {

const xml::XmlFields<NCurrencyData>& NCurrencyData::Fields() {
    static const auto fields = xml::XmlFields<NCurrencyData>("NCurrencyData")
                                   .Int("Type", &NCurrencyData::Type)
                                   .Int("SubType", &NCurrencyData::SubType)
                                   .Int("Value", &NCurrencyData::Value);
    return fields;
}

}  // namespace korbit::data::managers::currency
