// The request records of the card animation sequencer: one card's flight between two holders,
// and the capture of a pile by a player. A record lives from its request to its last callback.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "game/data/card/CardData.h"
#include "game/play/ScoreIncreseType.h"

class Card;
class CardHolder;
struct CardMoveAnimationData;
struct CardCollectAnimationData;

using OnPlayCardMoveDelegate = std::function<void(Card* card, const std::shared_ptr<CardMoveAnimationData>& data)>;
using OnPlayCardCollectDelegate = std::function<void(const std::shared_ptr<CardCollectAnimationData>& data)>;

struct CardMoveAnimationData {
    CardHolder* SourceHolder = nullptr;
    CardHolder* TargetHolder = nullptr;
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
    CardHolder* Holder = nullptr;
    int32_t PlayerId = 0;
    ::ScoreIncreseType ScoreIncreaseType = ::ScoreIncreseType::NONE;
    OnPlayCardCollectDelegate OnCompleteCallback;
};
