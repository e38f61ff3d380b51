// The game's two lifetime counters.
#pragma once

#include <cstdint>

enum class ScoreType : int32_t { Pisti = 1, Won = 3 };
