/*
 * Exercises a local games service that queues requests and answers them through callbacks once
 * Update is given a late enough time. Probe and Issue let one check run over the different kinds
 * of operation, while other tests pass callbacks of their own. Outcomes and seeded scores are set
 * before the requests they should affect, and the clock is just the number passed to Update, so
 * delays and the order of answers can be checked exactly. Tests that replace the global service
 * keep the former one and put it back at the end.
 */
#include <gtest/gtest.h>

#include "engine/config/Config.h"
#include "engine/log/Log.h"
#include "engine/services/LocalGamesService.h"
#include "engine/services/Services.h"

namespace engine {

// GoogleTest finds this by argument-dependent lookup, so it has to stay outside the unnamed
// namespace below. A failed comparison then prints a score as board:60 instead of raw bytes.
void PrintTo(const LeaderboardScore& score, std::ostream* out) {
    *out << score.LeaderboardId << ":" << score.Value;
}

namespace {

// Issues one request of a kind and counts its answers; `ok` is the success flag (or, for a load,
// whether any score came back).
struct Probe {
    int Answers = 0;
    bool Ok = false;
    std::vector<LeaderboardScore> Scores;
};

// The callbacks hold the probe by reference, so it must live until the answer has come or the
// service is gone. The arguments are valid ones, which leaves the configured outcome to decide
// between success and failure.
void Issue(GamesService& service, GamesOperation operation, Probe& probe) {
    auto onResult = [&probe](bool ok) {
        ++probe.Answers;
        probe.Ok = ok;
    };
    switch (operation) {
        case GamesOperation::Authenticate:
            service.Authenticate(onResult);
            break;
        case GamesOperation::ReportScore:
            service.ReportScore(30, "board", onResult);
            break;
        case GamesOperation::ReportProgress:
            service.ReportProgress("ach", 100.0, onResult);
            break;
        case GamesOperation::LoadScores:
            // A load answers with a list instead of a flag, so it needs its own callback. An empty
            // list counts as failure, which means that a successful load needs a score on the
            // board.
            service.LoadScores("board", [&probe](const std::vector<LeaderboardScore>& scores) {
                ++probe.Answers;
                probe.Ok = !scores.empty();
                probe.Scores = scores;
            });
            break;
    }
}

// The loops below cover just what is listed here; a new operation needs an entry in this list and
// a case in Issue.
const GamesOperation ALL_OPERATIONS[] = {GamesOperation::Authenticate, GamesOperation::ReportScore,
                                         GamesOperation::LoadScores, GamesOperation::ReportProgress};

TEST(LocalGamesService, RepliesComeFromTheNextUpdateNeverFromTheCall) {
    for (const GamesOperation operation : ALL_OPERATIONS) {
        LocalGamesService service;
        // Without a seeded score a successful load would return an empty list, and the probe would
        // take it for a failure.
        if (operation == GamesOperation::LoadScores) service.AddScore("board", 5);
        Probe probe;
        Issue(service, operation, probe);
        EXPECT_EQ(probe.Answers, 0) << static_cast<int>(operation);
        EXPECT_EQ(service.PendingReplies(), 1u);
        service.Update(0.0);
        EXPECT_EQ(probe.Answers, 1) << static_cast<int>(operation);
        EXPECT_TRUE(probe.Ok) << static_cast<int>(operation);
        // A second update must find the queue empty; a reply left in it would raise the count to
        // 2.
        service.Update(1.0);
        EXPECT_EQ(probe.Answers, 1) << "answered once";
    }
}

TEST(LocalGamesService, ChosenFailuresAreAnsweredAndChangeNothing) {
    for (const GamesOperation operation : ALL_OPERATIONS) {
        LocalGamesService service;
        // The board has a score, so an empty answer to the load can only come from the chosen
        // failure.
        service.AddScore("board", 5);
        service.SetOutcome(operation, ServiceOutcome{false, 0.0, "offline"});
        Probe probe;
        Issue(service, operation, probe);
        service.Update(0.0);
        EXPECT_EQ(probe.Answers, 1) << static_cast<int>(operation);
        EXPECT_FALSE(probe.Ok) << static_cast<int>(operation);
    }
    // The second half uses one service without seeded scores, so any sign-in, best score or
    // progress found afterwards would have been left by a failed request.
    LocalGamesService service;
    for (const GamesOperation operation : ALL_OPERATIONS)
        service.SetOutcome(operation, {false, 0.0, "offline"});
    Probe probe;
    for (const GamesOperation operation : ALL_OPERATIONS) Issue(service, operation, probe);
    service.Update(0.0);
    EXPECT_FALSE(service.IsAuthenticated());
    EXPECT_EQ(service.BestScore("board"), std::nullopt);
    EXPECT_EQ(service.Progress("ach"), std::nullopt);
}

TEST(LocalGamesService, DelayCountsFromTheFirstUpdateAfterTheRequest) {
    LocalGamesService service;
    // The requests are made as score, progress, sign-in, but their delays of 2, 1 and 0 make the
    // answers arrive in the opposite order.
    service.SetOutcome(GamesOperation::ReportScore, {true, 2.0, ""});
    service.SetOutcome(GamesOperation::ReportProgress, {true, 1.0, ""});
    std::vector<std::string> order;
    service.ReportScore(1, "board", [&](bool) { order.push_back("score"); });
    service.ReportProgress("ach", 50, [&](bool) { order.push_back("progress"); });
    service.Authenticate([&](bool) { order.push_back("sign-in"); });

    service.Update(100.0);  // long after the requests were made: the delays start now
    EXPECT_EQ(order, std::vector<std::string>{"sign-in"});
    // Counted from 100.0, progress is due at 101.0 and the score at 102.0. The times just before,
    // 100.5 and 101.99, must bring nothing.
    service.Update(100.5);
    EXPECT_EQ(order.size(), 1u);
    service.Update(101.0);
    EXPECT_EQ(order, (std::vector<std::string>{"sign-in", "progress"}));
    service.Update(101.99);
    EXPECT_EQ(order.size(), 2u);
    service.Update(102.0);
    EXPECT_EQ(order, (std::vector<std::string>{"sign-in", "progress", "score"}));
    EXPECT_EQ(service.PendingReplies(), 0u);
}

TEST(LocalGamesService, KeepsBestScoresAndHighestProgress) {
    LocalGamesService service;
    service.AddScore("board", 40);
    // A much higher score on another board; if boards were mixed up, the best score of "board"
    // would not be 50.
    service.AddScore("other", 1000);
    // An empty callback is accepted, for callers that do not need the answer.
    service.ReportScore(30, "board", {});
    service.ReportScore(50, "board", {});
    service.ReportScore(20, "board", {});
    service.ReportProgress("ach", 100.0, {});
    // A lower report must not undo the 100 already reached.
    service.ReportProgress("ach", 0.0, {});
    service.Update(0.0);
    EXPECT_EQ(service.BestScore("board"), 50);
    EXPECT_EQ(service.Progress("ach"), 100.0);

    // A load answers with the scores as they stand when it answers.
    std::vector<LeaderboardScore> loaded;
    service.SetOutcome(GamesOperation::LoadScores, {true, 1.0, ""});
    service.LoadScores("board", [&](const std::vector<LeaderboardScore>& scores) { loaded = scores; });
    service.ReportScore(60, "board", {});
    // The report of 60 is answered now, while the load only starts its delay of 1.0 and is due at
    // 2.0. It is therefore answered after the 60 has been stored.
    service.Update(1.0);
    service.Update(2.0);
    // The reports of 30, 50, 20 and 60 collapse into their best one, the seeded 40 stays an entry
    // of its own, and the highest comes first. The 1000 of the other board is left out.
    EXPECT_EQ(loaded, (std::vector<LeaderboardScore>{{"board", 60}, {"board", 40}}));
    // Three scores, two progress reports, the load and the last score make 7; AddScore is not a
    // request and is not recorded.
    EXPECT_EQ(service.Requests().size(), 7u);
    EXPECT_EQ(service.Requests().back().Operation, GamesOperation::ReportScore);
    EXPECT_EQ(service.Requests().back().Value, 60.0);
}

TEST(LocalGamesService, RejectsWhatARealServiceWould) {
    LocalGamesService service;
    std::vector<bool> answers;
    auto record = [&](bool ok) { answers.push_back(ok); };
    service.ReportProgress("ach", -1.0, record);
    service.ReportProgress("ach", 100.5, record);
    // NaN compares false with both limits, so a check for "below 0 or above 100" alone would let
    // it through.
    service.ReportProgress("ach", std::nan(""), record);
    service.ReportProgress("", 50.0, record);
    service.ReportScore(5, "", record);
    service.ReportProgress("ach", 42.5, record);
    service.Update(0.0);
    // Rejected requests are still answered, in the order they were made. Only the last one is
    // valid, and its value is the progress kept.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_EQ(service.Progress("ach"), 42.5);
}

TEST(LocalGamesService, ARequestMadeByAReplyWaitsForTheNextUpdate) {
    LocalGamesService service;
    int signIns = 0;
    // A std::function and not auto, because the lambda has to pass itself on. It is captured by
    // reference, so it must stay alive for as long as the service may answer.
    std::function<void(bool)> again = [&](bool) {
        ++signIns;
        service.Authenticate(again);
    };
    service.Authenticate(again);
    // Each answer queues another request without delay. If Update also answered requests added
    // while it runs, this call would never return.
    service.Update(0.0);
    EXPECT_EQ(signIns, 1);
    service.Update(0.016);
    EXPECT_EQ(signIns, 2);
}

TEST(LocalGamesService, AReplyMayReplaceTheGlobalService) {
    auto first = std::make_unique<LocalGamesService>();
    LocalGamesService* raw = first.get();
    auto saved = Services::SetGames(std::move(first));
    int answers = 0;
    // The service is destroyed inside its own Update, with this callback still running. The count
    // goes up first, so that nothing captured is needed after the replacement.
    raw->Authenticate([&](bool) {
        ++answers;
        Services::SetGames(std::make_unique<LocalGamesService>());  // destroys the one answering
    });
    raw->Authenticate([&](bool) { ++answers; });
    // After the first callback, Update must return without touching the members or the queue of
    // the destroyed service.
    Services::Update(0.0);
    EXPECT_EQ(answers, 1);  // the second reply died with its service
    Services::SetGames(std::move(saved));
}

TEST(LocalGamesService, TheFrameUpdateIsSkippedOnlyWhileNoReplyCanBeDue) {
    auto saved = Services::SetGames(std::make_unique<LocalGamesService>());
    Services::Ads();  // both slots filled with the local services
    Services::Update(0.0);
    EXPECT_FALSE(Services::MayHaveReplies());

    int answers = 0;
    Services::Games().Authenticate([&](bool) { ++answers; });
    // The request alone has to raise this flag; otherwise the frame update would be skipped and
    // the reply would never come.
    EXPECT_TRUE(Services::MayHaveReplies());
    Services::Update(0.0);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(Services::MayHaveReplies());

    // A reply that replaces its own service: the queued replies dying with it are no longer counted.
    auto* raw = static_cast<LocalGamesService*>(&Services::Games());
    raw->Authenticate([&](bool) { Services::SetGames(std::make_unique<LocalGamesService>()); });
    raw->Authenticate([&](bool) { ++answers; });
    Services::Update(0.0);
    EXPECT_EQ(answers, 1);
    // If the reply that died with its service still counted, this would stay true with nothing
    // left to answer it.
    EXPECT_FALSE(Services::MayHaveReplies());

    Services::SetGames(std::move(saved));
}

TEST(LocalGamesService, OutcomesFromTheSettings) {
    // Spaces around the word and the @ are tolerated, but case matters. The delay is optional;
    // when an @ is given, a finite number not below zero must follow, with nothing after it.
    const std::pair<const char*, std::optional<ServiceOutcome>> texts[] = {
        {"success", ServiceOutcome{true, 0.0}},
        {" failure ", ServiceOutcome{false, 0.0}},
        {"failure@2.5", ServiceOutcome{false, 2.5}},
        {"success @ 0", ServiceOutcome{true, 0.0}},
        {"Success", std::nullopt},
        {"ok", std::nullopt},
        {"failure@", std::nullopt},
        {"failure@-1", std::nullopt},
        {"failure@inf", std::nullopt},
        {"success@1s", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : texts) {
        const auto parsed = ServiceOutcome::Parse(text);
        // An assertion, because the values of both optionals are read below.
        ASSERT_EQ(parsed.has_value(), expected.has_value()) << text;
        if (!parsed) continue;
        EXPECT_EQ(parsed->Succeeds, expected->Succeeds) << text;
        EXPECT_EQ(parsed->Delay, expected->Delay) << text;
    }

    Config config;
    config.Set(LocalGamesService::AUTHENTICATE_KEY, "failure@3");
    config.Set(LocalGamesService::REPORT_SCORE_KEY, "sometimes");
    LogCapture log;
    const auto service = LocalGamesService::FromConfig(config);
    EXPECT_FALSE(service->Outcome(GamesOperation::Authenticate).Succeeds);
    EXPECT_EQ(service->Outcome(GamesOperation::Authenticate).Delay, 3.0);
    // The unreadable setting falls back to success with a warning, and the load, which has no
    // setting at all, succeeds too.
    EXPECT_TRUE(service->Outcome(GamesOperation::ReportScore).Succeeds);
    EXPECT_TRUE(service->Outcome(GamesOperation::LoadScores).Succeeds);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "LocalGamesService: the setting games.report_score = 'sometimes' is not an outcome; "
                     "using success"));
}

TEST(LocalGamesService, RequestJournalKeepsOnlyTheMostRecent) {
    LocalGamesService service;
    // With 100 requests more than the journal holds, those with values 0 to 99 are dropped, so the
    // oldest one left has the value 100.
    const size_t total = LocalGamesService::REQUEST_JOURNAL_LIMIT + 100;
    // No Update follows, so the journal is filled when a request is made and not when it is
    // answered.
    for (size_t i = 0; i < total; ++i) service.ReportScore(static_cast<int64_t>(i), "board", nullptr);
    ASSERT_EQ(service.Requests().size(), LocalGamesService::REQUEST_JOURNAL_LIMIT);
    EXPECT_EQ(service.Requests().front().Value, 100.0);
    EXPECT_EQ(service.Requests().back().Value, static_cast<double>(total - 1));
}

}  // namespace
}  // namespace engine
