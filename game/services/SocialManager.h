// Signs the user in to the games service. On success the service is given the whole state at
// once: the leaderboard is read back, the pisti total is reported and every achievement's
// progress is sent again. The manager keeps nothing itself: the service knows whether the user
// is signed in, and reports made while signed out are only answered with a failure that is
// logged. The games-service menu calls ShowLeaderBoard and ShowAchievements, which have no
// screens of their own here.
#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "game/menus/popups/ConfirmPopupData.h"
#include "korbit/managers/NManager.h"

class SocialManager : public korbit::managers::NManager {
public:
    static SocialManager* Instance() { return _instance.Get(); }

    void Init() {}
    void SignIn();
    void SignOut() {}
    void ShowLeaderBoard() {}
    void ShowAchievements() {}

protected:
    void OnAwake() override { _instance = this; }

private:
    friend struct SocialManagerProbe;

    void OnSignIn(bool success);
    // A sign-in a little after it is asked for, once what asked has finished its frame.
    engine::Routine WaitForSignIn();
    void ShowSignInConfirmPopup();
    void OnSignInConfirmOK(const std::shared_ptr<ConfirmPopupData>& popupData);

    static inline engine::Ref<SocialManager> _instance;
};
