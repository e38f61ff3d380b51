/*
 * Supplies the steps the concrete groups build Arrange from: gather the children, find the padded
 * area, align a block in it, then size and position each child. Coordinates are in the node's
 * local space, with the pivot at the origin and y growing upwards.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::MarkChildrenChanged(Node* node) {
    for (size_t i = 0; i < node->ComponentCount(); ++i) {
        Component* component = node->ComponentAt(i);
        if (component->IsA<LayoutGroup>()) static_cast<LayoutGroup*>(component)->SetDirty();
    }
}

Rect LayoutGroup::ContentRect() const {
    const Rect rect = GetNode()->Rect()->LocalRect();
    return {rect.X + _padding.Left, rect.Y + _padding.Bottom, rect.Width - _padding.Left - _padding.Right,
            rect.Height - _padding.Top - _padding.Bottom};
}

void LayoutGroup::CollectChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    const Node* node = GetNode();
    for (size_t i = 0; i < node->ChildCount(); ++i) {
        Node* child = node->Child(i);
        if (child->ActiveSelf() && !child->IsDestroying() && child->Rect()) out.push_back(child->Rect());
    }
}

Vector2 LayoutGroup::BlockOrigin(const Rect& content, Vector2 block) const {
    // The lower-left corner of a block of that size placed by ChildAlignment.
    const int column = static_cast<int>(_childAlignment) % 3;
    // The enum runs row by row from the top, so LowerCenter, 7, gives column 1 and row 2: half the
    // spare width goes to the left and none of the spare height below.
    const int row = static_cast<int>(_childAlignment) / 3;
    const float x = content.X + (content.Width - block.X) * (column * 0.5f);
    const float y = content.Y + (content.Height - block.Y) * (1 - row * 0.5f);
    return {x, y};
}

void LayoutGroup::PlaceChild(RectTransform* child, Vector2 lowerLeft, Vector2 size) {
    // Sizes are set through the size delta so that stretched anchors still give that size.
    const Rect parent = GetNode()->Rect()->LocalRect();
    const Vector2 anchorSpan = child->AnchorMax() - child->AnchorMin();
    // Solves RectTransform::Size for the delta: in a parent 400 wide, anchors spanning half of it
    // and a wanted width of 150 need 150 - 200 = -50.
    child->SetSizeDelta({size.X - parent.Width * anchorSpan.X, size.Y - parent.Height * anchorSpan.Y});
    const Vector2 pivot = child->Pivot();
    Node* node = child->GetNode();
    const float z = node->LocalPosition().Z;
    // A node's position is that of its pivot, so the corner is shifted by the pivot's share of the
    // size.
    node->SetLocalPosition({lowerLeft.X + pivot.X * size.X, lowerLeft.Y + pivot.Y * size.Y, z});
}

}  // namespace engine
