// The turn indicator of a player's panel and the colour of a total score.
#pragma once

#include <cstdint>

enum class BoardState : int32_t { Wait = 1, Play = 2 };
enum class ScoreColor : int32_t { White = 1, Yellow = 2 };
