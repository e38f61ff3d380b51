/*
 * Places the children in one row. A first pass sums their widths so that BlockOrigin can align the
 * row as a whole; a second sizes each child and moves a running x past it.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalLayoutGroup::Arrange() {
    CollectChildren(_children);
    if (_children.empty()) return;
    const Rect content = ContentRect();
    const float count = static_cast<float>(_children.size());
    const float sharedWidth = (content.Width - Spacing * (count - 1)) / count;
    float total = Spacing * (count - 1);
    for (RectTransform* child : _children) total += ControlChildWidth ? sharedWidth : child->Size().X;
    float x = BlockOrigin(content, {total, 0}).X;
    for (RectTransform* child : _children) {
        const Vector2 own = child->Size();
        const Vector2 size{ControlChildWidth ? sharedWidth : own.X,
                           ControlChildHeight ? content.Height : own.Y};
        // Each child is aligned vertically by its own height; the zero width does not matter, as
        // just Y is read.
        const float y = BlockOrigin(content, {0, size.Y}).Y;
        PlaceChild(child, {x, y}, size);
        x += size.X + Spacing;
    }
}

}  // namespace engine
