#include "engine/ui/LayoutSystem.h"

#include "engine/loop/Engine.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Revisions.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::detail {

LayoutSystem::LayoutSystem(Engine& engine)
    : _lifecycle(engine.Lifecycle()), _kind(KindIndex<LayoutGroup>()) {}

void LayoutSystem::RunGroups() {
    LayOut(_lifecycle.Listed<LayoutGroup>());
}

void LayoutSystem::LayOut(const ComponentList<LayoutGroup>& groups) {
    _live.clear();
    for (LayoutGroup* group : groups) {
        if (!group->IsActiveAndEnabled() || group->IsDestroying()) continue;
        int depth = 0;
        for (const Node* node = group->GetNode(); node->Parent(); node = node->Parent()) ++depth;
        _live.emplace_back(depth, group);
    }
    if (_live.empty()) return;
    std::stable_sort(_live.begin(), _live.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, group] : _live) {
        // Read now, after the groups above were laid out: they may have resized this one.
        const Rect rect = group->GetNode()->Rect()->LocalRect();
        if (!group->_dirty && rect == group->_arrangedRect) continue;
        group->Arrange();
        // Cleared after, so the group's own placing of its children does not ask for more.
        group->_dirty = false;
        group->_arrangedRect = rect;
    }
}

}  // namespace engine::detail
