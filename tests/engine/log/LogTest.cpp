/*
 * Checks which log lines are kept, how they are written and when their arguments are formatted at
 * all. Lines are read in two ways: from a LogCapture, which receives them while it lives, or from
 * stderr, where they go when no capture is alive. The minimum level and the verbose flag are
 * static settings shared by all tests, so a test that changes one sets it back before it ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

// A value that counts how often it is formatted.
struct Formatted {
    // A pointer to the test's counter, because the formatter receives the value as const and still
    // has to count.
    int* Count;
};

}  // namespace
}  // namespace engine

// A specialization has to stand in a namespace that encloses fmt, so the engine namespaces are
// closed before it and reopened after.
template <>
struct fmt::formatter<engine::Formatted> : fmt::formatter<int> {
    // Counts first and prints the new count, so the text itself tells which formatting it was.
    auto format(const engine::Formatted& value, fmt::format_context& context) const {
        return fmt::formatter<int>::format(++*value.Count, context);
    }
};

namespace engine {
namespace {

TEST(Log, CaptureSeesTheExactLines) {
    LogCapture log;
    Log::Info("[GameManager] - OnGameInit()");
    Log::Warning("GoogleBannerAd: OnLoadBannerAdFail:{}", "No fill");
    Log::Error("Trying to instantiate a second instance of singleton class {0}", "SoundManager");
    // Handed over as a string_view, the text is taken as it is; read as a format string, its
    // braces would be a malformed field.
    Log::Info(std::string_view("{not a format} stays as written"));
    EXPECT_EQ(
        log.Lines(),
        (std::vector<LogLine>{
            {LogLevel::Info, "[GameManager] - OnGameInit()"},
            {LogLevel::Warning, "GoogleBannerAd: OnLoadBannerAdFail:No fill"},
            {LogLevel::Error, "Trying to instantiate a second instance of singleton class SoundManager"},
            {LogLevel::Info, "{not a format} stays as written"},
        }));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[GameManager] - OnGameInit()"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "[GameManager] - OnGameInit()"));  // level matters
    EXPECT_FALSE(log.Contains(LogLevel::Info, "[GameManager] - OnGameInit"));     // whole line only
    EXPECT_EQ(log.Count(LogLevel::Info), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(Log, MinimumLevelDropsLowerLines) {
    LogCapture log;
    Log::SetMinimumLevel(LogLevel::Warning);
    Log::Info("dropped");
    Log::Warning("kept");
    Log::Error("kept too");
    // Puts the level back for the tests that follow, and the next line shows that lower lines pass
    // again.
    Log::SetMinimumLevel(LogLevel::Debug);
    Log::Info("back");
    EXPECT_EQ(log.Lines(),
              (std::vector<LogLine>{
                  {LogLevel::Warning, "kept"}, {LogLevel::Error, "kept too"}, {LogLevel::Info, "back"}}));
}

TEST(Log, NestedCapturesRestoreEachOther) {
    LogCapture outer;
    {
        // While inner lives it takes the lines alone; when it ends, outer receives them again.
        // Outer must therefore hold only the last line.
        LogCapture inner;
        Log::Info("inner");
        EXPECT_EQ(inner.Lines().size(), 1u);
    }
    Log::Info("outer");
    EXPECT_EQ(outer.Lines(), (std::vector<LogLine>{{LogLevel::Info, "outer"}}));
}

TEST(Log, DefaultSinkWritesTimeAndLevelToStderr) {
    testing::internal::CaptureStderr();
    Log::Warning("to stderr");
    Log::Error("second");
    const std::string text = testing::internal::GetCapturedStderr();
    // The time changes from run to run, so only its shape is matched. The pattern must match the
    // whole text, so any further output fails too.
    EXPECT_THAT(text, testing::MatchesRegex(
                          "[0-2][0-9]:[0-5][0-9]:[0-6][0-9]\\.[0-9][0-9][0-9] \\[Warning\\] to stderr\n"
                          "[0-2][0-9]:[0-5][0-9]:[0-6][0-9]\\.[0-9][0-9][0-9] \\[Error\\] second\n"));
}

// The terminal keeps to warnings and errors unless the run is verbose; a capture sees every line.
TEST(Log, TheTerminalShowsDebugAndInfoLinesOnlyWhenVerbose) {
    for (const bool verbose : {false, true}) {
        Log::SetVerbose(verbose);
        testing::internal::CaptureStderr();
        Log::Debug("[GameManager] - OnGameTurnStart()");
        Log::Info("informed");
        Log::Warning("warned");
        const std::string text = testing::internal::GetCapturedStderr();
        // Compared with the flag itself, one check covers both runs: present when verbose, absent
        // when not.
        EXPECT_EQ(text.find("[Debug] [GameManager] - OnGameTurnStart()") != std::string::npos, verbose)
            << text;
        EXPECT_EQ(text.find("[Info] informed") != std::string::npos, verbose) << text;
        EXPECT_NE(text.find("[Warning] warned"), std::string::npos) << text;
    }
    Log::SetVerbose(false);
    LogCapture log;
    Log::Debug("seen by tests");
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "seen by tests"));
}

// A line nobody keeps (below the minimum level, or for the quiet terminal) is never formatted.
TEST(Log, LinesThatGoNowhereAreNotFormatted) {
    int formatted = 0;
    Log::SetVerbose(false);
    testing::internal::CaptureStderr();
    Log::Debug("quiet terminal {0}", Formatted{&formatted});
    Log::Warning("shown {0}", Formatted{&formatted});
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(formatted, 1);
    EXPECT_FALSE(Log::Keeps(LogLevel::Info));
    {
        LogCapture log;
        EXPECT_TRUE(Log::Keeps(LogLevel::Debug));
        Log::SetMinimumLevel(LogLevel::Warning);
        EXPECT_FALSE(Log::Keeps(LogLevel::Info));
        Log::Info("below the minimum {0}", Formatted{&formatted});
        Log::SetMinimumLevel(LogLevel::Debug);
        Log::Debug("captured {0}", Formatted{&formatted});
        // The warning made the count 1 and the line below the minimum added nothing, so this line
        // prints 2.
        EXPECT_EQ(log.Lines(), (std::vector<LogLine>{{LogLevel::Debug, "captured 2"}}));
    }
    EXPECT_EQ(formatted, 2);
}

}  // namespace
}  // namespace engine
