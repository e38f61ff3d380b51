// The capture rule and its scoring, one case per table row: the user presses a card onto a laid
// out centre pile and the test reads what the game scored, through its own event and totals.
#include "tests/game/play/support/TableFixture.h"

namespace {

// Checks what a single played card does to a prepared centre pile. The table-driven test stages
// the pile and both hands, presses the card, steps until a capture is reported or the next turn
// begins, and compares the event, the change in the user's totals and the sound with its row. The
// remaining tests stage a pile with face-down cards: the user's capture halts until the popup is
// answered, while the computer's goes straight through to scoring. Staging follows RunToUserTurn,
// so the prepared cards replace those of a table already in play.
struct CaptureCase {
    const char* Name;
    std::vector<StagedCard> Center;
    const char* Played;
    bool Captures;
    // NONE stands both for no capture and for an ordinary capture, so Captures is needed to tell
    // the two apart.
    ScoreIncreseType Kind;
    int Points;         // added to the user's total
    int Pisti;          // added to the user's pisti count
    int Collected;      // added to the user's collected cards
    // Null in the rows without a capture, where the test returns before it reads this.
    const char* Sound;  // the capture's sound, 0.15 s after the card landed
};

constexpr CardState O = CardState::Open;

// A pisti is a match on a lone card and scores a fixed amount, 20 for jack on jack and 10
// otherwise, without card points on top. Its kind follows the played card, not the one lying
// there. Other captures add up the points of the pile and the played card: heart_1 gives 1,
// diamond_10 gives 3 and club_11 gives 1, which makes 5. Only the top card is matched by rank,
// while a jack takes any pile that is not empty.
const CaptureCase CASES[] = {
    {"SevenOnLoneSeven", {{"club_7", O}}, "heart_7", true, ScoreIncreseType::PISTI, 10, 1, 2, "PistiYou"},
    {"JackOnLoneJack",
     {{"club_11", O}},
     "spade_11",
     true,
     ScoreIncreseType::PISTI_WITH_J,
     20,
     1,
     2,
     "PistiYou"},
    {"TwoOfSpadesOnClubTwo", {{"club_2", O}}, "spade_2", true, ScoreIncreseType::PISTI, 10, 1, 2, "PistiYou"},
    {"ClubTwoOnSpadeTwo",
     {{"spade_2", O}},
     "club_2",
     true,
     ScoreIncreseType::PISTI_WITH_CLUB_2,
     10,
     1,
     2,
     "PistiYou"},
    {"DiamondTenOnTen",
     {{"heart_10", O}},
     "diamond_10",
     true,
     ScoreIncreseType::PISTI_WITH_DIAMOND_10,
     10,
     1,
     2,
     "PistiYou"},
    {"AceOnLoneAce", {{"heart_1", O}}, "spade_1", true, ScoreIncreseType::PISTI_WITH_A, 10, 1, 2, "PistiYou"},
    {"JackOnLoneFive", {{"club_5", O}}, "club_11", true, ScoreIncreseType::NONE, 1, 0, 2, "CollectYou"},
    {"FiveOnKingAndFive",
     {{"spade_13", O}, {"club_5", O}},
     "heart_5",
     true,
     ScoreIncreseType::NONE,
     0,
     0,
     3,
     "CollectYou"},
    {"JackTakesPointsOfAPile",
     {{"heart_1", O}, {"diamond_10", O}, {"spade_4", O}},
     "club_11",
     true,
     ScoreIncreseType::NONE,
     5,
     0,
     4,
     "CollectYou"},
    {"JackOnJackTopOfTwo",
     {{"spade_5", O}, {"heart_11", O}},
     "club_11",
     true,
     ScoreIncreseType::NONE,
     2,
     0,
     3,
     "CollectYou"},
    {"KingUnderFiveIsNotTaken",
     {{"spade_13", O}, {"club_5", O}},
     "heart_13",
     false,
     ScoreIncreseType::NONE,
     0,
     0,
     0,
     nullptr},
    {"JackOnEmptyCentre", {}, "club_11", false, ScoreIncreseType::NONE, 0, 0, 0, nullptr},
    {"SuitDoesNotCapture", {{"heart_9", O}}, "heart_8", false, ScoreIncreseType::NONE, 0, 0, 0, nullptr},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CaptureCase. Failure messages then show the row's name instead of its raw bytes.
void PrintTo(const CaptureCase& c, std::ostream* out) {
    *out << c.Name;
}

class CaptureRulesTest : public TableFixture, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(CaptureRulesTest, ScoresThePlayedCard) {
    const CaptureCase& c = GetParam();
    ASSERT_TRUE(RunToUserTurn());
    // The spare sixes keep both hands from being empty once the card is played and the turn
    // passes.
    Stage(c.Center, {c.Played, "diamond_6"}, {"spade_6"});
    // A copy, because the later totals are measured against the values from before the press.
    const PlayerScoreVM before = Score(ONE);
    const size_t turns = TurnStarts.size();
    // Sounds played while the table was being dealt would otherwise count towards this capture.
    App->Sounds().Clear();

    Press(FindCard(c.Played));
    ASSERT_EQ(Plays.back(), std::make_pair(ONE, std::string(c.Played)));
    // Either outcome ends the wait. Waiting for a capture alone would run to the limit in the rows
    // where the card just stays on the pile.
    ASSERT_TRUE(RunUntil([&] { return !Captures.empty() || TurnStarts.size() > turns; }));

    const PlayerScoreVM& after = Score(ONE);
    if (!c.Captures) {
        EXPECT_TRUE(Captures.empty());
        EXPECT_EQ(Present(Holders().Center->GetLastCard()).GetCardName(), c.Played);
        EXPECT_EQ(after.TotalScore, before.TotalScore);
        EXPECT_EQ(TurnStarts.back().first, TWO);
        return;
    }
    ASSERT_EQ(Captures.size(), 1u);
    const CaptureScore& capture = Captures[0];
    EXPECT_EQ(capture.Player, ONE);
    EXPECT_EQ(capture.Kind, c.Kind);
    EXPECT_EQ(capture.Points, c.Points);
    EXPECT_EQ(capture.Cards.back(), c.Played) << "the played card is captured with the pile";
    EXPECT_EQ(after.TotalScore - before.TotalScore, c.Points);
    EXPECT_EQ(after.Pisti - before.Pisti, c.Pisti);
    EXPECT_EQ(after.CollectedCards - before.CollectedCards, c.Collected);
    EXPECT_EQ(Holders().Center->GetCount(), 0);
    // The kind belongs to one capture only and must be back at NONE afterwards, or it would carry
    // over to the next.
    EXPECT_EQ(Rules().CurrentScoreIncreaseType(), ScoreIncreseType::NONE);
    EXPECT_EQ(SoundTimes(c.Sound).size(), 1u);
    // The two capture sounds exclude each other, so the one not named in the row must stay silent.
    EXPECT_TRUE(SoundTimes(std::string(c.Sound) == "PistiYou" ? "CollectYou" : "PistiYou").empty());
}

INSTANTIATE_TEST_SUITE_P(Table, CaptureRulesTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<CaptureCase>& row) {
                             // The name becomes part of the test's name, so each row's Name must
                             // be unique and made of letters and digits.
                             return std::string(row.param.Name);
                         });

class HiddenCardsTest : public TableFixture {};

// The first deal's three face-down cards and an open queen; the user takes them with a queen.
const std::vector<StagedCard> DEALT_CENTRE = {{"club_2", CardState::Close},
                                              {"spade_1", CardState::Close},
                                              {"diamond_10", CardState::Close},
                                              {"heart_12", CardState::Open}};

TEST_F(HiddenCardsTest, UserCaptureWaitsForThePopupBeforeScoring) {
    ASSERT_TRUE(RunToUserTurn());
    Stage(DEALT_CENTRE, {"club_12", "diamond_6"}, {"spade_6"});
    const int totalBefore = Score(ONE).TotalScore;
    Press(FindCard("club_12"));

    auto* popup = dynamic_cast<HiddenCardsPopup*>(Popups().GetRegisteredUI("HiddenCardsPopup"));
    // Visible alone is not enough: the popup slides in, and it has arrived when its Y is 0.
    ASSERT_TRUE(RunUntil([&] { return popup->Visible() && popup->GetNode()->Position().Y == 0; }, 5));
    const auto& record = popup->PopupData();
    EXPECT_EQ(record->CardNames, (std::vector<std::string>{"club_2", "spade_1", "diamond_10"}));
    // club_2 gives 2, spade_1 gives 1 and diamond_10 gives 3. The two queens add nothing, so the
    // whole capture is worth 6 as well.
    EXPECT_EQ(record->Header, "= 6");
    EXPECT_EQ(popup->ImgCardList[0]->GetSprite(), ThemeManager::Instance()->GetCardSprite("club_2"));
    EXPECT_EQ(popup->ImgCardList[2]->GetSprite(), ThemeManager::Instance()->GetCardSprite("diamond_10"));

    // Nothing moves on while the popup is open.
    App->Advance(10);
    EXPECT_TRUE(Captures.empty());
    EXPECT_EQ(Score(ONE).TotalScore, totalBefore);
    EXPECT_EQ(TurnStarts.back().first, ONE);
    // The taken pile waits hidden in its holder: it outlives the container that carried it away.
    ASSERT_EQ(Holders().Center->GetCount(), 5);
    // These are the four staged cards and the queen that took them, all under the centre's node
    // but inactive.
    for (const engine::Ref<Card>& card : Holders().Center->Cards()) {
        EXPECT_EQ(card->GetNode()->Parent(), Holders().Center->GetNode()) << card->GetCardName();
        EXPECT_FALSE(card->GetNode()->ActiveInHierarchy()) << card->GetCardName();
    }

    PressButton(popup->BtnOk->GetNode());
    // No further wait is needed: answering the popup is what releases the scoring.
    ASSERT_EQ(Captures.size(), 1u);
    EXPECT_EQ(Captures[0].Points, 6);
    EXPECT_EQ(Captures[0].Cards.size(), 5u);
    EXPECT_EQ(Score(ONE).TotalScore, totalBefore + 6);
    ASSERT_TRUE(RunUntilTurnEnds());
    EXPECT_EQ(TurnStarts.back().first, TWO);
}

TEST_F(HiddenCardsTest, ComputerCaptureShowsNoPopup) {
    ASSERT_TRUE(RunToUserTurn());
    Stage(DEALT_CENTRE, {"diamond_6"}, {"spade_12"});
    // RunToUserTurn left the user as the current player, so the turn is switched before PlayAI
    // makes the move, and the capture is credited to TWO.
    GameManagerProbe::SetCurrentPlayer(Rules(), TWO);
    AwaitingUser = false;
    GameManagerProbe::PlayAI(Rules());
    // An opened popup also ends the wait, so it shows up in the next check instead of as a
    // timeout.
    ASSERT_TRUE(RunUntil([&] { return !Captures.empty() || Popups().GetOpenCount() > 0; }, 5));
    EXPECT_EQ(Popups().GetOpenCount(), 0u);
    ASSERT_EQ(Captures.size(), 1u);
    EXPECT_EQ(Captures[0].Player, TWO);
    EXPECT_EQ(Captures[0].Points, 6);
}

}  // namespace
