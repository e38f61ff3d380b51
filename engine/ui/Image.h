// A UI image: a sprite stretched over the layout rectangle (or drawn in nine slices by its
// border), tinted by its colour. Without a sprite it is a solid rectangle of its colour.
#pragma once

#include "engine/sprite/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Image : public Graphic {
public:
    enum class DrawType { Simple, Sliced };

    std::shared_ptr<const Sprite> GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    DrawType Type = DrawType::Simple;
    // Keeps the sprite's proportions inside the rectangle (Simple only).
    bool PreserveAspect = false;

    void Draw(detail::UiPainter& painter, const detail::UiElement& element) const override;

private:
    std::shared_ptr<const Sprite> _sprite;
};

}  // namespace engine
