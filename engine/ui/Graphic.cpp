#include "engine/ui/Graphic.h"

#include "engine/render/UiPass.h"

namespace engine {

void Graphic::VisitUi(detail::UiVisit& visit) {
    // A walk for hits only skips what cannot be hit before asking anything more.
    if ((!RaycastTarget() && !visit.Drawing()) || IsDestroying()) return;
    visit.AddGraphic(this, RaycastTarget());
}

}  // namespace engine
