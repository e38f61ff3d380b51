// The lifetime counters: clamping, the order of the events, incomplete documents, and the
// leaderboard reports.
#include "engine/config/Config.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/data/GamesScope.h"
#include "tests/support/ConfigScope.h"

using korbit::data::managers::score::NUserScoreData;

namespace {

// Runs the score manager against stored counters and catalogue bounds, then compares counter
// values, raised events, saved text and log lines. Documents are written with Package and Persist
// before Start, which loads and links them; events and log captures are attached at the point from
// which a test wants to observe. The leaderboard test also installs a local games service, whose
// answers arrive when its Update is called.
class ScoreDataManagerTest : public DataFixture {
protected:
    // Bounds 0 to 100 for both counters.
    ScoreDataManager& StartWithBounds(int pisti, int won) {
        Package("data/xml/init/init_score",
                "<DataCollection><DataList>"
                "<NScoreData><Type>1</Type><MinValue>0</MinValue><MaxValue>100</MaxValue></NScoreData>"
                "<NScoreData><Type>3</Type><MinValue>0</MinValue><MaxValue>100</MaxValue></NScoreData>"
                "</DataList></DataCollection>");
        // The stored values go in exactly as given, so a test can start from a counter outside its
        // bounds, such as 150 with a maximum of 100.
        Persist("user_score",
                "<UserDataCollection><DataList><NUserScoreData><Type>1</Type><Value>" +
                    std::to_string(pisti) + "</Value></NUserScoreData><NUserScoreData><Type>3</Type><Value>" +
                    std::to_string(won) + "</Value></NUserScoreData></DataList></UserDataCollection>");
        return *Start().ScoreDataManager;
    }
};

// One list serves all three events, so their relative order is recorded and not just their number.
struct EventLog {
    std::vector<std::string> Seen;
    // The value is read while the event is being raised, so the entry also proves that the counter
    // already holds its new value at that moment.
    void OnSet(std::shared_ptr<NUserScoreData> data) { Seen.push_back("set " + std::to_string(data->Value)); }
    void OnIncrease(std::shared_ptr<NUserScoreData> data) {
        Seen.push_back("increase " + std::to_string(data->Value));
    }
    void OnDecrease(std::shared_ptr<NUserScoreData> data) {
        Seen.push_back("decrease " + std::to_string(data->Value));
    }
};

}  // namespace

TEST_F(ScoreDataManagerTest, ChangesAreClampedAndAnnouncedSetFirst) {
    struct Case {
        int Pisti;
        bool Increase;
        int By;
        int Expected;
    };
    // 98 + 5 gives 103 and is cut to 100; 3 - 5 gives -2 and is raised to 0; a stored 150 changed
    // by 0 still comes down to 100. The last three rows need a result outside the range of int: 10
    // + 2147483647 must end at the maximum, not wrap to a negative number and land on 0.
    // Subtracting the lowest int moves the counter up, to 100.
    const Case cases[] = {{98, true, 5, 100},
                          {3, false, 5, 0},
                          {50, true, 0, 50},
                          {150, true, 0, 100},
                          {10, true, 2147483647, 100},
                          {10, false, 2147483647, 0},
                          {10, false, -2147483647 - 1, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Pisti) + (c.Increase ? " + " : " - ") + std::to_string(c.By));
        ScoreDataManager& score = StartWithBounds(c.Pisti, 7);
        EventLog events;
        // Declared after the log, so it is destroyed first; the connections are made with the
        // log's address.
        engine::Subscriptions watching;
        watching.Add(score.OnSetScore.Connect(&events, &EventLog::OnSet));
        watching.Add(score.OnIncreaseScore.Connect(&events, &EventLog::OnIncrease));
        watching.Add(score.OnDecreaseScore.Connect(&events, &EventLog::OnDecrease));
        c.Increase ? score.IncreasePisti(c.By) : score.DecreasePisti(c.By);
        EXPECT_EQ(score.GetPisti(), c.Expected);
        // The other counter keeps its 7, so a change reaches just the type it names.
        EXPECT_EQ(score.GetWon(), 7);
        const std::string value = std::to_string(c.Expected);
        // The second event follows the method called, not the direction of the change: decreasing
        // 10 by the lowest int ends at 100 and is still announced as a decrease. Comparing the
        // whole list also rules out extra events.
        EXPECT_EQ(events.Seen, (std::vector<std::string>{"set " + value,
                                                         (c.Increase ? "increase " : "decrease ") + value}));
    }
}

TEST_F(ScoreDataManagerTest, ACounterMissingFromTheUserDocumentIsAddedAtZero) {
    // Type 3 is left out and type 2 is one the catalogue does not define, so one document covers
    // both a missing and an unknown counter.
    Persist("user_score",
            "<UserDataCollection><DataList><NUserScoreData><Type>1</Type><Value>40</Value>"
            "</NUserScoreData><NUserScoreData><Type>2</Type><Value>5</Value></NUserScoreData>"
            "</DataList></UserDataCollection>");
    // Created before Start, so that the warning written while the documents are loaded is counted.
    engine::LogCapture log;
    ScoreDataManager& score = *Start().ScoreDataManager;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_EQ(score.GetWon(), 0);
    score.IncreaseWon(1);
    EXPECT_EQ(score.GetWon(), 1);
    EXPECT_EQ(score.GetPisti(), 40);
    // A counter no definition knows is kept as it was, unclamped, and still saved.
    score.IncreaseScore(2, 1000000);
    // 5 + 1000000 lies above 999999, the packaged maximum of the defined counters, so the sum
    // shows that no bound was applied.
    EXPECT_EQ(score.GetScore(2), 1000005);
    score.IncreaseScore(4, 1);  // no such counter at all: ignored, not a failure
    EXPECT_EQ(score.GetScore(4), 0);
    ASSERT_TRUE(score.Save());
    EXPECT_NE(Persisted("user_score").find("<Value>1000005</Value>"), std::string::npos);
}

TEST_F(ScoreDataManagerTest, ReportsThePistiTotalAndLogsTheLeaderboard) {
    GamesScope games;
    const testing_support::ConfigScope configuration;
    engine::Config::Global().Set(engine::Config::LEADERBOARD_ID, "board.test");
    ScoreDataManager& score = StartWithBounds(42, 9);
    // The capture starts after the managers have loaded, so the exact comparison below sees no
    // loading messages.
    engine::LogCapture log;
    score.ReportScoreToSocial();
    score.LoadScoreFromSocial();
    ASSERT_EQ(games.Service->Requests().size(), 2u);
    EXPECT_EQ(games.Service->Requests()[0].Id, "board.test");
    EXPECT_EQ(games.Service->Requests()[0].Value, 42);  // the pisti total, not the games won
    // The two requests are queued by now, and this call delivers their answers in the order they
    // were made. That is why the loaded leaderboard already holds the 42 reported just before.
    games.Service->Update(0);
    // END comes before either answer: it marks the return of LoadScoreFromSocial, not the arrival
    // of the scores.
    const std::vector<std::string> expected = {"LoadScoreFromSocial: START", "LoadScoreFromSocial: END",
                                               "ReportScoreToSocial: SUCCESS",
                                               "LoadScoreFromSocial: Lenght:1", "ID:board.test - Value:42"};
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) lines.push_back(line.Message);
    EXPECT_EQ(lines, expected);

    log.Clear();
    // The outcomes are set before the requests are made. A failed load is logged as a list of
    // length 0, and the local counter stays at 42 whatever the service answers.
    games.Service->SetOutcome(engine::GamesOperation::ReportScore, {false, 0, "offline"});
    games.Service->SetOutcome(engine::GamesOperation::LoadScores, {false, 0, "offline"});
    score.ReportScoreToSocial();
    score.LoadScoreFromSocial();
    games.Service->Update(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "ReportScoreToSocial: FAIL!"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "LoadScoreFromSocial: Lenght:0"));
    EXPECT_EQ(score.GetPisti(), 42);
}

TEST_F(ScoreDataManagerTest, TheFirstCounterOfATypeIsTheOneReadAndChanged) {
    // A document holding a counter twice (a doubled element): the first one counts.
    Persist(
        "user_score",
        "<UserDataCollection><DataList><NUserScoreData><Type>1</Type><Value>7</Value></NUserScoreData>"
        "<NUserScoreData><Type>1</Type><Value>99</Value></NUserScoreData>"
        "<NUserScoreData><Type>3</Type><Value>2</Value></NUserScoreData></DataList></UserDataCollection>");
    ScoreDataManager& score = *Start().ScoreDataManager;
    EXPECT_EQ(score.GetPisti(), 7);
    // Compares pointers, so the lookup must return the very record in the list; a change made
    // through a copy would never be saved.
    EXPECT_EQ(score.GetUserScoreData(1), score.UserDataCollection->DataList[0]);
    score.IncreasePisti(1);
    EXPECT_EQ(score.UserDataCollection->DataList[0]->Value, 8);
    // The second record of type 1 is neither changed nor merged: 7 becomes 8 and 99 stays.
    EXPECT_EQ(score.UserDataCollection->DataList[1]->Value, 99);
    EXPECT_EQ(score.GetWon(), 2);
}
