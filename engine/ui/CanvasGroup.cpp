/*
 * Folds the group's alpha and hit blocking into the UI visit, and reports a hit change only when a
 * setter really alters a flag.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/render/UiPass.h"
#include "engine/scene/Revisions.h"

namespace engine {

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    if (blocks == _blocksRaycasts) return;
    _blocksRaycasts = blocks;
    detail::Revisions::HitsChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (ignore == _ignoreParentGroups) return;
    _ignoreParentGroups = ignore;
    detail::Revisions::HitsChanged();
}

void CanvasGroup::VisitUi(detail::UiVisit& visit) {
    if (_ignoreParentGroups) {
        visit.Alpha = Alpha;
        visit.BlocksHits = _blocksRaycasts;
    } else {
        // Alpha 0.5 under 0.5 gives 0.25; hits blocked above stay blocked unless the group ignores
        // its parents.
        visit.Alpha *= Alpha;
        visit.BlocksHits = visit.BlocksHits && _blocksRaycasts;
    }
}

}  // namespace engine
