// Engine internals: the layout step of the frame. It lays out the layout groups that changed since
// they were last laid out (see LayoutGroup), parents before children, so that a group works
// within the size its own parent group gave it. Nothing else lays out, so hit tests and drawing
// see the geometry of the last layout step.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Engine;
class LayoutGroup;

namespace detail {

template <class T>
class ComponentList;

class LayoutSystem {
public:
    explicit LayoutSystem(Engine& engine);
    void Run();

private:
    void LayOut(const ComponentList<LayoutGroup>& groups);

    Engine& _engine;
    uint16_t _kind;
    std::vector<std::pair<int, LayoutGroup*>> _live;  // by depth, kept to avoid allocating
    // The layout revision (Revisions::Layout) when the last step began.
    bool _laidOut = false;
    uint64_t _revision = 0;
};

}  // namespace detail
}  // namespace engine
