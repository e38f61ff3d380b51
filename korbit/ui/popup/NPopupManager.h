// The dialogs of a screen: a popup slides in from above the top edge to the centre (0.35 s),
// slides back out when hidden (0.15 s) and stays counted as open until its slide-out has ended.
// One overlay is kept directly beneath the top popup. On a keyboard, Enter presses the top
// popup's accept button and Escape its cancel button, once it has slid in and until it is asked
// to hide (so the key that opened a popup, or a second press while it slides out, does nothing).
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Ref.h"
#include "korbit/ui/core/NUIManager.h"
#include "korbit/ui/popup/NPopup.h"
#include "korbit/ui/popup/NPopupOverlay.h"

namespace korbit::ui::popup {

class NPopupManager : public core::NUIManager {
public:
    static constexpr float SHOW_DURATION = 0.35f;
    static constexpr float HIDE_DURATION = 0.15f;
    static constexpr float OVERLAY_ALPHA = 0.75f;

    engine::Ref<NPopupOverlay> Overlay;

    NPopup* Show(std::string_view name, std::shared_ptr<core::NUIData> data);
    void Hide(NPopup* popup) { HideRequest(popup); }

    void Update() override;

protected:
    void OnShowRequest(core::NUI* element) override;
    void OnHideRequest(core::NUI* element) override;

private:
    // The local height above the canvas's top edge where a popup waits out of sight.
    float OffscreenY(const core::NUI* element) const;
    void PlaceOverlayUnder(const core::NUI* element);
    void HideOverlay();
};

}  // namespace korbit::ui::popup
