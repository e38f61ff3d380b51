// Engine internals: counters that move whenever something changes that a cached walk result
// depends on, so a walk keeps its result and works it out again only once its counter moved.
// The hit list of the UI (UiPass) follows Hits(); the layout step (LayoutSystem) follows Layout().
// The counters are bumped by the setters of what they cover, never by the callers of those
// setters, so a stale result cannot be kept by forgetting to report a change.
#pragma once

#include <cstdint>

namespace engine::detail {

class Revisions {
public:
    // The tree's shape as the UI walks see it: a node moved, shown, hidden or marked for
    // destruction; a UI component added, removed, enabled, disabled or marked for destruction.
    static void TreeChanged() {
        ++_hits;
        ++_layout;
    }
    // A setting that decides which UI elements catch hits or in which order canvases meet them.
    static void HitsChanged() { ++_hits; }
    // A layout rectangle's size or pivot, or a layout group's setting.
    static void LayoutChanged() { ++_layout; }

    static uint64_t Hits() { return _hits; }
    static uint64_t Layout() { return _layout; }

private:
    static inline uint64_t _hits = 0;
    static inline uint64_t _layout = 0;
};

}  // namespace engine::detail
