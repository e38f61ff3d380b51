// The centre pile: every arriving card lands at a random offset from the pile's position, so the
// pile always looks scattered.
#pragma once

#include "game/play/CardHolder.h"

class CenterCardHolder : public CardHolder {
public:
    static constexpr float SCATTER_X = 0.75f;
    static constexpr float SCATTER_Y = 0.5f;

protected:
    engine::Vector3 OnGetNewCardPosition(bool isRadom) override;
};
