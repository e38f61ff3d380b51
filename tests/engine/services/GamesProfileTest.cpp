// The local games service's profile in the data folder: what a run reports is there for the next
// run, a damaged profile is kept aside without losing what still reads, and one that may not be
// read is never written over.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "engine/services/GamesProfile.h"
#include "engine/services/LocalGamesService.h"
#include "tests/support/StorageScopes.h"

namespace engine {

namespace {

constexpr const char* FILE_NAME = LocalGamesService::PROFILE_FILE;

std::unique_ptr<LocalGamesService> ProfiledService() {
    auto service = std::make_unique<LocalGamesService>();
    service->UseProfile(FILE_NAME);
    return service;
}

void ReportAndDeliver(LocalGamesService& service, int64_t score, double progress) {
    service.ReportScore(score, "board", nullptr);
    service.ReportProgress("first", progress, nullptr);
    service.Update(0);
}

TEST(GamesProfile, WhatOneRunReportsTheNextRunReads) {
    testing_support::PersistentScope folder;
    {
        auto service = ProfiledService();
        ReportAndDeliver(*service, 12, 100.0);
        ReportAndDeliver(*service, 7, 33.5);  // neither goes back
    }
    auto next = ProfiledService();
    EXPECT_EQ(next->BestScore("board"), 12);
    EXPECT_EQ(next->Progress("first"), 100.0);
    next->LoadScores("board", [](const std::vector<LeaderboardScore>& scores) {
        EXPECT_EQ(scores, (std::vector<LeaderboardScore>{{"board", 12}}));
    });
    next->Update(0);
    // Only what was accepted is kept.
    next->SetOutcome(GamesOperation::ReportScore, {false, 0, "offline"});
    next->ReportScore(99, "board", nullptr);
    next->Update(0);
    EXPECT_EQ(ProfiledService()->BestScore("board"), 12);
}

TEST(GamesProfile, ReadsBackExactlyWhatItWrites) {
    GamesProfile profile;
    profile.BestScores = {{"a", 0}, {"b", INT64_MAX}, {"c & <d>", -3}};
    profile.Progress = {{"x", 0.1}, {"y", 100.0}, {"z", 2.0 / 3.0}};
    const GamesProfile::Parsed parsed = GamesProfile::FromXml(profile.ToXml());
    EXPECT_FALSE(parsed.Damaged);
    EXPECT_EQ(parsed.Profile, profile);
}

// Not a profile at all, or a profile with one entry that does not read: the file is kept aside
// as the other documents are, the entries that read are kept, and the service goes on.
TEST(GamesProfile, ADamagedProfileIsKeptAsideAndWhatReadsIsKept) {
    struct Case {
        const char* Name;
        const char* Text;
        std::optional<int64_t> Score;
    };
    const Case cases[] = {
        {"not XML", "<GamesProfile><Score", std::nullopt},
        {"another root", "<Other/>", std::nullopt},
        {"a bad value",
         "<GamesProfile><Score Leaderboard=\"board\" Value=\"9\"/>"
         "<Achievement Id=\"first\" Progress=\"lots\"/></GamesProfile>",
         9},
        {"progress over 100",
         "<GamesProfile><Score Leaderboard=\"board\" Value=\"9\"/>"
         "<Achievement Id=\"first\" Progress=\"250\"/></GamesProfile>",
         9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        testing_support::PersistentScope folder;
        folder.Folder().WriteFile(FILE_NAME, c.Text);
        folder.Folder().WriteFile(std::string(FILE_NAME) + ".bad", "an earlier one");
        auto service = ProfiledService();
        EXPECT_EQ(folder.Folder().ReadFile(std::string(FILE_NAME) + ".bad.1"), c.Text);
        EXPECT_EQ(folder.Folder().ReadFile(std::string(FILE_NAME) + ".bad"), "an earlier one");
        EXPECT_EQ(service->BestScore("board"), c.Score);
        EXPECT_EQ(service->Progress("first"), std::nullopt);
        ReportAndDeliver(*service, 4, 50.0);
        EXPECT_EQ(ProfiledService()->Progress("first"), 50.0) << "the profile is written anew";
    }
}

TEST(GamesProfile, AProfileThatMayNotBeReadIsNotWrittenOver) {
    testing_support::PersistentScope folder;
    const std::string text = "<GamesProfile><Score Leaderboard=\"board\" Value=\"40\"/></GamesProfile>";
    folder.Folder().WriteFile(FILE_NAME, text);
    Storage::FailNextReadWith(EACCES);
    auto service = ProfiledService();
    ReportAndDeliver(*service, 4, 50.0);
    EXPECT_EQ(service->BestScore("board"), 4) << "the run goes on in memory";
    EXPECT_EQ(folder.Folder().ReadFile(FILE_NAME), text);
    EXPECT_FALSE(std::filesystem::exists(folder.Folder().Path() / (std::string(FILE_NAME) + ".bad")));
}

// A service outlives a change of data folder (tests, another --data-dir): each folder has its
// own profile.
TEST(GamesProfile, EachDataFolderHasItsOwnProfile) {
    auto service = ProfiledService();
    {
        testing_support::PersistentScope first;
        ReportAndDeliver(*service, 30, 100.0);
    }
    testing_support::PersistentScope second;
    ReportAndDeliver(*service, 5, 10.0);
    EXPECT_EQ(service->BestScore("board"), 5);
    EXPECT_EQ(ProfiledService()->Progress("first"), 10.0);
}

}  // namespace

}  // namespace engine
