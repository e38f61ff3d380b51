// The base of drawn UI elements (images and labels): a colour and whether the element catches
// pointer hits.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool RaycastTarget = true;

    // The layout rectangle is the node's: GetNode()->Rect(). (No Rect() here, so the name keeps
    // meaning the Rect type inside subclasses.)
    bool RequiresRect() const override { return true; }

protected:
    explicit Graphic(ComponentKind kind) : Component(kind) {}

private:
    Color _color;
};

}  // namespace engine
