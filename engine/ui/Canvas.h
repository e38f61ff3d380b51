// The root of a UI tree, drawn over the world. Canvas units come from a 720x1280 portrait
// reference: the canvas is always 720x1280 units with its origin at the centre, y up, and is
// scaled to fill the 9:16 viewport. Canvases draw by SortingOrder, then tree order; within a
// canvas, children draw after their parents and later siblings over earlier ones.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {

class Canvas : public Component {
public:
    // Listed by the engine (Lifecycle::Listed), and told apart in its walks.
    using RegisteredKind = Canvas;
    static constexpr float REFERENCE_WIDTH = 720;
    static constexpr float REFERENCE_HEIGHT = 1280;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    // Screen pixels per canvas unit for the current viewport.
    static float ScaleFactor();
    // Conversions between viewport pixels (origin bottom-left, y up) and canvas units.
    static Vector2 ScreenToCanvas(Vector2 screen);
    static Vector2 CanvasToScreen(Vector2 canvas);

    // A node with a canvas (and its full-size layout rectangle), as a root of the active scene.
    static Canvas* Create(std::string name);

    void Awake() override;
    bool RequiresRect() const override { return true; }
    // The world walk stops here: the UI pass draws this subtree.
    void VisitWorld(detail::WorldVisit& visit) override;

private:
    void SizeToReference();
    int _sortingOrder = 0;
};

}  // namespace engine
