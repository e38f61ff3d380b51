// Layout rectangles and layout groups: anchored positions against local positions, stretched
// anchors, children keeping their anchored positions, and the placement by layout groups.
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/EngineFixture.h"

namespace engine::testing {
namespace {

class RectTransformTest : public EngineTest {
protected:
    // Built after the EngineTest base is constructed and anew for each test, so size changes made
    // to this canvas in one test do not reach another.
    Node* CanvasNode = Canvas::Create("Canvas")->GetNode();
};

TEST_F(RectTransformTest, CanvasIsTheReferenceRectangleCentredOnTheOrigin) {
    RectTransform* canvas = CanvasNode->Rect();
    EXPECT_EQ(canvas->Size(), (Vector2{720, 1280}));
    EXPECT_EQ(canvas->LocalRect(), (Rect{-360, -640, 720, 1280}));
    // On a 1080x1920 screen a canvas unit is 1.5 pixels.
    App.SetScreenSize({1080, 1920});
    // Width and height give the same ratio here, 1080 / 720 = 1920 / 1280 = 1.5, so this check
    // does not depend on which axis sets the scale.
    EXPECT_FLOAT_EQ(Canvas::ScaleFactor(), 1.5f);
    EXPECT_EQ(Canvas::CanvasToScreen({0, 0}), (Vector2{540, 960}));
}

TEST_F(RectTransformTest, AnchoredPositionIsMeasuredFromTheAnchorReference) {
    RectTransform* rect = RectTransform::Create("TopBar", CanvasNode);
    rect->SetAnchors({0, 1}, {1, 1});  // stretched along the top edge
    rect->SetPivot({0.5f, 1});
    // On a stretched axis the delta is added to the anchor span: 720 - 40 = 680 wide. The anchors
    // coincide vertically, so the height is the delta itself, 100.
    rect->SetSizeDelta({-40, 100});
    rect->SetAnchoredPosition({0, -10});
    EXPECT_EQ(rect->Size(), (Vector2{680, 100}));
    // The pivot (top centre) sits 10 units under the top edge of the canvas.
    EXPECT_EQ(rect->GetNode()->LocalPosition(), (Vector3{0, 630, 0}));
    EXPECT_EQ(rect->GetNode()->Position(), (Vector3{0, 630, 0}));
    // The reverse direction: a local position written directly is read back relative to the anchor
    // reference at (0, 640), giving 600 - 640 = -40.
    rect->GetNode()->SetLocalPosition({5, 600, 0});
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{5, -40}));
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPositionsWhenTheParentChanges) {
    RectTransform* panel = RectTransform::Create("Panel", CanvasNode);
    panel->Place({0, 0}, {200, 200});
    RectTransform* corner = RectTransform::Create("Corner", panel->GetNode());
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetAnchoredPosition({-10, -10});
    EXPECT_EQ(corner->GetNode()->Position(), (Vector3{90, 90, 0}));
    // The panel's upper right corner goes from (100, 100) to (200, 150). The child's stored offset
    // of (-10, -10) stays, so its position has to be derived again from the new parent size.
    panel->SetSizeDelta({400, 300});
    EXPECT_EQ(corner->AnchoredPosition(), (Vector2{-10, -10}));
    EXPECT_EQ(corner->GetNode()->Position(), (Vector3{190, 140, 0}));
}

// The position given here is only a placeholder that Arrange overwrites; the size counts only
// where the group does not control it.
RectTransform* Cell(Node* parent, const std::string& name, Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->Place({0, 0}, size);
    return rect;
}

TEST_F(RectTransformTest, LayoutGroupsPlaceActiveChildrenInOrder) {
    Node* row = RectTransform::Create("Row", CanvasNode)->GetNode();
    row->Rect()->Place({0, 0}, {400, 100});
    auto* horizontal = row->AddComponent<LinearLayoutGroup>(LayoutAxis::Horizontal);
    horizontal->SetSpacing(10);
    horizontal->SetPadding({.Left = 20});
    // Middle alignment centres each child vertically, so both end at y = 0 despite their heights
    // of 40 and 60.
    horizontal->SetChildAlignment(TextAlignment::MiddleLeft);
    RectTransform* a = Cell(row, "A", {50, 40});
    RectTransform* hidden = Cell(row, "Hidden", {50, 40});
    // An inactive child must take neither width nor spacing. B's centre is -200 + 20 + 50 + 10 +
    // 40 = -80; counting the hidden cell would push it to -20.
    hidden->GetNode()->SetActive(false);
    RectTransform* b = Cell(row, "B", {80, 60});
    // Called directly, so the positions can be checked without stepping a frame.
    horizontal->Arrange();
    // Left edge of the row is -200; padding 20; A is 50 wide, then 10, then B.
    EXPECT_EQ(a->GetNode()->LocalPosition(), (Vector3{-155, 0, 0}));
    EXPECT_EQ(b->GetNode()->LocalPosition(), (Vector3{-80, 0, 0}));

    Node* column = RectTransform::Create("Column", CanvasNode)->GetNode();
    column->Rect()->Place({0, 0}, {100, 300});
    auto* vertical = column->AddComponent<LinearLayoutGroup>(LayoutAxis::Vertical);
    // With both sizes controlled, the 10x10 cells are resized: each takes the full width of 100
    // and half of the 300 height, which puts the centres at 75 and -75.
    vertical->SetControlChildHeight(true);
    vertical->SetControlChildWidth(true);
    RectTransform* top = Cell(column, "Top", {10, 10});
    RectTransform* bottom = Cell(column, "Bottom", {10, 10});
    vertical->Arrange();
    EXPECT_EQ(top->Size(), (Vector2{100, 150}));
    EXPECT_EQ(top->GetNode()->LocalPosition(), (Vector3{0, 75, 0}));
    EXPECT_EQ(bottom->GetNode()->LocalPosition(), (Vector3{0, -75, 0}));

    Node* grid = RectTransform::Create("Grid", CanvasNode)->GetNode();
    grid->Rect()->Place({0, 0}, {300, 300});
    auto* cells = grid->AddComponent<GridLayoutGroup>();
    cells->SetCellSize({100, 50});
    cells->SetColumns(2);
    std::vector<RectTransform*> items;
    // Three items in two columns force a wrap. The first centre is (-150 + 50, 150 - 25) = (-100,
    // 125), the second is one cell width to the right, and the third starts a row 50 lower.
    for (int i = 0; i < 3; ++i) items.push_back(Cell(grid, "Item" + std::to_string(i), {1, 1}));
    cells->Arrange();
    // Upper-left block of 2x2 cells: rows top down, columns left to right.
    EXPECT_EQ(items[0]->GetNode()->LocalPosition(), (Vector3{-100, 125, 0}));
    EXPECT_EQ(items[1]->GetNode()->LocalPosition(), (Vector3{0, 125, 0}));
    EXPECT_EQ(items[2]->GetNode()->LocalPosition(), (Vector3{-100, 75, 0}));
    EXPECT_EQ(items[2]->Size(), (Vector2{100, 50}));
}

}  // namespace
}  // namespace engine::testing
