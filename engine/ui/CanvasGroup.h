// Settings for a UI subtree: Alpha multiplies the colours of everything drawn beneath; with
// BlocksRaycasts off the subtree is invisible to pointer hits (they go to what lies beneath);
// with Interactable off its buttons do not react (but still catch hits). Nested groups combine
// unless IgnoreParentGroups is set.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;

    void VisitUi(detail::UiVisit& visit) override;
};

}  // namespace engine
