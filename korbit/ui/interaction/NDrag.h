// Makes a UI element draggable with the pointer. The element follows the pointer and, when the
// drag ends, goes back to where it started unless a drop target accepted it under a new parent
// (NDrop, AcceptDrop). While it is dragged it lets pointer hits through, so that the drop target
// under the pointer is the one found at the release.
//
// One pointer drags at a time: the events of a second pointer on the same element are ignored
// until the first one's drag has ended. While dragged the element is drawn over its siblings
// (it is moved to the end of them, and back to its place when it returns), unless its parent
// lays out its children: moving it there would rearrange the others.
#pragma once

#include "engine/events/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "korbit/core/NBehaviour.h"

#include <any>

namespace korbit::ui::interaction {

class NDrag;
using OnNDragStartEvent = engine::Event<NDrag*>;
using OnNDragEvent = engine::Event<NDrag*>;

class NDrag : public core::NBehaviour,
              public engine::IBeginDragHandler,
              public engine::IDragHandler,
              public engine::IEndDragHandler {
public:
    // The depth given to the element while it follows the pointer (the canvas draws by tree
    // order; the depth is kept for what reads positions).
    static constexpr float DRAG_DEPTH = 999;

    OnNDragStartEvent OnNDragStart;  // a drag has started
    OnNDragEvent OnNDrag;            // the element has followed a pointer move

    // When false, drags of the element are ignored (one already under way still ends).
    bool AllowDrag = true;
    // When true, the end of the drag returns the element (CancelDrop); every drop sets it.
    bool OnCancel = true;
    // What is being dragged, for the subscribers; the component does not use it.
    std::any Data;

    bool IsDragging() const { return _item.Get() != nullptr; }
    bool IsDraggedBy(int pointerId) const { return IsDragging() && _pointerId == pointerId; }
    // Ends the drag: the element goes back to its start position if it still has the parent it
    // started under, and catches hits again.
    void CancelDrop();
    // Attaches the dragged element under newParent at its origin. The end of the drag that
    // follows leaves it there.
    void AcceptDrop(engine::Node* newParent);

    void OnAwake() override;
    void OnDestroy() override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    void SetCatchesHits(bool on);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Node> _item;  // set while dragging
    engine::Ref<engine::Node> _initParent;
    engine::Vector3 _initPosition;
    engine::Vector3 _newPosition;
    int _initSiblingIndex = -1;  // -1: left in its place among its siblings
    int _pointerId = 0;          // the pointer that drags
};

}  // namespace korbit::ui::interaction
