// The application object: made in the first scene, kept across every scene load. It starts the
// framework and the data, leaves the splash for the start menu after 1.5 s, starts matches in a
// fresh game scene, saves the user's documents whenever the application is paused, resumed or
// closed, and answers the back key with a question: leave the application (start menu) or
// return to the start menu (table).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "game/menus/popups/ConfirmPopupData.h"
#include "korbit/game/NGame.h"

class Game : public korbit::game::NGame {
public:
    static constexpr float SPLASH_DURATION = 1.5f;

    // The first one made; empty before it and once it is gone.
    static Game* Instance() { return _instance.Get(); }

    // The scene the splash gives way to: the start menu, unless a developer flag (--scene Game)
    // or the simulator asks for the table directly.
    static void SetSceneAfterSplash(std::string sceneName) { _sceneAfterSplash = std::move(sceneName); }
    static const std::string& SceneAfterSplash() { return _sceneAfterSplash; }

    void RateUs();
    void Reset();

    // The back key's question on that scene: "Exit Game?" on the start menu, "Home?" on the
    // table, answered by owner's handler (unanswered without an owner); null on other scenes.
    static std::shared_ptr<ConfirmPopupData> BackKeyQuestion(std::string_view sceneName, Game* owner);
    void ShowExitGamePopup();
    void ShowReturnToHomePopup();
    void OnExitGameOK(const std::shared_ptr<ConfirmPopupData>& popupData);
    void OnReturnToHomeOK(const std::shared_ptr<ConfirmPopupData>& popupData);

    void Update() override;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnStartNewGame() override;
    void OnContinueGame() override {}
    void OnGamePause(bool paused) override;
    void OnGameQuit() override;

private:
    engine::Routine WaitForStart();
    engine::Routine WaitForGame();
    static void SaveAll();

    static inline engine::Ref<Game> _instance;
    static inline std::string _sceneAfterSplash = "Start";
    bool _primary = false;
};
