/*
 * Lays the children in a line along either axis. The settings are first translated into along and
 * across the line, then the lengths are summed so that BlockOrigin can align the line as a whole,
 * and a cursor steps from child to child.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void LinearLayoutGroup::Arrange() {
    CollectChildren(_children);
    if (_children.empty()) return;
    const Rect content = ContentRect();
    const bool row = _axis == LayoutAxis::Horizontal;
    const bool shareLength = row ? _controlChildWidth : _controlChildHeight;
    const bool fillBreadth = row ? _controlChildHeight : _controlChildWidth;
    const float spacing = Spacing();
    const float count = static_cast<float>(_children.size());
    // Three children in 320 units with spacing 10 share 300, so each gets 100.
    const float shared = ((row ? content.Width : content.Height) - spacing * (count - 1)) / count;
    float total = spacing * (count - 1);
    for (RectTransform* child : _children) {
        const Vector2 own = child->Size();
        total += shareLength ? shared : (row ? own.X : own.Y);
    }
    // The cursor runs from the left edge of the block rightwards, or from its top downwards.
    float cursor = row ? BlockOrigin(content, {total, 0}).X : BlockOrigin(content, {0, total}).Y + total;
    for (RectTransform* child : _children) {
        const Vector2 own = child->Size();
        if (row) {
            const Vector2 size{shareLength ? shared : own.X, fillBreadth ? content.Height : own.Y};
            // Across the line each child is aligned by itself, so children of different heights
            // still meet the same edge or centre line.
            PlaceChild(child, {cursor, BlockOrigin(content, {0, size.Y}).Y}, size);
            cursor += size.X + spacing;
        } else {
            const Vector2 size{fillBreadth ? content.Width : own.X, shareLength ? shared : own.Y};
            // The cursor marks the child's top, while PlaceChild takes the lower-left corner, so
            // the height comes off here.
            PlaceChild(child, {BlockOrigin(content, {size.X, 0}).X, cursor - size.Y}, size);
            cursor -= size.Y + spacing;
        }
    }
}

}  // namespace engine
