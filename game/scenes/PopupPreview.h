// Opens one popup by its name once a scene is up, filled with what a player would see there
// first: pictures of the dialogs without playing up to them (pisti --scene NAME --popup NAME).
// The confirm popup asks the back key's question of that scene, the end popups show the figures
// of a finished match, and their buttons answer as in a match.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/table/popups/GameEndPopupData.h"
#include "korbit/ui/core/NUIData.h"

namespace scenes {

class PopupPreview : public engine::Component {
public:
    enum class Outcome { Waiting, Shown, Missing };

    // The popups it can fill, by name ("GameWonPopup", "ConfirmPopup", ...), letter case ignored.
    static bool CanFill(std::string_view popupName);
    static std::string FillableNames();

    // Opens popupName as soon as the scene sceneName has had its first frame (after a splash
    // when the scene goes through one). A scene that registers no such popup is an error line.
    static void OpenWhenReady(std::string sceneName, std::string popupName);
    static Outcome LastOutcome() { return _outcome; }

    void Update() override;

private:
    std::shared_ptr<korbit::ui::core::NUIData> Fill(std::string_view popupName);
    std::shared_ptr<GameEndPopupData> FinishedMatch(bool userWon);
    void OnRestartGame(const std::shared_ptr<GameEndPopupData>& popupData);
    void OnGotoHome(const std::shared_ptr<GameEndPopupData>& popupData);

    std::string _sceneName;
    std::string _popupName;
    bool _sceneSeen = false;
    static inline Outcome _outcome = Outcome::Waiting;
};

}  // namespace scenes
