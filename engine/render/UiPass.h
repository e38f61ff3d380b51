// Engine internals: one walk over the UI canvases in drawing order that lists every drawn element
// with what drawing and hit-testing need (its placement in canvas space, the alpha and hit
// blocking of its canvas groups, the clip of its masks). The components of each node shape the
// walk through their VisitUi hook; the walk itself knows no component class. Layout is not done
// here: it is a step of the frame of its own (LayoutSystem), so every walk of a frame sees the
// same geometry.
#pragma once

#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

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
// they left.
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
    // Lists a graphic of this node, to be drawn and, with catchesHits, hit.
    void AddGraphic(const Graphic* graphic, bool catchesHits) {
        if (!_drawing && !catchesHits) return;
        // Placed once the whole node was visited: the state may still change after this hook.
        UiElement& element = _elements.emplace_back();
        element.Owner = _node;
        element.Drawn = graphic;
        element.Raycastable = catchesHits;
    }

private:
    friend class UiPass;
    UiVisit(std::vector<UiElement>& elements, bool drawing) : _elements(elements), _drawing(drawing) {}
    std::vector<UiElement>& _elements;
    Node* _node = nullptr;
    bool _drawing;
};

class UiPass {
public:
    // Lists every drawn element. With hitsOnly, only the elements that catch hits are listed
    // (what Raycast needs, for the input step): the walk is the same, but no placement is worked
    // out for elements that can never be hit.
    void Collect(Engine& engine, bool hitsOnly = false);
    const std::vector<UiElement>& Elements() const { return _elements; }
    // The topmost element that catches hits at a canvas point, or null.
    const UiElement* Raycast(Vector2 canvasPoint) const;

private:
    struct State {
        float Alpha = 1;
        bool Blocks = true;
        bool Clipped = false;
        Rect Clip;
    };
    void Visit(Node* node, State state);

    std::vector<std::pair<Canvas*, size_t>> _canvases;
    std::vector<std::vector<int>> _paths;  // tree positions of the canvases, while sorting
    bool _hitsOnly = false;
    std::vector<UiElement> _elements;
};

}  // namespace detail
}  // namespace engine
