// The layout rectangle of a UI node. The rectangle's size is the parent rectangle's size times
// (AnchorMax - AnchorMin) plus SizeDelta; its pivot (a fraction of its own size) sits at the
// anchor reference point plus AnchoredPosition. The node's local position is that pivot point
// relative to the parent's pivot, in canvas units, so moving the node and setting the anchored
// position are the same thing seen from two origins.
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {

class RectTransform : public Component {
public:
    // Listed by the engine (Lifecycle::Listed), and told apart in its walks.
    using RegisteredKind = RectTransform;
    static constexpr bool LISTED = false;  // only told apart: there are many and none is looked up
    // A new UI node with a layout rectangle (centred, 100x100 units) under parent.
    static RectTransform* Create(std::string name, Node* parent);

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 size);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    // Width and height in canvas units.
    Vector2 Size() const;
    // The rectangle in the node's local space (the pivot at the origin).
    Rect LocalRect() const;
    // Convenience for fixed-size elements: anchors and pivot at the centre, the given size, at
    // the given anchored position.
    void Place(Vector2 anchoredPosition, Vector2 size);
    // Stretches over the whole parent rectangle with no margin.
    void Stretch();

private:
    friend class LayoutGroup;
    // Keeps the children's anchored positions when this rectangle changes.
    template <class Change>
    void ChangeKeepingChildren(Change change);
    Rect ParentRect() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
};

}  // namespace engine
