// A seeded monkey: random presses (at random points, on live buttons, on colliders and on the
// cards of the user's hand, so that matches move on), drags, keys and back presses across every scene of the
// real application, from the splash on, in the headless backend. Every so often, and at the end, it walks
// home: the start menu must be reached again within a bounded number of back presses and confirmations. A
// quit (the start menu's "Exit Game?" answered yes) ends that application run as closing the window does, and
// the application is started again over the same data folder, which must read back without a
// document set aside as unreadable. The same seed makes the same presses and the same report.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/backends/headless/Headless.h"
#include "engine/random/Random.h"

namespace sim {

struct MonkeyOptions {
    int Actions = 1000;
    uint64_t Seed = 1;
    // Replaces the match's end score, so that short matches reach their end popups.
    std::optional<int> EndScore;
    // The walk home is tried after this many actions each time (and after the last one).
    int WayHomeEvery = 500;
    // Back presses and popup answers the walk home may take.
    int MaxWayHomeSteps = 12;
};

enum class MonkeyMove { PointPress, ButtonPress, ColliderPress, HandPress, Drag, Key, Back };
inline constexpr size_t MONKEY_MOVES = 7;
// What the report calls each move, in the enumeration's order.
inline constexpr std::array<const char*, MONKEY_MOVES> MONKEY_MOVE_NAMES = {"presses at random points",
                                                                            "on buttons",
                                                                            "on colliders",
                                                                            "on the user's cards",
                                                                            "drags",
                                                                            "keys",
                                                                            "back presses"};

struct MonkeyReport {
    int Actions = 0;
    std::array<int, MONKEY_MOVES> Moves{};
    std::set<std::string> Scenes;
    std::set<std::string> Popups;
    // Times the application quit and was started again.
    int Restarts = 0;
    int WayHomeWalks = 0;
    int LongestWayHome = 0;
    // Empty when the run was clean; what went wrong otherwise.
    std::string Error;
};

class Monkey {
public:
    explicit Monkey(MonkeyOptions options);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    MonkeyReport Run();

    // Called before each action with its number (from 1), for crash reports and for tests that
    // plant a state.
    std::function<void(int action)> BeforeAction;

    engine::Headless& App() { return *_app; }

    // The data folder as the application found it when it last started: nothing when every
    // saved document read, else which did not (kept aside, or refused with the data's notice).
    std::optional<std::string> UnreadableDocuments() const;

private:
    // Starts the application from the splash; an empty text, or why it could not start.
    std::string Boot();
    // Ends the application run as a closed window does and starts it again.
    std::string Restart();
    void Act(MonkeyReport& report);
    // Lets time pass as a player's pause would.
    void Pause();
    // Presses back and answers popups until the start menu is up; what went wrong otherwise.
    std::optional<std::string> WalkHome(MonkeyReport& report);
    // Runs until the splash is over and no popup is sliding, for at most a few seconds.
    void Settle();
    void Record(MonkeyReport& report) const;
    std::string Where() const;

    MonkeyOptions _options;
    engine::Random _random;
    std::unique_ptr<engine::Headless> _app;
    // The documents set aside before the run began: not the monkey's doing.
    std::set<std::string> _asideBefore;
};

}  // namespace sim
