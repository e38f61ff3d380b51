/*
 * Plays the application at random and checks two things along the way: that the start menu can be
 * reached again, and that a fresh start still reads its documents. Run boots, then repeats Act and
 * Record, restarting when a move made the application quit and calling WalkHome at set intervals.
 * Failures travel as text: Boot, Restart and WalkHome hand back a message, which Run puts in the
 * report before ending the run. The moves draw from _random and act on _app, which each Boot
 * replaces, so pointers into scenes must not be kept across a restart.
 */
#include "apps/pisti-sim/Monkey.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "apps/pisti-sim/Navigation.h"
#include "engine/app/Application.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/storage/Storage.h"
#include "game/data/DataManagers.h"
#include "game/managers/SceneNames.h"
#include "game/play/Game.h"
#include "game/scenes/Scenes.h"
#include "game/ui/PopupManager.h"

namespace sim {

namespace {

// How often each move is made, in parts of their sum (indexed by MonkeyMove).
constexpr std::array<int, MONKEY_MOVES> MOVE_WEIGHTS = {15, 25, 10, 25, 10, 8, 7};
// The pauses between moves: a frame, a quick tap after another, a player's hesitation, a
// look at the table, a wait long enough for the splash or a deal to end.
constexpr std::array<double, 5> PAUSES = {0, 0.1, 0.3, 0.8, 2.0};
// Back is not among these keys: it is a move of its own, with its own weight.
constexpr std::array<engine::Key, 6> KEYS = {engine::Key::Left, engine::Key::Right, engine::Key::Up,
                                             engine::Key::Down, engine::Key::Enter, engine::Key::Space};
// Random's integer Range leaves out its upper bound, so the draw in Act adds 1 to let a drag take
// all 8 steps.
constexpr int MAX_DRAG_STEPS = 8;
// The splash, a popup's slide and a scene change all end well within this.
constexpr double SETTLE_SECONDS = 5;
// The first four characters, ".xml", belong to the document's own name; UnreadableDocuments relies
// on that length when it cuts the rest off.
constexpr std::string_view ASIDE_MARK = ".xml.bad";

// Names of the documents the data layer has kept aside as unreadable in the data folder.
std::set<std::string> AsideDocuments() {
    std::set<std::string> names;
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields an empty range instead of
    // an exception, so a missing data folder means no names.
    for (const auto& entry : std::filesystem::directory_iterator(engine::Storage::Root(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.find(ASIDE_MARK) != std::string::npos) names.insert(name);
    }
    return names;
}

// The list must not be empty; callers test that first. The result refers into the list, which must
// outlive its use.
template <class T>
const T& Pick(engine::Random& random, const std::vector<T>& items) {
    return items[static_cast<size_t>(random.Range(0, static_cast<int>(items.size())))];
}

}  // namespace

// The moves have a generator of their own, so however many draws the game makes from the global
// one, the sequence here does not shift.
Monkey::Monkey(MonkeyOptions options) : _options(options), _random(options.Seed) {}

Monkey::~Monkey() = default;

std::string Monkey::Boot() {
    // The old application is destroyed before the new one is built; assigning alone would
    // construct the second while the first still lived.
    _app.reset();
    _app = std::make_unique<engine::Headless>();
    _app->SetRendering(false);
    scenes::RegisterScenes();
    Game::SetSceneAfterSplash(ToString(SceneNames::Start));
    engine::Scenes::Load(ToString(SceneNames::Init));
    if (!Game::Instance()) return "the application did not start";
    if (std::optional<std::string> missing = DataManagers::Instance().MissingRequired()) return *missing;
    // Checked on every start, so a document that the previous run saved badly shows up at the
    // restart that follows.
    if (std::optional<std::string> unreadable = UnreadableDocuments()) return *unreadable;
    // Applied on each start, not just the first, so matches after a restart are played to the same
    // score.
    if (_options.EndScore) {
        const auto settings = DataManagers::Instance().SettingsDataManager->GetUserGameSettingData();
        if (settings && settings->GameType) settings->GameType->EndScore = *_options.EndScore;
    }
    return {};
}

// The quit notice has to come before Boot, whose first step destroys the application that must do
// the saving.
std::string Monkey::Restart() {
    // What the window's loop does once it ends: the application saves on its way out.
    _app->GetEngine().NotifyQuit();
    return Boot();
}

std::optional<std::string> Monkey::UnreadableDocuments() const {
    for (const std::string& name : AsideDocuments()) {
        if (_asideBefore.count(name)) continue;
        // For "Stats.xml.bad1" the mark is found at 5, and 5 + 4 = 9 characters give "Stats.xml".
        return "the saved document " + name.substr(0, name.find(ASIDE_MARK) + 4) +
               " could not be read (kept aside as " + name + ")";
    }
    if (const std::optional<std::string>& notice = DataManagers::Instance().Notice())
        return "the saved documents could not be used: " + *notice;
    return std::nullopt;
}

MonkeyReport Monkey::Run() {
    MonkeyReport report;
    // The game's own draws come from the seed too; a restart goes on with the same stream.
    engine::Random::Global().Seed(_options.Seed);
    // Taken before the first Boot: a document set aside by that very start must count as new, not
    // as one found earlier.
    _asideBefore = AsideDocuments();
    if (std::string error = Boot(); !error.empty()) {
        report.Error = std::move(error);
        return report;
    }
    // The run begins on the splash: the first moves land on it.
    _app->Step();
    Record(report);
    while (report.Actions < _options.Actions) {
        // The number is added to the report only after the move, so BeforeAction hears of an
        // action that is not yet counted.
        const int action = report.Actions + 1;
        if (BeforeAction) BeforeAction(action);
        Act(report);
        report.Actions = action;
        Record(report);
        // Act has already run the frames that dispatch the move, so a quit it caused is visible
        // here, before any walk home.
        if (engine::Application::QuitRequested()) {
            ++report.Restarts;
            if (std::string error = Restart(); !error.empty()) {
                report.Error = "after the application quit and started again: " + error;
                return report;
            }
        }
        // WayHomeEvery is a divisor and must not be 0. With 1200 actions and 500 here, the walks
        // come after actions 500, 1000 and 1200.
        if (action % _options.WayHomeEvery == 0 || action == _options.Actions) {
            if (std::optional<std::string> stuck = WalkHome(report)) {
                report.Error = std::move(*stuck);
                return report;
            }
        }
    }
    // Closed as a window is, then started once more: what it saved must read back.
    if (std::string error = Restart(); !error.empty()) report.Error = "after the last action: " + error;
    // App() has nothing to return from here on. The earlier error returns leave the application in
    // place.
    _app.reset();
    return report;
}

void Monkey::Act(MonkeyReport& report) {
    // The weights add up to 100, so the roll is 0 to 99. A roll of 45 loses 15, then 25, and the 5
    // left is below 10: move 2, a collider press. The roll starts below the sum, so the loop stops
    // inside the table.
    int roll = _random.Range(0, [] {
        int sum = 0;
        for (int weight : MOVE_WEIGHTS) sum += weight;
        return sum;
    }());
    size_t move = 0;
    while (roll >= MOVE_WEIGHTS[move]) roll -= MOVE_WEIGHTS[move++];

    const engine::Vector2Int size = _app->ScreenSize();
    // Braces evaluate their values from left to right, so X is drawn before Y and a seed gives the
    // same point each time.
    const auto anywhere = [this, size] {
        return engine::Vector2{_random.Range(0.0f, static_cast<float>(size.X)),
                               _random.Range(0.0f, static_cast<float>(size.Y))};
    };
    switch (static_cast<MonkeyMove>(move)) {
        case MonkeyMove::PointPress:
            _app->PressScreen(anywhere());
            break;
        case MonkeyMove::ButtonPress: {
            const std::vector<engine::Button*> buttons = LiveButtons();
            // With no live button the press falls back to a random point; the other targeted moves
            // do likewise, so each action makes some input.
            _app->PressScreen(buttons.empty() ? anywhere() : ScreenPoint(Pick(_random, buttons)->GetNode()));
            break;
        }
        case MonkeyMove::ColliderPress: {
            const std::vector<engine::BoxCollider2D*> colliders = LiveColliders();
            if (colliders.empty()) {
                _app->PressScreen(anywhere());
            } else {
                _app->PressWorld(WorldPoint(Pick(_random, colliders)));
            }
            break;
        }
        case MonkeyMove::HandPress: {
            const std::vector<engine::Vector2> cards = UserHandPoints();
            _app->PressScreen(cards.empty() ? anywhere() : _app->WorldToScreen(Pick(_random, cards)));
            break;
        }
        case MonkeyMove::Drag: {
            // From a live element half of the time: cards and buttons are what a finger drags.
            const std::vector<engine::BoxCollider2D*> colliders = LiveColliders();
            // Without colliders the coin is not tossed at all, as the first test already decides.
            const engine::Vector2 from = colliders.empty() || _random.Range(0, 2) == 0
                                             ? anywhere()
                                             : _app->WorldToScreen(WorldPoint(Pick(_random, colliders)));
            _app->Drag(from, anywhere(), _random.Range(1, MAX_DRAG_STEPS + 1));
            break;
        }
        case MonkeyMove::Key:
            _app->PressKey(KEYS[static_cast<size_t>(_random.Range(0, static_cast<int>(KEYS.size())))]);
            break;
        case MonkeyMove::Back:
            _app->PressBack();
            break;
    }
    // Counts the move that was chosen, even when it fell back to a random point.
    ++report.Moves[move];
    Pause();
}

void Monkey::Pause() {
    const double seconds = PAUSES[static_cast<size_t>(_random.Range(0, static_cast<int>(PAUSES.size())))];
    // The move is dispatched by the next frame; the pause runs the game on from there.
    _app->Step();
    // A pause of 0 leaves just the single frame above.
    if (seconds > 0) _app->RunFast({}, seconds);
}

void Monkey::Settle() {
    // This frame dispatches the press made before; without it the test below could pass on the
    // state from before the press.
    _app->Step();
    // The result is not used: when time runs out, WalkHome goes on with whatever state it finds.
    _app->RunFast(
        [] {
            return !OnScene(ToString(SceneNames::Init)) && !engine::Scenes::LoadPending() && PopupsSettled();
        },
        SETTLE_SECONDS);
}

// Each round settles, looks, then makes one press. The menu is looked for before the limit is
// tested, so with 12 steps there are up to 13 looks and the last press still counts. The longest
// way is in presses, 0 when the menu was already up.
std::optional<std::string> Monkey::WalkHome(MonkeyReport& report) {
    ++report.WayHomeWalks;
    for (int step = 0;; ++step) {
        Settle();
        Record(report);
        // Run answers a quit with a restart, but here it is a failure: going home must not end the
        // application.
        if (engine::Application::QuitRequested()) return "the application quit on the way to the start menu";
        if (OnStartMenu() && FindStartButton()) {
            report.LongestWayHome = std::max(report.LongestWayHome, step);
            return std::nullopt;
        }
        if (step == _options.MaxWayHomeSteps) break;
        // An open popup is answered by its own button; back is pressed only when none is open.
        if (korbit::ui::popup::NPopup* top = TopPopup()) {
            const engine::Button* out = WayOut(top);
            if (!out) return "the popup " + top->RegisterData().Name() + " offers no way out, " + Where();
            _app->PressScreen(ScreenPoint(out->GetNode()));
        } else {
            _app->PressBack();
        }
    }
    return "the start menu could not be reached again within " + std::to_string(_options.MaxWayHomeSteps) +
           " back presses and confirmations, " + Where();
}

// Looks at one moment only: a popup that opened and closed between two calls is not noted.
void Monkey::Record(MonkeyReport& report) const {
    if (!engine::Scenes::ActiveName().empty()) report.Scenes.insert(engine::Scenes::ActiveName());
    if (const PopupManager* popups = PopupManager::Instance()) {
        for (const auto& element : popups->OpenUIList()) {
            if (element) report.Popups.insert(element->RegisterData().Name());
        }
    }
}

// Text for the error messages, with popups named in the order of the open list.
std::string Monkey::Where() const {
    std::string popups;
    if (const PopupManager* manager = PopupManager::Instance()) {
        for (const auto& element : manager->OpenUIList()) {
            if (element) popups += (popups.empty() ? "" : ", ") + element->RegisterData().Name();
        }
    }
    return "stuck on the scene '" + engine::Scenes::ActiveName() + "' with " +
           (popups.empty() ? std::string("no popup open") : "the popups " + popups + " open");
}

}  // namespace sim
