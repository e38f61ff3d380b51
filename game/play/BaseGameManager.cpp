/*
 * Keeps the player list and the turn, and leads each game step to its hook. A derived game starts
 * WaitForGameStep, which waits and then lets PerformStep call the same public operation a direct
 * call would use. Turn changes go through the integer SetCurrentPlayer, so the previous player is
 * recorded whichever overload was called.
 */
#include "game/play/BaseGameManager.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/sprite/Camera.h"

void BaseGameManager::Awake() {
    // The list exists before OnAwake runs, so a hook can add players at once.
    _playerDataList = std::make_shared<PlayerDataList>();
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const float size = camera->Size;
        // Size counts as half the view's height: a size of 5 with an aspect of 1.5 gives 15 by 10.
        // Without a main camera the screen size keeps its initial value.
        _screnSize = {2 * size * camera->Aspect(), 2 * size};
    }
    OnAwake();
}

engine::Routine BaseGameManager::WaitForGameStep(GameStep step, float duration) {
    co_await engine::Wait(duration);
    PerformStep(step);
}

void BaseGameManager::PerformStep(GameStep step) {
    switch (step) {
        case GameStep::Init:
            GameInit();
            break;
        case GameStep::Start:
            GameStart();
            break;
        case GameStep::RoundStart:
            GameRoundStart();
            break;
        case GameStep::TurnStart:
            GameTurnStart();
            break;
        case GameStep::TurnEnd:
            GameTurnEnd();
            break;
        case GameStep::RoundEnd:
            GameRoundEnd();
            break;
        case GameStep::End:
            GameEnd();
            break;
        case GameStep::PlayAI:
            GamePlayAI();
            break;
    }
}

void BaseGameManager::InitPlayerDataList(std::shared_ptr<PlayerDataList> playerDataList) {
    // A null list becomes an empty one, so _playerDataList is never left null here; the entries
    // themselves must not be null.
    _playerDataList = playerDataList ? std::move(playerDataList) : std::make_shared<PlayerDataList>();
    for (const auto& player : *_playerDataList) player->ScoreVm = std::make_shared<PlayerScoreVM>();
}

std::shared_ptr<PlayerData> BaseGameManager::GetPlayerData(int id) const {
    const auto it =
        std::find_if(_playerDataList->begin(), _playerDataList->end(),
                     [id](const std::shared_ptr<PlayerData>& player) { return player->Id == id; });
    return it == _playerDataList->end() ? nullptr : *it;
}

std::shared_ptr<PlayerData> BaseGameManager::GetNextPlayerData() const {
    // Ids are expected to run without gaps. With ids 1 and 2, player 2 looks for 3, finds none and
    // wraps to the front; with ids 1 and 3, player 1 would look for 2 and never reach 3.
    if (auto next = GetPlayerData(_currentPlayer + 1)) return next;
    return _playerDataList->front();
}

void BaseGameManager::SetCurrentPlayer(int player) {
    _previousPlayer = _currentPlayer;
    _currentPlayer = player;
}

void BaseGameManager::SetCurrentPlayer(bool isRandom) {
    int player;
    if (isRandom) {
        // A draw of 74 still gives One, 75 gives Two.
        player = engine::Random::Global().Range(0, 100) < USER_START_PERCENT
                     ? static_cast<int>(PlayerId::One)
                     : static_cast<int>(PlayerId::Two);
    } else {
        player = GetNextPlayerData()->Id;
    }
    // The argument is an int, so this picks the other overload and does not recurse.
    SetCurrentPlayer(player);
}

void BaseGameManager::AddPlayerData(const std::shared_ptr<PlayerData>& playerData) {
    playerData->ScoreVm = std::make_shared<PlayerScoreVM>();
    _playerDataList->push_back(playerData);
    // The hook runs after the append, so it already finds the player in the list.
    OnAddPlayer(playerData);
}

void BaseGameManager::RemovePlayerData(const std::shared_ptr<PlayerData>& playerData) {
    // Matches the object itself, not its Id; the current and previous player ids are left as they
    // are.
    const auto it = std::find(_playerDataList->begin(), _playerDataList->end(), playerData);
    if (it != _playerDataList->end()) _playerDataList->erase(it);
    OnRemovePlayer(playerData);
}
