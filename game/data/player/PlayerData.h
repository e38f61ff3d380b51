// The two players: the catalogue record the game plays with (PlayerData, with its running
// totals and avatar) and the user-side record kept in the user's document (UserPlayerData).
#pragma once

#include <cstdint>
#include <memory>

#include "game/data/avatar/AvatarData.h"
#include "korbit/data/xml/XmlFields.h"

enum class PlayerId : int32_t { NONE = -1, One = 1, Two = 2 };
enum class PlayerType : int32_t { User = 1, Cpu = 2 };

// A player's totals in the current game.
struct PlayerScoreVM {
    int32_t TotalScore = 0;
    int32_t Pisti = 0;
    int32_t CollectedCards = 0;

    PlayerScoreVM() = default;
    PlayerScoreVM(int score, int pisti, int collectedCards)
        : TotalScore(score), Pisti(pisti), CollectedCards(collectedCards) {}

    static const korbit::data::xml::XmlFields<PlayerScoreVM>& Fields();
};

struct PlayerData {
    int32_t Id = 0;        // PlayerId
    int32_t Type = 0;      // PlayerType
    int32_t AvatarId = 0;  // the avatar shown for a computer player
    int32_t Score = 0;
    int32_t Pisti = 0;
    // Created with zeros so a board can show a player before a game has set it up.
    std::shared_ptr<PlayerScoreVM> ScoreVm = std::make_shared<PlayerScoreVM>();
    // Set by the player manager's linking step and by the game; never stored.
    std::shared_ptr<::AvatarData> AvatarData;

    static const korbit::data::xml::XmlFields<PlayerData>& Fields();
};

struct UserPlayerData {
    int32_t Id = 0;  // PlayerId
    int32_t Score = 0;
    int32_t Pisti = 0;
    // The catalogue player with the same Id; set by the linking step, never stored.
    std::shared_ptr<::PlayerData> PlayerData;

    static const korbit::data::xml::XmlFields<UserPlayerData>& Fields();
};
