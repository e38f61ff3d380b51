#include "engine/render/UiPass.h"

#include "engine/loop/Engine.h"
#include "engine/loop/TreeOrder.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::detail {

namespace {

bool CanvasListed(const Component* component, uint16_t canvasKind) {
    return component->Kind().Index == canvasKind && component->Enabled() && !component->IsDestroying();
}

// A canvas is drawn as a tree of its own when it is live and no canvas above it is: a canvas
// inside another one is drawn as part of the outer tree.
bool CanvasIsTop(const Canvas* canvas, Node* node) {
    const uint16_t canvasKind = detail::KindIndex<Canvas>();
    if (!CanvasListed(canvas, canvasKind) || !node->ActiveInHierarchy() || node->IsDestroying()) return false;
    // On its own node only the first live canvas counts.
    for (size_t i = 0; i < node->ComponentCount(); ++i) {
        const Component* component = node->ComponentAt(i);
        if (CanvasListed(component, canvasKind)) {
            if (component != canvas) return false;
            break;
        }
    }
    for (Node* above = node->Parent(); above; above = above->Parent()) {
        for (size_t i = 0; i < above->ComponentCount(); ++i) {
            if (CanvasListed(above->ComponentAt(i), canvasKind)) return false;
        }
    }
    return true;
}

Rect CanvasBounds(const Affine& m, const Rect& local) {
    const Vector3 corners[4] = {m.Apply({local.X, local.Y}), m.Apply({local.X + local.Width, local.Y}),
                                m.Apply({local.X + local.Width, local.Y + local.Height}),
                                m.Apply({local.X, local.Y + local.Height})};
    Vector2 lo{corners[0].X, corners[0].Y}, hi = lo;
    for (const Vector3& c : corners) {
        lo = {std::min(lo.X, c.X), std::min(lo.Y, c.Y)};
        hi = {std::max(hi.X, c.X), std::max(hi.Y, c.Y)};
    }
    return Rect::FromMinMax(lo, hi);
}

}  // namespace

void UiPass::Collect(Engine& engine, bool hitsOnly) {
    _hitsOnly = hitsOnly;
    _canvases.clear();
    _elements.clear();
    // The registered canvases, put in tree order (what a walk over the scenes would meet):
    // there are only a few, so this is far cheaper than walking every node.
    for (Canvas* canvas : engine.Lifecycle().Listed<Canvas>()) {
        if (!CanvasIsTop(canvas, canvas->GetNode())) continue;
        if (_paths.size() <= _canvases.size()) _paths.emplace_back();
        if (!TreePath(engine, canvas->GetNode(), _paths[_canvases.size()])) continue;
        _canvases.emplace_back(canvas, _canvases.size());
    }
    std::sort(_canvases.begin(), _canvases.end(),
              [this](const auto& a, const auto& b) { return _paths[a.second] < _paths[b.second]; });
    // By sorting order, then tree order.
    std::stable_sort(_canvases.begin(), _canvases.end(), [](const auto& a, const auto& b) {
        return a.first->SortingOrder < b.first->SortingOrder;
    });
    for (const auto& [canvas, order] : _canvases) Visit(canvas->GetNode(), State{});
}

void UiPass::Visit(Node* node, State state) {
    if (!node->ActiveInHierarchy() || node->IsDestroying()) return;
    const size_t first = _elements.size();
    UiVisit visit(_elements, !_hitsOnly);
    visit._node = node;
    visit.Alpha = state.Alpha;
    visit.BlocksHits = state.Blocks;
    for (size_t i = 0; i < node->ComponentCount(); ++i) {
        Component* component = node->ComponentAt(i);
        if ((component->Kind().Hooks & kind::UI) && component->Enabled()) component->VisitUi(visit);
    }
    state.Alpha = visit.Alpha;
    state.Blocks = visit.BlocksHits;
    RectTransform* rect = node->Rect();
    if (!rect) {
        _elements.resize(first);  // drawn elements need a layout rectangle
    } else {
        size_t kept = first;
        for (size_t i = first; i < _elements.size(); ++i) {
            const bool raycastable = _elements[i].Raycastable && state.Blocks;
            if (_hitsOnly && !raycastable) continue;
            UiElement& element = _elements[kept++];
            if (kept - 1 != i) element = _elements[i];
            element.ToCanvas = node->LocalToWorld();
            element.Local = rect->LocalRect();
            element.Tint = Color{1, 1, 1, state.Alpha} * visit.NodeTint;
            element.Raycastable = raycastable;
            element.Clipped = state.Clipped;
            element.Clip = state.Clip;
        }
        _elements.resize(kept);
        if (visit.ClipChildren) {
            const Rect bounds = CanvasBounds(node->LocalToWorld(), rect->LocalRect());
            state.Clip = state.Clipped ? Rect::Intersect(state.Clip, bounds) : bounds;
            state.Clipped = true;
        }
    }
    for (size_t i = 0; i < node->ChildCount(); ++i) Visit(node->Child(i), state);
}

const UiElement* UiPass::Raycast(Vector2 point) const {
    for (size_t i = _elements.size(); i-- > 0;) {
        const UiElement& element = _elements[i];
        if (!element.Raycastable) continue;
        if (element.Clipped && !element.Clip.Contains(point)) continue;
        Affine inverse;
        if (!element.ToCanvas.Inverse(inverse)) continue;
        const Vector3 local = inverse.Apply(Vector3(point));
        if (element.Local.Contains(local.XY())) return &element;
    }
    return nullptr;
}

}  // namespace engine::detail
