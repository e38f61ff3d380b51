// The base of the layout groups: they place the active children that have layout rectangles,
// in sibling order, inside the node's rectangle less the padding. Layout runs before input is
// dispatched and before drawing, so positions read by game code catch up at those points.
#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

#include <vector>

namespace engine {

class RectTransform;

struct LayoutPadding {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
};

class LayoutGroup : public Component {
public:
    LayoutPadding Padding;
    float Spacing = 0;
    // Where the block of children sits inside the rectangle.
    TextAlignment ChildAlignment = TextAlignment::UpperLeft;

    // Places the children now.
    virtual void Arrange() = 0;
    bool RequiresRect() const override { return true; }

protected:
    LayoutGroup() : Component(ComponentKind::LayoutGroup) {}
    Rect ContentRect() const;
    void CollectChildren(std::vector<RectTransform*>& out) const;
    Vector2 BlockOrigin(const Rect& content, Vector2 block) const;
    void PlaceChild(RectTransform* child, Vector2 lowerLeft, Vector2 size);
    std::vector<RectTransform*> _children;
};

}  // namespace engine
