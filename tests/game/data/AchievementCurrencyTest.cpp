// Achievements over the pisti total with their reports, the languages, and the price rules.
#include "engine/config/Config.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/data/GamesScope.h"
#include "tests/support/ConfigScope.h"

using korbit::data::managers::currency::NCurrencyAllowData;
using korbit::data::managers::currency::NCurrencyData;

namespace {

// Saved and packaged documents have to be in place before Start, which is why the tests call the
// helpers in that order.
class AchievementCurrencyTest : public DataFixture {
protected:
    // Saves a score document whose Type 1 entry holds the pisti total, then starts the managers on
    // it; GetPisti gives the same number back.
    DataManagers& StartWithPisti(int pisti) {
        Persist("user_score", "<UserDataCollection><DataList><NUserScoreData><Type>1</Type><Value>" +
                                  std::to_string(pisti) +
                                  "</Value></NUserScoreData></DataList></UserDataCollection>");
        return Start();
    }
    // Ranges 0-10, 11-30, 31-50 with service ids g1, g2, g3.
    void PackageThreeRanges() {
        // The ids run from 100 to 102, which the configuration test relies on when it addresses
        // the second one as 101.
        std::string list;
        const int ranges[3][2] = {{0, 10}, {11, 30}, {31, 50}};
        for (int i = 0; i < 3; ++i) {
            list += "<AchievementData><Id>" + std::to_string(100 + i) + "</Id><Guid>g" +
                    std::to_string(i + 1) + "</Guid><MinValue>" + std::to_string(ranges[i][0]) +
                    "</MinValue><MaxValue>" + std::to_string(ranges[i][1]) + "</MaxValue></AchievementData>";
        }
        Package("data/xml/init/init_achievement",
                "<DataCollection><DataList>" + list + "</DataList></DataCollection>");
    }
};

std::shared_ptr<NCurrencyData> Price(int type, int subType, int value) {
    auto price = std::make_shared<NCurrencyData>();
    price->Type = type;
    price->SubType = subType;
    price->Value = value;
    return price;
}

// The flags come in catalogue order, so a whole state can be compared at once.
std::vector<bool> Completed(const AchievementDataManager& achievements) {
    std::vector<bool> flags;
    for (const auto& a : achievements.DataCollection->DataList) flags.push_back(a->IsCompleted);
    return flags;
}

}  // namespace

TEST_F(AchievementCurrencyTest, CompletionFollowsThePistiTotal) {
    PackageThreeRanges();
    AchievementDataManager& achievements = *StartWithPisti(30).AchievementDataManager;
    // An achievement is complete once the total reaches its MaxValue, not its MinValue: 30 covers
    // the ends 10 and 30 but not 50.
    EXPECT_EQ(Completed(achievements), (std::vector<bool>{true, true, false}));  // 30 is exactly MaxValue
    // 30 lies within 11-30, but that achievement is already completed, and the lookup finds
    // nothing.
    EXPECT_EQ(achievements.GetAchievementDataByValue(30), nullptr);
    for (const int inRange : {31, 50}) {  // both ends of the range hold
        const auto found = achievements.GetAchievementDataByValue(inRange);
        ASSERT_NE(found, nullptr) << inRange;
        EXPECT_EQ(found->Guid, "g3") << inRange;
    }
    EXPECT_EQ(achievements.GetAchievementDataByValue(-1), nullptr);
    EXPECT_EQ(achievements.GetAchievementDataByValue(51), nullptr);
    // The threshold is the upper end of 31-50, so 49 falls one short although it is inside the
    // range.
    EXPECT_TRUE(AchievementDataManager::AllowComplete(*achievements.DataCollection->DataList[2], 50));
    EXPECT_FALSE(AchievementDataManager::AllowComplete(*achievements.DataCollection->DataList[2], 49));
}

TEST_F(AchievementCurrencyTest, AGameCompletesAtMostOneAchievementAndReportsIt) {
    PackageThreeRanges();
    GamesScope games;
    AchievementDataManager& achievements = *StartWithPisti(9).AchievementDataManager;
    // Nothing gained leaves the total at 9, one below the first threshold of 10.
    EXPECT_EQ(achievements.CompleteAchievementAtGameEnd(9, 0), nullptr);
    // The total passes both 10 and 30 in one game, yet the second achievement stays open.
    const auto completed = achievements.CompleteAchievementAtGameEnd(9, 40);  // 9 -> 49: only the first
    ASSERT_TRUE(completed);
    EXPECT_EQ(completed->Guid, "g1");
    EXPECT_EQ(Completed(achievements), (std::vector<bool>{true, false, false}));
    // A single request also shows that the earlier call, which completed nothing, reported
    // nothing.
    ASSERT_EQ(games.Service->Requests().size(), 1u);
    EXPECT_EQ(games.Service->Requests()[0].Id, "g1");
    EXPECT_EQ(games.Service->Requests()[0].Value, 100.0);
    engine::LogCapture log;
    // The service answers its pending requests in Update, so the success line is logged here and
    // not when the report is made.
    games.Service->Update(0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "ReportAchievementToSocial: SUCCESS"));
}

TEST_F(AchievementCurrencyTest, SignInReportsEveryAchievementAsReachedOrNot) {
    PackageThreeRanges();
    GamesScope games;
    AchievementDataManager& achievements = *StartWithPisti(30).AchievementDataManager;
    // Set before the reports are sent, so that all three are answered with a failure.
    games.Service->SetOutcome(engine::GamesOperation::ReportProgress, {false, 0, "offline"});
    achievements.ReportAchievementToSocialInit();
    std::vector<std::pair<std::string, double>> sent;
    for (const auto& request : games.Service->Requests()) sent.emplace_back(request.Id, request.Value);
    // Progress is sent as all or nothing: at 30 pistis the third achievement is 0, not a share of
    // its 50.
    EXPECT_EQ(sent, (std::vector<std::pair<std::string, double>>{{"g1", 100.0}, {"g2", 100.0}, {"g3", 0.0}}));
    engine::LogCapture log;
    games.Service->Update(0);
    // One line for each request: a failed report is logged and does not hold back the others.
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "ReportAchievementToSocialInit: FAIL"));
}

TEST_F(AchievementCurrencyTest, ServiceIdsComeFromTheConfigurationWhenItHasThem) {
    const testing_support::ConfigScope configuration;
    // The key ends in the achievement's id and must be set before Start, where the ids are taken
    // over. Id 101 is the second entry; the first keeps the id from its document.
    engine::Config::Global().Set("achievement.101", "configured.second");
    PackageThreeRanges();
    const auto& list = Start().AchievementDataManager->DataCollection->DataList;
    EXPECT_EQ(list[0]->Guid, "g1");
    EXPECT_EQ(list[1]->Guid, "configured.second");
    // The packaged catalogue and configuration agree on every id.
    Package("data/xml/init/init_achievement",
            testing_support::ReadSourceFile("resources/data/xml/init/init_achievement.xml"));
    for (const auto& a : Start().AchievementDataManager->DataCollection->DataList) {
        EXPECT_EQ(a->Guid, engine::Config::Global().Get("achievement." + std::to_string(a->Id))) << a->Id;
    }
}

TEST_F(AchievementCurrencyTest, PricesAreRequirementsOnThePistiTotalAndTheRating) {
    // A subtype has meaning only together with its type: PISTI and RATE are both 1.
    enum { SCORE = 1, SOCIAL = 2, PISTI = 1, WON = 3, RATE = 1 };
    // Unmet lists the prices that stand in the way, in the order given; when it is empty the
    // purchase must be allowed.
    struct Case {
        const char* What;
        std::vector<std::shared_ptr<NCurrencyData>> Prices;
        bool Rated;
        std::vector<NCurrencyAllowData> Unmet;
    };
    // With a total of 99, a price of 100 is refused and one of 99 is met, so the comparison
    // includes equality.
    const Case cases[] = {
        {"99 of 100 pistis", {Price(SCORE, PISTI, 100)}, false, {{SCORE, PISTI, false}}},
        {"pistis met exactly", {Price(SCORE, PISTI, 99)}, false, {}},
        {"not rated", {Price(SOCIAL, RATE, 0)}, false, {{SOCIAL, RATE, false}}},
        {"rated, whatever the value", {Price(SOCIAL, RATE, 5000)}, true, {}},
        {"games won ask nothing", {Price(SCORE, WON, 1000000)}, false, {}},
        {"two unmet, in price order",
         {Price(SOCIAL, RATE, 0), Price(SCORE, PISTI, 500)},
         false,
         {{SOCIAL, RATE, false}, {SCORE, PISTI, false}}},
        {"no prices", {}, false, {}},
        {"a missing price asks nothing", {nullptr}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        DataManagers& m = StartWithPisti(99);
        // Set in both directions for each case, so none depends on the rating left by the one
        // before.
        m.SettingsDataManager->SetRate(c.Rated);
        const auto answer = m.CurrencyDataManager->AllowBuy(c.Prices, false);
        EXPECT_EQ(answer.ResultList, c.Unmet);
        EXPECT_EQ(answer.Result, c.Unmet.empty());
        // Buy has to reach the same verdict as AllowBuy for the same prices.
        EXPECT_EQ(m.CurrencyDataManager->Buy(c.Prices, true), c.Unmet.empty());
        // The overload for one price must agree with the list form, the null price included.
        if (c.Prices.size() == 1) {
            EXPECT_EQ(m.CurrencyDataManager->AllowBuy(c.Prices[0], false).Result, c.Unmet.empty());
        }
        EXPECT_EQ(m.ScoreDataManager->GetPisti(), 99);  // nothing is ever deducted
    }
}

TEST_F(AchievementCurrencyTest, LanguagesCoverEveryLanguageId) {
    LanguageDataManager& languages = *Start().LanguageDataManager;
    // Walks the plain numbers up to and including Z_LAST, so an id added to the enum without a
    // language entry fails here.
    for (int id = static_cast<int>(LanguageId::TR); id <= static_cast<int>(LanguageId::Z_LAST); ++id) {
        // Stops the test on a null entry, which the next line would dereference.
        ASSERT_TRUE(languages.GetLanguageData(id)) << id;
        EXPECT_TRUE(languages.GetLanguageData(id)->Name.has_value());
    }
    EXPECT_EQ(languages.GetLanguageData(static_cast<int>(LanguageId::NONE)), nullptr);
    // The loop finds absent languages; the exact count also catches surplus entries.
    EXPECT_EQ(languages.DataCollection->DataList.size(), 9u);
}
