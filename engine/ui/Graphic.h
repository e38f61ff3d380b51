// The base of drawn UI elements (images and labels): a colour and whether the element catches
// pointer hits.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool RaycastTarget = true;

    RectTransform* Rect() const;
    bool RequiresRect() const override { return true; }

protected:
    Graphic() = default;

private:
    Color _color;
};

}  // namespace engine
