#include "korbit/ui/interaction/NDrop.h"

namespace korbit::ui::interaction {

void NDrop::OnDrop(const engine::PointerEvent& event) {
    // Only a drag under way, by this pointer, counts: not an element without NDrag, one whose
    // drag was refused (AllowDrag off) or already ended, nor one being destroyed.
    engine::Node* dragged = event.DraggedNode.Get();
    NDrag* drag = dragged ? dragged->GetComponent<NDrag>() : nullptr;
    if (!drag || drag->IsDestroying() || !drag->IsDraggedBy(event.PointerId)) return;
    _nDrag = drag;
    drag->OnCancel = true;
    OnNDrop.Raise(this, drag);
}

}  // namespace korbit::ui::interaction
