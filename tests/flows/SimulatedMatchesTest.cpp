// Whole matches through the simulator (the real scenes, real input), checked against invariants
// that hold for every match whatever the cards: every round deals and takes all 52 cards, the
// totals are the sum of what was scored, the last collect goes to the last taker, the majority
// compares the cards collected before it, and a match ends only with a strict lead.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "apps/pisti-sim/MatchSimulator.h"
#include "engine/log/Log.h"
#include "game/data/DataManagers.h"
#include "tests/support/StorageScopes.h"

namespace {

// What a run leaves behind once its simulator is gone: the records to check, the trace text, and
// the card points needed to recompute scores independently.
struct RunResult {
    sim::SimSummary Summary;
    std::vector<sim::MatchRecord> Matches;
    std::string Trace;
    std::map<std::string, int> CardScores;
};

// Plays the matches in a storage scope of its own, so saved scores from one run do not reach the
// next, and lowers the log noise for the duration.
RunResult Simulate(sim::SimOptions options) {
    testing_support::PersistentScope persistent;
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    RunResult result;
    std::ostringstream trace;
    {
        sim::MatchSimulator simulator(options, &trace);
        // The record is copied out as each match finishes. The callback holds a reference to
        // result, which is declared outside the block and so outlives the simulator.
        simulator.OnMatchFinished = [&result](const sim::MatchRecord& match) {
            result.Matches.push_back(match);
        };
        result.Summary = simulator.Run();
        // The scores are read while the simulator is still alive, keyed by the same card names
        // that the captures carry.
        for (const auto& card : DataManagers::Instance().CardDataManager->DataCollection->DataList) {
            result.CardScores[Card::GetCardName(card->Type, card->Id)] = card->Score;
        }
    }
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    result.Trace = trace.str();
    return result;
}

// Players are numbered 1 and 2, while the score arrays start at 0.
int Index(int player) {
    return player - 1;
}

// Replays a match from its captures and compares the running result with what the game recorded
// after each round. A failed ASSERT leaves just this function, so the calling test goes on to the
// next match.
void CheckMatch(const sim::MatchRecord& match, const std::map<std::string, int>& scores) {
    SCOPED_TRACE("match " + std::to_string(match.Index));
    ASSERT_TRUE(match.Ended);
    // Declared outside the round loop because totals and pisti counts carry over from round to
    // round.
    std::array<int, 2> totals{}, pisti{};
    for (size_t r = 0; r < match.Rounds.size(); ++r) {
        SCOPED_TRACE("round " + std::to_string(r + 1));
        const sim::RoundRecord& round = match.Rounds[r];
        ASSERT_TRUE(round.Finished);
        EXPECT_EQ(round.Deck.size(), 52u);
        // The size alone would accept a deck with one card twice and another absent; the set of
        // names rules that out.
        EXPECT_EQ(std::set<std::string>(round.Deck.begin(), round.Deck.end()).size(), 52u);
        EXPECT_EQ(round.LiveCardsAtStart, 52u) << "the previous round's cards are in this deck or gone";
        EXPECT_EQ(round.DealtCards, 52);
        // Four of the 52 dealt cards are never played from a hand, yet they must still turn up
        // among the taken cards below.
        EXPECT_EQ(round.PlayedCards, 48);

        std::set<std::string> taken;
        std::array<int, 2> collectedBeforeLast{};
        // If nobody captures anything in the round, the last collect is expected to go to the
        // player who started it.
        int lastTaker = round.StartPlayer;
        for (size_t c = 0; c < round.Captures.size(); ++c) {
            const CaptureScore& capture = round.Captures[c];
            // insert reports false for a name already in the set, so a card taken twice in a round
            // fails here.
            for (const std::string& card : capture.Cards) EXPECT_TRUE(taken.insert(card).second) << card;
            int cardPoints = 0;
            for (const std::string& card : capture.Cards) cardPoints += scores.at(card);
            if (capture.Kind == ScoreIncreseType::LAST_COLLECT) {
                EXPECT_EQ(c, round.Captures.size() - 1) << "the last collect ends the round";
                EXPECT_EQ(capture.Player, lastTaker);
                EXPECT_EQ(capture.Points, cardPoints);
            } else if (IsPisti(capture.Kind)) {
                ASSERT_EQ(capture.Cards.size(), 2u);
                // Compares the names from the underscore on, which leaves the suit out: heart_9
                // and club_9 both give "_9".
                EXPECT_EQ(capture.Cards[0].substr(capture.Cards[0].find('_')),
                          capture.Cards[1].substr(capture.Cards[1].find('_')));
                // A pisti is worth a fixed amount, and the points of its two cards are not added
                // to it.
                EXPECT_EQ(capture.Points, capture.Kind == ScoreIncreseType::PISTI_WITH_J ? 20 : 10);
                ++pisti[static_cast<size_t>(Index(capture.Player))];
            } else {
                EXPECT_EQ(capture.Points, cardPoints);
            }
            // The last collect counts towards the points but not towards the majority, and it must
            // not change who the last taker is.
            if (capture.Kind != ScoreIncreseType::LAST_COLLECT) {
                lastTaker = capture.Player;
                collectedBeforeLast[static_cast<size_t>(Index(capture.Player))] +=
                    static_cast<int>(capture.Cards.size());
            }
            totals[static_cast<size_t>(Index(capture.Player))] += capture.Points;
        }
        EXPECT_EQ(taken.size(), 52u) << "every card of the round is taken by someone";

        EXPECT_EQ(round.Collected, collectedBeforeLast) << "the majority is decided before the last collect";
        // Equal counts give nobody the bonus. With 28 cards against 20, and 4 more in the last
        // collect, player 1 gets the 3 points; at 24 against 24 the answer is 0.
        const int expectedBonus = round.Collected[0] > round.Collected[1]   ? 1
                                  : round.Collected[1] > round.Collected[0] ? 2
                                                                            : 0;
        EXPECT_EQ(round.BonusPlayer, expectedBonus);
        EXPECT_EQ(round.BonusPoints, expectedBonus ? 3 : 0);
        // Added before the comparisons below, because the recorded totals and the decision to end
        // the match both include the bonus.
        if (expectedBonus) totals[static_cast<size_t>(Index(expectedBonus))] += 3;

        EXPECT_EQ(round.Totals, totals);
        EXPECT_EQ(round.Pisti, pisti);
        const bool lastRound = r + 1 == match.Rounds.size();
        // Reaching the end score is not enough without a lead: with an end score of 12, 14:14
        // calls for another round and 15:14 ends the match. Comparing with lastRound catches a
        // match that stops too early as well as one that runs on.
        const bool someoneWon = (totals[0] >= match.EndScore && totals[0] > totals[1]) ||
                                (totals[1] >= match.EndScore && totals[1] > totals[0]);
        EXPECT_EQ(someoneWon, lastRound) << totals[0] << ":" << totals[1];
    }
    EXPECT_EQ(match.Totals, totals);
    EXPECT_EQ(match.Pisti, pisti);
    // A tie cannot reach this point unnoticed, as the check on the last round already demands a
    // strict lead.
    EXPECT_EQ(match.Winner, totals[0] > totals[1] ? 1 : 2);
}

TEST(SimulatedMatches, RandomUserMatchesKeepEveryInvariant) {
    sim::SimOptions options;
    options.Matches = 12;
    options.Seed = 4242;
    const RunResult run = Simulate(options);
    ASSERT_EQ(run.Summary.Error, "");
    ASSERT_EQ(run.Matches.size(), 12u);
    for (const auto& match : run.Matches) CheckMatch(match, run.CardScores);
    // The simulator has been destroyed by now, so a card still alive would be a leak.
    EXPECT_EQ(Card::LiveCount(), 0u);
}

TEST(SimulatedMatches, GreedyUserAndShortMatchesKeepEveryInvariant) {
    sim::SimOptions options;
    options.Matches = 25;
    options.Seed = 99;
    options.User = sim::UserStrategy::Greedy;
    // A low end score makes for short matches, so the end condition is exercised more often.
    options.EndScore = 12;
    const RunResult run = Simulate(options);
    ASSERT_EQ(run.Summary.Error, "");
    int userWins = 0;
    for (const auto& match : run.Matches) {
        EXPECT_EQ(match.EndScore, 12);
        CheckMatch(match, run.CardScores);
        // The user is player 1, so the summary's wins can be recounted from the records.
        if (match.Winner == 1) ++userWins;
    }
    EXPECT_EQ(run.Summary.UserWins, userWins);
}

TEST(SimulatedMatches, TheSameSeedPlaysTheSameMatches) {
    sim::SimOptions options;
    options.Matches = 3;
    options.Seed = 5;
    const RunResult first = Simulate(options);
    const RunResult second = Simulate(options);
    EXPECT_FALSE(first.Trace.empty());
    EXPECT_EQ(first.Trace, second.Trace);
    // A different seed must change the trace; otherwise equal traces above would prove little.
    options.Seed = 6;
    EXPECT_NE(Simulate(options).Trace, first.Trace);
}

TEST(SimulatedMatches, TraceLinesComeInTheOrderThingsHappen) {
    sim::SimOptions options;
    options.Matches = 2;
    options.Seed = 8;
    const RunResult run = Simulate(options);
    std::istringstream lines(run.Trace);
    std::vector<std::string> kinds;
    for (std::string line; std::getline(lines, line);) {
        // rfind from position 0 is a prefix test: every line has to open with its event kind.
        ASSERT_EQ(line.rfind("{\"ev\":\"", 0), 0u) << line;
        // The prefix is 7 characters long, so the kind starts at index 7. For "deal" the closing
        // quote is at index 11, which gives a length of 4.
        kinds.push_back(line.substr(7, line.find('"', 7) - 7));
    }
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.front(), "match_start");
    EXPECT_EQ(kinds[1], "round_start");
    // Indices 2 to 13 are the twelve deals that must come before anything else happens in the
    // round.
    for (int i = 2; i < 14; ++i) EXPECT_EQ(kinds[static_cast<size_t>(i)], "deal") << i;
    EXPECT_EQ(kinds.back(), "match_end");
    // Per round: start, 52 deals, 48 plays, one bonus, then its end.
    std::map<std::string, int> counts;
    for (const std::string& kind : kinds) ++counts[kind];
    // Rounds are counted over both matches, so the per-round counts below are multiplied by it.
    const int rounds = run.Summary.Rounds;
    EXPECT_EQ(counts["match_start"], 2);
    EXPECT_EQ(counts["match_end"], 2);
    EXPECT_EQ(counts["round_start"], rounds);
    EXPECT_EQ(counts["round_end"], rounds);
    EXPECT_EQ(counts["bonus"], rounds);
    EXPECT_EQ(counts["deal"], 52 * rounds);
    EXPECT_EQ(counts["play"], 48 * rounds);
    for (size_t i = 1; i < kinds.size(); ++i) {
        if (kinds[i] == "round_end") {
            // Either event may close the scoring, so both are accepted, but a play or a deal
            // directly before the end of a round is not.
            EXPECT_TRUE(kinds[i - 1] == "capture" || kinds[i - 1] == "bonus") << kinds[i - 1];
        }
        if (kinds[i] == "match_end") {
            EXPECT_EQ(kinds[i - 1], "round_end");
        }
    }
}

}  // namespace
