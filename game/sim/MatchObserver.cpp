/*
 * Turns the game's events into a MatchRecord, filled with or without a stream, and into trace
 * lines, built only when there is one. Attach resets the record and subscribes the handlers;
 * OnRoundDealt then opens a round, and the later handlers write into the last one through Round().
 * Each handler updates the record before it tests _trace. Lines gather in _lines and go out
 * through EndLine and Flush, while the texts of cards, states and holders come from tables filled
 * on first use.
 */
#include "game/sim/MatchObserver.h"

#include "game/sim/JsonLine.h"

namespace sim {

namespace {

// Trace text kept before it is handed to the stream; about one match's lines.
constexpr size_t FLUSH_SIZE = 64 * 1024;

// The quoted text of value number index, made once in its slot; a value outside the slots is
// quoted again in other each time.
template <size_t N, typename MakeText>
const std::string& Kept(std::array<std::string, N>& slots, std::string& other, long index, MakeText make) {
    // Values outside the table share the one string other, so the returned reference is good only
    // until the next such value overwrites it.
    if (index < 0 || index >= static_cast<long>(N)) {
        other = JsonLine::Quote(make());
        return other;
    }
    std::string& slot = slots[static_cast<size_t>(index)];
    // A quoted text has at least its two quote marks, so an empty slot can only be one not made
    // yet.
    if (slot.empty()) slot = JsonLine::Quote(make());
    return slot;
}

// A card's place in the tables of names, -1 for a card outside the 52.
long CardIndex(int type, int id) {
    // Types and ids both count from 1: type 2, id 3 gives 13 + 2 = 15, and the last card, type 4,
    // id 13, gives 51.
    return type >= 1 && type <= 4 && id >= 1 && id <= 13 ? (type - 1) * 13 + (id - 1) : -1;
}

long CardIndex(const Card& card) {
    return card.Data ? CardIndex(card.Data->Type, card.Data->Id) : -1;
}

}  // namespace

void MatchObserver::Attach(GameManager* game, int matchIndex, uint64_t seed, int endScore) {
    _game = game;
    // Match() returns a reference to this same object, so a caller who still needs the last
    // match's record must copy it before the next Attach.
    _match = MatchRecord{};
    _match.Index = matchIndex;
    _match.EndScore = endScore;
    // The old registrations go before the new ones are added, else the previous game's events
    // could still write into this record.
    _subscriptions.Clear();
    _subscriptions.Add(game->OnRoundDealt.Connect(this, &MatchObserver::OnRoundDealt));
    _subscriptions.Add(game->OnCardDealt.Connect(this, &MatchObserver::OnCardDealt));
    _subscriptions.Add(game->OnCardPlayed.Connect(this, &MatchObserver::OnCardPlayed));
    _subscriptions.Add(game->OnCaptureScored.Connect(this, &MatchObserver::OnCaptureScored));
    _subscriptions.Add(game->OnMajorityDecided.Connect(this, &MatchObserver::OnMajorityDecided));
    _subscriptions.Add(game->OnRoundFinished.Connect(this, &MatchObserver::OnRoundFinished));
    _subscriptions.Add(game->OnMatchEnded.Connect(this, &MatchObserver::OnMatchEnded));
    // The seed goes to the trace only; the record does not keep it.
    if (!_trace) return;
    JsonLine(_lines)
        .Field("ev", "match_start")
        .Field("match", matchIndex)
        .Field("seed", static_cast<unsigned long long>(seed))
        .Field("end_score", endScore)
        .End();
    EndLine();
}

void MatchObserver::EndLine() {
    _lines += '\n';
    // The size is tested after a whole line, so a block handed over here never ends in the middle
    // of one.
    if (_lines.size() >= FLUSH_SIZE) Flush();
}

void MatchObserver::Flush() {
    if (_trace && !_lines.empty()) _trace->write(_lines.data(), static_cast<std::streamsize>(_lines.size()));
    _lines.clear();
}

const std::string& MatchObserver::QuotedName(const Card& card) {
    return Kept(_quotedNames, _otherName, CardIndex(card), [&card] { return card.GetCardName(); });
}

const std::string& MatchObserver::QuotedName(int type, int id) {
    return Kept(_quotedNames, _otherName, CardIndex(type, id),
                [type, id] { return Card::GetCardName(type, id); });
}

const std::string& MatchObserver::CardMembers(const Card& card, CardState state) {
    const long index = CardIndex(card);
    const long stateIndex = static_cast<long>(state) - 1;
    const bool known = index >= 0 && stateIndex >= 0 && stateIndex < 2;
    // Each card has two slots side by side, one per state: card index 15 with state value 2 uses
    // slot 15 * 2 + 1 = 31. The highest is 51 * 2 + 1 = 103, the last of the 104.
    std::string& slot = known ? _cardMembers[static_cast<size_t>(index * 2 + stateIndex)] : _otherMembers;
    // The shared string is rebuilt at each use, since it may hold another card's text.
    if (!known || slot.empty()) {
        slot = "\"card\":";
        slot += QuotedName(card);
        slot += ",\"state\":";
        slot += QuotedState(state);
    }
    return slot;
}

const std::string& MatchObserver::QuotedState(CardState state) {
    return Kept(_quotedStates, _otherState, static_cast<long>(state) - 1,
                [state] { return ToString(state); });
}

const std::string& MatchObserver::QuotedHolder(Holder holder) {
    return Kept(_quotedHolders, _otherHolder, static_cast<long>(holder) - 1,
                [holder] { return ToString(holder); });
}

void MatchObserver::ReadScores(std::array<int, 2>& totals, std::array<int, 2>& pisti) const {
    // The game raises the events that lead here, so it is alive.
    for (const auto& player : *_game->Players()) {
        const int index = player->Id - 1;
        // Id 1 fills slot 0 and id 2 slot 1. A player with another id is passed over, leaving the
        // arrays as the caller gave them.
        if (index < 0 || index > 1) continue;
        totals[static_cast<size_t>(index)] = player->ScoreVm->TotalScore;
        pisti[static_cast<size_t>(index)] = player->ScoreVm->Pisti;
    }
}

void MatchObserver::OnRoundDealt(int startPlayer, const CardDataList& order) {
    // From here on Round() returns this round, so it must be added before the round's deals, plays
    // and scores are recorded. The list's size then serves as the round number in the trace,
    // starting at 1.
    RoundRecord& round = _match.Rounds.emplace_back();
    round.StartPlayer = startPlayer;
    for (const auto& card : order) round.Deck.push_back(Card::GetCardName(card->Type, card->Id));
    round.LiveCardsAtStart = Card::LiveCount();
    if (!_trace) return;
    JsonLine line(_lines);
    line.Field("ev", "round_start")
        .Field("match", _match.Index)
        .Field("round", static_cast<int>(_match.Rounds.size()))
        .Field("start_player", startPlayer)
        .BeginArray("deck");
    for (const auto& card : order) line.RawElement(QuotedName(card->Type, card->Id));
    // End() empties the line's buffer, so the destructor of line, which runs after EndLine() has
    // added the line end, has nothing left to append.
    line.EndArray().End();
    EndLine();
}

void MatchObserver::OnCardDealt(Card* card, Holder holder, CardState state) {
    // Before the first round there is nothing to count in, and Round() on an empty list would be
    // undefined. The trace line is written all the same.
    if (!_match.Rounds.empty()) ++Round().DealtCards;
    if (!_trace) return;
    JsonLine(_lines)
        .Field("ev", "deal")
        .RawField("to", QuotedHolder(holder))
        .RawMembers(CardMembers(*card, state))
        .End();
    EndLine();
}

void MatchObserver::OnCardPlayed(int player, Card* card) {
    if (!_match.Rounds.empty()) ++Round().PlayedCards;
    if (!_trace) return;
    const CardHolders* holders = _game->CardHolders.Get();
    const CardHolder* hand = holders->GetHolder(player == 1 ? Holder::Player_1 : Holder::Player_2);
    const std::string& center = CenterText(holders->Center->Cards());
    JsonLine line(_lines);
    line.Field("ev", "play").Field("player", player).RawField("card", QuotedName(*card)).BeginArray("hand");
    for (const engine::Ref<Card>& held : hand->Cards()) line.RawElement(QuotedName(*held));
    line.EndArray().RawJoinedArray("center", center).End();
    EndLine();
}

// Finds how many cards from the bottom are unchanged in identity and state, cuts the kept text
// after them and writes the rest anew. With A, B kept and A, B, C lying, same is 2 and only C is
// written; if B was turned, B and C both are. An empty pile leaves an empty text.
const std::string& MatchObserver::CenterText(const CardList& lying) {
    size_t same = 0;
    while (same < lying.size() && same < _center.size() && _center[same].Lying == lying[same] &&
           _center[same].State == lying[same]->State()) {
        ++same;
    }
    _center.resize(same);
    _centerText.resize(same > 0 ? _center[same - 1].End : 0);
    for (size_t i = same; i < lying.size(); ++i) {
        const Card& card = *lying[i];
        // The comma belongs to the card after it and lies beyond the End of the one before, so
        // cutting the text at an End never leaves a trailing comma.
        if (i > 0) _centerText += ',';
        // End() must come before the size is read below: until then the card's text may still sit
        // in the JsonLine's buffer.
        JsonLine(_centerText).RawMembers(CardMembers(card, card.State())).End();
        _center.push_back(LyingCard{lying[i], card.State(), _centerText.size()});
    }
    return _centerText;
}

void MatchObserver::OnCaptureScored(const CaptureScore& capture) {
    if (!_match.Rounds.empty()) Round().Captures.push_back(capture);
    if (!_trace) return;
    JsonLine(_lines)
        .Field("ev", "capture")
        .Field("player", capture.Player)
        .Field("kind", ToString(capture.Kind))
        .Field("cards", capture.Cards)
        .Field("points", capture.Points)
        .End();
    EndLine();
}

void MatchObserver::OnMajorityDecided(int player, int points, int collectedOne, int collectedTwo) {
    if (!_match.Rounds.empty()) {
        Round().BonusPlayer = player;
        Round().BonusPoints = points;
        Round().Collected = {collectedOne, collectedTwo};
    }
    if (!_trace) return;
    // The two counts are put in an array because Field takes a list of numbers as a span.
    const std::array<int, 2> collected{collectedOne, collectedTwo};
    JsonLine(_lines)
        .Field("ev", "bonus")
        .Field("player", player)
        .Field("points", points)
        .Field("collected", collected)
        .End();
    EndLine();
}

void MatchObserver::OnRoundFinished() {
    // Zeroed first, as ReadScores writes only the slots of players it finds.
    std::array<int, 2> totals{}, pisti{};
    ReadScores(totals, pisti);
    if (!_match.Rounds.empty()) {
        Round().Totals = totals;
        Round().Pisti = pisti;
        Round().Finished = true;
    }
    if (!_trace) return;
    JsonLine(_lines)
        .Field("ev", "round_end")
        .Field("match", _match.Index)
        .Field("round", static_cast<int>(_match.Rounds.size()))
        .Field("totals", totals)
        .Field("pisti", pisti)
        .End();
    EndLine();
}

void MatchObserver::OnMatchEnded(int winner) {
    // Read again from the players rather than copied from the last round, so the match's scores
    // are those standing at this event.
    ReadScores(_match.Totals, _match.Pisti);
    _match.Winner = winner;
    _match.Ended = true;
    if (!_trace) return;
    JsonLine(_lines)
        .Field("ev", "match_end")
        .Field("match", _match.Index)
        .Field("winner", winner)
        .Field("totals", _match.Totals)
        .Field("pisti", _match.Pisti)
        .Field("rounds", static_cast<int>(_match.Rounds.size()))
        .End();
    EndLine();
    // A finished match's lines reach the stream now, so a run cut short keeps whole matches.
    Flush();
}

}  // namespace sim
