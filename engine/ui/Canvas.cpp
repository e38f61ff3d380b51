/*
 * Maps viewport pixels to canvas units and back with a single scale taken from the height, and
 * holds the canvas's own rectangle at the reference size. Create and Awake both apply that size
 * through SizeToReference, which can be repeated because it only sets fixed values.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Revisions.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Canvas::ScaleFactor() {
    const float height = Screen::Height();
    // A height of 1920 gives 1.5; zero or less gives 1, so ScreenToCanvas has no zero to divide
    // by.
    return height > 0 ? height / REFERENCE_HEIGHT : 1.0f;
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) {
    const float scale = ScaleFactor();
    // Unscale first, then recentre: at scale 1.5, pixel (540, 960) becomes (360, 640), then (0,
    // 0).
    return {screen.X / scale - REFERENCE_WIDTH / 2, screen.Y / scale - REFERENCE_HEIGHT / 2};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvas) {
    const float scale = ScaleFactor();
    return {(canvas.X + REFERENCE_WIDTH / 2) * scale, (canvas.Y + REFERENCE_HEIGHT / 2) * scale};
}

void Canvas::SetSortingOrder(int order) {
    // Setting the same order again leaves the hit revision alone.
    if (order == _sortingOrder) return;
    _sortingOrder = order;
    detail::Revisions::HitsChanged();
}

Canvas* Canvas::Create(std::string name) {
    Node* node = Node::Create(std::move(name));
    if (!node) return nullptr;
    Canvas* canvas = node->AddComponent<Canvas>();
    canvas->SizeToReference();
    return canvas;
}

void Canvas::Awake() {
    SizeToReference();
}

void Canvas::VisitWorld(detail::WorldVisit& visit) {
    visit.EndSubtree();
}

void Canvas::SizeToReference() {
    // The canvas is the reference rectangle, whatever the window: the viewport scales it.
    RectTransform* rect = GetNode()->Rect();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({REFERENCE_WIDTH, REFERENCE_HEIGHT});
    GetNode()->SetLocalPosition({0, 0, 0});
}

}  // namespace engine
