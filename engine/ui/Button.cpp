#include "engine/ui/Button.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
    if (!_interactable) return false;
    for (const Node* node = GetNode(); node; node = node->Parent()) {
        const CanvasGroup* group = node->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        if (!group->Interactable) return false;
        if (group->IgnoreParentGroups) break;
    }
    return true;
}

void Button::OnPointerClick(const PointerEvent& event) {
    (void)event;
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    OnClick.Raise();
}

}  // namespace engine
