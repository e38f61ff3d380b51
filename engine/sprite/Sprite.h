// A sprite: a rectangle of a texture with a pivot and a pixels-per-unit scale. A 200x300 pixel
// rectangle at 100 pixels per unit is 2x3 world units. Sprites are shared by reference.
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/sprite/Bounds.h"
#include "engine/sprite/Texture.h"

#include <memory>

namespace engine {

// Border widths in logical pixels for nine-slice drawing of UI images.
struct SpriteBorder {
    float Left = 0, Bottom = 0, Right = 0, Top = 0;
    bool IsZero() const { return Left == 0 && Bottom == 0 && Right == 0 && Top == 0; }
};

class Sprite {
public:
    // rect: logical pixels of the texture, origin at its top-left corner, y down.
    // pivot: a fraction of the rectangle, (0, 0) its bottom-left, (0.5, 0.5) its centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100, SpriteBorder border = {});
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vector2 pivot,
                                          float pixelsPerUnit = 100);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    Rect TextureRect() const { return _rect; }
    Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const SpriteBorder& Border() const { return _border; }
    // Size in world units.
    Vector2 Size() const { return {_rect.Width / _pixelsPerUnit, _rect.Height / _pixelsPerUnit}; }
    // Local bounds in world units around the pivot.
    Bounds GetBounds() const;
    // Texture coordinates of the rectangle (0..1, origin top-left): left, top, right, bottom.
    void UV(float& u0, float& v0, float& u1, float& v1) const;

    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
           SpriteBorder border);

private:
    std::shared_ptr<Texture> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    SpriteBorder _border;
};

}  // namespace engine
