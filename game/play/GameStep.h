// The steps of the turn-based game flow, each reached through a public operation of
// BaseGameManager that calls its hook.
#pragma once

#include <cstdint>

enum class GameStep : int32_t {
    Init = 1,
    Start = 2,
    RoundStart = 3,
    TurnStart = 4,
    TurnEnd = 5,
    RoundEnd = 6,
    End = 7,
    PlayAI = 8,
};
