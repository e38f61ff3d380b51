/*
 * Gives the XML field table of a language record, built on the first call and shared by reference
 * with all later ones.
 */
#include "game/data/language/LanguageData.h"

const korbit::data::xml::XmlFields<LanguageData>& LanguageData::Fields() {
    static const auto fields = korbit::data::xml::XmlFields<LanguageData>("LanguageData")
                                   .Int("Id", &LanguageData::Id)
                                   .String("Name", &LanguageData::Name)
                                   .String("SpriteName", &LanguageData::SpriteName);
    return fields;
}
