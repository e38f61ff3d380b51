// Component kinds defined here, outside the engine, take part in its walks through their hooks
// alone: a drawn and hit UI element, a UI modifier of what lies beneath, a world kind that hides
// its subtree, and the live list the engine keeps of a registered kind.
#include "engine/input/PointerEvents.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiPainter.h"
#include "engine/render/UiPass.h"
#include "engine/scene/Lifecycle.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/EngineFixture.h"

namespace engine::testing {
namespace {

// A drawn element of its own: a solid square in the middle half of its rectangle.
class Badge : public Graphic {
public:
    using RegisteredKind = Badge;
    void Draw(detail::UiPainter& painter, const detail::UiElement& element) const override {
        const Rect& r = element.Local;
        painter.Quad(element, r.Center() - r.Size() * 0.25f, r.Center() + r.Size() * 0.25f, 0, 0, 1, 1,
                     nullptr, GetColor() * element.Tint);
    }
};

// Halves the alpha of everything drawn from its node down.
class Dimmer : public Component {
public:
    void VisitUi(detail::UiVisit& visit) override { visit.Alpha *= 0.5f; }
};

// Keeps its subtree out of the world picture.
class Cloak : public Component {
public:
    void VisitWorld(detail::WorldVisit& visit) override { visit.EndSubtree(); }
};

class ClickJournal : public Component, public IPointerClickHandler {
public:
    explicit ClickJournal(Journal* journal) : _journal(journal) {}
    void OnPointerClick(const PointerEvent&) override { _journal->push_back(GetNode()->Name() + ".Click"); }

private:
    Journal* _journal;
};

class ComponentKindTest : public EngineTest {
protected:
    ComponentKindTest() {
        Node::Create("Camera")->AddComponent<Camera>()->Size = 8;
        CanvasNode = Canvas::Create("Canvas")->GetNode();
    }
    Engine& GetEngine() { return App.GetEngine(); }
    size_t Badges() {
        size_t count = 0;
        for (Badge* badge : GetEngine().Lifecycle().Listed<Badge>()) count += badge != nullptr;
        return count;
    }
    const DrawItem& OnlyQuad() {
        const DrawList& list = GetEngine().BuildDrawList();
        EXPECT_EQ(list.Items.size(), 1u);
        return list.Items.front();
    }
    Node* CanvasNode = nullptr;
};

TEST_F(ComponentKindTest, ANewGraphicIsListedDrawnAndHit) {
    Node* node = CanvasNode->CreateChild("Badge");
    auto* badge = node->AddComponent<Badge>();
    node->Rect()->Place({0, 0}, {200, 200});
    node->AddComponent<ClickJournal>(&Log);
    EXPECT_TRUE(badge->IsA<Badge>());
    EXPECT_EQ(Badges(), 1u);

    // Drawn by its own hook: the middle half of a 200-unit square on a 720x1280 canvas at scale 1.
    const DrawItem& quad = OnlyQuad();
    EXPECT_EQ(quad.Vertices[0].Position, (Vector2{310, 590}));
    EXPECT_EQ(quad.Vertices[2].Position, (Vector2{410, 690}));

    // Hit over its whole rectangle, as any graphic.
    App.PressScreen(Canvas::CanvasToScreen({90, 90}));
    App.Step();
    EXPECT_EQ(Log, (Journal{"Badge.Click"}));

    node->Destroy();
    App.Step();
    EXPECT_EQ(Badges(), 0u);
    EXPECT_TRUE(GetEngine().BuildDrawList().Items.empty());
}

TEST_F(ComponentKindTest, ANewUiModifierShapesWhatLiesBeneath) {
    Node* panel = CanvasNode->CreateChild("Panel");
    panel->AddComponent<RectTransform>()->Place({0, 0}, {400, 400});
    Node* image = panel->CreateChild("Image");
    image->AddComponent<Image>()->SetColor({1, 1, 1, 0.8f});
    auto* dimmer = panel->AddComponent<Dimmer>();
    EXPECT_FLOAT_EQ(OnlyQuad().Tint.A, 0.4f);
    // A disabled hook is skipped like any disabled component.
    dimmer->SetEnabled(false);
    EXPECT_FLOAT_EQ(OnlyQuad().Tint.A, 0.8f);
}

TEST_F(ComponentKindTest, ANewWorldKindEndsTheWorldWalk) {
    auto sprite = Sprite::Create(Texture::Create("Square", 4, 4), {0.5f, 0.5f}, 4);
    Node* card = Node::Create("Card");
    card->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    card->CreateChild("Face")->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    EXPECT_EQ(GetEngine().BuildDrawList().Count(DrawItemKind::Quad), 2u);
    card->AddComponent<Cloak>();
    // Like a canvas: what the node drew before the hook stays, the rest and its subtree go.
    EXPECT_EQ(GetEngine().BuildDrawList().Count(DrawItemKind::Quad), 1u);
}

}  // namespace
}  // namespace engine::testing
