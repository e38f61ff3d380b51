// Animates every card movement of the table: one card flying between holders, the capture of
// the centre pile by a player and the pisti banner before a pisti. It owns no rules: it keeps
// the count of moves under way and raises an event when a move starts, when it ends and when a
// capture has slid away; the rules advance the game from there.
#pragma once

#include <memory>

#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/templates/Template.h"
#include "game/table/CardAnimationData.h"

class CardAnimationManager : public engine::Component {
public:
    static constexpr float TILT_MIN = -12;
    static constexpr float TILT_MAX = 12;
    static constexpr float TILT_DURATION = 0.2f;
    static constexpr float BANNER_START_SCALE = 1.75f;
    static constexpr float BANNER_END_SCALE = 0.75f;
    static constexpr float BANNER_DELAY = 0.2f;
    static constexpr float BANNER_DURATION = 0.2f;
    static constexpr float SOUND_DELAY = 0.15f;
    static constexpr float COLLECT_DELAY = 0.15f;
    static constexpr float COLLECT_DURATION = 0.2f;
    // Where a captured pile slides to: off the bottom edge for the user, off the top otherwise.
    static constexpr engine::Vector3 USER_SIDE{0, -12, 0};
    static constexpr engine::Vector3 OPPONENT_SIDE{0, 12, 0};

    // The records go by reference: every card's flight raises two of these, and copying the
    // shared record for each handler costs more than the handler's own work.
    engine::Event<Card*, const std::shared_ptr<CardMoveAnimationData>&> OnPlayMoveStart;
    engine::Event<Card*, const std::shared_ptr<CardMoveAnimationData>&> OnPlayMoveComplete;
    engine::Event<const std::shared_ptr<CardCollectAnimationData>&> OnPlayCollectComplete;

    // An empty container: one copy per capture carries the pile.
    engine::Template<engine::Node> CaptureContainerTemplate;
    engine::Ref<engine::Node> AnimPisti;

    // The most recently created one; empty once its scene is gone.
    static CardAnimationManager* Instance() { return _instance.Get(); }
    int onMovingCardCount() const { return _onMovingCardCount; }

    std::shared_ptr<CardMoveAnimationData> CreateMoveAnimationData(
        CardHolder* sourceHolder, CardHolder* targetHolder, CardState startState, CardState endState,
        float delay, float duration, OnPlayCardMoveDelegate onPlayMoveStartCallback,
        OnPlayCardMoveDelegate onPlayMoveCompleteCallback, engine::Ease ease) const;
    std::shared_ptr<CardCollectAnimationData> CreateCollectAnimationData(
        bool withPisti, CardHolder* holder, int playerId, ScoreIncreseType scoreIncreaseType,
        OnPlayCardCollectDelegate onPlayCollectCompleteCallback) const;

    void PlayMove(Card* card, const std::shared_ptr<CardMoveAnimationData>& moveAnimationData);
    void PlayCollect(const std::shared_ptr<CardCollectAnimationData>& collectAnimationData);

    void Awake() override { _instance = this; }

private:
    void OnMoveStart(Card* card, const std::shared_ptr<CardMoveAnimationData>& data);
    void OnMoveComplete(Card* card, const std::shared_ptr<CardMoveAnimationData>& data);
    void PlayPistiBanner(const std::shared_ptr<CardCollectAnimationData>& data);
    void PlayCollectAnimation(const std::shared_ptr<CardCollectAnimationData>& data);
    void OnCollectAnimationComplete(engine::Node* container,
                                    const std::shared_ptr<CardCollectAnimationData>& data);

    static inline engine::Ref<CardAnimationManager> _instance;
    int _onMovingCardCount = 0;
};
