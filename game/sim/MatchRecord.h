// What an observer saw of one match: its rounds with the deal, the plays, the captures and the
// majority, and how it ended. Tests and the simulator's summary check the game against it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/play/GameManager.h"

namespace sim {

struct RoundRecord {
    int StartPlayer = 0;
    std::vector<std::string> Deck;
    int DealtCards = 0;
    int PlayedCards = 0;
    // Cards of the round's card objects alive right after its deck was made.
    size_t LiveCardsAtStart = 0;
    std::vector<CaptureScore> Captures;
    int BonusPlayer = 0;
    int BonusPoints = 0;
    std::array<int, 2> Collected{};
    std::array<int, 2> Totals{};
    std::array<int, 2> Pisti{};
    bool Finished = false;
};

struct MatchRecord {
    int Index = 0;
    int EndScore = 0;
    std::vector<RoundRecord> Rounds;
    int Winner = -1;
    std::array<int, 2> Totals{};
    std::array<int, 2> Pisti{};
    bool Ended = false;
};

}  // namespace sim
