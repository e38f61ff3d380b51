// Engine internals: builds the frame's draw list. World sprites are drawn by sorting order, then
// depth (further first), then tree order; the UI canvases follow in their drawing order. The
// world is collected by a walk over the tree that calls the VisitWorld hook of the components
// that have one; the UI elements draw themselves (Graphic::Draw).
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/UiPainter.h"
#include "engine/render/UiPass.h"

#include <vector>

namespace engine {

class Camera;
class Engine;
class Node;
class SpriteRenderer;

namespace detail {

class Renderer;

// What a component sees of the world drawing walk at its node (Component::VisitWorld).
class WorldVisit {
public:
    // Draws the sprite this frame, ordered by its sorting order, its depth, then tree order.
    void AddSprite(const SpriteRenderer* renderer);
    // Nothing more of this node and nothing beneath it is world: a canvas draws it.
    void EndSubtree() { _ended = true; }

private:
    friend class Renderer;
    explicit WorldVisit(Renderer& renderer) : _renderer(renderer) {}
    Renderer& _renderer;
    bool _ended = false;
};

class Renderer {
public:
    const DrawList& Build(Engine& engine);
    const DrawList& Last() const { return _list; }
    UiPass& Ui() { return _ui; }

private:
    friend class WorldVisit;
    struct WorldItem {
        const SpriteRenderer* Renderer;
        int Order;
        float Depth;
        size_t Sequence;
    };
    void CollectWorld(Node* node);
    void DrawSprite(const SpriteRenderer& renderer, const Camera& camera);

    DrawList _list;
    UiPass _ui;
    UiPainter _painter;
    std::vector<WorldItem> _world;
    Rect _viewport;
    float _scale = 1;
};

}  // namespace detail
}  // namespace engine
