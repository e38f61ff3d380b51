#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"
#include "tests/engine/support/TestSupport.h"

namespace engine {
namespace {

using Args = std::vector<std::string_view>;

TEST(CommandLine, ReadsEngineFlagsAndLeavesTheRestInOrder) {
    test::TempFolder folder;
    const std::string dir = folder.Path().string();
    CommandLine line;
    const std::string data = dir + "/data";
    EXPECT_EQ(
        line.Parse(Args{"--demo", "--data-dir", data, "-v", "--resources=" + dir, "--seed", "42", "file"}),
        "");
    EXPECT_EQ(line.DataDir, std::filesystem::path(data));
    EXPECT_EQ(line.ResourcesDir, std::filesystem::path(dir));
    EXPECT_EQ(line.Seed, 42u);
    EXPECT_EQ(line.Rest, (std::vector<std::string>{"--demo", "-v", "file"}));
}

TEST(CommandLine, EverythingAfterADoubleDashIsLeftAlone) {
    CommandLine line;
    EXPECT_EQ(line.Parse(Args{"--seed=1", "--", "--seed", "x"}), "");
    EXPECT_EQ(line.Seed, 1u);
    EXPECT_EQ(line.Rest, (std::vector<std::string>{"--", "--seed", "x"}));
}

TEST(CommandLine, MalformedValuesGiveClearErrors) {
    test::TempFolder folder;
    const std::string file = folder.Write("plain.txt", "x").string();
    const std::string missing = folder.Path().string() + "/missing";
    const std::pair<Args, std::string> cases[] = {
        {{"--seed"}, "--seed needs a value"},
        {{"--seed="}, "--seed needs a value"},
        {{"--seed", "--demo"}, "--seed needs a value"},
        {{"--seed", "abc"}, "--seed expects a whole number from 0 to 18446744073709551615, not 'abc'"},
        {{"--seed", "-1"}, "--seed expects a whole number from 0 to 18446744073709551615, not '-1'"},
        {{"--seed", "+1"}, "--seed expects a whole number from 0 to 18446744073709551615, not '+1'"},
        {{"--seed", "12x"}, "--seed expects a whole number from 0 to 18446744073709551615, not '12x'"},
        {{"--seed", "18446744073709551616"},
         "--seed expects a whole number from 0 to 18446744073709551615, not '18446744073709551616'"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--data-dir", file}, "--data-dir: '" + file + "' exists and is not a folder"},
        {{"--resources", "--seed", "1"}, "--resources needs a value"},
        {{"--resources", file}, "--resources: '" + file + "' is not a folder"},
        {{"--resources", missing}, "--resources: '" + missing + "' is not a folder"},
    };
    for (const auto& [args, error] : cases) {
        CommandLine line;
        EXPECT_EQ(line.Parse(args), error) << args.front();
    }
    CommandLine largest;
    EXPECT_EQ(largest.Parse(Args{"--seed", "18446744073709551615"}), "");
    EXPECT_EQ(largest.Seed, UINT64_MAX);
}

TEST(CommandLine, ApplyHandsTheValuesToTheEngine) {
    test::TempFolder folder;
    folder.Write("resources/data/hello.txt", "hi");
    const auto previousStorage = Storage::Root();
    const std::string data = (folder.Path() / "data").string();
    const std::string resources = (folder.Path() / "resources").string();
    const char* argv[] = {"pisti",           "--data-dir", data.c_str(), "--resources",
                          resources.c_str(), "--seed",     "7"};

    CommandLine line;
    ASSERT_EQ(CommandLine::ParseAndApply(7, argv, line), "");
    EXPECT_EQ(Storage::Root(), folder.Path() / "data");
    EXPECT_EQ(Resources::LoadText("data/hello"), "hi");
    Random expected(7);
    EXPECT_EQ(Random::Global().NextU64(), expected.NextU64());

    // A failed parse applies nothing.
    const char* bad[] = {"pisti", "--data-dir", "/elsewhere", "--seed", "x"};
    CommandLine rejected;
    EXPECT_NE(CommandLine::ParseAndApply(5, bad, rejected), "");
    EXPECT_EQ(Storage::Root(), folder.Path() / "data");

    Storage::SetRoot(previousStorage);
    Resources::SetRoot({});
}

}  // namespace
}  // namespace engine
