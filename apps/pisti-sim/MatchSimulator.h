// Plays whole matches headless through the real application: the splash, then the game scene,
// in the headless backend with the fast clock. The user's side is played by pressing the user's
// cards (and the popups' buttons) at their on-screen positions through the engine's input, so
// the game's own acceptance rules apply; the computer player plays by its own rules. A match
// that ends starts the next one in a fresh game scene through "Play Again". From the start
// (FromStart) the splash leads to the start menu instead, whose start button begins the first
// match, and each match's end goes "Home" (back to the start menu and its start button) or
// "Play Again" by a choice drawn from the seed, so the whole scene flow is played. It lives with
// the simulator, not in the game, because it chooses the backend: the game itself never does.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "apps/pisti-sim/QuietAds.h"
#include "engine/backends/headless/Headless.h"
#include "engine/random/Random.h"
#include "game/sim/MatchObserver.h"
#include "game/sim/UserPlayer.h"
#include "game/table/popups/GameEndPopup.h"
#include "game/table/popups/HiddenCardsPopup.h"

namespace sim {

struct SimOptions {
    int Matches = 1;
    uint64_t Seed = 1;
    UserStrategy User = UserStrategy::Random;
    // Replaces the match's end score (the settings' game type) for the whole run.
    std::optional<int> EndScore;
    // Virtual seconds one match may take before the run counts it as stuck.
    double MaxMatchSeconds = 4 * 3600;
    // Through the start menu, leaving each match by "Home" or "Play Again" as the seed chooses.
    bool FromStart = false;
    // The screen the application is run at, and what every frame's draw list is handed to (a
    // benchmark painting the matches); by default the headless size and nothing drawn.
    engine::Vector2Int ScreenSize{720, 1280};
    std::function<void(const engine::DrawList&)> Present;
};

struct SimSummary {
    int Matches = 0;
    int Rounds = 0;
    int UserWins = 0;
    // The end score the matches were played to (the flag's, else the settings').
    int EndScore = 0;
    std::array<long long, 2> Pisti{};
    std::array<long long, 2> Totals{};
    // How the matches were left from the start (FromStart): for the start menu, or for the next.
    int HomeChoices = 0;
    int PlayAgainChoices = 0;
    double WallSeconds = 0;
    // Empty when every match ended; what went wrong otherwise.
    std::string Error;

    double MatchesPerSecond() const { return WallSeconds > 0 ? Matches / WallSeconds : 0; }
    double AverageTotal(int player) const {
        return Matches > 0 ? static_cast<double>(Totals[static_cast<size_t>(player - 1)]) / Matches : 0;
    }
};

class MatchSimulator {
public:
    // trace may be null (no trace written).
    MatchSimulator(SimOptions options, std::ostream* trace);
    ~MatchSimulator();
    MatchSimulator(const MatchSimulator&) = delete;
    MatchSimulator& operator=(const MatchSimulator&) = delete;

    SimSummary Run();

    // Called with every match's record once it has ended (tests and the soak check it).
    std::function<void(const MatchRecord&)> OnMatchFinished;
    // Called between frames while matches are played, for samplers (memory, counts).
    std::function<void()> OnIdle;

    engine::Headless& App() { return *_app; }

private:
    enum class Action { None, PlayCard, CloseHiddenCards, MatchOver, PressStart, LeavePopup };

    // Starts the application; an empty text, or why it could not start.
    std::string Boot();
    // Attaches the observer when a new game scene has appeared; then what the user must do now.
    Action NextAction();
    // A game scene that appeared since the last look: its objects looked up, the observer
    // attached; null while there is none.
    GameManager* AttachNewGame();
    // What the user does once the match has ended.
    Action EndedMatchAction();
    // On the start scene (from the start): what the user does there.
    Action StartMenuAction() const;
    // Leaves the start scene by its start button.
    void PressStartButton();
    // Leaves the popup on top (a question of the start menu, something over the end popup) by
    // its way out.
    void LeaveTopPopup();
    // Leaves an ended match by its popup's "Home" or "Play Again", as the seeded choice said.
    void LeaveMatch(GameEndPopup& popup);
    void OnTurnStarted(int player);
    void OnCardPlayed(int player, Card* card);
    void PressButton(const engine::Node* button);
    void PressUserCard();

    SimOptions _options;
    // Outlives the application, whose advert manager holds ads made by it.
    QuietAds _quietAds;
    // The choices of the flow (home or play again), apart from the game's own random draws.
    engine::Random _choices;
    std::unique_ptr<engine::Headless> _app;
    MatchObserver _observer;
    UserPlayer _user;
    engine::Ref<GameManager> _game;
    engine::Subscriptions _subscriptions;
    // The popups the flow presses, kept once the game has made them (see MadePopup).
    engine::Ref<GameEndPopup> _won;
    engine::Ref<GameEndPopup> _lost;
    engine::Ref<HiddenCardsPopup> _hiddenCards;
    int _matchIndex = 0;
    int _countedMatch = 0;
    bool _leaveHome = false;
    int _endScore = 0;
    bool _awaitingUser = false;
    int _pressesWithoutPlay = 0;
    uint64_t _pressFrame = UINT64_MAX;
};

}  // namespace sim
