#include "korbit/ui/interaction/NDrag.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace korbit::ui::interaction {

void NDrag::OnAwake() {
    engine::Node* node = GetNode();
    engine::CanvasGroup* group = node->GetComponent<engine::CanvasGroup>();
    _canvasGroup = group ? group : node->AddComponent<engine::CanvasGroup>();
}

void NDrag::OnDestroy() {
    // Removed in the middle of a drag: the element must not stay where it was let go, deaf to hits.
    if (IsDragging()) CancelDrop();
}

void NDrag::SetCatchesHits(bool on) {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetBlocksRaycasts(on);
}

void NDrag::OnBeginDrag(const engine::PointerEvent& event) {
    if (!AllowDrag || IsDragging()) return;
    engine::Node* node = GetNode();
    _item = node;
    _pointerId = event.PointerId;
    _initParent = node->Parent();
    _initPosition = node->Position();
    const bool laidOut = node->Parent() && node->Parent()->GetComponent<engine::LayoutGroup>();
    _initSiblingIndex = laidOut ? -1 : node->SiblingIndex();
    if (!laidOut) node->SetAsLastSibling();
    SetCatchesHits(false);
    OnNDragStart.Raise(this);
}

void NDrag::OnDrag(const engine::PointerEvent& event) {
    if (!AllowDrag || !IsDraggedBy(event.PointerId)) return;
    // UI nodes are placed in canvas units: the pointer's viewport position converts to the
    // element's world position through the canvas, not the world camera.
    const engine::Vector2 canvas = engine::Canvas::ScreenToCanvas(event.Position);
    _newPosition = {canvas.X, canvas.Y, DRAG_DEPTH};
    GetNode()->SetPosition(_newPosition);
    OnNDrag.Raise(this);
}

void NDrag::OnEndDrag(const engine::PointerEvent& event) {
    if (!IsDraggedBy(event.PointerId)) return;
    if (OnCancel) {
        CancelDrop();
        return;
    }
    // Left where the pointer let it go; it still ends the drag and catches hits again, or it
    // could never be touched again.
    _item.Reset();
    SetCatchesHits(true);
}

void NDrag::CancelDrop() {
    _item.Reset();
    engine::Node* node = GetNode();
    engine::Node* initParent = _initParent.Get();
    if (initParent && node->Parent() == initParent) {
        if (_initSiblingIndex >= 0) node->SetSiblingIndex(_initSiblingIndex);
        node->SetPosition(_initPosition);
    }
    SetCatchesHits(true);
    OnCancel = true;
}

void NDrag::AcceptDrop(engine::Node* newParent) {
    engine::Node* item = _item.Get();
    if (!item || !newParent || newParent->IsDestroying()) return;
    item->SetParent(newParent, true);
    item->SetLocalPosition({0, 0, 0});
}

}  // namespace korbit::ui::interaction
