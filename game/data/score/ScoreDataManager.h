// The user's lifetime statistics: the pisti total and the number of games won, and their
// reports to the games service's leaderboard.
#pragma once

#include "game/data/UserDataManager.h"
#include "game/data/score/ScoreType.h"
#include "korbit/data/managers/score/NScoreDataManager.h"

class ScoreDataManager
    : public UserDataManager<ScoreDataManager, korbit::data::managers::score::NScoreDataManager> {
public:
    void IncreasePisti(int value) { IncreaseScore(static_cast<int>(ScoreType::Pisti), value); }
    void DecreasePisti(int value) { DecreaseScore(static_cast<int>(ScoreType::Pisti), value); }
    void IncreaseWon(int value) { IncreaseScore(static_cast<int>(ScoreType::Won), value); }
    void DecreaseWon(int value) { DecreaseScore(static_cast<int>(ScoreType::Won), value); }
    int GetPisti() const { return GetScore(static_cast<int>(ScoreType::Pisti)); }
    int GetWon() const { return GetScore(static_cast<int>(ScoreType::Won)); }

    // Sends the pisti total as the user's score on the leaderboard (the configured leaderboard
    // id); the answer is only logged.
    void ReportScoreToSocial();
    // Loads the leaderboard's scores and logs them; the local counters never change from it.
    void LoadScoreFromSocial();

private:
    friend class UserDataManager;
    static constexpr std::string_view CATALOGUE = XmlDataFiles::INIT_SCORE;
    static constexpr std::string_view USER_DOCUMENT = XmlDataFiles::USER_SCORE;

    // Links every counter to its definition. A counter the catalogue defines but the user's
    // document lacks is added (at 0 within its bounds), so every defined counter can change.
    void InjectData();
};
