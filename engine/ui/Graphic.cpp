#include "engine/ui/Graphic.h"

#include "engine/render/UiPass.h"

namespace engine {

void Graphic::VisitUi(detail::UiVisit& visit) {
    if (IsDestroying()) return;
    visit.AddGraphic(this, RaycastTarget);
}

}  // namespace engine
