#include "engine/ui/CanvasGroup.h"

#include "engine/render/UiPass.h"

namespace engine {

void CanvasGroup::VisitUi(detail::UiVisit& visit) {
    if (IgnoreParentGroups) {
        visit.Alpha = Alpha;
        visit.BlocksHits = BlocksRaycasts;
    } else {
        visit.Alpha *= Alpha;
        visit.BlocksHits = visit.BlocksHits && BlocksRaycasts;
    }
}

}  // namespace engine
