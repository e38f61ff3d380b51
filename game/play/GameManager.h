// The rule keeper of one match of Pisti between the user (player One, hand at the bottom, cards
// face up) and the computer player (player Two, hand at the top, cards face down). It makes each
// round's deck, deals, accepts the user's card, lets the computer player choose, decides and
// scores captures, ends rounds and finds the winner. It never moves a card itself: every move is
// a request to the card animation sequencer, whose events bring control back here.
//
// The observation events at the end of the public part report what happened, for tools that
// watch a match (the simulator's trace, tests); the rules never depend on them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Ref.h"
#include "game/data/avatar/AvatarData.h"
#include "game/data/card/CardDataManager.h"
#include "game/data/settings/UserSettingsData.h"
#include "game/managers/SoundName.h"
#include "game/play/BaseGameManager.h"
#include "game/play/Card.h"
#include "game/play/CardHolders.h"
#include "game/play/CardManager.h"
#include "game/play/ScoreIncreseType.h"
#include "game/table/CardAnimationData.h"
#include "game/table/CardAnimationManager.h"
#include "game/table/popups/GameEndPopupData.h"
#include "game/table/popups/HiddenCardsPopupData.h"
#include "game/table/views/BoardBgView.h"
#include "game/table/views/BoardScoreView.h"
#include "game/table/views/BoardView.h"
#include "game/table/views/DeckView.h"

// One scored capture, as the observers see it.
struct CaptureScore {
    int Player = 0;
    ScoreIncreseType Kind = ScoreIncreseType::NONE;
    // The captured cards' names in pile order, the played card included.
    std::vector<std::string> Cards;
    int Points = 0;
};

class GameManager : public BaseGameManager {
public:
    static constexpr float DECK_SLIDE_DELAY = 0.25f;
    static constexpr float DECK_SLIDE_DURATION = 0.25f;
    static constexpr float FIRST_TURN_WAIT = 3;
    static constexpr float DEAL_STAGGER = 0.2f;
    static constexpr float DEAL_DURATION = 0.15f;
    static constexpr float USER_PLAY_DELAY = 0;
    static constexpr float USER_PLAY_DURATION = 0.25f;
    static constexpr float AI_PLAY_DELAY = 0.5f;
    static constexpr float AI_PLAY_DURATION = 0.25f;
    static constexpr float TURN_WAIT = 0;
    static constexpr float TURN_WAIT_AFTER_DEAL = 1.5f;
    static constexpr float TURN_END_WAIT = 0;
    static constexpr float NEXT_ROUND_WAIT = 0.2f;
    static constexpr float INTERSTITIAL_CHECK_INTERVAL = 5;
    static constexpr int DEAL_COUNT = 4;
    static constexpr int PISTI_POINTS = 10;
    static constexpr int JACK_PISTI_POINTS = 20;
    static constexpr int MAJORITY_BONUS = 3;

    engine::Ref<::CardManager> CardManager;
    engine::Ref<::CardAnimationManager> CardAnimationManager;
    engine::Ref<::DeckView> DeckView;
    engine::Ref<BoardView> PlayerBoardView_1;
    engine::Ref<BoardView> PlayerBoardView_2;
    engine::Ref<::BoardBgView> BoardBgView;
    engine::Ref<::BoardScoreView> BoardScoreView;
    engine::Ref<::CardHolders> CardHolders;

    // Deals count cards from the deck's top (its last card) to holder, 0.2 s apart while cards
    // are moving.
    void PlayDealCards(int count, CardState stateStart, CardState stateEnd, Holder holder,
                       const OnPlayCardMoveDelegate& onStartCallBack = nullptr,
                       const OnPlayCardMoveDelegate& onCompleteCallback = nullptr);
    // Shows the centre pile's points.
    void RefreshBoardScoreView();

    // Debugging operations; nothing in the game calls them.
    void Test_Achievements();
    void Test_GameEndPopups();

    void OnDestroy() override;

    // Observation: a round's deck was made (the starting player and the dealing order).
    engine::Event<int, const CardDataList&> OnRoundDealt;
    // A card was requested to leave the deck for holder, landing with that face.
    engine::Event<Card*, Holder, CardState> OnCardDealt;
    // A player's card is about to be played; the hands and the centre are still as they were.
    engine::Event<int, Card*> OnCardPlayed;
    engine::Event<int> OnTurnStarted;
    engine::Event<const CaptureScore&> OnCaptureScored;
    // The majority of a round: the player who got the bonus (0 on a tie), the points, and the
    // collected cards compared.
    engine::Event<int, int, int, int> OnMajorityDecided;
    // A round is over, its last collect scored; the end test follows.
    engine::Event<> OnRoundFinished;
    engine::Event<int> OnMatchEnded;

    // Whether a tap on card would play it now (the keyboard and the hover lift ask the same).
    bool AllowUserPlay(const Card* card) const { return card && AllowOnCardClick(card); }

    ScoreIncreseType CurrentScoreIncreaseType() const { return _scoreIncreaseType; }
    int LastCardCollectedPlayer() const { return _lastCardCollectedPlayer; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnGameInit() override;
    void OnGameStart() override;
    void OnGameRoundStart() override;
    void OnGameTurnStart() override;
    void OnGameTurnEnd() override;
    void OnGameRoundEnd() override;
    void OnGameEnd() override;
    void OnGamePlayAI() override;

private:
    // Tests reach the private steps through it.
    friend struct GameManagerProbe;

    // Round and turn control.
    CardDataList CreateDeck();
    void PlayDeckHolderInit();
    void OnPlayDeckHolderInitAnimationComplete();
    bool AllowStartRound() const;
    bool AllowDealCards() const;
    bool AllowGameEnd();
    void FinishRound();

    // The user's move and every card move.
    void OnCardClick(Card* card);
    bool AllowOnCardClick(const Card* card) const;
    void PlayCard(Card* card, Holder holder, CardState stateStart, CardState stateEnd, float delay,
                  float duration, OnPlayCardMoveDelegate onStartCallBack = nullptr,
                  OnPlayCardMoveDelegate onCompleteCallback = nullptr);
    void OnPlayMoveStart(Card* card, const std::shared_ptr<CardMoveAnimationData>& cardMoveAnimationData);
    void OnPlayMoveComplete(Card* card, const std::shared_ptr<CardMoveAnimationData>& cardMoveAnimationData);
    void OnPlayCollectComplete(const std::shared_ptr<CardCollectAnimationData>& collectAnimationData);
    void ShowHiddenCardsPopup(const std::shared_ptr<CardCollectAnimationData>& collectAnimationData);
    void OnHiddenCardsPopupOK(const std::shared_ptr<HiddenCardsPopupData>& popupData);
    void AfterOnPlayCollectComplete(const std::shared_ptr<CardCollectAnimationData>& collectAnimationData);
    void SetScore(CardList& cards);
    void OnCardCollectCompleteForLastCollect(
        const std::shared_ptr<CardCollectAnimationData>& collectAnimationData);

    // The computer player: its choice for the table as it lies, then the two preferences.
    Card* ChooseCardForAI() const;
    Card* GetMakePistiCard(const CardList& cards) const;
    Card* GetCollectCard(const CardList& cards) const;

    // Boards.
    void InitViews();
    void SetPlayerBoardViewData(BoardView* playerBoardView, const std::shared_ptr<PlayerData>& playerData);
    void RefreshScoreColor();
    void SetCurrentPlayerBoardView();
    BoardView* GetPlayerBoardView(int playerId) const;
    void SetRandomAvatarForOpponent();
    void OnUserAvatarDataChanged(const std::shared_ptr<UserAvatarData>& userAvatarData);

    // Match end.
    void LoadGameEndInterstitial();
    void OnGameEndPopupShowComplete(const std::shared_ptr<GameEndPopupData>& popupData);
    engine::Routine WaitForOnGameEndPopupShowComplete();
    void OnRestartGame(const std::shared_ptr<GameEndPopupData>& popupData);
    void OnGotoHome(const std::shared_ptr<GameEndPopupData>& popupData);
    void DoYouLikeGame();
    std::shared_ptr<GameEndPopupData> MakeGameEndPopupData(const std::shared_ptr<PlayerData>& won,
                                                           const std::shared_ptr<PlayerData>& lost);

    CardHolder* Holder_(Holder holder) const {
        const ::CardHolders* holders = CardHolders.Get();
        return holders ? holders->GetHolder(holder) : nullptr;
    }
    int EndScore() const;
    void PlaySound(SoundName sound, float delay) const;

    int32_t _lastCardCollectedPlayer = -1;
    bool _cardClicked = false;
    ScoreIncreseType _scoreIncreaseType = ScoreIncreseType::NONE;
    std::shared_ptr<PlayerData> _playerData_1;
    std::shared_ptr<PlayerData> _playerData_2;
    std::shared_ptr<UserGameSettingData> _userGameSettingData;
    int32_t CURRENT_PISTI_TEST = 0;
    bool _subscribedAvatar = false;
    // What the pile's score view last showed (marker, number): every card move refreshes it,
    // and most moves leave it as it was.
    std::optional<std::pair<bool, int32_t>> _shownPileScore;
};
