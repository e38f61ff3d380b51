#include "engine/render/UiPass.h"

#include "engine/loop/Engine.h"
#include "engine/loop/TreeOrder.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Revisions.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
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

void UiVisit::AddGraphic(const Graphic* graphic, bool catchesHits) {
    catchesHits = catchesHits && graphic->RaycastTarget();
    if (!_drawing && !catchesHits) return;
    // Placed once the whole node was visited: the state may still change after this hook.
    UiElement& element = _elements.emplace_back();
    element.Owner = _node;
    element.Drawn = graphic;
    element.Raycastable = catchesHits;
}

void UiPass::Collect(Engine& engine) {
    _hitsOnly = false;
    _elements.clear();
    VisitCanvases(engine);
}

void UiPass::CollectHits(Engine& engine) {
    // Read before the walk: the walk changes nothing, and a change made during it would show
    // as a newer revision at the next hit test.
    _hitsRevision = Revisions::Hits();
    _hitsCollected = true;
    _hitsOnly = true;
    _hits.clear();
    _hitClips.clear();
    VisitCanvases(engine);
}

void UiPass::VisitCanvases(Engine& engine) {
    _canvases.clear();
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
        return a.first->SortingOrder() < b.first->SortingOrder();
    });
    for (const auto& [canvas, order] : _canvases) Visit(canvas->GetNode(), State{});
}

void UiPass::Visit(Node* node, State state) {
    if (!node->ActiveInHierarchy() || node->IsDestroying()) return;
    std::vector<UiElement>& elements = _hitsOnly ? _hitScratch : _elements;
    const size_t first = elements.size();
    UiVisit visit(elements, !_hitsOnly);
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
        elements.resize(first);  // drawn elements need a layout rectangle
    } else if (_hitsOnly) {
        // Listed without placement: a hit test reads it from the node.
        if (state.Blocks) {
            for (size_t i = first; i < elements.size(); ++i) {
                if (elements[i].Raycastable) _hits.push_back(HitElement{node, state.HitClip});
            }
        }
        elements.resize(first);
        if (visit.ClipChildren) {
            _hitClips.push_back(HitClip{node, state.HitClip});
            state.HitClip = static_cast<int>(_hitClips.size()) - 1;
        }
    } else {
        for (size_t i = first; i < elements.size(); ++i) {
            UiElement& element = elements[i];
            element.ToCanvas = node->LocalToWorld();
            element.Local = rect->LocalRect();
            element.Tint = Color{1, 1, 1, state.Alpha} * visit.NodeTint;
            element.Raycastable = element.Raycastable && state.Blocks;
            element.Clipped = state.Clipped;
            element.Clip = state.Clip;
        }
        if (visit.ClipChildren) {
            const Rect bounds = CanvasBounds(node->LocalToWorld(), rect->LocalRect());
            state.Clip = state.Clipped ? Rect::Intersect(state.Clip, bounds) : bounds;
            state.Clipped = true;
        }
    }
    for (size_t i = 0; i < node->ChildCount(); ++i) Visit(node->Child(i), state);
}

const Rect& UiPass::HitClipRect(int index) {
    if (!_hitClipKnown[index]) {
        // The same intersection, in the same order, as the drawing walk makes.
        const HitClip& clip = _hitClips[index];
        const Rect bounds = CanvasBounds(clip.Owner->LocalToWorld(), clip.Owner->Rect()->LocalRect());
        _hitClipRects[index] = clip.Outer >= 0 ? Rect::Intersect(HitClipRect(clip.Outer), bounds) : bounds;
        _hitClipKnown[index] = true;
    }
    return _hitClipRects[index];
}

Node* UiPass::HitAt(Engine& engine, Vector2 point) {
    if (!_hitsCollected || _hitsRevision != Revisions::Hits()) CollectHits(engine);
    _hitClipRects.resize(_hitClips.size());
    _hitClipKnown.assign(_hitClips.size(), false);
    for (size_t i = _hits.size(); i-- > 0;) {
        const HitElement& element = _hits[i];
        if (element.Clip >= 0 && !HitClipRect(element.Clip).Contains(point)) continue;
        Affine inverse;
        if (!element.Owner->LocalToWorld().Inverse(inverse)) continue;
        const Vector3 local = inverse.Apply(Vector3(point));
        if (element.Owner->Rect()->LocalRect().Contains(local.XY())) return element.Owner;
    }
    return nullptr;
}

}  // namespace engine::detail
