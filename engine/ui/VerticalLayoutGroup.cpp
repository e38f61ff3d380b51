/*
 * Stacks the group's children in a column, measuring the whole block first so that it can be
 * aligned, then walking down from its top edge.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Arrange() {
    CollectChildren(_children);
    if (_children.empty()) return;
    const Rect content = ContentRect();
    const float count = static_cast<float>(_children.size());
    // With a height of 110, spacing 10 and two children, each gets (110 - 10) / 2 = 50.
    const float sharedHeight = (content.Height - Spacing * (count - 1)) / count;
    float total = Spacing * (count - 1);
    for (RectTransform* child : _children) total += ControlChildHeight ? sharedHeight : child->Size().Y;
    // Top to bottom: start at the top of the block.
    float top = BlockOrigin(content, {0, total}).Y + total;
    for (RectTransform* child : _children) {
        const Vector2 own = child->Size();
        const Vector2 size{ControlChildWidth ? content.Width : own.X,
                           ControlChildHeight ? sharedHeight : own.Y};
        const float x = BlockOrigin(content, {size.X, 0}).X;
        // Y grows upward here, so a child's lower edge is top minus its height.
        PlaceChild(child, {x, top - size.Y}, size);
        top -= size.Y + Spacing;
    }
}

}  // namespace engine
