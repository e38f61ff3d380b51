// The turn indicator of one player's panel: "wait" or "play".
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/table/views/BoardState.h"
#include "korbit/ui/view/NView.h"

class BoardViewStateView : public korbit::ui::view::NView {
public:
    engine::Ref<engine::Image> ImgWait;
    engine::Ref<engine::Image> ImgPlay;

    // Any value other than Wait and Play changes nothing.
    void SetState(BoardState state);
};
