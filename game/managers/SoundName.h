// The sound effects, played by the enumerator's name as text (the node name of their source and
// the name of their sound resource).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

enum class SoundName : int32_t {
    ButtonClick = 1,
    GameLost = 2,
    GameWon = 3,
    ThrowCard = 4,
    CollectYou = 5,
    CollectOpponent = 6,
    PistiYou = 7,
    PistiOpponent = 8,
};

inline constexpr std::array<std::string_view, 8> SOUND_NAMES = {
    "ButtonClick", "GameLost",        "GameWon",  "ThrowCard",
    "CollectYou",  "CollectOpponent", "PistiYou", "PistiOpponent",
};

std::string_view ToString(SoundName sound);
