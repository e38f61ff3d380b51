// Signing in to the games service from the running application: what is asked of the service,
// in which order, and what the log says, for a refused and an accepted sign-in; the sign-in
// question; and the refusal set by configuration.
#include <algorithm>

#include "engine/log/Log.h"
#include "engine/services/LocalGamesService.h"
#include "game/menus/popups/ConfirmPopup.h"
#include "game/services/SocialManager.h"
#include "tests/game/data/GamesScope.h"
#include "tests/game/play/support/TableFixture.h"
#include "tests/support/ConfigScope.h"

// The manager's private steps, which no code path of the game starts.
struct SocialManagerProbe {
    static void ShowSignInConfirmPopup(SocialManager& social) { social.ShowSignInConfirmPopup(); }
    // WaitForSignIn only yields the routine; it advances with the application's frames once the
    // manager has started it.
    static void StartWaitForSignIn(SocialManager& social) { social.StartRoutine(social.WaitForSignIn()); }
};

namespace {

using engine::GamesOperation;
using engine::LogLevel;

// Each test starts at the user's turn with a service that accepts sign-ins. The service scope and
// the log capture are members, so both exist before SetUp runs.
class SocialManagerTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        engine::Log::SetMinimumLevel(LogLevel::Debug);
        // The tests compare the request list from its first entry, so reaching the user's turn
        // must not ask anything of the service.
        ASSERT_TRUE(RunToUserTurn());
        // An empty outcome means success; a test that wants a refusal replaces it before signing
        // in.
        Service().SetOutcome(GamesOperation::Authenticate, {});
    }
    engine::LocalGamesService& Service() { return *_games.Service; }
    SocialManager& Social() { return Present(SocialManager::Instance()); }
    // What was asked of the service from the test's start on.
    std::vector<GamesOperation> Operations() const {
        // Keeps the order of the requests but drops their ids and values, so a whole exchange can
        // be compared as one list.
        std::vector<GamesOperation> operations;
        for (const auto& request : _games.Service->Requests()) operations.push_back(request.Operation);
        return operations;
    }
    // Half a second of frames, for the answers to arrive and for the requests they lead to.
    void Settle() { App->Advance(0.5); }

    GamesScope _games;
    engine::LogCapture Log;
};

TEST_F(SocialManagerTest, ARefusedSignInIsLoggedAndAsksNothingMore) {
    Service().SetOutcome(GamesOperation::Authenticate, {false, 0, "refused"});
    Social().SignIn();
    Settle();
    // Comparing the whole list also proves that no score or achievement request follows the
    // refusal.
    EXPECT_EQ(Operations(), std::vector<GamesOperation>{GamesOperation::Authenticate});
    EXPECT_TRUE(Log.Contains(LogLevel::Debug, "SOCIAL: LOGIN Failed"));
    EXPECT_FALSE(Log.Contains(LogLevel::Debug, "SOCIAL: LOGIN Success"));
    EXPECT_FALSE(Service().IsAuthenticated());
}

// With a pisti total of 30, the achievements up to 30 are reported complete and the rest not
// started; the score goes to the leaderboard and the leaderboard is read back.
TEST_F(SocialManagerTest, AnAcceptedSignInSendsTheWholeStateAgain) {
    DataManagers& data = DataManagers::Instance();
    // Adds only the difference, so the total is exactly 30 whatever was stored: from 12 it adds
    // 18.
    data.ScoreDataManager->IncreasePisti(30 - data.ScoreDataManager->GetPisti());
    Social().SignIn();
    Settle();

    const auto& requests = Service().Requests();
    // Stops the test here if fewer requests came, since the next lines index the first three.
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests[0].Operation, GamesOperation::Authenticate);
    // The leaderboard is asked for before the score is reported, so the order of these two
    // matters.
    EXPECT_EQ(requests[1].Operation, GamesOperation::LoadScores);
    EXPECT_EQ(requests[2].Operation, GamesOperation::ReportScore);
    EXPECT_EQ(requests[2].Value, 30);
    const std::string leaderboard = engine::Config::Global().Get(engine::Config::LEADERBOARD_ID, "");
    EXPECT_EQ(requests[1].Id, leaderboard);
    EXPECT_EQ(requests[2].Id, leaderboard);

    const auto& achievements = data.AchievementDataManager->DataCollection->DataList;
    // One report for each achievement and nothing else: a catalogue of 10 would make 13 requests.
    ASSERT_EQ(requests.size(), 3 + achievements.size());
    int complete = 0;
    for (size_t i = 0; i < achievements.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& report = requests[3 + i];
        EXPECT_EQ(report.Operation, GamesOperation::ReportProgress);
        // Reports follow the catalogue's order, and an achievement without a Guid is expected to
        // go out with an empty id.
        EXPECT_EQ(report.Id, achievements[i]->Guid.value_or(""));
        // There is no partial progress: at 30 pistis a MaxValue of 30 gives 100, while one of 50
        // gives 0 and not 60.
        EXPECT_EQ(report.Value, 30 >= achievements[i]->MaxValue ? 100.0 : 0.0);
        complete += report.Value == 100.0;
    }
    // With the next check, makes sure that both the complete and the not started case really
    // occurred in the loop.
    EXPECT_GT(complete, 0) << "the catalogue has an achievement of at most 30 pistis";
    EXPECT_LT(complete, static_cast<int>(achievements.size()));

    EXPECT_TRUE(Service().IsAuthenticated());
    // Only the presence of each line is checked here, not the order in which they were logged.
    for (const char* line :
         {"SOCIAL: LOGIN Success", "LoadScoreFromSocial: START", "ReportScoreToSocial: SUCCESS",
          "ReportAchievementToSocialInit: SUCCESS", "LoadScoreFromSocial: END"}) {
        EXPECT_TRUE(Log.Contains(LogLevel::Debug, line)) << line;
    }
    EXPECT_FALSE(Log.Contains(LogLevel::Debug, "SOCIAL: LOGIN Failed"));
}

TEST_F(SocialManagerTest, TheSignInQuestionSignsInOnLogin) {
    ConfirmPopup& confirm = Present(Popups().GetUI<ConfirmPopup>());
    SocialManagerProbe::ShowSignInConfirmPopup(Social());
    App->Step();
    ASSERT_TRUE(Popups().IsOpen(&confirm));
    EXPECT_EQ(confirm.TxtMessage->Text(), "Sign In");
    EXPECT_EQ(confirm.TxtOk->Text(), "LOGIN");
    EXPECT_EQ(confirm.TxtCancel->Text(), "CANCEL");
    EXPECT_NE(confirm.ImgHeader->GetSprite(), nullptr);
    // The popup slides in; the button is pressed once it rests at height 0.
    ASSERT_TRUE(RunUntil([&] { return confirm.GetNode()->Position().Y == 0; }, 2));
    PressButton(confirm.BtnOk->GetNode());
    Settle();
    const std::vector<GamesOperation> asked = Operations();
    // Counts one kind instead of comparing the list, because an accepted sign-in goes on to ask
    // for scores and achievements.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), GamesOperation::Authenticate), 1);
    EXPECT_TRUE(Log.Contains(LogLevel::Debug, "SOCIAL: LOGIN Success"));
}

TEST_F(SocialManagerTest, CancellingTheSignInQuestionAsksNothing) {
    ConfirmPopup& confirm = Present(Popups().GetUI<ConfirmPopup>());
    SocialManagerProbe::ShowSignInConfirmPopup(Social());
    ASSERT_TRUE(RunUntil([&] { return confirm.GetNode()->Position().Y == 0; }, 2));
    PressButton(confirm.BtnCancel->GetNode());
    Settle();
    EXPECT_FALSE(Popups().IsOpen(&confirm));
    // The service would accept a sign-in here, so an empty list shows that cancelling never asked
    // for one.
    EXPECT_TRUE(Operations().empty());
}

TEST_F(SocialManagerTest, TheDelayedSignInWaitsAboutASixthOfASecond) {
    SocialManagerProbe::StartWaitForSignIn(Social());
    // Nothing may be asked after 0.1 s, and the sign-in must be there by 0.2 s, which brackets a
    // delay of about 0.167 s.
    App->Advance(0.1);
    EXPECT_TRUE(Operations().empty());
    App->Advance(0.1);
    ASSERT_FALSE(Operations().empty());
    // Only the first request is checked, as the accepted sign-in may already have led to others.
    EXPECT_EQ(Operations().front(), GamesOperation::Authenticate);
}

TEST_F(SocialManagerTest, TheServiceScreensAndSigningOutDoNothing) {
    // Taken before the calls, so that a screen added as a new root node would show as a
    // difference; the popup count covers the other way to show one.
    const size_t roots = App->GetEngine().ActiveScene().RootCount();
    Social().ShowLeaderBoard();
    Social().ShowAchievements();
    Social().SignOut();
    Settle();
    EXPECT_TRUE(Operations().empty());
    EXPECT_EQ(Popups().GetOpenCount(), 0u);
    EXPECT_EQ(App->GetEngine().ActiveScene().RootCount(), roots);
}

// The local service refuses every sign-in when its setting says so, as the desktop build can
// be told to show the failure path.
TEST(LocalSignInSetting, FailureRefusesEverySignIn) {
    testing_support::ConfigScope config;
    testing_support::PersistentScope folder;
    // Set before the service is made, because FromConfig takes its behaviour from the settings it
    // is given.
    engine::Config::Global().Set(engine::LocalGamesService::AUTHENTICATE_KEY, "failure");
    auto service = engine::LocalGamesService::FromConfig(engine::Config::Global());
    std::vector<bool> answers;
    // Two requests, so that a refusal applying to the first sign-in alone would fail the test.
    // Both answers must be in after a single update of zero seconds.
    for (int i = 0; i < 2; ++i) service->Authenticate([&](bool ok) { answers.push_back(ok); });
    service->Update(0);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(service->IsAuthenticated());
}

}  // namespace
