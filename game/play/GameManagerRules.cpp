// The Pisti rules: rounds and turns, dealing, the user's move, the capture rule and scoring.
#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/data/Config.h"
#include "game/data/DataManagers.h"
#include "game/play/GameManager.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIName.h"
#include "game/ui/ViewManager.h"

using engine::Log;

namespace {

// Player records and _currentPlayer hold plain integers, so the ids are converted once here.
constexpr int ONE = static_cast<int>(PlayerId::One);
constexpr int TWO = static_cast<int>(PlayerId::Two);

// Suit and rank must both match. The card must not be null and must have its record.
bool Is(const Card* card, CardType type, CardId id) {
    return card->Data->Type == static_cast<int>(type) && card->Data->Id == static_cast<int>(id);
}

}  // namespace

void GameManager::OnGameStart() {
    Log::Debug("[GameManager] - OnGameStart()");
    GameRoundStart();
}

// The starting player is chosen before the deck is made, because the shuffle and the dealing order
// both take _currentPlayer.
void GameManager::OnGameRoundStart() {
    Log::Debug("[GameManager] - OnGameRoundStart()");
    for (const auto& player : {_playerData_1, _playerData_2}) {
        // The collected count starts again each round because the majority bonus is decided per
        // round. TotalScore and Pisti are left to carry over.
        if (player) player->ScoreVm->CollectedCards = 0;
    }
    for (BoardView* board : {PlayerBoardView_1.Get(), PlayerBoardView_2.Get()}) {
        if (board && board->ScoreView) board->ScoreView->SetCollectedCards(0);
    }
    SetCurrentPlayer(true);
    // If nobody captures during the round, the cards left in the pile go to the player who started
    // it.
    _lastCardCollectedPlayer = _currentPlayer;
    const CardDataList order = CreateDeck();
    OnRoundDealt.Raise(_currentPlayer, order);
    // The view is set to the full count here and then counts down as cards start moving; it does
    // not follow the holder, which loses its cards as soon as they are requested.
    if (::DeckView* view = DeckView.Get()) view->SetCount(Holder_(Holder::Deck)->GetCount());
    PlayDeckHolderInit();
    // This wait runs alongside the opening deal and has to outlast it. The slide takes 0.25 + 0.25
    // s, then twelve cards 0.2 s apart start up to 2.2 s later and fly for 0.15 s: 2.85 s in all,
    // within the 3 s.
    StartRoutine(WaitForGameStep(GameStep::TurnStart, FIRST_TURN_WAIT));
}

CardDataList GameManager::CreateDeck() {
    DeckHolder* deck = &*CardHolders->Deck;
    // OnPlayMoveStart disables the deck when its last card leaves, so a new round has to enable it
    // again.
    deck->SetEnable(true);
    CardDataList order = DataManagers::Instance().CardDataManager->GetShuffledCardDataList(_currentPlayer);
    const auto& themes = DataManagers::Instance().ThemeDataManager;
    // The theme stays null when any link to the user's choice is absent, and the cards are then
    // created without one.
    std::shared_ptr<ThemeData> theme;
    if (themes && themes->UserDataCollection && themes->UserDataCollection->UserThemeData) {
        theme = themes->UserDataCollection->UserThemeData->ThemeData;
    }
    for (const auto& record : order) {
        // Hidden: a card shows once it leaves the deck.
        Card* card = CardManager->CreateCard(record, deck->GetNode(), theme, false);
        deck->AddCard(card);
        // The computer player's cards get the handler too; AllowOnCardClick decides whether a
        // click counts.
        card->OnCardClick.Subscribe(this, &GameManager::OnCardClick);
    }
    return order;
}

void GameManager::PlayDeckHolderInit() {
    const float width = _screnSize.X;
    const float cardWidth = CardManager->CardSize.X;
    engine::Node* deck = CardHolders->Deck->GetNode();
    // The slide begins half a card width beyond the resting point: with a width of 1080 and a card
    // width of 100 the deck moves from -590 to -540.
    deck->SetPosition(engine::Vector3(-width / 2 - cardWidth / 2, Config::DECK_Y, 0));
    engine::Tween::Move(deck, engine::Vector3(-width / 2, Config::DECK_Y, 0), DECK_SLIDE_DURATION)
        .SetDelay(DECK_SLIDE_DELAY)
        .SetEase(engine::Ease::OutQuint)
        .OnComplete(this, [this] { OnPlayDeckHolderInitAnimationComplete(); });
}

// The deal hangs on the end of the slide, so cards leave a deck that is already in place. Four
// cards go to the pile and eight to the hands, which leaves 40 of 52: exactly five more deals of
// eight, so deck and hands run out together.
void GameManager::OnPlayDeckHolderInitAnimationComplete() {
    if (ViewManager* views = ViewManager::Instance()) views->Show(ToString(ViewName::DeckView));
    PlayDealCards(3, CardState::Close, CardState::Close, Holder::Center);
    PlayDealCards(1, CardState::Close, CardState::Open, Holder::Center);
    // The starting player is dealt first. In both branches the user's cards land open and the
    // computer player's closed.
    if (_currentPlayer == ONE) {
        PlayDealCards(DEAL_COUNT, CardState::Close, CardState::Open, Holder::Player_1);
        PlayDealCards(DEAL_COUNT, CardState::Close, CardState::Close, Holder::Player_2);
    } else {
        PlayDealCards(DEAL_COUNT, CardState::Close, CardState::Close, Holder::Player_2);
        PlayDealCards(DEAL_COUNT, CardState::Close, CardState::Open, Holder::Player_1);
    }
}

void GameManager::PlayDealCards(int count, CardState stateStart, CardState stateEnd, Holder holder,
                                const OnPlayCardMoveDelegate& onStartCallBack,
                                const OnPlayCardMoveDelegate& onCompleteCallback) {
    DeckHolder* deck = &*CardHolders->Deck;
    for (int i = 0; i < count; ++i) {
        // A full deck has 52 cards and a round deals exactly 52; an empty deck here would mean a
        // broken catalogue, and dealing stops rather than reading past the end.
        Card* card = deck->GetLastCard();
        if (!card) return;
        // The card leaves the deck at once, not when its flight starts, so the next pass finds the
        // next card. Until it lands it is in no holder.
        deck->RemoveCard(card);
        OnCardDealt.Raise(card, holder, stateEnd);
        // All the requests are made in one go, so the stagger comes from the cards already under
        // way: with two moving, the next one waits 0.4 s.
        const float delay = DEAL_STAGGER * static_cast<float>(CardAnimationManager->onMovingCardCount());
        PlayCard(card, holder, stateStart, stateEnd, delay, DEAL_DURATION, onStartCallBack,
                 onCompleteCallback);
    }
}

// Requests a move and returns before it ends. The record is updated here to where the card is
// going, while the target's card list changes on landing in OnPlayMoveComplete, so the two
// disagree during the flight.
void GameManager::PlayCard(Card* card, Holder holder, CardState stateStart, CardState stateEnd, float delay,
                           float duration, OnPlayCardMoveDelegate onStartCallBack,
                           OnPlayCardMoveDelegate onCompleteCallback) {
    // The source is read from the record, so this must come before the record is given its new
    // holder below.
    CardHolder* source = Holder_(static_cast<Holder>(card->Data->Holder));
    CardHolder* target = Holder_(holder);
    auto data = CardAnimationManager->CreateMoveAnimationData(
        source, target, stateStart, stateEnd, delay, duration, std::move(onStartCallBack),
        std::move(onCompleteCallback), engine::Ease::OutQuint);
    CardAnimationManager->PlayMove(card, data);
    card->Data->Holder = static_cast<int32_t>(holder);
    card->Data->State = static_cast<int32_t>(stateEnd);
}

void GameManager::OnPlayMoveStart(Card* card, const std::shared_ptr<CardMoveAnimationData>& data) {
    PlaySound(SoundName::ThrowCard, 0);
    if (data->SourceHolder == Holder_(Holder::Deck)) {
        ::DeckView* view = DeckView.Get();
        // Deck cards were created hidden and are shown as they start to move; the number drops at
        // the same moment, so the view matches what is seen rather than what has been requested.
        if (view) view->SetCount(view->Count() - 1);
        card->SetVisible(true);
        if (view && view->Count() == 0) CardHolders->Deck->SetEnable(false);
    }
    if (data->OnStartCallBack) data->OnStartCallBack(card, data);
}

void GameManager::OnGameTurnStart() {
    Log::Debug("[GameManager] - OnGameTurnStart()");
    SetCurrentPlayerBoardView();
    // The latch opens only at the start of the user's turn. It stays closed through the flight,
    // any capture and the computer player's turn, so one turn accepts one card.
    if (_currentPlayer == ONE) _cardClicked = false;
    OnTurnStarted.Raise(_currentPlayer);
    const auto player = GetPlayerData(_currentPlayer);
    // Observers hear of the turn before the computer player's card is requested. On the user's
    // turn nothing more happens here until OnCardClick.
    if (player && player->Type == static_cast<int>(PlayerType::Cpu)) GamePlayAI();
}

void GameManager::OnCardClick(Card* card) {
    if (!AllowOnCardClick(card)) return;
    _cardClicked = true;
    OnCardPlayed.Raise(ONE, card);
    PlayCard(card, Holder::Center, CardState::Open, CardState::Open, USER_PLAY_DELAY, USER_PLAY_DURATION);
}

// An open popup, a card already played, the other player's turn, a card outside the user's hand or
// any card still moving each refuse the click. The last test also covers a deal that is still
// landing when the turn starts.
bool GameManager::AllowOnCardClick(const Card* card) const {
    const PopupManager* popups = PopupManager::Instance();
    if (popups && popups->GetOpenCount() > 0) return false;
    if (_cardClicked) return false;
    if (_currentPlayer != ONE) return false;
    if (card->Data->Holder != static_cast<int>(Holder::Player_1)) return false;
    return CardAnimationManager->onMovingCardCount() <= 0;
}

// Decides the capture when a card lands. Dealt cards just join their holder; a played card leads
// to a turn end, either directly or after the collect animation.
void GameManager::OnPlayMoveComplete(Card* card, const std::shared_ptr<CardMoveAnimationData>& data) {
    CardHolder* source = data->SourceHolder.Get();
    CardHolder* target = data->TargetHolder.Get();
    if (!source || !target) return;  // the table is going
    CardHolder* center = Holder_(Holder::Center);
    card->GetNode()->SetParent(target->GetNode(), true);
    card->SetState(data->EndState);

    // The source is live, so a player's handle names it exactly when both handles are the same:
    // compared without resolving either.
    const ::CardHolders* holders = CardHolders.Get();
    const bool played =
        holders && (data->SourceHolder == holders->Player_1 || data->SourceHolder == holders->Player_2);
    bool capture = false;
    bool pisti = false;
    // The pile is examined before the card joins it, so top and count describe what the player
    // faced. A 7 on a lone 7 is a pisti, a jack on a lone 7 is a plain capture, and any card on an
    // empty pile stays there.
    if (played && target == center) {
        const Card* top = center->GetLastCard();
        const int count = center->GetCount();
        const int rank = card->Data->Id;
        if (top && count == 1 && top->Data->Id == rank) {
            pisti = true;
            _scoreIncreaseType = ScoreIncreseType::PISTI;
            // These kinds are passed on with the collect animation, but in the score only the jack
            // differs: SetScore gives it 20 points and the others 10.
            if (Is(card, CardType::Club, CardId::Two)) {
                _scoreIncreaseType = ScoreIncreseType::PISTI_WITH_CLUB_2;
            } else if (Is(card, CardType::Diamond, CardId::Ten)) {
                _scoreIncreaseType = ScoreIncreseType::PISTI_WITH_DIAMOND_10;
            } else if (rank == static_cast<int>(CardId::A)) {
                _scoreIncreaseType = ScoreIncreseType::PISTI_WITH_A;
            } else if (rank == static_cast<int>(CardId::J)) {
                _scoreIncreaseType = ScoreIncreseType::PISTI_WITH_J;
            }
        }
        capture = pisti || (top && (top->Data->Id == rank || rank == static_cast<int>(CardId::J)));
    }

    target->AddCard(card);
    source->OnAlignCards(CardAction::Remove);
    target->OnAlignCards(CardAction::Add);
    if (data->OnCompleteCallback) data->OnCompleteCallback(card, data);

    if (played && capture) {
        // This must be set before the collect is requested: the animation takes the player from
        // it, and SetScore later credits the same player.
        if (_scoreIncreaseType != ScoreIncreseType::LAST_COLLECT) _lastCardCollectedPlayer = _currentPlayer;
        CardAnimationManager->PlayCollect(CardAnimationManager->CreateCollectAnimationData(
            pisti, center, _lastCardCollectedPlayer, _scoreIncreaseType, nullptr));
    } else if (played) {
        // A capture does not start this wait; AfterOnPlayCollectComplete does so once the cards
        // are scored, so the turn ends once either way.
        StartRoutine(WaitForGameStep(GameStep::TurnEnd, TURN_END_WAIT));
    }
    // Only the pile's cards count towards its score, and a card reaching a hand leaves the pile as it was.
    if (source == center || target == center) RefreshBoardScoreView();
}

void GameManager::OnPlayCollectComplete(const std::shared_ptr<CardCollectAnimationData>& data) {
    // The closed cards are shown to the user only when the user takes them; a capture by the
    // computer player is scored straight away.
    if (data->PlayerId == ONE && Holder_(Holder::Center)->HasHiddenCard()) {
        ShowHiddenCardsPopup(data);
    } else {
        AfterOnPlayCollectComplete(data);
    }
}

void GameManager::ShowHiddenCardsPopup(const std::shared_ptr<CardCollectAnimationData>& data) {
    std::vector<std::string> names;
    int sum = 0;
    // Only closed cards are listed and summed, so three of them worth 1, 0 and 2 give "= 3"
    // whatever the open cards are worth.
    for (const engine::Ref<Card>& card : Holder_(Holder::Center)->Cards()) {
        if (card->State() != CardState::Close) continue;
        names.push_back(card->GetCardName());
        sum += card->Data->Score;
    }
    auto record = std::make_shared<HiddenCardsPopupData>(data, "= " + std::to_string(sum), std::move(names),
                                                         this, &GameManager::OnHiddenCardsPopupOK);
    PopupManager* popups = PopupManager::Instance();
    // Without a popup to wait for, the capture finishes at once rather than never.
    if (!popups || !popups->Show(ToString(PopupName::HiddenCardsPopup), record))
        AfterOnPlayCollectComplete(data);
}

void GameManager::OnHiddenCardsPopupOK(const std::shared_ptr<HiddenCardsPopupData>& popupData) {
    AfterOnPlayCollectComplete(popupData->CollectAnimationData);
}

// The common end of every capture, reached directly or through the popup. Scoring reads the pile's
// own list, so it must run before the pile is cleared.
void GameManager::AfterOnPlayCollectComplete(const std::shared_ptr<CardCollectAnimationData>& data) {
    CardHolder* holder = data->Holder.Get();
    if (!holder) return;  // the table is going
    SetScore(holder->Cards());
    holder->Clear();
    // The kind is read from the animation's data because SetScore has already put the member back
    // to NONE. A last collect starts no turn end: its callback finishes the round instead.
    if (data->ScoreIncreaseType != ScoreIncreseType::LAST_COLLECT) {
        StartRoutine(WaitForGameStep(GameStep::TurnEnd, TURN_END_WAIT));
    }
    if (data->OnCompleteCallback) data->OnCompleteCallback(data);
    RefreshBoardScoreView();
}

void GameManager::SetScore(CardList& cards) {
    const auto taker = GetPlayerData(_lastCardCollectedPlayer);
    if (!taker) return;
    PlayerScoreVM& score = *taker->ScoreVm;
    // Points holds the total before the capture for now and becomes the difference at the end. The
    // names are copied first because a pisti empties the list.
    CaptureScore observed{taker->Id, _scoreIncreaseType, {}, score.TotalScore};
    observed.Cards.reserve(cards.size());
    for (const engine::Ref<Card>& card : cards) observed.Cards.push_back(card->GetCardName());

    // Counted before the pisti branch clears the list, so its two cards still count towards the
    // majority.
    score.CollectedCards += static_cast<int>(cards.size());
    if (IsPisti(_scoreIncreaseType)) {
        score.Pisti += 1;
        score.TotalScore +=
            _scoreIncreaseType == ScoreIncreseType::PISTI_WITH_J ? JACK_PISTI_POINTS : PISTI_POINTS;
        // A pisti earns only its fixed points. The two cards leave the list here, so they go back
        // to the card manager here too: the pile's clearing, which returns taken cards, no longer
        // sees them.
        for (const engine::Ref<Card>& card : cards) CardManager->ReleaseCard(card.Get());
        cards.clear();
    }
    // After a pisti the list is empty and this adds nothing. Otherwise cards worth 1, 0 and 3 add
    // 4.
    for (const engine::Ref<Card>& card : cards) score.TotalScore += card->Data->Score;

    SetPlayerBoardViewData(GetPlayerBoardView(taker->Id), taker);
    _scoreIncreaseType = ScoreIncreseType::NONE;
    observed.Points = score.TotalScore - observed.Points;
    OnCaptureScored.Raise(observed);
}

void GameManager::OnGameTurnEnd() {
    Log::Debug("[GameManager] - OnGameTurnEnd()");
    // The order of the tests matters: empty hands satisfy both questions, so the one that also
    // asks for an empty deck comes first, or the round's end would be taken for another deal.
    if (AllowStartRound()) {
        GameRoundEnd();
    } else if (!AllowDealCards()) {
        SetCurrentPlayer(false);
        StartRoutine(WaitForGameStep(GameStep::TurnStart, TURN_WAIT));
    } else {
        // The player who did not just play goes next and is dealt first. The turn passes only
        // after the deal because this choice still needs the old _currentPlayer.
        if (_currentPlayer == ONE) {
            PlayDealCards(DEAL_COUNT, CardState::Close, CardState::Close, Holder::Player_2);
            PlayDealCards(DEAL_COUNT, CardState::Close, CardState::Open, Holder::Player_1);
        } else {
            PlayDealCards(DEAL_COUNT, CardState::Close, CardState::Open, Holder::Player_1);
            PlayDealCards(DEAL_COUNT, CardState::Close, CardState::Close, Holder::Player_2);
        }
        SetCurrentPlayer(false);
        StartRoutine(WaitForGameStep(GameStep::TurnStart, TURN_WAIT_AFTER_DEAL));
    }
}

bool GameManager::AllowStartRound() const {
    return Holder_(Holder::Deck)->GetCount() == 0 && AllowDealCards();
}

// A hand counts as empty by its holder's list, so this is asked at a turn's end, when the played
// card has landed.
bool GameManager::AllowDealCards() const {
    return Holder_(Holder::Player_1)->GetCount() == 0 && Holder_(Holder::Player_2)->GetCount() == 0;
}

void GameManager::OnGameRoundEnd() {
    Log::Debug("[GameManager] - OnGameRoundEnd()");
    // The majority is decided before the last collect: its cards do not count towards it.
    const int c1 = _playerData_1->ScoreVm->CollectedCards;
    const int c2 = _playerData_2->ScoreVm->CollectedCards;
    int bonusPlayer = 0;
    // With 30 against 18 and four cards left in the pile the first player gets 3 points; 24
    // against 24 gives nobody any.
    if (c1 > c2) {
        _playerData_1->ScoreVm->TotalScore += MAJORITY_BONUS;
        SetPlayerBoardViewData(PlayerBoardView_1.Get(), _playerData_1);
        bonusPlayer = ONE;
    } else if (c2 > c1) {
        _playerData_2->ScoreVm->TotalScore += MAJORITY_BONUS;
        SetPlayerBoardViewData(PlayerBoardView_2.Get(), _playerData_2);
        bonusPlayer = TWO;
    }
    OnMajorityDecided.Raise(bonusPlayer, bonusPlayer != 0 ? MAJORITY_BONUS : 0, c1, c2);

    CardHolder* center = Holder_(Holder::Center);
    // With nothing to collect no animation would call back, so the round is finished directly.
    if (center->GetCount() == 0) {
        FinishRound();
        return;
    }
    // SetScore reads this member, so the remaining cards earn their own values and no pisti
    // points. The callback holds back the end test until they are counted.
    _scoreIncreaseType = ScoreIncreseType::LAST_COLLECT;
    CardAnimationManager->PlayCollect(CardAnimationManager->CreateCollectAnimationData(
        false, center, _lastCardCollectedPlayer, ScoreIncreseType::LAST_COLLECT,
        OnPlayCardCollectDelegate(this, &GameManager::OnCardCollectCompleteForLastCollect)));
}

void GameManager::OnCardCollectCompleteForLastCollect(const std::shared_ptr<CardCollectAnimationData>& data) {
    (void)data;
    SetPlayerBoardViewData(PlayerBoardView_1.Get(), _playerData_1);
    SetPlayerBoardViewData(PlayerBoardView_2.Get(), _playerData_2);
    FinishRound();
}

// Reached once per round, directly or after the last collect. The totals must be final here, since
// the end test compares them.
void GameManager::FinishRound() {
    OnRoundFinished.Raise();
    if (AllowGameEnd()) {
        GameEnd();
    } else {
        StartRoutine(WaitForGameStep(GameStep::RoundStart, NEXT_ROUND_WAIT));
    }
}

// Reaching the end score is not enough without a strict lead: with an end score of 100, 105
// against 98 ends the match, 110 against 105 goes to the higher, and 105 each leads to another
// round. _wonPlayer is written only when the answer is true.
bool GameManager::AllowGameEnd() {
    const int end = EndScore();
    const int t1 = _playerData_1->ScoreVm->TotalScore;
    const int t2 = _playerData_2->ScoreVm->TotalScore;
    if (t1 >= end && t1 > t2) {
        _wonPlayer = ONE;
        return true;
    }
    if (t2 >= end && t2 > t1) {
        _wonPlayer = TWO;
        return true;
    }
    return false;
}
