// pisti-sim: plays matches headless through the real game scene and prints a summary, or lets a
// seeded monkey loose on the whole application.
//
//   pisti-sim [--matches N] [--seed S] [--user random|greedy] [--end-score N] [--trace FILE]
//             [--from-start] [--data-dir DIR] [--resources DIR]
//   pisti-sim --monkey N [--seed S] [--end-score N] [--data-dir DIR] [--resources DIR]
//
// The summary goes to stdout and depends only on the flags, so the same flags print the same
// text; the speed (matches per second) goes to stderr. Without --data-dir the user documents the
// matches save go to a temporary folder that is removed at the end (in memory where it can be), so a
// run never changes the player's own statistics; as that folder is thrown away, its writes skip the
// disk flushes.
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "apps/pisti-sim/MatchSimulator.h"
#include "apps/pisti-sim/Monkey.h"
#include "apps/pisti-sim/ScratchFolder.h"
#include "engine/app/AppIdentity.h"
#include "engine/app/CommandLine.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"
#include "game/app/GameIdentity.h"
#include "game/sim/SimLimits.h"

namespace {

constexpr const char* PROGRAM = "pisti-sim";
constexpr const char* DESCRIPTION =
    "Plays whole matches headless through the real game scene and prints a summary: the same flags\n"
    "print the same summary and write the same trace; the speed goes to stderr. With --monkey it\n"
    "presses, drags and keys at random through the whole application instead, and fails on a crash,\n"
    "on a state the start menu cannot be reached from or on a saved document that does not read.";

struct Flags {
    sim::SimOptions Options;
    // Read in 64 bits, so an end score past an int's range is refused by its value.
    std::optional<long long> EndScore;
    std::optional<std::string> Trace;
    std::optional<std::string> User;
    std::optional<int> Monkey;
};

// The user strategy's name as the flag spells it.
const char* UserName(sim::UserStrategy user) {
    return user == sim::UserStrategy::Greedy ? "greedy" : "random";
}

// Declares the simulator's own flags.
void AddFlags(CLI::App& app, Flags& flags) {
    const auto positive = engine::CommandLine::Check([](const std::string& text) {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        const bool ok = error == std::errc() && end == text.data() + text.size() && value >= 1;
        return ok ? std::string() : "expects a positive whole number, not '" + text + "'";
    });
    const auto positive64 = engine::CommandLine::Check([](const std::string& text) {
        long long value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        const bool ok = error == std::errc() && end == text.data() + text.size() && value >= 1;
        return ok ? std::string() : "expects a positive whole number, not '" + text + "'";
    });
    app.add_option("--matches", flags.Options.Matches, "how many matches to play (default 1)")
        ->type_name("N")
        ->check(positive);
    app.add_option("--user", flags.User, "how the user's cards are chosen: random or greedy (default random)")
        ->type_name("random|greedy")
        ->check(engine::CommandLine::Check([](const std::string& text) {
            sim::UserStrategy user{};
            return sim::ParseUserStrategy(text, user) ? std::string()
                                                      : "expects random or greedy, not '" + text + "'";
        }));
    app.add_option("--end-score", flags.EndScore,
                   "the score that ends a match, up to " + std::to_string(sim::SimLimits::MAX_END_SCORE) +
                       " (default: the one the user's settings choose)")
        ->type_name("N")
        ->check(positive64);
    app.add_option("--trace", flags.Trace,
                   "write one JSON object per line for every deal, play, capture, bonus, round and match "
                   "to FILE (default: no trace)")
        ->type_name("FILE");
    app.add_flag("--from-start", flags.Options.FromStart,
                 "boot through the splash and the start menu, press its start button, and leave each "
                 "match by \"Home\" or \"Play Again\" as the seed chooses (default: straight to the "
                 "table, \"Play Again\" after each match)");
    CLI::Option* monkey =
        app.add_option("--monkey", flags.Monkey,
                       "instead of playing matches: N seeded random presses, drags, keys and back presses "
                       "across every scene from the splash; fails on a crash, on a state the start menu "
                       "cannot be reached from again, or on a saved document that does not read "
                       "(default: no monkey)")
            ->type_name("N")
            ->check(positive);
    for (const char* name : {"--matches", "--user", "--trace", "--from-start"}) monkey->excludes(name);
    app.get_option("--seed")->description("seed every random decision, so a run can be replayed (default 1)");
    app.get_option("--data-dir")
        ->description(
            "keep the documents the matches save in DIR (default: a temporary folder, removed at "
            "the end)");
}

// The monkey's action under way, for the line a crash prints.
volatile sig_atomic_t monkeyAction = 0;
char monkeySeed[24] = "";

// Writes a number in a signal handler (no allocation, no locale).
void WriteNumber(long long value) {
    char digits[24];
    size_t length = 0;
    do {
        digits[sizeof digits - ++length] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && length < sizeof digits);
    (void)!write(STDERR_FILENO, digits + sizeof digits - length, length);
}

void WriteText(const char* text) {
    size_t length = 0;
    while (text[length]) ++length;
    (void)!write(STDERR_FILENO, text, length);
}

// A crash says which action of which seed it happened at, then takes its ordinary course (the
// signal's default: a core, and the exit status of a crash).
extern "C" void OnCrash(int signal) {
    WriteText("pisti-sim: the monkey crashed (signal ");
    WriteNumber(signal);
    WriteText(") at action ");
    WriteNumber(monkeyAction);
    WriteText(" of seed ");
    WriteText(monkeySeed);
    WriteText("\n");
    ::signal(signal, SIG_DFL);
    raise(signal);
}

void WatchForCrashes(uint64_t seed) {
    std::snprintf(monkeySeed, sizeof monkeySeed, "%llu", static_cast<unsigned long long>(seed));
    // A sanitizer build reports a crash itself, with the stack: its handler stays.
#if !defined(__SANITIZE_ADDRESS__)
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::signal(signal, OnCrash);
#endif
}

std::string Joined(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "none" : text;
}

// Runs the monkey and prints what it did; 1 when it found a fault.
int RunMonkey(const Flags& flags) {
    sim::MonkeyOptions options;
    options.Actions = *flags.Monkey;
    options.Seed = flags.Options.Seed;
    options.EndScore = flags.Options.EndScore;
    WatchForCrashes(options.Seed);
    sim::MonkeyReport report;
    {
        sim::Monkey monkey(options);
        monkey.BeforeAction = [](int action) { monkeyAction = action; };
        report = monkey.Run();
    }
    std::printf("seed: %llu\n", static_cast<unsigned long long>(options.Seed));
    std::printf("monkey actions: %d\n", report.Actions);
    std::string moves;
    for (size_t i = 0; i < sim::MONKEY_MOVES; ++i) {
        moves += (i ? ", " : "") + std::to_string(report.Moves[i]) + " " + sim::MONKEY_MOVE_NAMES[i];
    }
    std::printf("moves: %s\n", moves.c_str());
    std::printf("scenes: %s\n", Joined(report.Scenes).c_str());
    std::printf("popups: %s\n", Joined(report.Popups).c_str());
    std::printf("restarts after a quit: %d\n", report.Restarts);
    std::printf("walks home: %d, the longest %d steps\n", report.WayHomeWalks, report.LongestWayHome);
    if (!report.Error.empty()) {
        std::fprintf(stderr, "pisti-sim: the monkey failed at action %d of seed %llu: %s\n", report.Actions,
                     static_cast<unsigned long long>(options.Seed), report.Error.c_str());
        return 1;
    }
    std::printf("clean\n");
    return 0;
}

int Run(int argc, char** argv) {
    engine::AppIdentity::Set(GameIdentity::For(PROGRAM));
    engine::CommandLine commandLine(PROGRAM, DESCRIPTION);
    Flags flags;
    AddFlags(commandLine.Flags(), flags);
    if (const auto exitCode = commandLine.ParseAndApply(argc, argv)) return *exitCode;
    if (flags.EndScore) {
        if (const auto error = sim::SimLimits::CheckEndScore(*flags.EndScore))
            return commandLine.Refuse(*error);
        flags.Options.EndScore = static_cast<int>(*flags.EndScore);
    }
    // The simulator's saves are its results: a folder that cannot hold them is refused up front.
    if (commandLine.DataDir) {
        if (const auto problem = engine::Storage::CheckFolder(*commandLine.DataDir))
            return commandLine.Refuse("--data-dir: " + *problem);
    }
    if (flags.User) sim::ParseUserStrategy(*flags.User, flags.Options.User);
    if (commandLine.Seed) flags.Options.Seed = *commandLine.Seed;
    if (engine::Resources::Root().empty()) {
        engine::Resources::SetRoot(engine::Resources::FindDefaultRoot(std::filesystem::path(argv[0])));
    }

    std::optional<sim::ScratchFolder> scratch;
    if (!commandLine.DataDir) {
        scratch.emplace("pisti-sim");
        if (scratch->Path().empty()) {
            std::cerr << "pisti-sim: cannot make a temporary data folder; give one with --data-dir\n";
            return 1;
        }
        engine::Storage::SetRoot(scratch->Path());
        // The folder is thrown away at the end of the run: its documents need not survive a
        // power loss, so the writes skip the disk flushes (they stay atomic).
        engine::Storage::SetDurable(false);
    }

    std::ofstream trace;
    if (flags.Trace) {
        trace.open(*flags.Trace, std::ios::binary | std::ios::trunc);
        if (!trace) {
            std::cerr << "pisti-sim: cannot write the trace file " << *flags.Trace << '\n';
            return 1;
        }
    }

    // The lines the terminal would not show are not even made, unless the run is verbose.
    if (!commandLine.Verbose) engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    if (flags.Monkey) return RunMonkey(flags);
    sim::SimSummary summary;
    {
        sim::MatchSimulator simulator(flags.Options, flags.Trace ? &trace : nullptr);
        summary = simulator.Run();
    }
    trace.close();

    // What the run played with first, so a summary on its own says how to replay it.
    std::printf("seed: %llu\n", static_cast<unsigned long long>(flags.Options.Seed));
    std::printf("user: %s\n", UserName(flags.Options.User));
    std::printf("end score: %d\n", summary.EndScore);
    if (flags.Options.FromStart) {
        std::printf("from the start menu: home %d, play again %d\n", summary.HomeChoices,
                    summary.PlayAgainChoices);
    }
    std::printf("matches: %d\n", summary.Matches);
    std::printf("rounds: %d\n", summary.Rounds);
    std::printf("user wins: %d\n", summary.UserWins);
    std::printf("pistis: user %lld, computer %lld\n", summary.Pisti[0], summary.Pisti[1]);
    std::printf("average total: user %.2f, computer %.2f\n", summary.AverageTotal(1),
                summary.AverageTotal(2));
    std::fprintf(stderr, "matches per second: %.1f (%.3f s)\n", summary.MatchesPerSecond(),
                 summary.WallSeconds);
    if (!summary.Error.empty()) {
        std::fprintf(stderr, "pisti-sim: %s\n", summary.Error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return engine::RunMain(PROGRAM, Run, argc, argv);
}
