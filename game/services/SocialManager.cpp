/*
 * Signs in to the games service and, on success, exchanges scores and achievements with it. SignIn
 * is the one way in: the delayed routine and the confirm popup's OK both end there, and the
 * service's answer comes back through OnSignIn.
 */
#include "game/services/SocialManager.h"

#include <any>

#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "game/data/DataManagers.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIName.h"
#include "korbit/assets/SpritePaths.h"

using engine::Log;

namespace {

constexpr float SIGN_IN_DELAY = 0.15f;

}  // namespace

void SocialManager::SignIn() {
    // The reply may come after this component is gone: it reaches the manager only while the
    // manager lives.
    engine::Services::Games().Authenticate([self = engine::Ref<SocialManager>(this)](bool success) {
        if (SocialManager* manager = self.Get()) manager->OnSignIn(success);
    });
}

void SocialManager::OnSignIn(bool success) {
    if (!success) {
        Log::Debug("SOCIAL: LOGIN Failed");
        return;
    }
    Log::Debug("SOCIAL: LOGIN Success");
    DataManagers& data = DataManagers::Instance();
    // The two data managers are checked apart, so a missing one does not keep the other from its
    // exchange.
    if (data.ScoreDataManager) {
        data.ScoreDataManager->LoadScoreFromSocial();
        data.ScoreDataManager->ReportScoreToSocial();
    }
    if (data.AchievementDataManager) data.AchievementDataManager->ReportAchievementToSocialInit();
}

engine::Routine SocialManager::WaitForSignIn() {
    co_await engine::Wait(SIGN_IN_DELAY);
    SignIn();
}

void SocialManager::ShowSignInConfirmPopup() {
    PopupManager* popups = PopupManager::Instance();
    // Without a popup manager nothing is asked, and no sign-in follows from here.
    if (!popups) return;
    // Only OnSignInConfirmOK is bound, with a null in the last place, so the sign-in starts from
    // OK alone.
    popups->Show(ToString(PopupName::ConfirmPopup),
                 std::make_shared<ConfirmPopupData>(korbit::assets::SpritePaths::ICON_QUESTION_BROWN,
                                                    "Sign In", std::any(), "LOGIN", "CANCEL", this,
                                                    &SocialManager::OnSignInConfirmOK, nullptr));
}

void SocialManager::OnSignInConfirmOK(const std::shared_ptr<ConfirmPopupData>& popupData) {
    (void)popupData;
    SignIn();
}
