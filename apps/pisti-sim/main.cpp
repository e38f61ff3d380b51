// pisti-sim: plays matches headless through the real game scene and prints a summary.
//
//   pisti-sim [--matches N] [--seed S] [--user random|greedy] [--end-score N] [--trace FILE]
//             [--data-dir DIR] [--resources DIR]
//
// The summary goes to stdout and depends only on the flags, so the same flags print the same
// text; the speed (matches per second) goes to stderr. Without --data-dir the user documents the
// matches save go to a temporary folder that is removed at the end, so a run never changes the
// player's own statistics; as that folder is thrown away, its writes skip the disk flushes.
#include <stdlib.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/pisti-sim/MatchSimulator.h"
#include "engine/app/CommandLine.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"

namespace {

constexpr const char* USAGE =
    "usage: pisti-sim [--matches N] [--seed S] [--user random|greedy] [--end-score N] [--trace FILE]\n"
    "                 [--data-dir DIR] [--resources DIR]\n";

bool ParseInt(std::string_view text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// A fresh private folder under the system's temporary folder, removed when the run ends.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pisti-sim-XXXXXX").string();
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

struct Flags {
    sim::SimOptions Options;
    std::optional<std::string> Trace;
};

// Reads the simulator's own flags from what the engine's flags left; an error text or "".
std::string ParseFlags(const std::vector<std::string>& rest, Flags& flags) {
    for (size_t i = 0; i < rest.size(); ++i) {
        std::string name = rest[i];
        std::optional<std::string> value;
        if (const size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (name == "--help" || name == "-h") return "help";
        if (name != "--matches" && name != "--user" && name != "--end-score" && name != "--trace") {
            return "unknown argument: " + rest[i];
        }
        if (!value) {
            if (i + 1 >= rest.size()) return name + " needs a value";
            value = rest[++i];
        }
        if (name == "--matches") {
            if (!ParseInt(*value, flags.Options.Matches) || flags.Options.Matches < 1) {
                return "--matches needs a positive number";
            }
        } else if (name == "--user") {
            if (!sim::ParseUserStrategy(*value, flags.Options.User)) return "--user is random or greedy";
        } else if (name == "--end-score") {
            int score = 0;
            if (!ParseInt(*value, score) || score < 1) return "--end-score needs a positive number";
            flags.Options.EndScore = score;
        } else {
            flags.Trace = *value;
        }
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    engine::CommandLine commandLine;
    if (const std::string error = engine::CommandLine::ParseAndApply(argc, argv, commandLine);
        !error.empty()) {
        std::cerr << "pisti-sim: " << error << '\n' << USAGE;
        return 2;
    }
    Flags flags;
    if (const std::string error = ParseFlags(commandLine.Rest, flags); !error.empty()) {
        if (error == "help") {
            std::cout << USAGE;
            return 0;
        }
        std::cerr << "pisti-sim: " << error << '\n' << USAGE;
        return 2;
    }
    if (commandLine.Seed) flags.Options.Seed = *commandLine.Seed;
    if (engine::Resources::Root().empty()) {
        engine::Resources::SetRoot(engine::Resources::FindDefaultRoot(std::filesystem::path(argv[0])));
    }

    std::optional<TemporaryFolder> scratch;
    if (!commandLine.DataDir) {
        scratch.emplace();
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

    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    sim::SimSummary summary;
    {
        sim::MatchSimulator simulator(flags.Options, flags.Trace ? &trace : nullptr);
        summary = simulator.Run();
    }
    trace.close();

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
