// The root of every catalogue document: a list of records under <DataCollection>.
#pragma once

#include <memory>
#include <vector>

#include "korbit/data/xml/XmlFields.h"

namespace korbit::data {

template <class T>
struct NDataCollection {
    std::vector<std::shared_ptr<T>> DataList;

    static const xml::XmlFields<NDataCollection>& Fields() {
        static const xml::XmlFields<NDataCollection> fields =
            xml::XmlFields<NDataCollection>("DataCollection").List("DataList", &NDataCollection::DataList);
        return fields;
    }
};

}  // namespace korbit::data
