/*
 * Converts what UI graphics draw from element space to canvas space and then to window pixels, and
 * appends it to the draw list. Begin must come first: it stores the list pointer, viewport and
 * scale that the other methods use.
 */
#include "engine/render/UiPainter.h"

#include "engine/render/DrawList.h"
#include "engine/render/UiPass.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

void UiPainter::Begin(DrawList& list, Rect viewport, float scale) {
    _list = &list;
    _viewport = viewport;
    _scale = scale;
}

Vector2 UiPainter::CanvasToWindow(Vector3 canvas) const {
    // The canvas origin is the viewport's centre with y up, so X = -REFERENCE_WIDTH / 2 lands on
    // the viewport's left edge.
    return {_viewport.X + (canvas.X + Canvas::REFERENCE_WIDTH / 2) * _scale,
            _viewport.Y + (Canvas::REFERENCE_HEIGHT / 2 - canvas.Y) * _scale};
}

void UiPainter::ClipAs(const UiElement& element, DrawItem& item) const {
    if (!element.Clipped) return;
    item.Clipped = true;
    // With y up, the clip's top edge is Y + Height: Y = 100 and Height = 50 put the top at canvas
    // 150.
    const Vector2 topLeft = CanvasToWindow({element.Clip.X, element.Clip.Y + element.Clip.Height});
    item.Clip = {topLeft.X, topLeft.Y, element.Clip.Width * _scale, element.Clip.Height * _scale};
}

void UiPainter::Quad(const UiElement& element, Vector2 lo, Vector2 hi, float u0, float v0, float u1, float v1,
                     const Texture* texture, Color tint) {
    const Affine& m = element.ToCanvas;
    DrawItem& item = _list->AddQuad();
    item.Image = texture;
    item.Tint = tint;
    item.Vertices[0] = {CanvasToWindow(m.Apply({lo.X, hi.Y})), {u0, v0}};
    item.Vertices[1] = {CanvasToWindow(m.Apply({hi.X, hi.Y})), {u1, v0}};
    item.Vertices[2] = {CanvasToWindow(m.Apply({hi.X, lo.Y})), {u1, v1}};
    item.Vertices[3] = {CanvasToWindow(m.Apply({lo.X, lo.Y})), {u0, v1}};
    ClipAs(element, item);
}

DrawItem& UiPainter::Text(const UiElement& element, std::string_view text, std::string_view font,
                          float size) {
    const Affine& m = element.ToCanvas;
    const Rect& r = element.Local;
    // Starts inverted, so the first corner replaces both bounds.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3 corner : {Vector3{r.X, r.Y}, Vector3{r.X + r.Width, r.Y},
                                 Vector3{r.X + r.Width, r.Y + r.Height}, Vector3{r.X, r.Y + r.Height}}) {
        // All four corners are needed because a rotated element has its extremes at different
        // ones; the box is their axis-aligned bounds.
        const Vector2 p = CanvasToWindow(m.Apply(corner));
        lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y)};
        hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y)};
    }
    DrawItem& item = _list->AddText(text, font);
    item.Box = Rect::FromMinMax(lo, hi);
    // The size follows the element's transform as well as the canvas scale: size 30, scale 0.5, C
    // = 0 and D = 2 give 30 pixels.
    item.PixelSize = size * _scale * std::sqrt(m.C * m.C + m.D * m.D);
    ClipAs(element, item);
    // The reference points into the list's vector, so the caller must finish the item before
    // another one is added.
    return item;
}

}  // namespace engine::detail
