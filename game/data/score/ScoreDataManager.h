// The user's lifetime statistics: the pisti total and the number of games won, and their
// reports to the games service's leaderboard.
#pragma once

#include "game/data/score/ScoreType.h"
#include "korbit/data/managers/score/NScoreDataManager.h"

class ScoreDataManager : public korbit::data::managers::score::NScoreDataManager {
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

protected:
    void OnLoad() override;
    engine::WriteResult OnSave() override;
    void OnReset() override;

private:
    // Links every counter to its definition. A counter the catalogue defines but the user's
    // document lacks is added (at 0 within its bounds), so every defined counter can change.
    void InjectData();
};
