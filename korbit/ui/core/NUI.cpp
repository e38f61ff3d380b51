/*
 * Keeps an element's visible flag in step with its node's active state, and works out the name a
 * registration goes by.
 */
#include "korbit/ui/core/NUI.h"

namespace korbit::ui::core {

std::string NUIRegisterData::Name() const {
    if (CreationMode == UICreationMode::Template) return UITemplate.Name();
    // Build is still set only while the element is unmade, so there is no node to name it.
    if (Build) return BuildName;
    const core::NUI* element = NUI.Get();
    return element ? element->GetNode()->Name() : std::string();
}

void NUI::Show() {
    _visible = true;
    GetNode()->SetActive(true);
    OnShow();
}

void NUI::Hide() {
    _visible = false;
    GetNode()->SetActive(false);
    OnHide();
}

void NUI::SetData(std::shared_ptr<NUIData> data) {
    _data = std::move(data);
    OnSetData(_data);
}

void NUI::SetParent(engine::Node* parent) {
    GetNode()->SetParent(parent, false);
}

// Unlike Show and Hide, this calls no hook.
void NUI::SetVisible(bool visible) {
    _visible = visible;
    GetNode()->SetActive(visible);
}

}  // namespace korbit::ui::core
