// What a UI graphic draws with (Graphic::Draw): quads and texts given in the element's local
// space, placed in the window and clipped as the element is.
#pragma once

#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string_view>

namespace engine {

class DrawList;
struct DrawItem;
class Texture;

namespace detail {

struct UiElement;

class UiPainter {
public:
    // Draws into list, for the canvas scaled by scale into the viewport.
    void Begin(DrawList& list, Rect viewport, float scale);

    // A quad over [lo, hi] of the element's local space with those texture coordinates (no
    // texture: a solid fill of the tint).
    void Quad(const UiElement& element, Vector2 lo, Vector2 hi, float u0, float v0, float u1, float v1,
              const Texture* texture, Color tint);
    // A text laid out by the backend over the element's rectangle (its window bounds), at a
    // size in canvas units; the caller sets the rest of the item.
    DrawItem& Text(const UiElement& element, std::string_view text, std::string_view font, float size);

    Vector2 CanvasToWindow(Vector3 canvas) const;

private:
    void ClipAs(const UiElement& element, DrawItem& item) const;

    DrawList* _list = nullptr;
    Rect _viewport;
    float _scale = 1;
};

}  // namespace detail
}  // namespace engine
