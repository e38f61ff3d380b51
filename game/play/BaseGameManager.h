// The skeleton of a turn-based card game: the players, whose turn it is, the winner, and the
// game's steps, each reached through a public operation that calls an overridable hook. It holds
// no rules; the rules derive from it and move from step to step, mostly through WaitForGameStep.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "game/data/player/PlayerData.h"
#include "game/play/GameStep.h"

using PlayerDataList = std::vector<std::shared_ptr<PlayerData>>;

class BaseGameManager : public engine::Component {
public:
    void Awake() final;
    void Start() final { OnStart(); }

    void GameInit() { OnGameInit(); }
    void GameStart() { OnGameStart(); }
    void GameRoundStart() { OnGameRoundStart(); }
    void GameTurnStart() { OnGameTurnStart(); }
    void GameTurnEnd() { OnGameTurnEnd(); }
    void GameRoundEnd() { OnGameRoundEnd(); }
    void GameEnd() { OnGameEnd(); }
    void GamePlayAI() { OnGamePlayAI(); }

    // Gives the player all-zero totals and appends it.
    void AddPlayerData(const std::shared_ptr<PlayerData>& playerData);
    // Removes its first occurrence (nothing if absent); the hook runs either way.
    void RemovePlayerData(const std::shared_ptr<PlayerData>& playerData);

    int CurrentPlayer() const { return _currentPlayer; }
    int PreviousPlayer() const { return _previousPlayer; }
    int WonPlayer() const { return _wonPlayer; }
    const std::shared_ptr<PlayerDataList>& Players() const { return _playerDataList; }
    engine::Vector2 ScreenSize() const { return _screnSize; }

protected:
    static constexpr int USER_START_PERCENT = 75;

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnGameInit() {}
    virtual void OnGameStart() {}
    virtual void OnGameRoundStart() {}
    virtual void OnGameTurnStart() {}
    virtual void OnGameTurnEnd() {}
    virtual void OnGameRoundEnd() {}
    virtual void OnGameEnd() {}
    virtual void OnGamePlayAI() {}
    virtual void OnAddPlayer(const std::shared_ptr<PlayerData>& playerData) { (void)playerData; }
    virtual void OnRemovePlayer(const std::shared_ptr<PlayerData>& playerData) { (void)playerData; }

    // A routine to start on this component: waits duration seconds of game time (0 ends at the
    // next frame, never in the current one), then performs the step's hook. A step outside 1 to
    // 8 performs nothing.
    engine::Routine WaitForGameStep(GameStep step, float duration);
    // Keeps the given list itself (not a copy) and gives every player in it all-zero totals.
    void InitPlayerDataList(std::shared_ptr<PlayerDataList> playerDataList);
    std::shared_ptr<PlayerData> GetPlayerData(int id) const;
    // The player after the current one by id, or the first of the list; the list must not be empty.
    std::shared_ptr<PlayerData> GetNextPlayerData() const;
    void SetCurrentPlayer(int player);
    // Random: player One three times out of four. Otherwise the next player.
    void SetCurrentPlayer(bool isRandom);

    std::shared_ptr<PlayerDataList> _playerDataList;
    int32_t _currentPlayer = -1;
    int32_t _previousPlayer = -1;
    int32_t _wonPlayer = -1;
    engine::Vector2 _screnSize;

private:
    void PerformStep(GameStep step);
};
