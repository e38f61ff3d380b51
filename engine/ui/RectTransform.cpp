/*
 * Works out a node's rectangle on demand from its anchors, pivot, size delta and parent rectangle.
 * The computed size is not stored, so a parent's new size shows at the next read. The node holds
 * the position, and the anchored position is derived from it; setters that would shift reference
 * points therefore save the anchored positions, make the change and write the node positions
 * again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Node.h"
#include "engine/scene/Revisions.h"

#include <vector>

namespace engine {

namespace {

// The point lies between the anchors at the pivot's fraction: anchors 0 and 1 with pivot 0.25, in
// a parent running from -200 to 200, give -200 + 0.25 * 400 = -100.
Vector2 AnchorReference(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
    const Vector2 anchor{anchorMin.X + (anchorMax.X - anchorMin.X) * pivot.X,
                         anchorMin.Y + (anchorMax.Y - anchorMin.Y) * pivot.Y};
    return {parent.X + anchor.X * parent.Width, parent.Y + anchor.Y * parent.Height};
}

}  // namespace

Rect RectTransform::ParentRect() const {
    const Node* parent = GetNode()->Parent();
    const RectTransform* rect = parent ? parent->Rect() : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

// ParentRect asks the parent for its own size in turn, so a call climbs until it meets a node
// whose parent has no rectangle.
Vector2 RectTransform::Size() const {
    const Rect parent = ParentRect();
    return {parent.Width * (_anchorMax.X - _anchorMin.X) + _sizeDelta.X,
            parent.Height * (_anchorMax.Y - _anchorMin.Y) + _sizeDelta.Y};
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    return {-_pivot.X * size.X, -_pivot.Y * size.Y, size.X, size.Y};
}

Vector2 RectTransform::AnchoredPosition() const {
    const Vector2 reference = AnchorReference(ParentRect(), _anchorMin, _anchorMax, _pivot);
    return GetNode()->LocalPosition().XY() - reference;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector2 reference = AnchorReference(ParentRect(), _anchorMin, _anchorMax, _pivot);
    const Vector3 local = GetNode()->LocalPosition();
    GetNode()->SetLocalPosition({reference.X + position.X, reference.Y + position.Y, local.Z});
}

template <class Change>
void RectTransform::ChangeKeepingChildren(Change change) {
    // The node keeps its anchored position, and so does every child rectangle, as the
    // anchor reference points move with this rectangle.
    Node* node = GetNode();
    // Anchored positions must be read before change(): afterwards the same node positions would be
    // measured from the new reference points.
    const Vector2 own = AnchoredPosition();
    std::vector<std::pair<RectTransform*, Vector2>> children;
    for (size_t i = 0; i < node->ChildCount(); ++i) {
        if (RectTransform* rect = node->Child(i)->Rect())
            children.emplace_back(rect, rect->AnchoredPosition());
    }
    change();
    detail::Revisions::LayoutChanged();
    SetAnchoredPosition(own);
    for (auto& [rect, position] : children) rect->SetAnchoredPosition(position);
    // The parent's layout groups place this rectangle by its size and pivot.
    node->LayoutChanged();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    SetAnchors(anchor, _anchorMax);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    SetAnchors(_anchorMin, anchor);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    ChangeKeepingChildren([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}

// Moving the pivot's x from 0.5 to 0 on a rectangle 100 wide moves its local left edge from -50 to
// 0, so centre-anchored children get 50 added to their local x.
void RectTransform::SetPivot(Vector2 pivot) {
    if (pivot == _pivot) return;
    ChangeKeepingChildren([&] { _pivot = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 size) {
    // Layout groups come here through PlaceChild on each arrangement; an unchanged size returns
    // before it raises the layout revision.
    if (size == _sizeDelta) return;
    ChangeKeepingChildren([&] { _sizeDelta = size; });
}

void RectTransform::Place(Vector2 anchoredPosition, Vector2 size) {
    SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    SetPivot({0.5f, 0.5f});
    if (GetNode()->ChildCount() == 0) {
        // A fresh node (the builders' case): no child rectangle to keep in place, and the node's
        // own position is set from the anchored one right below.
        if (size != _sizeDelta) {
            _sizeDelta = size;
            GetNode()->LayoutChanged();
        }
    } else {
        SetSizeDelta(size);
    }
    SetAnchoredPosition(anchoredPosition);
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    // Comes last because the reference point it is measured from depends on the anchors set above.
    SetAnchoredPosition({0, 0});
}

// The result is null when Node::Create returns no node.
RectTransform* RectTransform::Create(std::string name, Node* parent) {
    Node* node = Node::Create(std::move(name), parent);
    return node ? node->AddComponent<RectTransform>() : nullptr;
}

}  // namespace engine
