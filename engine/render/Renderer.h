// Engine internals: builds the frame's draw list. World sprites are drawn by sorting order, then
// depth (further first), then tree order; the UI canvases follow in their drawing order.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/UiPass.h"

#include <vector>

namespace engine {

class Camera;
class Engine;
class Image;
class Label;
class Node;
class SpriteRenderer;

namespace detail {

class Renderer {
public:
    const DrawList& Build(Engine& engine);
    const DrawList& Last() const { return _list; }
    UiPass& Ui() { return _ui; }

private:
    struct WorldItem {
        SpriteRenderer* Renderer;
        int Order;
        float Depth;
        size_t Sequence;
    };
    void CollectWorld(Node* node);
    void DrawSprite(const SpriteRenderer& renderer, const Camera& camera);
    void DrawImage(const UiElement& element, const Image& image);
    void DrawLabel(const UiElement& element, const Label& label);
    void EmitQuad(const Affine& toCanvas, Vector2 lo, Vector2 hi, float u0, float v0, float u1, float v1,
                  const void* texture, Color tint, const UiElement& element);
    Vector2 CanvasToWindow(Vector3 canvas) const;

    DrawList _list;
    UiPass _ui;
    std::vector<WorldItem> _world;
    Rect _viewport;
    float _scale = 1;
};

}  // namespace detail
}  // namespace engine
