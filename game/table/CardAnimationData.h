// The request records of the card animation sequencer: one card's flight between two holders,
// and the capture of a pile by a player. A record lives from its request to its last callback, so
// it refers to the holders through handles and its callbacks are bound to their owners.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/events/Callback.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game/data/card/CardData.h"
#include "game/play/ScoreIncreseType.h"

class Card;
class CardHolder;
struct CardMoveAnimationData;
struct CardCollectAnimationData;

using OnPlayCardMoveDelegate = engine::Callback<Card*, const std::shared_ptr<CardMoveAnimationData>&>;
using OnPlayCardCollectDelegate = engine::Callback<const std::shared_ptr<CardCollectAnimationData>&>;

struct CardMoveAnimationData {
    engine::Ref<CardHolder> SourceHolder;
    engine::Ref<CardHolder> TargetHolder;
    // The face shown in flight (set when the move starts) and on arrival (set by the rules).
    CardState StartState = CardState::Close;
    CardState EndState = CardState::Close;
    float Delay = 0;
    float Duration = 0;
    engine::Ease Ease = engine::Ease::OutQuint;
    OnPlayCardMoveDelegate OnStartCallBack;
    OnPlayCardMoveDelegate OnCompleteCallback;
};

struct CardCollectAnimationData {
    bool WithPisti = false;
    engine::Ref<CardHolder> Holder;
    int32_t PlayerId = 0;
    ::ScoreIncreseType ScoreIncreaseType = ::ScoreIncreseType::NONE;
    OnPlayCardCollectDelegate OnCompleteCallback;
};
