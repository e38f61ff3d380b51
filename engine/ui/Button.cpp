#include "engine/ui/Button.h"

#include "engine/render/UiPass.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
    if (!_interactable) return false;
    for (const Node* node = GetNode(); node; node = node->Parent()) {
        const CanvasGroup* group = node->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        if (!group->Interactable) return false;
        if (group->IgnoreParentGroups()) break;
    }
    return true;
}

void Button::VisitUi(detail::UiVisit& visit) {
    // Only the look depends on it: a button that cannot be used still catches its hits.
    if (visit.Drawing()) visit.NodeTint = IsInteractable() ? Color{1, 1, 1, 1} : DisabledTint;
}

bool Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return false;
    OnClick.Raise();
    return true;
}

void Button::OnPointerClick(const PointerEvent& event) {
    (void)event;
    Click();
}

}  // namespace engine
