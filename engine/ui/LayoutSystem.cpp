#include "engine/ui/LayoutSystem.h"

#include "engine/loop/Engine.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Revisions.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::detail {

LayoutSystem::LayoutSystem(Engine& engine) : _engine(engine), _kind(KindIndex<LayoutGroup>()) {}

void LayoutSystem::Run() {
    // Most frames of most scenes have no group at all: they pay one look at the list's size.
    if (_engine.Lifecycle().ListedCount(_kind) == 0) return;
    // Nothing a group reads changed since the last step began, and that step left every group
    // laid out: it would find nothing to do. The revision is read before laying out, so what
    // the groups change in this step is looked at again in the next.
    const uint64_t revision = Revisions::Layout();
    if (_laidOut && revision == _revision) return;
    _revision = revision;
    _laidOut = true;
    LayOut(_engine.Lifecycle().Listed<LayoutGroup>());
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
