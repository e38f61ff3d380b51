/*
 * Raises a flag on the UI visit; no clipping is done here.
 */
#include "engine/ui/RectMask.h"

#include "engine/render/UiPass.h"

namespace engine {

void RectMask::VisitUi(detail::UiVisit& visit) {
    visit.ClipChildren = true;
}

}  // namespace engine
