// The start menu's games-service buttons: the leaderboard and the achievements. They make no
// click sound.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "korbit/ui/view/NView.h"

class GoogleMenuView : public korbit::ui::view::NView {
public:
    engine::Ref<engine::Button> BtnLeaderBoard;
    engine::Ref<engine::Button> BtnAchievements;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnBtnLeaderBoardClick();
    void OnBtnAchievementsClick();
};
