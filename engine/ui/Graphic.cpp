#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"

namespace engine {

RectTransform* Graphic::Rect() const { return GetNode()->Rect(); }

}  // namespace engine
