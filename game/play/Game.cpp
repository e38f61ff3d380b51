/*
 * Boots the application and steers it between scenes. The first instance to awake sets up tweens,
 * assets, data and themes in that order, then waits out the splash before loading a scene. It
 * lives on across loads: Update turns the Escape key into a yes/no question that leads out of the
 * game or back to the start scene, and pausing or quitting saves the user's documents.
 */
#include "game/play/Game.h"

#include "engine/app/Application.h"
#include "engine/config/Config.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/data/DataManagers.h"
#include "game/managers/SceneManager.h"
#include "game/managers/SceneNames.h"
#include "game/table/ThemeManager.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIName.h"
#include "korbit/assets/NAsset.h"
#include "korbit/assets/SpritePaths.h"

void Game::OnAwake() {
    if (_instance) {
        // The first application object stays; a second one would load every document again
        // over the records the running scenes share.
        GetNode()->Destroy();
        return;
    }
    _instance = this;
    // A duplicate has returned before this point, so the start routine and the Escape key are left
    // to the instance that holds the flag.
    _primary = true;
    GetNode()->KeepAcrossLoads();
    NGame::OnAwake();
    engine::Tweens::Setup(false, true, engine::TweenLogLevel::ErrorsOnly);
    korbit::assets::NAsset::Init();
    DataManagers& data = DataManagers::Instance();
    data.Create();
    data.Init();
    data.Load();
    if (ThemeManager* themes = ThemeManager::Instance()) themes->Init();
}

void Game::OnStart() {
    if (_primary) StartRoutine(WaitForStart());
}

engine::Routine Game::WaitForStart() {
    co_await engine::Wait(SPLASH_DURATION);
    SceneManager* scenes = SceneManager::Instance();
    if (!scenes) co_return;
    // Any name other than the game scene's leads to the start scene.
    if (_sceneAfterSplash == ToString(SceneNames::Game)) {
        scenes->LoadGame();
    } else {
        scenes->LoadStart();
    }
}

void Game::OnStartNewGame() {
    StartRoutine(WaitForGame());
}

engine::Routine Game::WaitForGame() {
    // The load runs from a routine after a zero-length wait, not directly in the call that asked
    // for a new game.
    co_await engine::Wait(0);
    if (SceneManager* scenes = SceneManager::Instance()) scenes->LoadGame();
}

void Game::OnGamePause(bool paused) {
    NGame::OnGamePause(paused);
    // The flag is not tested, so the documents are saved on resuming as well as on pausing.
    SaveAll();
}

void Game::OnGameQuit() {
    SaveAll();
}

void Game::SaveAll() {
    // A failed save is only logged, so the pause or the quit goes on regardless.
    if (const engine::WriteResult saved = DataManagers::Instance().Save(); !saved) {
        engine::Log::Warning("[Game] The user documents could not all be saved: {}", saved.Error);
    }
}

void Game::Update() {
    if (!_primary || !engine::Input::GetKeyDown(engine::Key::Escape)) return;
    const SceneManager* scenes = SceneManager::Instance();
    // The scene name can be null, so it is checked before it is dereferenced below.
    if (!scenes || !scenes->CurrentSceneName()) return;
    const std::string& scene = *scenes->CurrentSceneName();
    if (scene != ToString(SceneNames::Start) && scene != ToString(SceneNames::Game)) return;
    const PopupManager* popups = PopupManager::Instance();
    // An open popup blocks the question, so pressing Escape again does not stack a second one on
    // the first.
    if (!popups || popups->GetOpenCount() > 0) return;
    if (scene == ToString(SceneNames::Start)) {
        ShowExitGamePopup();
    } else {
        ShowReturnToHomePopup();
    }
}

// The scene name selects both the text and the handler: the start scene gives "Exit Game?" with
// OnExitGameOK, the game scene "Home?" with OnReturnToHomeOK, and any other name gives null.
std::shared_ptr<ConfirmPopupData> Game::BackKeyQuestion(std::string_view sceneName, Game* owner) {
    const bool start = sceneName == ToString(SceneNames::Start);
    if (!start && sceneName != ToString(SceneNames::Game)) return nullptr;
    return std::make_shared<ConfirmPopupData>(korbit::assets::SpritePaths::ICON_QUESTION_BROWN,
                                              start ? "Exit Game?" : "Home?", std::any(), "Yes", "No", owner,
                                              start ? &Game::OnExitGameOK : &Game::OnReturnToHomeOK, nullptr);
}

void Game::ShowExitGamePopup() {
    if (PopupManager* popups = PopupManager::Instance())
        popups->Show(ToString(PopupName::ConfirmPopup), BackKeyQuestion(ToString(SceneNames::Start), this));
}

void Game::ShowReturnToHomePopup() {
    if (PopupManager* popups = PopupManager::Instance())
        popups->Show(ToString(PopupName::ConfirmPopup), BackKeyQuestion(ToString(SceneNames::Game), this));
}

void Game::OnExitGameOK(const std::shared_ptr<ConfirmPopupData>& popupData) {
    (void)popupData;
    QuitGame();
}

void Game::OnReturnToHomeOK(const std::shared_ptr<ConfirmPopupData>& popupData) {
    (void)popupData;
    // The running match is dropped with its scene.
    if (SceneManager* scenes = SceneManager::Instance()) scenes->LoadStart();
}

void Game::RateUs() {
    auto& settings = DataManagers::Instance().SettingsDataManager;
    // The mark is set and saved before the link opens, so it records the request and not whether a
    // rating was given.
    settings->SetRate(true);
    if (const engine::WriteResult saved = settings->Save(); !saved) {
        engine::Log::Warning("[Game] The settings could not be saved: {}", saved.Error);
    }
    engine::Application::OpenUrl(engine::Config::Global().Get(engine::Config::STORE_URL, ""));
}

void Game::Reset() {
    // The data is reset before the start scene is asked for, so the reset does not wait on the
    // load.
    DataManagers::Instance().Reset();
    if (SceneManager* scenes = SceneManager::Instance()) scenes->LoadStart();
}
