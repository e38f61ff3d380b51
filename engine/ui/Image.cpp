/*
 * Turns an image into quads for the painter: one solid quad without a sprite, up to nine for a
 * bordered sprite in sliced mode, otherwise one quad that may be shrunk to the sprite's
 * proportions. The image's colour is multiplied by the tint from the UI walk, and a fully
 * transparent result draws nothing.
 */
#include "engine/ui/Image.h"

#include "engine/render/UiPainter.h"
#include "engine/render/UiPass.h"
#include "engine/sprite/Texture.h"

#include <algorithm>

namespace engine {

void Image::Draw(detail::UiPainter& painter, const detail::UiElement& element) const {
    const Color tint = GetColor() * element.Tint;
    if (tint.A <= 0) return;
    Vector2 lo = element.Local.Min(), hi = element.Local.Max();
    if (!_sprite) {
        painter.Quad(element, lo, hi, 0, 0, 1, 1, nullptr, tint);
        return;
    }
    float u0, v0, u1, v1;
    _sprite->UV(u0, v0, u1, v1);
    const Texture* texture = _sprite->GetTexture().get();
    const SpriteBorder& border = _sprite->Border();
    // A sliced image whose sprite has no border falls through to the single quad below.
    if (Type == DrawType::Sliced && !border.IsZero()) {
        // Nine slices: corners keep their size (1 texture pixel = 1 canvas unit), edges and the
        // centre stretch. Borders wider than the rectangle shrink in proportion.
        const float w = hi.X - lo.X, h = hi.Y - lo.Y;
        // Borders of 30 and 10 on a width of 20 scale by 20 / 40 to 15 and 5, so the inner edges
        // meet instead of crossing.
        const float sx = border.Left + border.Right > w && w > 0 ? w / (border.Left + border.Right) : 1;
        const float sy = border.Bottom + border.Top > h && h > 0 ? h / (border.Bottom + border.Top) : 1;
        const float tw = texture->Width(), th = texture->Height();
        const float xs[4] = {lo.X, lo.X + border.Left * sx, hi.X - border.Right * sx, hi.X};
        // The texture cuts use the unscaled borders, so a shrunk corner still shows its whole part
        // of the sprite.
        const float us[4] = {u0, u0 + border.Left / tw, u1 - border.Right / tw, u1};
        const float ys[4] = {hi.Y, hi.Y - border.Top * sy, lo.Y + border.Bottom * sy, lo.Y};  // top down
        const float vs[4] = {v0, v0 + border.Top / th, v1 - border.Bottom / th, v1};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // Skips slices without area, such as those of a zero border or a centre squeezed
                // out by the borders.
                if (xs[column + 1] <= xs[column] || ys[row] <= ys[row + 1]) continue;
                painter.Quad(element, {xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}, us[column],
                             vs[row], us[column + 1], vs[row + 1], texture, tint);
            }
        }
        return;
    }
    if (PreserveAspect) {
        const Vector2 size = _sprite->TextureRect().Size();
        const float w = hi.X - lo.X, h = hi.Y - lo.Y;
        if (size.X > 0 && size.Y > 0 && w > 0 && h > 0) {
            // The smaller ratio lets the whole sprite fit: 100x50 in a 200x200 rectangle scales by
            // 2 to 200x100.
            const float scale = std::min(w / size.X, h / size.Y);
            const Vector2 fitted = size * scale;
            const Vector2 center = (lo + hi) * 0.5f;
            lo = center - fitted * 0.5f;
            hi = center + fitted * 0.5f;
        }
    }
    painter.Quad(element, lo, hi, u0, v0, u1, v1, texture, tint);
}

}  // namespace engine
