#include "game/sim/MatchObserver.h"

#include "game/sim/JsonLine.h"

namespace sim {

namespace {

std::string StateName(CardState state) {
    return ToString(state);
}

std::vector<std::string> Names(const CardList& cards) {
    std::vector<std::string> names;
    names.reserve(cards.size());
    for (const engine::Ref<Card>& card : cards) names.push_back(card->GetCardName());
    return names;
}

}  // namespace

void MatchObserver::Attach(GameManager* game, int matchIndex, uint64_t seed, int endScore) {
    _game = game;
    _match = MatchRecord{};
    _match.Index = matchIndex;
    _match.EndScore = endScore;
    _subscriptions.Clear();
    _subscriptions.Add(game->OnRoundDealt.Connect(this, &MatchObserver::OnRoundDealt));
    _subscriptions.Add(game->OnCardDealt.Connect(this, &MatchObserver::OnCardDealt));
    _subscriptions.Add(game->OnCardPlayed.Connect(this, &MatchObserver::OnCardPlayed));
    _subscriptions.Add(game->OnCaptureScored.Connect(this, &MatchObserver::OnCaptureScored));
    _subscriptions.Add(game->OnMajorityDecided.Connect(this, &MatchObserver::OnMajorityDecided));
    _subscriptions.Add(game->OnRoundFinished.Connect(this, &MatchObserver::OnRoundFinished));
    _subscriptions.Add(game->OnMatchEnded.Connect(this, &MatchObserver::OnMatchEnded));
    Write(JsonLine()
              .Field("ev", "match_start")
              .Field("match", matchIndex)
              .Field("seed", static_cast<unsigned long long>(seed))
              .Field("end_score", endScore)
              .Text());
}

void MatchObserver::Write(const std::string& line) {
    if (_trace) *_trace << line << '\n';
}

void MatchObserver::ReadScores(std::array<int, 2>& totals, std::array<int, 2>& pisti) const {
    // The game raises the events that lead here, so it is alive.
    for (const auto& player : *_game->Players()) {
        const int index = player->Id - 1;
        if (index < 0 || index > 1) continue;
        totals[static_cast<size_t>(index)] = player->ScoreVm->TotalScore;
        pisti[static_cast<size_t>(index)] = player->ScoreVm->Pisti;
    }
}

void MatchObserver::OnRoundDealt(int startPlayer, const CardDataList& order) {
    RoundRecord& round = _match.Rounds.emplace_back();
    round.StartPlayer = startPlayer;
    for (const auto& card : order) round.Deck.push_back(Card::GetCardName(card->Type, card->Id));
    round.LiveCardsAtStart = Card::LiveCount();
    if (!_trace) return;
    Write(JsonLine()
              .Field("ev", "round_start")
              .Field("match", _match.Index)
              .Field("round", static_cast<int>(_match.Rounds.size()))
              .Field("start_player", startPlayer)
              .Field("deck", round.Deck)
              .Text());
}

void MatchObserver::OnCardDealt(Card* card, Holder holder, CardState state) {
    if (!_match.Rounds.empty()) ++Round().DealtCards;
    if (!_trace) return;
    Write(JsonLine()
              .Field("ev", "deal")
              .Field("to", ToString(holder))
              .Field("card", card->GetCardName())
              .Field("state", StateName(state))
              .Text());
}

void MatchObserver::OnCardPlayed(int player, Card* card) {
    if (!_match.Rounds.empty()) ++Round().PlayedCards;
    if (!_trace) return;
    const CardHolders* holders = _game->CardHolders.Get();
    const CardHolder* hand = holders->GetHolder(player == 1 ? Holder::Player_1 : Holder::Player_2);
    Write(JsonLine()
              .Field("ev", "play")
              .Field("player", player)
              .Field("card", card->GetCardName())
              .Field("hand", Names(hand->Cards()))
              .RawJoinedArray("center", CenterText(holders->Center->Cards()))
              .Text());
}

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
        if (i > 0) _centerText += ',';
        _centerText +=
            JsonLine().Field("card", card.GetCardName()).Field("state", StateName(card.State())).Text();
        _center.push_back(LyingCard{lying[i], card.State(), _centerText.size()});
    }
    return _centerText;
}

void MatchObserver::OnCaptureScored(const CaptureScore& capture) {
    if (!_match.Rounds.empty()) Round().Captures.push_back(capture);
    if (!_trace) return;
    Write(JsonLine()
              .Field("ev", "capture")
              .Field("player", capture.Player)
              .Field("kind", ToString(capture.Kind))
              .Field("cards", capture.Cards)
              .Field("points", capture.Points)
              .Text());
}

void MatchObserver::OnMajorityDecided(int player, int points, int collectedOne, int collectedTwo) {
    if (!_match.Rounds.empty()) {
        Round().BonusPlayer = player;
        Round().BonusPoints = points;
        Round().Collected = {collectedOne, collectedTwo};
    }
    Write(JsonLine()
              .Field("ev", "bonus")
              .Field("player", player)
              .Field("points", points)
              .Field("collected", std::vector<int>{collectedOne, collectedTwo})
              .Text());
}

void MatchObserver::OnRoundFinished() {
    std::array<int, 2> totals{}, pisti{};
    ReadScores(totals, pisti);
    if (!_match.Rounds.empty()) {
        Round().Totals = totals;
        Round().Pisti = pisti;
        Round().Finished = true;
    }
    Write(JsonLine()
              .Field("ev", "round_end")
              .Field("match", _match.Index)
              .Field("round", static_cast<int>(_match.Rounds.size()))
              .Field("totals", std::vector<int>{totals[0], totals[1]})
              .Field("pisti", std::vector<int>{pisti[0], pisti[1]})
              .Text());
}

void MatchObserver::OnMatchEnded(int winner) {
    ReadScores(_match.Totals, _match.Pisti);
    _match.Winner = winner;
    _match.Ended = true;
    Write(JsonLine()
              .Field("ev", "match_end")
              .Field("match", _match.Index)
              .Field("winner", winner)
              .Field("totals", std::vector<int>{_match.Totals[0], _match.Totals[1]})
              .Field("pisti", std::vector<int>{_match.Pisti[0], _match.Pisti[1]})
              .Field("rounds", static_cast<int>(_match.Rounds.size()))
              .Text());
}

}  // namespace sim
