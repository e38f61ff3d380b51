// Marks a UI element as a drop target: it reports every element with an NDrag released over it.
// A subscriber accepts the drop by calling AcceptDrop on the drag it is handed (typically with
// DropContainer); if none does, the element goes back to where its drag started.
#pragma once

#include "engine/events/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "korbit/core/NBehaviour.h"
#include "korbit/ui/interaction/NDrag.h"

namespace korbit::ui::interaction {

class NDrop;
using OnNDropEvent = engine::Event<NDrop*, NDrag*>;

class NDrop : public core::NBehaviour, public engine::IDropHandler {
public:
    // Raised before the dropped element's drag ends.
    OnNDropEvent OnNDrop;
    // Where accepted elements are meant to go; the component does not use it.
    engine::Ref<engine::Node> DropContainer;

    // The last element dropped here (empty once it is destroyed).
    NDrag* LastDrag() const { return _nDrag.Get(); }

    void OnDrop(const engine::PointerEvent& event) override;

private:
    engine::Ref<NDrag> _nDrag;
};

}  // namespace korbit::ui::interaction
