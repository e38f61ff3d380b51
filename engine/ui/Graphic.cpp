#include "engine/ui/Graphic.h"

#include "engine/render/UiPass.h"
#include "engine/scene/Revisions.h"

namespace engine {

void Graphic::SetRaycastTarget(bool target) {
    if (target == _raycastTarget) return;
    _raycastTarget = target;
    detail::Revisions::HitsChanged();
}

void Graphic::VisitUi(detail::UiVisit& visit) {
    // A walk for hits only skips what cannot be hit before asking anything more.
    if ((!_raycastTarget && !visit.Drawing()) || IsDestroying()) return;
    visit.AddGraphic(this, _raycastTarget);
}

}  // namespace engine
