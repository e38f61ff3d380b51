// The root of every user document that holds a list: the records under <UserDataCollection>.
#pragma once

#include <memory>
#include <vector>

#include "korbit/data/xml/XmlFields.h"

namespace korbit::data {

template <class T>
struct NUserDataCollection {
    std::vector<std::shared_ptr<T>> DataList;

    static const xml::XmlFields<NUserDataCollection>& Fields() {
        static const xml::XmlFields<NUserDataCollection> fields =
            xml::XmlFields<NUserDataCollection>("UserDataCollection")
                .List("DataList", &NUserDataCollection::DataList);
        return fields;
    }
};

}  // namespace korbit::data
