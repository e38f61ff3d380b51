/*
 * Binds the theme catalogue's records and the user's choice of theme to field names. A theme
 * carries its colours as a list of nested records and its price as a single one, while the user's
 * side holds little more than a theme id. Each table is a local static, built on the first call
 * and returned by reference from then on.
 */
#include "game/data/theme/ThemeData.h"

using korbit::data::xml::XmlFields;

const XmlFields<ThemeColor>& ThemeColor::Fields() {
    // The channels do not share one scale: a half-transparent orange would be R 255, G 128, B 0
    // and A 0.5.
    static const auto fields = XmlFields<ThemeColor>("ThemeColor")
                                   .Float("R", &ThemeColor::R)
                                   .Float("G", &ThemeColor::G)
                                   .Float("B", &ThemeColor::B)
                                   .Float("A", &ThemeColor::A);
    return fields;
}

const XmlFields<ThemeData>& ThemeData::Fields() {
    static const auto fields = XmlFields<ThemeData>("ThemeData")
                                   .Int("Id", &ThemeData::Id)
                                   .Int("Order", &ThemeData::Order)
                                   .String("Name", &ThemeData::Name)
                                   .String("Title", &ThemeData::Title)
                                   .Int("Type", &ThemeData::Type)
                                   .String("IconSpriteName", &ThemeData::IconSpriteName)
                                   .String("CardSpriteName", &ThemeData::CardSpriteName)
                                   .List("ThemeColors", &ThemeData::ThemeColors)
                                   .Record("Price", &ThemeData::Price);
    return fields;
}

const XmlFields<UserThemeData>& UserThemeData::Fields() {
    // Only the Id is bound; the ThemeData pointer has to be looked up again from it.
    static const auto fields = XmlFields<UserThemeData>("UserThemeData").Int("Id", &UserThemeData::Id);
    return fields;
}

const XmlFields<UserThemeDataCollection>& UserThemeDataCollection::Fields() {
    static const auto fields = XmlFields<UserThemeDataCollection>("UserDataCollection")
                                   .Record("UserThemeData", &UserThemeDataCollection::UserThemeData);
    return fields;
}
