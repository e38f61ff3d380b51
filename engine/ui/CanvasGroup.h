// Settings for a UI subtree: Alpha multiplies the colours of everything drawn beneath; with
// BlocksRaycasts off the subtree is invisible to pointer hits (they go to what lies beneath);
// with Interactable off its buttons do not react (but still catch hits). Nested groups combine
// unless IgnoreParentGroups is set. Alpha and Interactable are read where they are used (drawing,
// a click); the two that decide hits are setters, as the UI keeps its hit list between changes.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    void VisitUi(detail::UiVisit& visit) override;

private:
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
