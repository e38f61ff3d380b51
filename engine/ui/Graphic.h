// The base of drawn UI elements (images and labels): a colour and whether the element catches
// pointer hits. A graphic lists itself in the UI walk; the renderer then asks it to draw itself.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
class UiPainter;
struct UiElement;
}  // namespace detail

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Whether the element catches pointer hits.
    bool RaycastTarget() const { return IsHitTarget(); }
    void SetRaycastTarget(bool target) { SetHitTarget(target); }

    // The layout rectangle is the node's: GetNode()->Rect(). (No Rect() here, so the name keeps
    // meaning the Rect type inside subclasses.)
    bool RequiresRect() const override { return true; }
    void VisitUi(detail::UiVisit& visit) override;
    // Draws the element (its placement, tint and clip worked out by the UI walk).
    virtual void Draw(detail::UiPainter& painter, const detail::UiElement& element) const = 0;

protected:
    Graphic() { SetHitTarget(true); }

private:
    Color _color;
};

}  // namespace engine
