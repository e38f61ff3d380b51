/*
 * Slides popups in and out, moves the shared overlay with them and passes keys to the top one. A
 * show lists the element as open before its slide starts, while a hide unlists it only once the
 * slide has ended. The _settled and _hiding flags link the tweens to Update, which lets a key
 * through only to a settled popup.
 */
#include "korbit/ui/popup/NPopupManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace korbit::ui::popup {

NPopup* NPopupManager::Show(std::string_view name, std::shared_ptr<core::NUIData> data) {
    return dynamic_cast<NPopup*>(ShowRequest(name, std::move(data)));
}

float NPopupManager::OffscreenY(const core::NUI* element) const {
    const engine::RectTransform* rect = element->GetNode()->Rect();
    const float height = rect ? rect->Size().Y : 0.0f;
    // With a canvas 1080 high and a popup 400 high this gives 540 + 200 = 740, so a popup with a
    // centred pivot has its lower edge right on the canvas's top edge.
    return CanvasSizeDelta().Y / 2 + height / 2;
}

void NPopupManager::OnShowRequest(core::NUI* element) {
    if (IsOpen(element)) return;
    engine::Node* node = element->GetNode();
    engine::Vector3 position = node->LocalPosition();
    position.Y = OffscreenY(element);
    node->SetLocalPosition(position);
    ShowAccept(element);
    auto* shownPopup = dynamic_cast<NPopup*>(element);
    if (shownPopup) {
        shownPopup->_settled = false;
        shownPopup->_hiding = false;
    }

    // The callback holds a Ref, not the raw pointer, because the element may be destroyed before
    // the slide ends.
    engine::Ref<core::NUI> shown(element);
    engine::Tween::Move(node, engine::Vector3(0, 0, 0), SHOW_DURATION)
        .SetEase(engine::Ease::OutQuint)
        .OnComplete(this, [shown] {
            core::NUI* ui = shown.Get();
            if (!ui) return;
            // A hide requested during the slide-in sets _hiding; without this check, a late
            // completion would let keys reach a popup that is leaving.
            if (auto* popup = dynamic_cast<NPopup*>(ui); popup && !popup->_hiding) popup->_settled = true;
            ui->ShowComplete();
        });

    if (NPopupOverlay* overlay = Overlay.Get()) {
        overlay->SetVisible(true);
        const auto* popup = dynamic_cast<const NPopup*>(element);
        // An alpha of 0 leaves the overlay active, so it still catches presses without dimming.
        const float alpha = popup && popup->ShowWithOverlay ? OVERLAY_ALPHA : 0.0f;
        if (engine::Image* image = overlay->ImgOverlay.Get())
            image->SetColor(image->GetColor().WithAlpha(alpha));
        PlaceOverlayUnder(element);
    }
}

void NPopupManager::OnHideRequest(core::NUI* element) {
    if (auto* popup = dynamic_cast<NPopup*>(element)) {
        popup->_settled = false;
        popup->_hiding = true;
    }
    // The element being hidden is still counted here, so 1 means it is the last one and the
    // overlay goes at the start of the slide.
    if (GetOpenCount() == 1) HideOverlay();
    engine::Ref<core::NUI> hidden(element);
    engine::Tween::Move(element->GetNode(), engine::Vector3(0, OffscreenY(element), 0), HIDE_DURATION)
        .SetEase(engine::Ease::OutQuint)
        .OnComplete(this, [this, hidden] {
            core::NUI* ui = hidden.Get();
            if (!ui) return;
            // Must come before the checks below, which expect the count and the end of the list to
            // be without this element.
            HideAccept(ui);
            // Two popups hidden in quick succession both see a count of 2 above, so the overlay is
            // hidden here when the second slide ends.
            if (GetOpenCount() == 0) {
                HideOverlay();
            } else if (core::NUI* top = OpenUIList().back().Get()) {
                PlaceOverlayUnder(top);
            }
        });
}

void NPopupManager::Update() {
    using engine::Input;
    using engine::Key;
    const bool accept = Input::GetKeyDown(Key::Enter);
    const bool cancel = Input::GetKeyDown(Key::Escape);
    if ((!accept && !cancel) || OpenUIList().empty()) return;
    auto* top = dynamic_cast<NPopup*>(OpenUIList().back().Get());
    if (!top || !top->Settled()) return;
    // One key at a time: accepting wins when both came in the same frame.
    if (engine::Button* button = (accept ? top->AcceptButton : top->CancelButton).Get()) button->Click();
}

void NPopupManager::PlaceOverlayUnder(const core::NUI* element) {
    NPopupOverlay* overlay = Overlay.Get();
    if (!overlay) return;
    engine::Node* overlayNode = overlay->GetNode();
    // The popup's place counted without the overlay: the overlay ends directly beneath it whether
    // it stood before the popup (a popup shown over others) or after it (the top popup closed,
    // the overlay goes back down under the one beneath).
    int index = element->GetNode()->SiblingIndex();
    // Overlay at 0 and popup at 3: the index becomes 2, and they end at 2 and 3. Overlay at 4 and
    // popup at 2: the index stays 2, and the popup moves up to 3.
    if (overlayNode->SiblingIndex() < index) --index;
    overlayNode->SetSiblingIndex(std::max(index, 0));
}

void NPopupManager::HideOverlay() {
    NPopupOverlay* overlay = Overlay.Get();
    if (!overlay) return;
    overlay->GetNode()->SetSiblingIndex(0);
    overlay->SetVisible(false);
}

}  // namespace korbit::ui::popup
