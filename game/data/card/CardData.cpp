/*
 * Turns card enumerations and card records into log text and gives the XML field table of a
 * record. The ToString overloads share one lookup, NameOf, and differ only in their name table.
 * ToLog and ToShortLog cast the record's plain integers back to the enumerations first, so a
 * stored number outside an enumeration still prints, as digits.
 */
#include "game/data/card/CardData.h"

#include "korbit/util/TextPadding.h"

namespace {

template <size_t N>
std::string NameOf(int32_t value, const char* const (&names)[N], int32_t first) {
    // Widened before subtracting, so that the smallest 32-bit value minus first can't overflow.
    // With first 1, the value 11 gives index 10, which is "J" in the CardId table; 0 gives -1 and
    // prints as "0".
    const int64_t index = int64_t{value} - first;
    if (index >= 0 && index < static_cast<int64_t>(N)) return names[index];
    return std::to_string(value);
}

}  // namespace

std::string ToString(CardType value) {
    static const char* const NAMES[] = {"Club", "Diamond", "Heart", "Spade"};
    return NameOf(static_cast<int32_t>(value), NAMES, 1);
}

std::string ToString(CardId value) {
    // The order must follow the enumerators without gaps, since the position alone picks the name.
    static const char* const NAMES[] = {"A",     "Two",  "Three", "Four", "Five", "Six", "Seven",
                                        "Eight", "Nine", "Ten",   "J",    "Q",    "K"};
    return NameOf(static_cast<int32_t>(value), NAMES, 1);
}

std::string ToString(CardState value) {
    static const char* const NAMES[] = {"Open", "Close"};
    return NameOf(static_cast<int32_t>(value), NAMES, 1);
}

std::string ToString(Holder value) {
    static const char* const NAMES[] = {"Deck", "Center", "Player_1", "Player_2"};
    return NameOf(static_cast<int32_t>(value), NAMES, 1);
}

std::string ToString(CardAction value) {
    static const char* const NAMES[] = {"Add", "Remove"};
    return NameOf(static_cast<int32_t>(value), NAMES, 1);
}

std::string CardData::ToLog() const {
    using korbit::util::AppendPadRight;
    std::string line;
    AppendPadRight(line, ToString(static_cast<CardType>(Type)), 7);
    line += ' ';
    AppendPadRight(line, std::to_string(Id), 10);
    line += ' ';
    AppendPadRight(line, std::to_string(Score), 12);
    line += ' ';
    AppendPadRight(line, ToString(static_cast<CardState>(State)), 15);
    line += ' ';
    // The member Holder hides the enumeration of that name here, hence the leading colons.
    AppendPadRight(line, ToString(static_cast<::Holder>(Holder)), 18);
    line += '\n';
    return line;
}

std::string CardData::ToShortLog() const {
    return ToString(static_cast<CardType>(Type)) + " " + std::to_string(Id);
}

const korbit::data::xml::XmlFields<CardData>& CardData::Fields() {
    static const auto fields = korbit::data::xml::XmlFields<CardData>("CardData")
                                   .Int("Type", &CardData::Type)
                                   .Int("Id", &CardData::Id)
                                   .Int("Score", &CardData::Score)
                                   .Int("State", &CardData::State)
                                   .Int("Holder", &CardData::Holder);
    return fields;
}
