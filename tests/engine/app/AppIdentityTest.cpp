/*
 * Checks that the storage folder, resource folder, configuration overrides and renderer choice
 * follow the application identity in force. Each test installs an identity for its own scope, sets
 * environment variables and compares what the engine resolves. The identity is shared by the whole
 * process, so it must be put back before another test runs.
 */
#include "engine/app/AppIdentity.h"

#include <gtest/gtest.h>

#include "engine/backends/sdl/RendererChoice.h"
#include "engine/config/Config.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"
#include "tests/engine/support/TestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Runs a test as another application, then restores the test runner's identity.
class ScopedIdentity {
public:
    // The member is initialised before the body runs, so it holds the old identity and not the one
    // being set.
    explicit ScopedIdentity(AppIdentity identity) : _previous(AppIdentity::Current()) {
        AppIdentity::Set(std::move(identity));
    }
    ~ScopedIdentity() { AppIdentity::Set(_previous); }
    // A copy would restore the identity a second time, at the end of its own scope.
    ScopedIdentity(const ScopedIdentity&) = delete;
    ScopedIdentity& operator=(const ScopedIdentity&) = delete;

private:
    AppIdentity _previous;
};

TEST(AppIdentity, TheApplicationNamesTheFoldersAndVariablesTheEngineReads) {
    test::TempFolder folder;
    const std::string base = folder.Path().string();
    fs::create_directories(folder.Path() / "res");
    ScopedIdentity identity({"Demo", "demo-game", "", "DEMO_"});
    test::ScopedEnv home("HOME", base + "/home");
    // With this variable unset, the folder has to come from HOME.
    test::ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    // A decoy: its prefix is not DEMO_, so it must have no effect on the root.
    test::ScopedEnv ourData("PISTI_DATA_DIR", base + "/not-this-one");

    EXPECT_EQ(Storage::DefaultRoot(), fs::path(base + "/home/.local/share/demo-game"));
    {
        test::ScopedEnv data("DEMO_DATA_DIR", base + "/mine");
        EXPECT_EQ(Storage::DefaultRoot(), fs::path(base + "/mine"));
    }
    {
        test::ScopedEnv resources("DEMO_RESOURCES", base + "/res");
        EXPECT_EQ(Resources::FindDefaultRoot("demo"), fs::path(base + "/res"));
    }
    EXPECT_EQ(Config::EnvironmentName("store_url"), "DEMO_CONFIG_STORE_URL");
    Config config;
    config.Set("store_url", "https://document.example.com/");
    {
        // The environment wins over the value set in the config just above.
        test::ScopedEnv store("DEMO_CONFIG_STORE_URL", "https://environment.example.com/");
        EXPECT_EQ(config.Get("store_url"), "https://environment.example.com/");
    }
    test::ScopedEnv renderer("DEMO_RENDERER", "software");
    EXPECT_EQ(RendererChoice::Resolve(std::nullopt), RendererPreference::Software);
}

TEST(AppIdentity, WithoutAnIdentityNothingIsReadFromTheEnvironment) {
    ScopedIdentity identity({});
    test::ScopedEnv data("PISTI_DATA_DIR", "/somewhere");
    test::ScopedEnv store("PISTI_CONFIG_STORE_URL", "https://environment.example.com/");
    test::ScopedEnv renderer("PISTI_RENDERER", "software");

    // An empty prefix gives an empty name, not a bare DATA_DIR that some other program might have
    // set.
    EXPECT_EQ(AppIdentity::EnvironmentName("DATA_DIR"), "");
    // Only a difference can be checked, since the real default depends on the machine running the
    // test.
    EXPECT_NE(Storage::DefaultRoot(), fs::path("/somewhere"));
    Config config;
    config.Set("store_url", "https://document.example.com/");
    EXPECT_EQ(config.Get("store_url"), "https://document.example.com/");
    EXPECT_EQ(RendererChoice::Resolve(std::nullopt), RendererPreference::Automatic);
}

}  // namespace
}  // namespace engine
