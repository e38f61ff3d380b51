// A clickable UI element: a press and release over the element raises OnClick, if the button is
// interactable and every canvas group above it allows interaction. The hit area is the node's
// graphics (and those of its children) that are raycast targets.
#pragma once

#include "engine/events/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Button : public Component, public IPointerClickHandler {
public:
    Event<> OnClick;
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Multiplied into the node's own graphics while the button cannot be used.
    Color DisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    // Interactable and not inside a canvas group that forbids interaction.
    bool IsInteractable() const;
    // What a click does, for a press that is not a pointer's (a key): raises OnClick if the
    // button is active and interactable; returns whether it did.
    bool Click();
    void OnPointerClick(const PointerEvent& event) override;
    void VisitUi(detail::UiVisit& visit) override;

private:
    bool _interactable = true;
};

}  // namespace engine
