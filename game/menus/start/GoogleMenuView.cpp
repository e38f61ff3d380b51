/*
 * Connects the two buttons to the social manager for as long as the view lives: OnAwake subscribes
 * the handlers, OnDestroy removes the same pairs, and a press is passed straight on.
 */
#include "game/menus/start/GoogleMenuView.h"

#include "game/services/SocialManager.h"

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

// The games service shows its own screens; neither button clicks.
void GoogleMenuView::OnBtnLeaderBoardClick() {
    // Without a social manager the press does nothing, and the same holds for the achievements.
    if (SocialManager* social = SocialManager::Instance()) social->ShowLeaderBoard();
}

void GoogleMenuView::OnBtnAchievementsClick() {
    if (SocialManager* social = SocialManager::Instance()) social->ShowAchievements();
}
