/*
 * Plays card flights and pile captures as tweens and reports their stages through events. PlayMove
 * schedules a flight; OnMoveStart takes the card out of its source holder, and OnMoveComplete
 * announces the landing. PlayCollect shows the banner first for a pisti, then PlayCollectAnimation
 * carries the pile off in a container, which OnCollectAnimationComplete empties and destroys. The
 * shared request record travels through all the steps, and objects that may die between them are
 * held by handles and checked again.
 */
#include "game/table/CardAnimationManager.h"

#include "engine/random/Random.h"
#include "engine/tween/Tween.h"
#include "game/data/player/PlayerData.h"
#include "game/managers/SoundManager.h"
#include "game/play/CardHolders.h"

using engine::Tween;
using engine::Vector3;

namespace {

void PlaySound(SoundName sound, float delay) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(sound, delay);
}

}  // namespace

std::shared_ptr<CardMoveAnimationData> CardAnimationManager::CreateMoveAnimationData(
    CardHolder* sourceHolder, CardHolder* targetHolder, CardState startState, CardState endState, float delay,
    float duration, OnPlayCardMoveDelegate onPlayMoveStartCallback,
    OnPlayCardMoveDelegate onPlayMoveCompleteCallback, engine::Ease ease) const {
    auto data = std::make_shared<CardMoveAnimationData>();
    data->SourceHolder = sourceHolder;
    data->TargetHolder = targetHolder;
    data->StartState = startState;
    data->EndState = endState;
    data->Delay = delay;
    data->Duration = duration;
    data->Ease = ease;
    // The callbacks are only stored here. The move steps do not call them but pass the whole
    // record to the listeners of their events.
    data->OnStartCallBack = std::move(onPlayMoveStartCallback);
    data->OnCompleteCallback = std::move(onPlayMoveCompleteCallback);
    return data;
}

std::shared_ptr<CardCollectAnimationData> CardAnimationManager::CreateCollectAnimationData(
    bool withPisti, CardHolder* holder, int playerId, ScoreIncreseType scoreIncreaseType,
    OnPlayCardCollectDelegate onPlayCollectCompleteCallback) const {
    auto data = std::make_shared<CardCollectAnimationData>();
    data->WithPisti = withPisti;
    data->Holder = holder;
    data->PlayerId = playerId;
    data->ScoreIncreaseType = scoreIncreaseType;
    data->OnCompleteCallback = std::move(onPlayCollectCompleteCallback);
    return data;
}

void CardAnimationManager::PlayMove(Card* card, const std::shared_ptr<CardMoveAnimationData>& data) {
    CardHolder* target = data->TargetHolder.Get();
    // A request with a missing holder is dropped before it is counted, and raises no event.
    if (!target || !data->SourceHolder) return;
    // Counted from the request, so a card still waiting out its delay is already among the moving
    // ones.
    ++_onMovingCardCount;
    // The landing point is fixed now, not when the flight starts.
    const Vector3 end = target->GetNewCardPosition(false);
    // The tween's callbacks run later, when the card may be gone, so they hold a handle to it; the
    // record is captured as a shared pointer and stays alive with them.
    engine::Ref<Card> moving(card);
    Tween::Move(card->GetNode(), end, data->Duration)
        .SetDelay(data->Delay)
        .SetEase(data->Ease)
        .OnStart(this,
                 [this, moving, data] {
                     if (Card* c = moving.Get()) OnMoveStart(c, data);
                 })
        .OnComplete(this, [this, moving, data] {
            if (Card* c = moving.Get()) OnMoveComplete(c, data);
        });
}

void CardAnimationManager::OnMoveStart(Card* card, const std::shared_ptr<CardMoveAnimationData>& data) {
    // Raised before the card leaves its source, so listeners still find the holders as they were
    // before the move.
    OnPlayMoveStart.Raise(card, data);
    // The holders go only with the table, and so with this sequencer; a handler may have
    // destroyed the table all the same.
    CardHolder* source = data->SourceHolder.Get();
    CardHolder* target = data->TargetHolder.Get();
    if (!source || !target) return;
    const CardHolders* holders = CardHolders::Instance();
    // Only a card bound for the centre pile gets a random tilt.
    if (holders && target == holders->Center.Get()) {
        const float tilt = engine::Random::Global().Range(TILT_MIN, TILT_MAX);
        Tween::LocalRotate(card->GetNode(), Vector3(0, 0, tilt), TILT_DURATION);
    }
    // The card is removed before the alignment, so that the source is laid out without it.
    source->RemoveCard(card);
    source->AlignCards(CardAction::Remove);
    // The card has not been added to the target here, so the count is of the cards already there:
    // over three cards it gets order 4.
    card->SetSortingOrder(target->GetCount() + 1);
    card->SetState(data->StartState);
}

void CardAnimationManager::OnMoveComplete(Card* card, const std::shared_ptr<CardMoveAnimationData>& data) {
    // Lowered before the event, so a listener that reads the count no longer finds this card in
    // it.
    --_onMovingCardCount;
    OnPlayMoveComplete.Raise(card, data);
}

void CardAnimationManager::PlayCollect(const std::shared_ptr<CardCollectAnimationData>& data) {
    if (data->WithPisti) {
        PlayPistiBanner(data);
    } else {
        PlayCollectAnimation(data);
    }
}

void CardAnimationManager::PlayPistiBanner(const std::shared_ptr<CardCollectAnimationData>& data) {
    engine::Node* banner = AnimPisti.Get();
    const bool user = data->PlayerId == static_cast<int>(PlayerId::One);
    // Without a banner the sound and the capture still go ahead, so a pisti's pile is collected
    // either way.
    if (!banner) {
        PlaySound(user ? SoundName::PistiYou : SoundName::PistiOpponent, SOUND_DELAY);
        PlayCollectAnimation(data);
        return;
    }
    // The last showing left the banner at its end scale, so it is set back before it becomes
    // visible and grows or shrinks again.
    banner->SetLocalScale(Vector3(BANNER_START_SCALE, BANNER_START_SCALE, 1));
    banner->SetActive(true);
    PlaySound(user ? SoundName::PistiYou : SoundName::PistiOpponent, SOUND_DELAY);
    engine::Ref<engine::Node> shown(banner);
    Tween::LocalScale(banner, Vector3(BANNER_END_SCALE, BANNER_END_SCALE, 1), BANNER_DURATION)
        .SetDelay(BANNER_DELAY)
        .OnComplete(this, [this, shown, data] {
            // The banner may be gone by now; the capture goes on regardless.
            if (engine::Node* node = shown.Get()) node->SetActive(false);
            PlayCollectAnimation(data);
        });
}

void CardAnimationManager::PlayCollectAnimation(const std::shared_ptr<CardCollectAnimationData>& data) {
    const bool user = data->PlayerId == static_cast<int>(PlayerId::One);
    // Any player id other than PlayerId::One sends the pile to the opponent's side.
    const Vector3 target = user ? USER_SIDE : OPPONENT_SIDE;
    CardHolder* holder = data->Holder.Get();
    // With no holder there is no pile to carry, and OnPlayCollectComplete is not raised.
    if (!holder) return;
    engine::Node* holderNode = holder->GetNode();

    engine::Node* container = CaptureContainerTemplate.Instantiate(nullptr);
    // The template is optional: a bare node is enough to carry the cards.
    if (!container) container = engine::Node::Create("CaptureContainer");
    container->SetParent(holderNode, true);
    // With every card under the container, a single tween moves the whole pile.
    for (const engine::Ref<Card>& card : holder->Cards()) card->GetNode()->SetParent(container, true);

    // A pisti has already had its own sound from PlayPistiBanner.
    if (!data->WithPisti) PlaySound(user ? SoundName::CollectYou : SoundName::CollectOpponent, SOUND_DELAY);

    engine::Ref<engine::Node> carried(container);
    Tween::Move(container, target, COLLECT_DURATION)
        .SetDelay(COLLECT_DELAY)
        .SetEase(engine::Ease::OutQuint)
        .OnComplete(this, [this, carried, data] {
            if (engine::Node* node = carried.Get()) OnCollectAnimationComplete(node, data);
        });
}

void CardAnimationManager::OnCollectAnimationComplete(engine::Node* container,
                                                      const std::shared_ptr<CardCollectAnimationData>& data) {
    // Hiding the container hides the whole pile at once. The rules score the captured cards
    // from their records and hand them back when they clear the pile, usually within the event;
    // a popup may hold the pile open instead. Those cards leave the container, hidden, before it
    // goes: destroying them with it would leave the pile's list pointing at freed objects.
    if (!data->Holder) return;
    engine::Ref<engine::Node> carried(container);
    container->SetActive(false);
    OnPlayCollectComplete.Raise(data);
    // A handler may have destroyed the table (the container goes with it at the frame's end).
    if (!carried.IsUsable()) return;
    // The holder is looked up again, since the handlers that just ran may have destroyed it.
    if (CardHolder* holder = data->Holder.Get()) {
        engine::Node* holderNode = holder->GetNode();
        for (const engine::Ref<Card>& card : holder->Cards()) {
            engine::Node* node = card->GetNode();
            // A handler may have given a card another parent already; only those still under the
            // container need moving out.
            if (node->Parent() != container) continue;
            // Until now the inactive container hid the card, so it must be hidden itself before it
            // leaves, or it would show again on the table.
            card->SetVisible(false);
            node->SetParent(holderNode, true);
        }
    }
    container->Destroy();
}
