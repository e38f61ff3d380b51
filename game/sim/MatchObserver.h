// Watches a match through the game's own events and records, never through a second copy of
// the rules: it fills a MatchRecord and, when given a stream, writes the trace, one JSON object
// per line in the order things happen (card names as the game names them, players 1 and 2).
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/events/Subscription.h"
#include "engine/scene/Ref.h"
#include "game/play/GameManager.h"
#include "game/sim/MatchRecord.h"

namespace sim {

class MatchObserver {
public:
    explicit MatchObserver(std::ostream* trace) : _trace(trace) {}
    ~MatchObserver() { Flush(); }
    MatchObserver(const MatchObserver&) = delete;
    MatchObserver& operator=(const MatchObserver&) = delete;

    // Starts watching the match of a freshly loaded game scene (before its first frame).
    void Attach(GameManager* game, int matchIndex, uint64_t seed, int endScore);
    const MatchRecord& Match() const { return _match; }
    // Hands the trace lines made so far to the stream.
    void Flush();

private:
    void OnRoundDealt(int startPlayer, const CardDataList& order);
    void OnCardDealt(Card* card, Holder holder, CardState state);
    void OnCardPlayed(int player, Card* card);
    void OnCaptureScored(const CaptureScore& capture);
    void OnMajorityDecided(int player, int points, int collectedOne, int collectedTwo);
    void OnRoundFinished();
    void OnMatchEnded(int winner);

    // Ends the line just written to _lines, handing a full buffer to the stream.
    void EndLine();
    RoundRecord& Round() { return _match.Rounds.back(); }
    void ReadScores(std::array<int, 2>& totals, std::array<int, 2>& pisti) const;

    // The centre pile as last written: a play usually adds one card on top, so only the cards
    // that differ from the last play's (a new card, a turned card) are serialised again.
    struct LyingCard {
        engine::Ref<Card> Lying;
        CardState State;
        size_t End;  // where the card's text ends in _centerText
    };
    const std::string& CenterText(const CardList& lying);

    // Names as JSON strings, quoted once and kept: a line reuses them instead of quoting again.
    const std::string& QuotedName(const Card& card);
    const std::string& QuotedName(int type, int id);
    const std::string& QuotedState(CardState state);
    const std::string& QuotedHolder(Holder holder);
    // "card":NAME,"state":STATE, the members that describe a card lying or dealt.
    const std::string& CardMembers(const Card& card, CardState state);

    std::ostream* _trace;
    // Trace lines not yet handed to the stream: written in large blocks, not line by line.
    std::string _lines;
    std::array<std::string, 4 * 13> _quotedNames;
    std::array<std::string, 2> _quotedStates;
    std::array<std::string, 4> _quotedHolders;
    std::array<std::string, 4 * 13 * 2> _cardMembers;
    // A value outside the tables, quoted each time it is used.
    std::string _otherName, _otherState, _otherHolder, _otherMembers;
    std::vector<LyingCard> _center;
    std::string _centerText;
    engine::Ref<GameManager> _game;
    // The registrations on the watched game's events, dropped when the next match is attached.
    engine::Subscriptions _subscriptions;
    MatchRecord _match;
};

}  // namespace sim
