// Draws a sprite at its node's world placement. World sprites are drawn by sorting order
// (higher on top), then depth (further first: larger z is drawn earlier), then tree order.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/sprite/Bounds.h"
#include "engine/sprite/Sprite.h"

#include <memory>

namespace engine {

class SpriteRenderer : public Component {
public:
    std::shared_ptr<const Sprite> GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool FlipX = false;
    bool FlipY = false;
    // A backdrop made for the 9:16 view (the table's felt): in a window of another shape it is
    // drawn scaled about the camera's centre until it covers the whole window, so the window shows
    // it past the viewport. At 9:16 it is drawn as it is.
    bool FillWindow = false;

    // World-space bounds of the drawn sprite (empty at the node's position without a sprite).
    Bounds GetBounds() const;
    void VisitWorld(detail::WorldVisit& visit) override;

private:
    std::shared_ptr<const Sprite> _sprite;
    Color _color;
    int _sortingOrder = 0;
};

}  // namespace engine
