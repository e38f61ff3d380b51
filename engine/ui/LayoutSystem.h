// Engine internals: the layout step of the frame. It lays out the layout groups that changed since
// they were last laid out (see LayoutGroup), parents before children, so that a group works
// within the size its own parent group gave it. Nothing else lays out, so hit tests and drawing
// see the geometry of the last layout step.
#pragma once

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Revisions.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Engine;
class LayoutGroup;

namespace detail {

class LayoutSystem {
public:
    explicit LayoutSystem(Engine& engine);
    // Run every frame (twice when drawing), and most find no group at all, or nothing a group
    // reads changed since the last step began and that step left every group laid out: those
    // are answered here. The revision is read before laying out, so what the groups change in
    // this step is looked at again in the next.
    void Run() {
        if (_lifecycle.ListedCount(_kind) == 0) return;
        const uint64_t revision = Revisions::Layout();
        if (_laidOut && revision == _revision) return;
        _revision = revision;
        _laidOut = true;
        RunGroups();
    }

private:
    void RunGroups();  // lays out the live groups
    void LayOut(const ComponentList<LayoutGroup>& groups);

    Lifecycle& _lifecycle;
    uint16_t _kind;
    std::vector<std::pair<int, LayoutGroup*>> _live;  // by depth, kept to avoid allocating
    // The layout revision (Revisions::Layout) when the last step began.
    bool _laidOut = false;
    uint64_t _revision = 0;
};

}  // namespace detail
}  // namespace engine
