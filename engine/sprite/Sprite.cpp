/*
 * Builds shared sprites and derives their world-unit box and texture coordinates from a rectangle
 * in logical pixels. The Create functions refuse a null texture.
 */
#include "engine/sprite/Sprite.h"

namespace engine {

// A scale of zero or less becomes 100, because Size() divides by it.
Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               SpriteBorder border)
    : _texture(std::move(texture)),
      _rect(rect),
      _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      _border(border) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
    if (!texture) return nullptr;
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vector2 pivot, float pixelsPerUnit) {
    if (!texture) return nullptr;
    // The size must be read before the texture is moved away in the next statement.
    const Rect whole{0, 0, texture->Width(), texture->Height()};
    return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}

Bounds Sprite::GetBounds() const {
    const Vector2 size = Size();
    // Pivot (0, 0) on a 2x3 sprite puts the centre at (1, 1.5); pivot (0.5, 0.5) puts it at the
    // origin.
    const Vector2 center{(0.5f - _pivot.X) * size.X, (0.5f - _pivot.Y) * size.Y};
    return Bounds{Vector3(center), Vector3(size)};
}

void Sprite::UV(float& u0, float& v0, float& u1, float& v1) const {
    // Rectangle and texture size are both logical, so density cancels out. The 1 avoids dividing
    // by zero.
    const float w = _texture && _texture->Width() > 0 ? _texture->Width() : 1;
    const float h = _texture && _texture->Height() > 0 ? _texture->Height() : 1;
    u0 = _rect.X / w;
    v0 = _rect.Y / h;
    u1 = (_rect.X + _rect.Width) / w;
    v1 = (_rect.Y + _rect.Height) / h;
}

}  // namespace engine
