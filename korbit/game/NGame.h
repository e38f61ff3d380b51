// The application object's base: keeps whether the application runs or is in the background,
// and turns the engine's pause and quit notifications into overridable hooks.
#pragma once

#include <cstdint>

#include "korbit/core/NBehaviour.h"

namespace korbit::game {

enum class NGameState : int32_t { Running = 1, Paused = 2 };

class NGame : public core::NBehaviour {
public:
    NGameState State() const { return _state; }

    void StartNewGame() { OnStartNewGame(); }
    void ContinueGame() { OnContinueGame(); }
    // Ends the application after the current frame.
    void QuitGame();

    void OnApplicationPause(bool paused) final { OnGamePause(paused); }
    void OnApplicationQuit() final { OnGameQuit(); }

protected:
    void OnAwake() override { _state = NGameState::Running; }
    virtual void OnStartNewGame() {}
    virtual void OnContinueGame() {}
    virtual void OnGamePause(bool paused) { _state = paused ? NGameState::Paused : NGameState::Running; }
    virtual void OnGameQuit() {}

private:
    NGameState _state = NGameState::Running;
};

}  // namespace korbit::game
