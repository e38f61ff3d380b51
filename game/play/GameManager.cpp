// What surrounds the rules: wiring when the scene starts, setting up the players and their
// boards, keeping the boards up to date, and the end of the match.
#include "game/play/GameManager.h"

#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "game/data/Config.h"
#include "game/data/DataManagers.h"
#include "game/managers/SceneManager.h"
#include "game/managers/SoundManager.h"
#include "game/services/GoogleAdManager.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIName.h"

using engine::Log;

// OnAwake and OnDestroy form a pair: each subscription made here is removed there with the same
// object and method, so a handler added in one needs its counterpart in the other.
void GameManager::OnAwake() {
    Log::Debug("[GameManager] - OnAwake()");
    if (GoogleAdManager* ads = GoogleAdManager::Instance()) ads->LoadBanner();
    // The match advances on these events: the turn's end is scheduled from the move and collect
    // completions, so without them play would stop after the first card.
    if (::CardAnimationManager* animations = CardAnimationManager.Get()) {
        animations->OnPlayMoveStart.Subscribe(this, &GameManager::OnPlayMoveStart);
        animations->OnPlayMoveComplete.Subscribe(this, &GameManager::OnPlayMoveComplete);
        animations->OnPlayCollectComplete.Subscribe(this, &GameManager::OnPlayCollectComplete);
    }
    if (auto& avatars = DataManagers::Instance().AvatarDataManager) {
        avatars->OnUserAvatarDataChanged.Subscribe(this, &GameManager::OnUserAvatarDataChanged);
        _subscribedAvatar = true;
    }
    if (::CardHolders* holders = CardHolders.Get()) {
        if (::DeckHolderStyle* style = holders->DeckHolderStyle.Get()) {
            // The deck holder rests on the left screen edge: a width of 1080 gives x = -540.
            // PlayDeckHolderInit later slides the deck to the same point.
            style->GetNode()->SetPosition(engine::Vector3(-_screnSize.X / 2, Config::DECK_Y, 0));
        }
    }
}

void GameManager::OnDestroy() {
    if (::CardAnimationManager* animations = CardAnimationManager.Get()) {
        animations->OnPlayMoveStart.Unsubscribe(this, &GameManager::OnPlayMoveStart);
        animations->OnPlayMoveComplete.Unsubscribe(this, &GameManager::OnPlayMoveComplete);
        animations->OnPlayCollectComplete.Unsubscribe(this, &GameManager::OnPlayCollectComplete);
    }
    auto& avatars = DataManagers::Instance().AvatarDataManager;
    // The avatar manager belongs to the shared data, not to this table, so a handler left behind
    // would be called on a destroyed object. The flag limits the removal to a table that did
    // subscribe.
    if (_subscribedAvatar && avatars) {
        avatars->OnUserAvatarDataChanged.Unsubscribe(this, &GameManager::OnUserAvatarDataChanged);
    }
    _subscribedAvatar = false;
    // The cards may outlive the table's rules (a card in flight is in no holder: its registration
    // is weak and goes with its next press or with the card).
    if (::CardHolders* holders = CardHolders.Get()) {
        // CreateDeck subscribed to the click of every card it made, and by now those cards may be
        // spread over the deck, the pile and both hands.
        for (Holder holder : {Holder::Deck, Holder::Center, Holder::Player_1, Holder::Player_2}) {
            CardHolder* cards = holders->GetHolder(holder);
            if (!cards) continue;
            for (const engine::Ref<Card>& card : cards->Cards()) {
                card->OnCardClick.Unsubscribe(this, &GameManager::OnCardClick);
            }
        }
    }
    Log::Debug("[GameManager] - OnDestroy()");
}

void GameManager::OnStart() {
    Log::Debug("[GameManager] - OnStart()");
    GameInit();
}

// The order matters: the player list must be in place before the avatar is drawn and the two
// records are looked up, the records before the boards are filled, and all of it before GameStart,
// whose first round resets the records and reads the settings for the end score.
void GameManager::OnGameInit() {
    Log::Debug("[GameManager] - OnGameInit()");
    DataManagers& data = DataManagers::Instance();
    _userGameSettingData = data.SettingsDataManager->GetUserGameSettingData();
    // The list pointer built from this one shares ownership of the whole collection, so the list
    // inside it stays valid for as long as the table holds the pointer.
    const auto& players = data.PlayerDataManager->DataCollection;
    // The catalogue's own list, shared: the records in it are the ones the boards show.
    InitPlayerDataList(std::shared_ptr<PlayerDataList>(players, &players->DataList));
    SetRandomAvatarForOpponent();
    _playerData_1 = GetPlayerData(static_cast<int>(PlayerId::One));
    _playerData_2 = GetPlayerData(static_cast<int>(PlayerId::Two));
    InitViews();
    GameStart();
    // The check repeats for the whole match, so an advertisement that was not ready at one check
    // is asked for again at the next.
    Repeat([this] { LoadGameEndInterstitial(); }, INTERSTITIAL_CHECK_INTERVAL, INTERSTITIAL_CHECK_INTERVAL);
}

// Gives the first computer player in the list a random opponent avatar and stops there. When none
// is found the record's avatar becomes null but its AvatarId keeps the old value, and
// SetPlayerBoardViewData then leaves the name on the board alone.
void GameManager::SetRandomAvatarForOpponent() {
    for (const auto& player : *_playerDataList) {
        if (player->Type != static_cast<int>(PlayerType::Cpu)) continue;
        auto avatar = DataManagers::Instance().AvatarDataManager->GetRandomAvatarData(
            static_cast<int>(AvatarType::Opponent));
        player->AvatarData = avatar;
        if (avatar) player->AvatarId = avatar->Id;
        return;
    }
}

void GameManager::InitViews() {
    for (const auto& player : *_playerDataList) {
        if (player->Id == static_cast<int>(PlayerId::One))
            SetPlayerBoardViewData(PlayerBoardView_1.Get(), player);
        if (player->Id == static_cast<int>(PlayerId::Two))
            SetPlayerBoardViewData(PlayerBoardView_2.Get(), player);
    }
}

// Redraws one board entirely from its player's record, so callers change the record first and then
// call this. A null view or player is skipped, which lets callers pass a board that is not there.
// The colours are refreshed as well because they depend on both totals, not just this player's.
void GameManager::SetPlayerBoardViewData(BoardView* view, const std::shared_ptr<PlayerData>& player) {
    if (!view || !player) return;
    view->SetPlayerData(player);
    BoardViewInfoAvatarView* avatar = view->AvatarView.Get();
    if (avatar && player->AvatarData) avatar->SetName(player->AvatarData->Name.value_or(""));
    if (BoardViewInfoScoreView* score = view->ScoreView.Get()) {
        score->SetScore(player->ScoreVm->TotalScore);
        score->SetPistiCount(player->ScoreVm->Pisti);
        score->SetCollectedCards(player->ScoreVm->CollectedCards);
    }
    RefreshScoreColor();
}

void GameManager::RefreshScoreColor() {
    if (!_playerData_1 || !_playerData_2) return;
    BoardViewInfoScoreView* one = PlayerBoardView_1 ? PlayerBoardView_1->ScoreView.Get() : nullptr;
    BoardViewInfoScoreView* two = PlayerBoardView_2 ? PlayerBoardView_2->ScoreView.Get() : nullptr;
    const int end = EndScore();
    const int t1 = _playerData_1->ScoreVm->TotalScore;
    const int t2 = _playerData_2->ScoreVm->TotalScore;
    const int c1 = _playerData_1->ScoreVm->CollectedCards;
    const int c2 = _playerData_2->ScoreVm->CollectedCards;
    // Below the end score the colours stay as they are. With an end score of 100, totals of 90 and
    // 95 change nothing, while 105 against 95 turns the first yellow and the second white.
    if (t1 < end && t2 < end) return;
    ScoreColor colorOne = ScoreColor::White;
    ScoreColor colorTwo = ScoreColor::White;
    // Equal totals are split by the cards collected this round: 105 each with 30 cards against 22
    // highlights the first player, and equal cards leave both white. This affects the colour
    // alone; AllowGameEnd asks for a strictly higher total.
    if (t1 > t2 || (t1 == t2 && c1 > c2)) colorOne = ScoreColor::Yellow;
    if (t2 > t1 || (t1 == t2 && c2 > c1)) colorTwo = ScoreColor::Yellow;
    if (one) one->SetScoreColor(colorOne);
    if (two) two->SetScoreColor(colorTwo);
}

// Marks one board as playing and the other as waiting. Both boards must already hold a player, and
// an id that matches neither leaves the two states untouched.
void GameManager::SetCurrentPlayerBoardView() {
    BoardView* one = PlayerBoardView_1.Get();
    BoardView* two = PlayerBoardView_2.Get();
    if (!one || !two || !one->PlayerData() || !two->PlayerData()) return;
    const bool first = _currentPlayer == one->PlayerData()->Id;
    const bool second = !first && _currentPlayer == two->PlayerData()->Id;
    if (!first && !second) return;
    if (BoardViewStateView* state = one->StateView.Get())
        state->SetState(first ? BoardState::Play : BoardState::Wait);
    if (BoardViewStateView* state = two->StateView.Get())
        state->SetState(first ? BoardState::Wait : BoardState::Play);
}

// Any id other than the first board's player falls through to the second board, so the result may
// be another player's board or null.
BoardView* GameManager::GetPlayerBoardView(int playerId) const {
    BoardView* one = PlayerBoardView_1.Get();
    if (one && one->PlayerData() && one->PlayerData()->Id == playerId) return one;
    return PlayerBoardView_2.Get();
}

void GameManager::RefreshBoardScoreView() {
    ::BoardScoreView* view = BoardScoreView.Get();
    CardHolder* center = Holder_(Holder::Center);
    if (!view || !center) return;
    const CardHolderScore& score = center->GetScore();
    // The text depends on these two alone (see CardHolder::TotalScoreText).
    const std::pair<bool, int32_t> shown{
        score.HasHiddenScore(), score.HasHiddenScore() ? score.VisibleScore() : score.GetTotalScore()};
    // The marker is part of the comparison, so a pile going from hidden with 5 visible points to
    // open with 5 points is still redrawn. The stored value starts empty, which makes the first
    // call draw.
    if (_shownPileScore == shown) return;
    _shownPileScore = shown;
    view->SetImgCards(score.HasHiddenScore());
    view->SetValue(CardHolder::TotalScoreText(score));
}

// Swaps the avatar in the user's record, then redraws the whole board from it.
void GameManager::OnUserAvatarDataChanged(const std::shared_ptr<UserAvatarData>& userAvatarData) {
    if (!_playerData_1 || !userAvatarData) return;
    _playerData_1->AvatarData = userAvatarData->AvatarData;
    SetPlayerBoardViewData(PlayerBoardView_1.Get(), _playerData_1);
}

// Asks for an advertisement just while none is ready, so the repeated check does not replace one
// that is waiting.
void GameManager::LoadGameEndInterstitial() {
    GoogleAdManager* ads = GoogleAdManager::Instance();
    if (ads && !ads->IsReadyGameEndInterstitial()) ads->LoadGameEndInterstitial();
}

std::shared_ptr<GameEndPopupData> GameManager::MakeGameEndPopupData(const std::shared_ptr<PlayerData>& won,
                                                                    const std::shared_ptr<PlayerData>& lost) {
    return std::make_shared<GameEndPopupData>(won, lost, this, &GameManager::OnRestartGame,
                                              &GameManager::OnGotoHome,
                                              &GameManager::OnGameEndPopupShowComplete);
}

// Runs after AllowGameEnd has set _wonPlayer. The popup, the statistics and the social report all
// follow from that value and from the two match records.
void GameManager::OnGameEnd() {
    // No round follows on this table: the cards kept for the next round wait for the next table.
    if (::CardManager* cards = CardManager.Get()) cards->KeepReleased();
    OnMatchEnded.Raise(_wonPlayer);
    DataManagers& data = DataManagers::Instance();
    PopupManager* popups = PopupManager::Instance();
    if (_wonPlayer == _playerData_1->Id) {
        if (popups)
            popups->Show(ToString(PopupName::GameWonPopup),
                         MakeGameEndPopupData(_playerData_1, _playerData_2));
        data.ScoreDataManager->IncreaseWon(1);
    } else if (popups) {
        popups->Show(ToString(PopupName::GameLostPopup), MakeGameEndPopupData(_playerData_2, _playerData_1));
    }
    // The achievement check takes the earlier total and this match's count separately, so it must
    // come before the increase: with 8 before and 3 now it receives 8 and 3, and the stored total
    // then becomes 11.
    const int pistiBefore = data.ScoreDataManager->GetPisti();
    data.AchievementDataManager->CompleteAchievementAtGameEnd(pistiBefore, _playerData_1->ScoreVm->Pisti);
    data.ScoreDataManager->IncreasePisti(_playerData_1->ScoreVm->Pisti);
    // Saving follows both increases so that the win and the pistis are written together. A failure
    // is logged and does not hold up the report or the rating prompt.
    if (const engine::WriteResult saved = data.ScoreDataManager->Save(); !saved) {
        Log::Warning("[GameManager] The score could not be saved: {}", saved.Error);
    }
    data.ScoreDataManager->ReportScoreToSocial();
    DoYouLikeGame();
}

void GameManager::DoYouLikeGame() {
    DataManagers& data = DataManagers::Instance();
    // Called after the increase, so the count passed on includes the match that just ended.
    data.SettingsDataManager->UpdateGameRatePrompt(data.ScoreDataManager->GetPisti());
}

void GameManager::OnGameEndPopupShowComplete(const std::shared_ptr<GameEndPopupData>& popupData) {
    (void)popupData;
    StartRoutine(WaitForOnGameEndPopupShowComplete());
}

engine::Routine GameManager::WaitForOnGameEndPopupShowComplete() {
    co_await engine::Wait(0);
    // The manager is looked up after the wait, so no pointer to it is held while the routine is
    // suspended.
    if (GoogleAdManager* ads = GoogleAdManager::Instance()) ads->ShowGameEndInterstitial();
}

void GameManager::OnRestartGame(const std::shared_ptr<GameEndPopupData>& popupData) {
    (void)popupData;
    // A rematch goes through the scene manager; nothing on this table is reset for it.
    if (SceneManager* scenes = SceneManager::Instance()) scenes->LoadGame();
}

void GameManager::OnGotoHome(const std::shared_ptr<GameEndPopupData>& popupData) {
    (void)popupData;
    if (SceneManager* scenes = SceneManager::Instance()) scenes->LoadStart();
}

void GameManager::Test_Achievements() {
    auto achievement =
        DataManagers::Instance().AchievementDataManager->GetAchievementDataByValue(CURRENT_PISTI_TEST);
    if (!achievement) return;
    ++CURRENT_PISTI_TEST;
    // The lookup used the count before the increment and this test uses the one after: with a
    // maximum of 5, the call that looked up 4 completes the achievement.
    if (CURRENT_PISTI_TEST >= achievement->MaxValue) {
        achievement->IsCompleted = true;
        DataManagers::Instance().AchievementDataManager->ReportAchievementToSocial(
            achievement->Guid.value_or(""), 100);
    }
}

void GameManager::Test_GameEndPopups() {
    if (PopupManager* popups = PopupManager::Instance()) {
        popups->Show(ToString(PopupName::GameWonPopup), MakeGameEndPopupData(_playerData_1, _playerData_2));
    }
}

// Without a chosen game type the end score is 0, so any lead at the end of a round decides the
// match.
int GameManager::EndScore() const {
    return _userGameSettingData && _userGameSettingData->GameType ? _userGameSettingData->GameType->EndScore
                                                                  : 0;
}

void GameManager::PlaySound(SoundName sound, float delay) const {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(sound, delay);
}
