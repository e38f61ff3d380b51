// Engine internals: one walk over the UI canvases in drawing order that lists every drawn element
// with what drawing needs (its placement in canvas space, the alpha of its canvas groups, the
// clip of its masks), and the same walk for hit tests, which lists the elements that catch hits.
// The components of each node shape the walk through their VisitUi hook; the walk itself knows
// no component class. Layout is not done here: it is a step of the frame of its own
// (LayoutSystem), so every walk of a frame sees the same geometry.
//
// The hit list is kept from one hit test to the next and walked again only once the UI changed
// (Revisions::Hits: nodes, activity, UI components and the settings that decide hits). It holds
// no geometry: placements, rectangles and clips are read at each hit test, so moving or resizing
// UI needs no new walk.
#pragma once

#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class Engine;
class Graphic;
class Node;

namespace detail {

struct UiElement {
    Node* Owner = nullptr;
    const Graphic* Drawn = nullptr;
    Affine ToCanvas;
    Rect Local;
    Color Tint;  // group alpha and disabled look, multiplied into the graphic's colour
    bool Raycastable = false;
    bool Clipped = false;
    Rect Clip;  // canvas units
};

// What a component sees of the UI walk at its node (Component::VisitUi). The walk calls the
// hooks of the node's enabled components in order, then lists the graphics added with the state
// they left. What a hook decides about hits (BlocksHits, ClipChildren, AddGraphic's catchesHits)
// is kept in the hit list until the UI changes: it may only follow state whose setter reports the
// change (Revisions::HitsChanged), as the engine's components do, and it matters only above
// graphics that are raycast targets.
class UiVisit {
public:
    // Multiplied into everything drawn from this node down.
    float Alpha = 1;
    // Whether hits reach this node and what lies beneath it.
    bool BlocksHits = true;
    // Multiplied into this node's own graphics only (a button's disabled look).
    Color NodeTint{1, 1, 1, 1};
    // The node's rectangle clips what its descendants draw and catch.
    bool ClipChildren = false;

    // False when the walk is for hit tests only: nothing of the look needs working out.
    bool Drawing() const { return _drawing; }
    // Lists a graphic of this node, to be drawn and, with catchesHits, hit. Only a graphic that
    // is a raycast target catches hits: the hit list follows those (Revisions).
    void AddGraphic(const Graphic* graphic, bool catchesHits);

private:
    friend class UiPass;
    UiVisit(std::vector<UiElement>& elements, bool drawing) : _elements(elements), _drawing(drawing) {}
    std::vector<UiElement>& _elements;
    Node* _node = nullptr;
    bool _drawing;
};

class UiPass {
public:
    // Lists every drawn element, for drawing.
    void Collect(Engine& engine);
    const std::vector<UiElement>& Elements() const { return _elements; }
    // The node of the topmost element that catches hits at a canvas point, or null.
    Node* HitAt(Engine& engine, Vector2 canvasPoint);

private:
    struct State {
        float Alpha = 1;
        bool Blocks = true;
        bool Clipped = false;
        Rect Clip;         // drawing: the clip in canvas units
        int HitClip = -1;  // hits: the innermost mask in _hitClips
    };
    // An element of the hit list and the masks that clip it, placed at each hit test.
    struct HitElement {
        Node* Owner;
        int Clip;  // in _hitClips, or -1
    };
    struct HitClip {
        Node* Owner;
        int Outer;  // the mask around this one, or -1
    };
    void CollectHits(Engine& engine);
    void VisitCanvases(Engine& engine);
    void Visit(Node* node, State state);
    const Rect& HitClipRect(int index);

    std::vector<std::pair<Canvas*, size_t>> _canvases;
    std::vector<std::vector<int>> _paths;  // tree positions of the canvases, while sorting
    bool _hitsOnly = false;
    std::vector<UiElement> _elements;
    // The hit walk lists a node's graphics here before keeping those that catch hits.
    std::vector<UiElement> _hitScratch;
    std::vector<HitElement> _hits;
    std::vector<HitClip> _hitClips;
    bool _hitsCollected = false;
    uint64_t _hitsRevision = 0;
    // The clips of one hit test, worked out when first needed.
    std::vector<Rect> _hitClipRects;
    std::vector<bool> _hitClipKnown;
};

}  // namespace detail
}  // namespace engine
