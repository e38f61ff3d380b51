// The base of the layout groups: they place the active children that have layout rectangles,
// in sibling order, inside the node's rectangle less the padding. Groups are laid out by the
// frame's layout step (LayoutSystem), and only when something they depend on changed: a setting,
// their rectangle, or their laid-out children (added, removed, shown, hidden, moved among their
// siblings or resized). A class that arranges children of its own derives from this one.
#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Revisions.h"
#include "engine/ui/Label.h"

#include <vector>

namespace engine {

class RectTransform;
namespace detail {
class LayoutSystem;
}

struct LayoutPadding {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
    bool operator==(const LayoutPadding&) const = default;
};

class LayoutGroup : public Component {
public:
    using RegisteredKind = LayoutGroup;

    const LayoutPadding& Padding() const { return _padding; }
    void SetPadding(LayoutPadding padding) { Change(_padding, padding); }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Change(_spacing, spacing); }
    // Where the block of children sits inside the rectangle.
    TextAlignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAlignment alignment) { Change(_childAlignment, alignment); }

    // Places the children now.
    virtual void Arrange() = 0;
    // The group is laid out again at the next layout step.
    void SetDirty() {
        _dirty = true;
        detail::Revisions::LayoutChanged();
    }
    bool IsDirty() const { return _dirty; }
    // The laid-out children of node changed: its groups are laid out again.
    static void MarkChildrenChanged(Node* node);
    bool RequiresRect() const override { return true; }

protected:
    LayoutGroup() = default;
    // Sets a setting, asking for a layout when it changes.
    template <class T>
    void Change(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        SetDirty();
    }
    Rect ContentRect() const;
    void CollectChildren(std::vector<RectTransform*>& out) const;
    Vector2 BlockOrigin(const Rect& content, Vector2 block) const;
    void PlaceChild(RectTransform* child, Vector2 lowerLeft, Vector2 size);
    std::vector<RectTransform*> _children;

private:
    friend class detail::LayoutSystem;
    LayoutPadding _padding;
    float _spacing = 0;
    TextAlignment _childAlignment = TextAlignment::UpperLeft;
    bool _dirty = true;
    Rect _arrangedRect;  // the group's rectangle when it was last laid out
};

}  // namespace engine
