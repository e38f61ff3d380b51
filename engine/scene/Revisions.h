// Engine internals: counters that move whenever something changes that a cached walk result
// depends on, so a walk keeps its result and works it out again only once its counter moved.
// The hit list of the UI (UiPass) follows Hits(); the layout step (LayoutSystem) follows Layout();
// the tween step keeps the targets it resolved while Lives() stays put.
// The counters are moved by the setters of what they cover, never by the callers of those
// setters, so a stale result cannot be kept by forgetting to report a change. Node and Component
// move them only for changes a walk can see: the nodes count the UI components and the hit
// targets of their subtree, so moving, showing or destroying a subtree of world objects (cards
// and their sprites) keeps both results.
#pragma once

#include <cstdint>

namespace engine::detail {

class Revisions {
public:
    // What the hit list holds: a subtree with hit targets moved, shown, hidden or destroyed; a
    // UI component above hit targets added, removed, enabled or disabled; a hit target turned on
    // or off; a setting that decides which elements catch hits or the order of the canvases.
    static void HitsChanged() { ++_hits; }
    // What the layout step reads: a subtree with UI components moved, shown, hidden or
    // destroyed; a UI component added, removed, enabled or disabled; a layout rectangle's size
    // or pivot, or a layout group's setting.
    static void LayoutChanged() { ++_layout; }

    // Whether a handle still leads to a usable object: an object was destroyed, or the destroy
    // mark of a node or component was set or cleared. Starts at 1, so 0 can mean "never seen".
    static void LivesChanged() { ++_lives; }

    static uint64_t Hits() { return _hits; }
    static uint64_t Layout() { return _layout; }
    static uint64_t Lives() { return _lives; }

private:
    static inline uint64_t _hits = 0;
    static inline uint64_t _layout = 0;
    static inline uint64_t _lives = 1;
};

}  // namespace engine::detail
