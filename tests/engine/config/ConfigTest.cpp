/*
 * Checks where a configuration value comes from: XML text, an environment variable that overrides
 * it, or the caller's fallback. The first tests fill a Config in memory with LoadText or Set and
 * read it back through Get. The later ones also call Load, which looks for its document under the
 * folder given to Resources::SetRoot. That root is shared, so those tests set it before loading
 * and reset it at the end.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/config/Config.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "tests/engine/support/TestSupport.h"

namespace engine {
namespace {

TEST(Config, ReadsValuesAndFallsBack) {
    Config config;
    // The entry without a Key is skipped and does not make the load fail.
    ASSERT_TRUE(config.LoadText(R"(<?xml version="1.0"?>
        <Config>
          <Value Key="leaderboard_id">board-1</Value>
          <Value Key="empty"></Value>
          <Value>no key</Value>
          <Value Key="leaderboard_id">board-2</Value>
        </Config>)"));
    EXPECT_EQ(config.Get("leaderboard_id"), "board-2");  // the last one wins
    EXPECT_EQ(config.Get("empty"), "");
    EXPECT_EQ(config.Get("missing"), std::nullopt);
    EXPECT_EQ(config.Get("missing", "fallback"), "fallback");
    EXPECT_EQ(config.Get("leaderboard_id", "fallback"), "board-2");
}

TEST(Config, EnvironmentOverridesTheDocument) {
    EXPECT_EQ(Config::EnvironmentName("store_url"), "PISTI_CONFIG_STORE_URL");
    EXPECT_EQ(Config::EnvironmentName("ads.banner"), "PISTI_CONFIG_ADS_BANNER");

    Config config;
    config.Set("ads.banner", "success");
    config.Set("store_url", "https://document.example.com/");
    // The variables are set after both Set calls, so the override has to be found when Get runs,
    // not when a value is stored.
    test::ScopedEnv banner("PISTI_CONFIG_ADS_BANNER", "failure@3");
    test::ScopedEnv other("PISTI_CONFIG_NOT_IN_DOCUMENT", "yes");
    test::ScopedEnv empty("PISTI_CONFIG_STORE_URL", "");
    EXPECT_EQ(config.Get("ads.banner"), "failure@3");
    EXPECT_EQ(config.Get("not_in_document"), "yes");
    EXPECT_EQ(config.Get("store_url"), "https://document.example.com/");  // empty counts as unset
}

TEST(Config, MalformedOrMissingDocumentLeavesNoValuesAndLogs) {
    // The second text leaves Value unclosed; the third is well-formed XML but has a different root
    // element.
    const char* bad[] = {"", "<Config><Value Key=\"a\">x</Config>",
                         "<Settings><Value Key=\"a\">x</Value></Settings>"};
    for (const char* text : bad) {
        Config config;
        // A value set beforehand shows that a failed load also discards what the Config already
        // held.
        config.Set("a", "old");
        LogCapture log;
        EXPECT_FALSE(config.LoadText(text)) << text;
        EXPECT_EQ(config.Get("a"), std::nullopt) << text;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << text;
    }

    test::TempFolder folder;
    Resources::SetRoot(folder.Path());
    Config config;
    LogCapture log;
    EXPECT_FALSE(config.Load());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Config: the document 'data/config/config' is missing"));
    Resources::SetRoot({});
}

// The document the game ships with: every value the game asks for is there and usable.
TEST(Config, PackagedDocumentHasEveryValue) {
    Resources::SetRoot(PISTI_SOURCE_DIR "/resources");
    Config config;
    ASSERT_TRUE(config.Load());
    EXPECT_TRUE(Application::IsOpenableUrl(config.Get(Config::STORE_URL, "")));
    for (const char* key :
         {Config::LEADERBOARD_ID, Config::BANNER_AD_UNIT_ID, Config::INTERSTITIAL_AD_UNIT_ID}) {
        EXPECT_FALSE(config.Get(key, "").empty()) << key;
    }
    // The keys are the prefix followed by a plain number, 1 to 7.
    for (int id = 1; id <= 7; ++id) {
        EXPECT_FALSE(config.Get(Config::ACHIEVEMENT_ID_PREFIX + std::to_string(id), "").empty()) << id;
    }
    Resources::SetRoot({});
}

}  // namespace
}  // namespace engine
