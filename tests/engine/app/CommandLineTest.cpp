/*
 * Feeds CommandLine argument lists and environment variables and checks the values it fills in,
 * the exit code and the texts it gives back. Read turns a list into an Outcome: Run says whether
 * to go on, and Text and ExitCode say what to print and return if not. ParseAndApply starts from
 * argc and argv and also hands the values to Storage, Resources and Random. Those, the log's
 * verbosity and the environment belong to the whole process, so a test that changes them has to
 * put them back or scope the change.
 */
#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"
#include "tests/engine/support/TestSupport.h"

namespace engine {
namespace {

using Args = std::vector<std::string>;

// A command line with one flag and one value flag of an application, as the executables add.
struct AppLine {
    CommandLine Line{"prog", "Does things."};
    bool Demo = false;
    std::optional<std::string> Scene;
    // The parser keeps references to Demo and Scene and writes into them while reading, so an
    // AppLine must stay where it was built: a copy's flags would still write into the first
    // object.
    AppLine() {
        Line.Flags().add_flag("--demo", Demo, "start at the demo (default off)");
        Line.Flags()
            .add_option("--scene", Scene, "start at NAME (default: the first scene)")
            ->type_name("NAME");
    }
};

// Without a line break find gives npos and substr returns the whole text, so a text of one line
// works too.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST(CommandLine, ReadsTheEngineFlagsAndTheApplicationsInEitherForm) {
    test::TempFolder folder;
    const std::string dir = folder.Path().string();
    const std::string data = dir + "/data";
    AppLine app;
    const CommandLine::Outcome outcome = app.Line.Read(
        Args{"--demo", "--data-dir", data, "--resources=" + dir, "--seed", "42", "--scene=Game"});
    EXPECT_TRUE(outcome.Run) << outcome.Text;
    EXPECT_EQ(app.Line.DataDir, std::filesystem::path(data));
    EXPECT_EQ(app.Line.ResourcesDir, std::filesystem::path(dir));
    EXPECT_EQ(app.Line.Seed, 42u);
    EXPECT_TRUE(app.Demo);
    EXPECT_EQ(app.Scene, "Game");

    // 18446744073709551615 is 2^64 - 1, the largest seed that fits; one more is among the errors
    // of the next test.
    AppLine largest;
    EXPECT_TRUE(largest.Line.Read(Args{"--seed", "18446744073709551615"}).Run);
    EXPECT_EQ(largest.Line.Seed, UINT64_MAX);
}

TEST(CommandLine, AWrongLineIsOneClearErrorAndExitCodeTwo) {
    test::TempFolder folder;
    // An existing plain file and a path that does not exist are the two ways a resources folder
    // can be wrong; both give the same message.
    const std::string file = folder.Write("plain.txt", "x").string();
    const std::string missing = folder.Path().string() + "/missing";
    // Ends in an open quote, so each case adds the refused value and the closing quote.
    const std::string seedError =
        "prog: --seed: expects a whole number from 0 to 18446744073709551615, not '";
    // A flag that follows a value flag is not taken as its value, so "--seed --demo" lacks a
    // value, while "-1" is read as one and fails as a number. Repeating is an error even when both
    // values agree, as with "--scene A" twice.
    const std::pair<Args, std::string> cases[] = {
        {{"--seed"}, "prog: --seed needs a value"},
        {{"--seed="}, "prog: --seed needs a value"},
        {{"--seed", "--demo"}, "prog: --seed needs a value"},
        {{"--data-dir", "--seed", "1"}, "prog: --data-dir needs a value"},
        {{"--seed", "abc"}, seedError + "abc'"},
        {{"--seed", "-1"}, seedError + "-1'"},
        {{"--seed", "+1"}, seedError + "+1'"},
        {{"--seed", "12x"}, seedError + "12x'"},
        {{"--seed", "18446744073709551616"}, seedError + "18446744073709551616'"},
        {{"--resources", file}, "prog: --resources: '" + file + "' is not a folder"},
        {{"--resources", missing}, "prog: --resources: '" + missing + "' is not a folder"},
        {{"--seed", "1", "--seed=2"}, "prog: --seed is given more than once"},
        {{"--scene", "A", "--demo", "--scene", "A"}, "prog: --scene is given more than once"},
        {{"--demo", "--demo"}, "prog: --demo is given more than once"},
        {{"--no-such-flag"}, "prog: The following argument was not expected: --no-such-flag"},
        {{"stray"}, "prog: The following argument was not expected: stray"},
    };
    for (const auto& [args, error] : cases) {
        // A new AppLine for each case, so no value or flag of an earlier line is left in it.
        AppLine app;
        const CommandLine::Outcome outcome = app.Line.Read(args);
        // The messages use front(), so a case needs at least one argument.
        EXPECT_FALSE(outcome.Run) << args.front();
        EXPECT_EQ(outcome.ExitCode, CommandLine::USAGE_ERROR) << args.front();
        EXPECT_EQ(FirstLine(outcome.Text), error) << args.front();
        EXPECT_NE(outcome.Text.find("prog --help"), std::string::npos) << outcome.Text;
    }
}

// The environment's resources folder is held to the flag's check; the data folder is the
// application's to judge (the game plays on without saving, the simulator refuses it).
TEST(CommandLine, TheEnvironmentsResourcesFolderIsCheckedAndTheDataFolderLeftToTheApplication) {
    test::TempFolder folder;
    const std::string file = folder.Write("plain.txt", "x").string();
    const std::string missing = folder.Path().string() + "/missing";
    {
        // The braces end this override before the second one below sets the same variable.
        test::ScopedEnv env("PISTI_RESOURCES", missing);
        AppLine app;
        const CommandLine::Outcome outcome = app.Line.Read(Args{});
        EXPECT_FALSE(outcome.Run);
        EXPECT_EQ(outcome.ExitCode, CommandLine::USAGE_ERROR);
        EXPECT_EQ(FirstLine(outcome.Text), "prog: $PISTI_RESOURCES: '" + missing + "' is not a folder");
        // The flag replaces the variable, so only the flag's folder is checked.
        AppLine flagged;
        // The variable still names the missing folder here, so this passes only if the flag's
        // value is looked at instead.
        EXPECT_TRUE(flagged.Line.Read(Args{"--resources", folder.Path().string()}).Run);
    }
    test::ScopedEnv env("PISTI_RESOURCES", folder.Path().string());
    AppLine app;
    // A plain file can't hold the data, yet the line is accepted and the path is passed on as
    // given.
    EXPECT_TRUE(app.Line.Read(Args{"--data-dir", file}).Run);
    EXPECT_EQ(app.Line.DataDir, std::filesystem::path(file));
}

TEST(CommandLine, VerboseComesFromTheFlagOrTheEnvironment) {
    // An empty optional stands for an unset variable, which is not the same as one set to "".
    // Unset, "" and "0" leave verbose off, other values such as "yes" turn it on, and the flag
    // wins over "0".
    const struct {
        std::optional<std::string> Variable;
        Args Line;
        bool Verbose;
    } cases[] = {
        {std::nullopt, {}, false},
        {std::nullopt, {"--verbose"}, true},
        {"1", {}, true},
        {"yes", {}, true},
        {"0", {}, false},
        {"", {}, false},
        {"0", {"--verbose"}, true},
    };
    for (const auto& c : cases) {
        test::ScopedEnv env("PISTI_VERBOSE", c.Variable);
        AppLine app;
        ASSERT_TRUE(app.Line.Read(c.Line).Run);
        EXPECT_EQ(app.Line.Verbose, c.Verbose) << c.Variable.value_or("(unset)") << " " << c.Line.size();
        // Apply has to pass on false as well as true: the row with "0" comes after one that
        // switched the log to verbose.
        app.Line.Apply();
        EXPECT_EQ(Log::Verbose(), c.Verbose);
    }
    // The last row leaves the log verbose, which would carry over into later tests.
    Log::SetVerbose(false);
}

TEST(CommandLine, HelpListsEveryFlagWithItsMeaningAndDefault) {
    AppLine app;
    // Help ends the run like an error does, but with exit code 0, so callers must look at Run and
    // not only at the code.
    const CommandLine::Outcome outcome = app.Line.Read(Args{"--help"});
    EXPECT_FALSE(outcome.Run);
    EXPECT_EQ(outcome.ExitCode, 0);
    // Only fragments are compared, which leaves layout and the rest of the wording free to change.
    // The defaults that name a variable are cut off before their closing bracket.
    for (const char* expected : {"Does things.", "--help", "--data-dir DIR",
                                 "keep the user's documents in DIR (default: $PISTI_DATA_DIR",
                                 "--resources DIR", "(default: $PISTI_RESOURCES", "--seed N",
                                 "seed every random decision", "(default: the same fixed seed every run)",
                                 "--demo", "start at the demo (default off)", "--scene NAME"}) {
        EXPECT_NE(outcome.Text.find(expected), std::string::npos) << expected << " in\n" << outcome.Text;
    }
}

TEST(CommandLine, ParseAndApplyHandsTheValuesToTheEngineOnlyWhenTheLineIsRight) {
    test::TempFolder folder;
    folder.Write("resources/data/hello.txt", "hi");
    const auto previousStorage = Storage::Root();
    const std::string data = (folder.Path() / "data").string();
    const std::string resources = (folder.Path() / "resources").string();
    // The array borrows the characters of data and resources, so both strings must outlive the
    // call. The count passed below includes the program's name: 7 entries here, 5 in the wrong
    // line.
    const char* argv[] = {"prog",   "--data-dir", data.c_str(), "--resources", resources.c_str(),
                          "--seed", "7"};

    AppLine app;
    // No value means carry on; a value is the exit code to end with.
    EXPECT_EQ(app.Line.ParseAndApply(7, argv), std::nullopt);
    EXPECT_EQ(Storage::Root(), folder.Path() / "data");
    EXPECT_EQ(Resources::LoadText("data/hello"), "hi");
    // Equal seeds give equal sequences, so the first number of a new generator shows that the
    // global one was seeded with 7. Drawing from the global one before this would break the
    // comparison.
    Random expected(7);
    EXPECT_EQ(Random::Global().NextU64(), expected.NextU64());

    // The folder comes first and is fine by itself; the bad seed after it must still keep it from
    // reaching Storage.
    const char* wrong[] = {"prog", "--data-dir", "elsewhere", "--seed", "x"};
    AppLine failing;
    testing::internal::CaptureStderr();
    EXPECT_EQ(failing.Line.ParseAndApply(5, wrong), CommandLine::USAGE_ERROR);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("--seed"), std::string::npos);
    EXPECT_EQ(Storage::Root(), folder.Path() / "data");

    // Otherwise both roots would still point into this test's folder for whatever runs next in the
    // process.
    Storage::SetRoot(previousStorage);
    Resources::SetRoot({});
}

}  // namespace
}  // namespace engine
