#include "apps/pisti-sim/MatchSimulator.h"

#include <chrono>
#include <utility>

#include "apps/pisti-sim/Navigation.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/data/DataManagers.h"
#include "game/managers/SceneNames.h"
#include "game/play/Game.h"
#include "game/scenes/Scenes.h"
#include "game/table/popups/GameEndPopup.h"
#include "game/table/popups/HiddenCardsPopup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIName.h"
#include "korbit/data/providers/NXmlDataProvider.h"

namespace sim {

namespace {

// Pressing a card that the game refuses this often in a row means the run cannot go on.
constexpr int MAX_REFUSED_PRESSES = 10;
// The splash lasts 1.5 s; the table must appear well within this.
constexpr double BOOT_SECONDS = 60;
// A scene change asked for by a press takes a frame or two; well within this.
constexpr double SCENE_CHANGE_SECONDS = 5;
// Keeps the flow's choices apart from the game's draws made from the same seed.
constexpr uint64_t CHOICE_STREAM = 0x9e3779b97f4a7c15ULL;

// The popup if the game has made it: one made only when first shown is not made for the
// simulator's sake (a popup never made has never been shown).
template <class Popup>
Popup* MadePopup(engine::Ref<Popup>& kept, PopupName name) {
    if (Popup* popup = kept.Get()) return popup;
    const PopupManager* popups = PopupManager::Instance();
    kept = popups ? dynamic_cast<Popup*>(popups->GetMadeUI(ToString(name))) : nullptr;
    return kept.Get();
}

}  // namespace

MatchSimulator::MatchSimulator(SimOptions options, std::ostream* trace)
    : _options(std::move(options)),
      _choices(_options.Seed ^ CHOICE_STREAM),
      _observer(trace),
      _user(_options.User) {}

MatchSimulator::~MatchSimulator() = default;

std::string MatchSimulator::Boot() {
    engine::Random::Global().Seed(_options.Seed);
    _app = std::make_unique<engine::Headless>(_options.ScreenSize);
    if (_options.Present) _app->SetPresenter(_options.Present);
    scenes::RegisterScenes();
    Game::SetSceneAfterSplash(ToString(_options.FromStart ? SceneNames::Start : SceneNames::Game));
    engine::Scenes::Load(ToString(SceneNames::Init));
    if (!Game::Instance()) return "the application did not start";
    if (std::optional<std::string> missing = DataManagers::Instance().MissingRequired()) return *missing;
    if (_options.EndScore) {
        const auto settings = DataManagers::Instance().SettingsDataManager->GetUserGameSettingData();
        if (settings && settings->GameType) settings->GameType->EndScore = *_options.EndScore;
    }
    return {};
}

SimSummary MatchSimulator::Run() {
    SimSummary summary;
    const auto started = std::chrono::steady_clock::now();
    if (std::string error = Boot(); !error.empty()) {
        summary.Error = std::move(error);
        return summary;
    }
    if (!_app->RunFast([this] { return NextAction() != Action::None || _game; }, BOOT_SECONDS)) {
        summary.Error =
            _options.FromStart ? "the start menu did not appear" : "the game scene did not appear";
        return summary;
    }

    while (summary.Matches < _options.Matches) {
        Action action = Action::None;
        const bool acted = _app->RunFast(
            [this, &action] {
                if (OnIdle) OnIdle();
                action = NextAction();
                return action != Action::None;
            },
            _options.MaxMatchSeconds);
        if (!acted) {
            summary.Error = "match " + std::to_string(_matchIndex) + " did not end";
            break;
        }
        if (action == Action::PlayCard) {
            if (++_pressesWithoutPlay > MAX_REFUSED_PRESSES) {
                summary.Error = "the game refused the user's cards in match " + std::to_string(_matchIndex);
                break;
            }
            PressUserCard();
        } else if (action == Action::CloseHiddenCards) {
            PressButton(MadePopup(_hiddenCards, PopupName::HiddenCardsPopup)->BtnOk->GetNode());
            // The popup stays open while it slides out; wait for that before looking again.
            _app->RunFast(
                [] { return PopupManager::Instance() && PopupManager::Instance()->GetOpenCount() == 0; }, 5);
        } else if (action == Action::PressStart) {
            PressStartButton();
        } else if (action == Action::LeavePopup) {
            LeaveTopPopup();
        } else if (action == Action::MatchOver) {
            // Counted once, however often its popup has to be pressed.
            if (_countedMatch != _matchIndex) {
                _countedMatch = _matchIndex;
                const MatchRecord& match = _observer.Match();
                ++summary.Matches;
                summary.Rounds += static_cast<int>(match.Rounds.size());
                if (match.Winner == static_cast<int>(PlayerId::One)) ++summary.UserWins;
                for (size_t i = 0; i < 2; ++i) {
                    summary.Pisti[i] += match.Pisti[i];
                    summary.Totals[i] += match.Totals[i];
                }
                if (OnMatchFinished) OnMatchFinished(match);
                if (summary.Matches == _options.Matches) break;
                _leaveHome = _options.FromStart && _choices.Range(0, 2) == 0;
                if (_options.FromStart) ++(_leaveHome ? summary.HomeChoices : summary.PlayAgainChoices);
            }
            GameEndPopup* won = MadePopup(_won, PopupName::GameWonPopup);
            GameEndPopup* popup = Resting(won) ? won : MadePopup(_lost, PopupName::GameLostPopup);
            if (!popup) {
                summary.Error = "the end of match " + std::to_string(_matchIndex) + " showed no popup";
                break;
            }
            LeaveMatch(*popup);
        }
    }
    summary.EndScore = _endScore;
    summary.WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // A run whose documents did not reach the disk did not do what it was asked to.
    if (const int failed = korbit::data::providers::NXmlDataProvider::FailedSaves();
        failed > 0 && summary.Error.empty()) {
        summary.Error = std::to_string(failed) + " save(s) of the user documents failed; the first: " +
                        korbit::data::providers::NXmlDataProvider::FirstSaveError();
    }
    return summary;
}

void MatchSimulator::LeaveMatch(GameEndPopup& popup) {
    PressButton((_leaveHome ? popup.BtnHome : popup.BtnRestart)->GetNode());
    // Either loads a fresh scene; wait until the old game scene is gone.
    const GameManager* previous = _game.Get();
    _app->RunFast([this, previous] { return !_game || _game.Get() != previous; }, SCENE_CHANGE_SECONDS);
}

MatchSimulator::Action MatchSimulator::StartMenuAction() const {
    if (!_options.FromStart || !OnScene(ToString(SceneNames::Start))) return Action::None;
    // A question the start menu asks as it opens (the rating one) is left first.
    if (OpenPopupCount() > 0)
        return PopupsSettled() && WayOut(TopPopup()) ? Action::LeavePopup : Action::None;
    return FindStartButton() ? Action::PressStart : Action::None;
}

void MatchSimulator::PressStartButton() {
    PressButton(FindStartButton()->GetNode());
    // The game scene comes a frame later; the start button must not be pressed twice.
    _app->RunFast([] { return !OnScene(ToString(SceneNames::Start)); }, SCENE_CHANGE_SECONDS);
}

void MatchSimulator::LeaveTopPopup() {
    const engine::Ref<korbit::ui::popup::NPopup> top = TopPopup();
    PressButton(WayOut(top.Get())->GetNode());
    _app->RunFast([top] { return !Resting(top.Get()); }, SCENE_CHANGE_SECONDS);
}

MatchSimulator::Action MatchSimulator::NextAction() {
    // Asked before every frame, and most calls end at the first tests: the rare paths (a new
    // game scene, an ended match) are calls of their own, so this one stays small.
    GameManager* current = _game.Get();
    // A new game scene: look its objects up once.
    if (!current) current = AttachNewGame();
    // A press is dispatched by the next frame; nothing more is decided before it has run.
    if (_app->GetEngine().FrameCount() == _pressFrame) return Action::None;
    if (!current) return StartMenuAction();
    if (_observer.Match().Ended) return EndedMatchAction();
    // Most frames show no popup and wait for no user: those end here, without any look-up.
    const PopupManager* popups = PopupManager::Instance();
    const bool popupOpen = popups && popups->GetOpenCount() > 0;
    if (popupOpen && Resting(MadePopup(_hiddenCards, PopupName::HiddenCardsPopup)))
        return Action::CloseHiddenCards;
    if (!_awaitingUser || popupOpen) return Action::None;
    const bool moving = current->CardAnimationManager->onMovingCardCount() > 0;
    return !moving && current->CardHolders->Player_1->GetCount() > 0 ? Action::PlayCard : Action::None;
}

GameManager* MatchSimulator::AttachNewGame() {
    engine::Node* node = _app->GetEngine().ActiveScene().Find("GameManager");
    GameManager* game = node ? node->GetComponent<GameManager>() : nullptr;
    if (!game) return nullptr;
    _game = game;
    // The headless sound device keeps every start for tests to read; a long run drops the
    // previous match's.
    _app->Sounds().Clear();
    _won = {};
    _lost = {};
    _hiddenCards = {};
    _awaitingUser = false;
    _pressesWithoutPlay = 0;
    ++_matchIndex;
    _subscriptions.Clear();
    _subscriptions.Add(game->OnTurnStarted.Connect(this, &MatchSimulator::OnTurnStarted));
    _subscriptions.Add(game->OnCardPlayed.Connect(this, &MatchSimulator::OnCardPlayed));
    const auto settings = DataManagers::Instance().SettingsDataManager->GetUserGameSettingData();
    const int endScore = settings && settings->GameType ? settings->GameType->EndScore : 0;
    _observer.Attach(game, _matchIndex, _options.Seed, endScore);
    _endScore = endScore;
    return game;
}

MatchSimulator::Action MatchSimulator::EndedMatchAction() {
    const GameEndPopup* won = MadePopup(_won, PopupName::GameWonPopup);
    const GameEndPopup* lost = MadePopup(_lost, PopupName::GameLostPopup);
    if (!Resting(won) && !Resting(lost)) return Action::None;
    // Whatever is shown over the end popup is closed first.
    const korbit::ui::popup::NPopup* top = TopPopup();
    if (top != won && top != lost) return Resting(top) && WayOut(top) ? Action::LeavePopup : Action::None;
    return Action::MatchOver;
}

void MatchSimulator::OnTurnStarted(int player) {
    if (player == static_cast<int>(PlayerId::One)) _awaitingUser = true;
}

void MatchSimulator::OnCardPlayed(int player, Card* card) {
    (void)card;
    if (player != static_cast<int>(PlayerId::One)) return;
    _awaitingUser = false;
    _pressesWithoutPlay = 0;
}

void MatchSimulator::PressButton(const engine::Node* button) {
    _pressFrame = _app->GetEngine().FrameCount();
    _app->PressScreen(ScreenPoint(button));
}

void MatchSimulator::PressUserCard() {
    const CardHolders& holders = *_game->CardHolders;
    Card* card = _user.Choose(*holders.Player_1, *holders.Center);
    _pressFrame = _app->GetEngine().FrameCount();
    _app->PressWorld(card->GetNode()->Position().XY());
}

}  // namespace sim
