// Engine internals: one walk over the UI canvases in drawing order that lays out the layout
// groups and lists every drawn element with what drawing and hit-testing need (its placement in
// canvas space, the alpha and hit blocking of its canvas groups, the clip of its masks).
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
    Graphic* Drawn = nullptr;
    Affine ToCanvas;
    Rect Local;
    Color Tint;  // group alpha and disabled look, multiplied into the graphic's colour
    bool Raycastable = false;
    bool Clipped = false;
    Rect Clip;  // canvas units
};

class UiPass {
public:
    // Lists every drawn element. With hitsOnly, only the elements that catch hits are listed
    // (what Raycast needs, for the input step): the walk, and the layout it arranges, are the
    // same, but no placement is worked out for elements that can never be hit.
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
