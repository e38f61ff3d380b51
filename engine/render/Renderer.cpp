#include "engine/render/Renderer.h"

#include "engine/loop/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

const DrawList& Renderer::Build(Engine& engine) {
    _list.Clear();
    const Vector2Int window = engine.GetBackend().ScreenSize();
    _list.WindowSize = window;
    _viewport = Screen::LetterboxIn(static_cast<float>(window.X), static_cast<float>(window.Y));
    _list.Viewport = _viewport;
    _scale = _viewport.Height / Canvas::REFERENCE_HEIGHT;

    Camera* camera = Camera::Main();
    _list.Background = camera ? camera->BackgroundColor : Color::Black();

    _world.clear();
    for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
        for (size_t i = 0; i < scene->RootCount(); ++i) CollectWorld(scene->Root(i));
    }
    if (camera) {
        std::sort(_world.begin(), _world.end(), [](const WorldItem& a, const WorldItem& b) {
            if (a.Order != b.Order) return a.Order < b.Order;
            if (a.Depth != b.Depth) return a.Depth > b.Depth;  // further first
            return a.Sequence < b.Sequence;
        });
        for (const WorldItem& item : _world) DrawSprite(*item.Renderer, *camera);
    }

    _ui.Collect(engine);
    for (const UiElement& element : _ui.Elements()) {
        if (element.Drawn->Kind() == ComponentKind::Image) {
            DrawImage(element, *static_cast<const Image*>(element.Drawn));
        } else if (element.Drawn->Kind() == ComponentKind::Label) {
            DrawLabel(element, *static_cast<const Label*>(element.Drawn));
        }
    }
    return _list;
}

void Renderer::CollectWorld(Node* node) {
    if (!node->ActiveInHierarchy() || node->IsDestroying()) return;
    for (size_t i = 0; i < node->ComponentCount(); ++i) {
        Component* component = node->ComponentAt(i);
        if (component->Kind() == ComponentKind::Canvas && component->Enabled())
            return;  // the UI pass draws it
        if (component->Kind() != ComponentKind::SpriteRenderer) continue;
        auto* renderer = static_cast<SpriteRenderer*>(component);
        if (!renderer->Enabled() || !renderer->GetSprite() || renderer->IsDestroying()) continue;
        _world.push_back(WorldItem{renderer, renderer->SortingOrder(), node->Position().Z, _world.size()});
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
    const float ppu = camera.Size > 0 ? _viewport.Height / (2 * camera.Size) : 0;
    const float cx = _viewport.X + _viewport.Width / 2, cy = _viewport.Y + _viewport.Height / 2;
    auto toWindow = [&](Vector3 p) {
        const Vector3 w = m.Apply(p);
        return Vector2{cx + (w.X - eye.X) * ppu, cy - (w.Y - eye.Y) * ppu};
    };
    DrawItem& item = _list.AddQuad();
    item.Image = sprite.GetTexture().get();
    item.Tint = renderer.GetColor();
    item.Vertices[0] = {toWindow({lo.X, hi.Y}), {u0, v0}};
    item.Vertices[1] = {toWindow({hi.X, hi.Y}), {u1, v0}};
    item.Vertices[2] = {toWindow({hi.X, lo.Y}), {u1, v1}};
    item.Vertices[3] = {toWindow({lo.X, lo.Y}), {u0, v1}};
}

Vector2 Renderer::CanvasToWindow(Vector3 canvas) const {
    return {_viewport.X + (canvas.X + Canvas::REFERENCE_WIDTH / 2) * _scale,
            _viewport.Y + (Canvas::REFERENCE_HEIGHT / 2 - canvas.Y) * _scale};
}

void Renderer::EmitQuad(const Affine& m, Vector2 lo, Vector2 hi, float u0, float v0, float u1, float v1,
                        const void* texture, Color tint, const UiElement& element) {
    DrawItem& item = _list.AddQuad();
    item.Image = static_cast<const Texture*>(texture);
    item.Tint = tint;
    item.Vertices[0] = {CanvasToWindow(m.Apply({lo.X, hi.Y})), {u0, v0}};
    item.Vertices[1] = {CanvasToWindow(m.Apply({hi.X, hi.Y})), {u1, v0}};
    item.Vertices[2] = {CanvasToWindow(m.Apply({hi.X, lo.Y})), {u1, v1}};
    item.Vertices[3] = {CanvasToWindow(m.Apply({lo.X, lo.Y})), {u0, v1}};
    if (element.Clipped) {
        item.Clipped = true;
        const Vector2 topLeft = CanvasToWindow({element.Clip.X, element.Clip.Y + element.Clip.Height});
        item.Clip = {topLeft.X, topLeft.Y, element.Clip.Width * _scale, element.Clip.Height * _scale};
    }
}

void Renderer::DrawImage(const UiElement& element, const Image& image) {
    const Color tint = image.GetColor() * element.Tint;
    if (tint.A <= 0) return;
    const auto& sprite = image.GetSprite();
    Vector2 lo = element.Local.Min(), hi = element.Local.Max();
    if (!sprite) {
        EmitQuad(element.ToCanvas, lo, hi, 0, 0, 1, 1, nullptr, tint, element);
        return;
    }
    float u0, v0, u1, v1;
    sprite->UV(u0, v0, u1, v1);
    const Texture* texture = sprite->GetTexture().get();
    const SpriteBorder& border = sprite->Border();
    if (image.Type == Image::DrawType::Sliced && !border.IsZero()) {
        // Nine slices: corners keep their size (1 texture pixel = 1 canvas unit), edges and the
        // centre stretch. Borders wider than the rectangle shrink in proportion.
        const float w = hi.X - lo.X, h = hi.Y - lo.Y;
        const float sx = border.Left + border.Right > w && w > 0 ? w / (border.Left + border.Right) : 1;
        const float sy = border.Bottom + border.Top > h && h > 0 ? h / (border.Bottom + border.Top) : 1;
        const float tw = texture->Width(), th = texture->Height();
        const float xs[4] = {lo.X, lo.X + border.Left * sx, hi.X - border.Right * sx, hi.X};
        const float us[4] = {u0, u0 + border.Left / tw, u1 - border.Right / tw, u1};
        const float ys[4] = {hi.Y, hi.Y - border.Top * sy, lo.Y + border.Bottom * sy, lo.Y};  // top down
        const float vs[4] = {v0, v0 + border.Top / th, v1 - border.Bottom / th, v1};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                if (xs[column + 1] <= xs[column] || ys[row] <= ys[row + 1]) continue;
                EmitQuad(element.ToCanvas, {xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}, us[column],
                         vs[row], us[column + 1], vs[row + 1], texture, tint, element);
            }
        }
        return;
    }
    if (image.PreserveAspect) {
        const Vector2 size = sprite->TextureRect().Size();
        const float w = hi.X - lo.X, h = hi.Y - lo.Y;
        if (size.X > 0 && size.Y > 0 && w > 0 && h > 0) {
            const float scale = std::min(w / size.X, h / size.Y);
            const Vector2 fitted = size * scale;
            const Vector2 center = (lo + hi) * 0.5f;
            lo = center - fitted * 0.5f;
            hi = center + fitted * 0.5f;
        }
    }
    EmitQuad(element.ToCanvas, lo, hi, u0, v0, u1, v1, texture, tint, element);
}

void Renderer::DrawLabel(const UiElement& element, const Label& label) {
    if (label.Text().empty()) return;
    const Color tint = label.GetColor() * element.Tint;
    if (tint.A <= 0) return;
    const Affine& m = element.ToCanvas;
    const Rect& r = element.Local;
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3 corner : {Vector3{r.X, r.Y}, Vector3{r.X + r.Width, r.Y},
                                 Vector3{r.X + r.Width, r.Y + r.Height}, Vector3{r.X, r.Y + r.Height}}) {
        const Vector2 p = CanvasToWindow(m.Apply(corner));
        lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y)};
        hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y)};
    }
    DrawItem& item = _list.AddText(label.Text(), label.Font);
    item.Tint = tint;
    item.Box = Rect::FromMinMax(lo, hi);
    item.PixelSize = label.FontSize * _scale * std::sqrt(m.C * m.C + m.D * m.D);
    item.Alignment = label.Alignment;
    item.Bold = label.Bold;
    item.Wrap = label.Wrap;
    if (element.Clipped) {
        item.Clipped = true;
        const Vector2 topLeft = CanvasToWindow({element.Clip.X, element.Clip.Y + element.Clip.Height});
        item.Clip = {topLeft.X, topLeft.Y, element.Clip.Width * _scale, element.Clip.Height * _scale};
    }
}

}  // namespace engine::detail
