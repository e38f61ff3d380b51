/*
 * Turns the scene trees into one draw list per frame. Build fits the viewport to the window, walks
 * both scenes to gather sprites through WorldVisit, sorts them and projects each through the main
 * camera into a quad. The UI pass then lists its elements, which draw themselves through the
 * painter into the same list. The list and the working vectors are members reused by the next
 * Build, so a returned list changes with that call.
 */
#include "engine/render/Renderer.h"

#include "engine/loop/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine::detail {

const DrawList& Renderer::Build(Engine& engine) {
    _list.Clear();
    const Vector2Int window = engine.GetBackend().ScreenSize();
    _list.WindowSize = window;
    _viewport = Screen::LetterboxIn(static_cast<float>(window.X), static_cast<float>(window.Y));
    _list.Viewport = _viewport;
    // Window pixels per canvas unit, taken from the height alone.
    _scale = _viewport.Height / Canvas::REFERENCE_HEIGHT;

    Camera* camera = Camera::Main();
    _list.Background = camera ? camera->BackgroundColor : Color::Black();
    // The world is not cut to the 9:16 viewport: a wider or taller window shows more of it.
    _list.WorldArea =
        camera ? Rect{0, 0, static_cast<float>(window.X), static_cast<float>(window.Y)} : _viewport;

    _world.clear();
    for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
        for (size_t i = 0; i < scene->RootCount(); ++i) CollectWorld(scene->Root(i));
    }
    // Without a main camera the collected sprites are dropped and WorldItemCount stays 0; the UI
    // is still drawn.
    if (camera) {
        std::sort(_world.begin(), _world.end(), [](const WorldItem& a, const WorldItem& b) {
            if (a.Order != b.Order) return a.Order < b.Order;
            if (a.Depth != b.Depth) return a.Depth > b.Depth;  // further first
            // Sequence is unique, so equal order and depth still sort the same way each frame
            // although std::sort is not stable.
            return a.Sequence < b.Sequence;
        });
        for (const WorldItem& item : _world) DrawSprite(*item.Renderer, *camera);
    }
    // Must be read after the last sprite and before the first UI element, as it marks the border
    // between them.
    _list.WorldItemCount = _list.Items.size();

    _ui.Collect(engine);
    _painter.Begin(_list, _viewport, _scale);
    for (const UiElement& element : _ui.Elements()) element.Drawn->Draw(_painter, element);
    return _list;
}

void WorldVisit::AddSprite(const SpriteRenderer* renderer) {
    auto& world = _renderer._world;
    // The size before the push is the item's own index, which records tree order.
    world.push_back(Renderer::WorldItem{renderer, renderer->SortingOrder(), renderer->GetNode()->Position().Z,
                                        world.size()});
}

void Renderer::CollectWorld(Node* node) {
    // Returning here also leaves out the whole subtree.
    if (!node->ActiveInHierarchy() || node->IsDestroying()) return;
    WorldVisit visit(*this);
    for (size_t i = 0; i < node->ComponentCount(); ++i) {
        Component* component = node->ComponentAt(i);
        if (!(component->Kind().Hooks & kind::WORLD) || !component->Enabled()) continue;
        component->VisitWorld(visit);
        // Skips the node's remaining components and its children; sprites already added by earlier
        // components stay.
        if (visit._ended) return;
    }
    for (size_t i = 0; i < node->ChildCount(); ++i) CollectWorld(node->Child(i));
}

void Renderer::DrawSprite(const SpriteRenderer& renderer, const Camera& camera) {
    const Sprite& sprite = *renderer.GetSprite();
    const Bounds local = sprite.GetBounds();
    const Vector3 lo = local.Min(), hi = local.Max();
    float u0, v0, u1, v1;
    sprite.UV(u0, v0, u1, v1);
    if (renderer.FlipX) std::swap(u0, u1);
    if (renderer.FlipY) std::swap(v0, v1);

    const Affine& m = renderer.GetNode()->LocalToWorld();
    const Vector3 eye = camera.GetNode()->Position();
    // Size is half the view height in world units: a 1600 pixel viewport with Size 5 gives 160
    // pixels per unit. A Size of 0 or less collapses the sprite to the viewport's centre.
    const float ppu = camera.Size > 0 ? _viewport.Height / (2 * camera.Size) : 0;
    const float cx = _viewport.X + _viewport.Width / 2, cy = _viewport.Y + _viewport.Height / 2;
    float fill = 1;
    if (renderer.FillWindow && _viewport.Height > 0) {
        // How much further than the 9:16 view the window reaches from its centre, either way
        // (the view's own width, not the viewport's whole pixels, so the edges meet exactly).
        const float reachX = std::max(cx - _list.WorldArea.X, _list.WorldArea.Max().X - cx);
        const float reachY = std::max(cy - _list.WorldArea.Y, _list.WorldArea.Max().Y - cy);
        // Never below 1, so the sprite is only enlarged. A 3200x1600 window has a 900x1600
        // viewport: reachX is 1600, over 450 gives about 3.56, while the vertical ratio is 1.
        fill = std::max({1.0f, reachX / (_viewport.Height * 9 / 32), reachY / (_viewport.Height / 2)});
    }
    auto toWindow = [&](Vector3 p) {
        const Vector3 w = m.Apply(p);
        // fill scales the offset from the camera too, so the sprite grows about the view's centre.
        // World y points up and window y down, hence the minus.
        return Vector2{cx + (w.X - eye.X) * ppu * fill, cy - (w.Y - eye.Y) * ppu * fill};
    };
    DrawItem& item = _list.AddQuad();
    item.Image = sprite.GetTexture().get();
    item.Tint = renderer.GetColor();
    item.Vertices[0] = {toWindow({lo.X, hi.Y}), {u0, v0}};
    item.Vertices[1] = {toWindow({hi.X, hi.Y}), {u1, v0}};
    item.Vertices[2] = {toWindow({hi.X, lo.Y}), {u1, v1}};
    item.Vertices[3] = {toWindow({lo.X, lo.Y}), {u0, v1}};
}

}  // namespace engine::detail
