// The card record shared by the catalogue, the card objects and the rules, with the card
// enumerations. Enumeration values are stored in the records as plain integers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "korbit/data/xml/XmlFields.h"

enum class CardType : int32_t { Club = 1, Diamond = 2, Heart = 3, Spade = 4 };
enum class CardId : int32_t {
    A = 1,
    Two = 2,
    Three = 3,
    Four = 4,
    Five = 5,
    Six = 6,
    Seven = 7,
    Eight = 8,
    Nine = 9,
    Ten = 10,
    J = 11,
    Q = 12,
    K = 13
};
enum class CardState : int32_t { Open = 1, Close = 2 };
enum class Holder : int32_t { Deck = 1, Center = 2, Player_1 = 3, Player_2 = 4 };
enum class CardAction : int32_t { Add = 1, Remove = 2 };

// Enumerator names as text; a value with no enumerator is written as its number.
std::string ToString(CardType value);
std::string ToString(CardId value);
std::string ToString(CardState value);
std::string ToString(Holder value);
std::string ToString(CardAction value);

struct CardData {
    int32_t Type = 0;    // CardType
    int32_t Id = 0;      // CardId, 1 to 13
    int32_t Score = 0;   // points when captured
    int32_t State = 0;   // CardState given by the last move
    int32_t Holder = 0;  // Holder: where the card lies

    // One row of the card table: suit, rank, score, state and holder in columns of 7, 10, 12,
    // 15 and 18 characters, ending with a newline.
    std::string ToLog() const;
    // "Heart 2".
    std::string ToShortLog() const;

    static const korbit::data::xml::XmlFields<CardData>& Fields();
};
