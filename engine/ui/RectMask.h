// Clips the drawing and the pointer hits of its node's descendants to the node's rectangle
// (axis-aligned on screen).
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class RectMask : public Component {
public:
    bool RequiresRect() const override { return true; }
    void VisitUi(detail::UiVisit& visit) override;
};

}  // namespace engine
