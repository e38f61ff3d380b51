// The start menu's statistics board: the user's games won and pistis made, all time. The
// counters are read once, when the board is created.
#pragma once

#include "engine/scene/Ref.h"
#include "game/table/views/ScoreBoardViewItemControl.h"
#include "korbit/ui/view/NView.h"

class ScoreBoardView : public korbit::ui::view::NView {
public:
    engine::Ref<ScoreBoardViewItemControl> ScoreItemWon;
    engine::Ref<ScoreBoardViewItemControl> ScoreItemPisti;

protected:
    void OnAwake() override { Init(); }

private:
    void Init();
};
