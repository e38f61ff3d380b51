/*
 * Turns a click on either button into a SetSelected with dispatch, whose hook comes back here to
 * swap which button's node is active.
 */
#include "korbit/ui/controls/button/NButtonToggle.h"

#include "engine/scene/Node.h"

namespace korbit::ui::controls::button {

void NButtonToggle::OnAwake() {
    if (BtnNormal) BtnNormal->OnClick.Subscribe(this, &NButtonToggle::OnBtnNormalClick);
    if (BtnSelected) BtnSelected->OnClick.Subscribe(this, &NButtonToggle::OnBtnSelectedClick);
}

// Calls the hook directly, not SetSelected, so no NToggleEvent is raised at start.
void NButtonToggle::OnStart() {
    OnSetSelected(_selected, false);  // the button shown matches the state set before
}

void NButtonToggle::OnDestroy() {
    if (BtnNormal) BtnNormal->OnClick.Unsubscribe(this, &NButtonToggle::OnBtnNormalClick);
    if (BtnSelected) BtnSelected->OnClick.Unsubscribe(this, &NButtonToggle::OnBtnSelectedClick);
}

void NButtonToggle::OnSetSelected(bool value, bool dispatchEvent) {
    (void)dispatchEvent;
    _selected = value;
    if (BtnNormal) BtnNormal->GetNode()->SetActive(!value);
    if (BtnSelected) BtnSelected->GetNode()->SetActive(value);
}

// The hidden button gets the flag too, so a later swap brings up a button already in the right
// state.
void NButtonToggle::OnSetInteractible(bool value) {
    if (BtnNormal) BtnNormal->SetInteractable(value);
    if (BtnSelected) BtnSelected->SetInteractable(value);
    if (ImgDisable) ImgDisable->GetNode()->SetActive(!value);
}

}  // namespace korbit::ui::controls::button
