#include "game/menus/start/GoogleMenuView.h"

#include "game/data/DataManagers.h"

void GoogleMenuView::OnAwake() {
    if (engine::Button* button = BtnLeaderBoard.Get())
        button->OnClick.Subscribe(this, &GoogleMenuView::OnBtnLeaderBoardClick);
    if (engine::Button* button = BtnAchievements.Get())
        button->OnClick.Subscribe(this, &GoogleMenuView::OnBtnAchievementsClick);
}

void GoogleMenuView::OnDestroy() {
    if (engine::Button* button = BtnLeaderBoard.Get())
        button->OnClick.Unsubscribe(this, &GoogleMenuView::OnBtnLeaderBoardClick);
    if (engine::Button* button = BtnAchievements.Get())
        button->OnClick.Unsubscribe(this, &GoogleMenuView::OnBtnAchievementsClick);
}

// The service has no screens of its own here: the leaderboard button asks it for the
// leaderboard (the answer is logged) and the achievements button brings its achievements up to
// date with the user's pisti total.
void GoogleMenuView::OnBtnLeaderBoardClick() {
    if (ScoreDataManager* scores = DataManagers::Instance().ScoreDataManager.get())
        scores->LoadScoreFromSocial();
}

void GoogleMenuView::OnBtnAchievementsClick() {
    if (AchievementDataManager* achievements = DataManagers::Instance().AchievementDataManager.get())
        achievements->ReportAchievementToSocialInit();
}
