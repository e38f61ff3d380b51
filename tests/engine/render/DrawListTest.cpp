// The draw list: world sprites by sorting order, depth and tree order, then the UI in tree
// order with canvas-group alpha and mask clips; the 9:16 viewport letterboxed into the window.
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/EngineFixture.h"

namespace engine::testing {
namespace {

// Sets up a camera showing 16 world units of height, which is 80 pixels per unit in a 720x1280
// window. Each test builds a small scene and checks the items that BuildDrawList() gives for it.
class DrawListTest : public EngineTest {
protected:
    DrawListTest() {
        Node* camera = Node::Create("Camera");
        // Looking from z -10, a larger z is farther away and has to be drawn earlier.
        camera->SetPosition({0, 0, -10});
        camera->AddComponent<Camera>()->Size = 8;
    }

    // A sprite whose texture is named after it, so the list shows which one was drawn.
    SpriteRenderer* MakeSprite(const std::string& name, Vector3 at, int order) {
        Node* node = Node::Create(name);
        node->SetPosition(at);
        auto* renderer = node->AddComponent<SpriteRenderer>();
        // 200 by 300 pixels at 100 pixels per unit make a sprite of 2 by 3 units, centred on its
        // node by the pivot of one half.
        renderer->SetSprite(Sprite::Create(Texture::Create(name, 200, 300), {0.5f, 0.5f}, 100));
        renderer->SetSortingOrder(order);
        return renderer;
    }

    // Builds the list afresh and gives the texture names in drawing order, the last one on top.
    // Items that are not quads are left out, and a quad without a texture shows as "(fill)".
    std::vector<std::string> TextureOrder() {
        std::vector<std::string> names;
        for (const DrawItem& item : App.GetEngine().BuildDrawList().Items) {
            if (item.Kind == DrawItemKind::Quad) names.push_back(item.Image ? item.Image->Name() : "(fill)");
        }
        return names;
    }
};

TEST_F(DrawListTest, WorldSpritesSortByOrderThenDepthThenTreeOrder) {
    MakeSprite("top", {0, 0, 0}, 5);
    MakeSprite("far", {0, 0, 3}, 0);
    MakeSprite("near", {0, 0, -3}, 0);
    MakeSprite("sameA", {0, 0, 0}, 0);
    MakeSprite("sameB", {0, 0, 0}, 0);
    // The sprite of order 5 comes last although it was made first. Among those of order 0 the
    // depths run 3, 0, 0, -3, and the two equal ones keep the order they were made in.
    EXPECT_EQ(TextureOrder(), (std::vector<std::string>{"far", "sameA", "sameB", "near", "top"}));
}

TEST_F(DrawListTest, SpriteQuadCoversItsWorldSizeOnScreen) {
    // 16 world units over 1280 pixels: 80 pixels per unit; a 2x3 unit sprite at (1, 0).
    SpriteRenderer* sprite = MakeSprite("card", {1, 0, 0}, 0);
    EXPECT_EQ(sprite->GetBounds().Size, (Vector3{2, 3, 0}));
    const DrawList& list = App.GetEngine().BuildDrawList();
    ASSERT_EQ(list.Items.size(), 1u);
    const DrawItem& quad = list.Items[0];
    // The sprite's centre is at pixel 360 + 80 = 440 across and 640 down. Half its size is 80 by
    // 120 pixels, which gives 360 and 520 here and 520 and 760 at the opposite corner.
    EXPECT_EQ(quad.Vertices[0].Position, (Vector2{360, 520}));  // top-left of the picture
    EXPECT_EQ(quad.Vertices[2].Position, (Vector2{520, 760}));  // bottom-right
    EXPECT_EQ(quad.Vertices[0].UV, (Vector2{0, 0}));
    EXPECT_EQ(quad.Vertices[2].UV, (Vector2{1, 1}));
}

TEST_F(DrawListTest, UiFollowsTheWorldInTreeOrderWithGroupAlphaAndClips) {
    // Even an order of 100 does not lift a world sprite over the UI; it stays the first item.
    MakeSprite("world", {0, 0, 0}, 100);
    Node* canvas = Canvas::Create("Canvas")->GetNode();
    Node* panel = canvas->CreateChild("Panel");
    panel->AddComponent<Image>()->SetColor({1, 0, 0, 1});
    panel->Rect()->Place({0, 0}, {200, 200});
    // Multiplies into the panel's own alpha of 1 and into the label's below it, so both tints come
    // out at 0.5.
    panel->AddComponent<CanvasGroup>()->Alpha = 0.5f;
    panel->AddComponent<RectMask>();
    Node* text = panel->CreateChild("Text");
    auto* label = text->AddComponent<Label>();
    label->SetText("Pisti!");
    label->FontSize = 40;
    text->Rect()->Place({0, 0}, {400, 50});

    const DrawList& list = App.GetEngine().BuildDrawList();
    ASSERT_EQ(list.Items.size(), 3u);
    EXPECT_EQ(list.Items[0].Image->Name(), "world");
    EXPECT_EQ(list.Items[1].Kind, DrawItemKind::Quad);
    EXPECT_EQ(list.Items[1].Tint, (Color{1, 0, 0, 0.5f}));
    const DrawItem* item = list.FindText("Pisti!");
    // Stops the test if the text isn't in the list, as the pointer is used right after.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(list.FontOf(*item), "DejaVuSans");
    EXPECT_FLOAT_EQ(item->Tint.A, 0.5f);
    EXPECT_FLOAT_EQ(item->PixelSize, 40);
    // The box is the label's full rectangle, 360 - 200 = 160 and 640 - 25 = 615, not cut to the
    // panel. The cut is left to Clip, the panel's 200 by 200 square from 260 and 540, which takes
    // 100 pixels off each side of the text.
    EXPECT_EQ(item->Box, (Rect{160, 615, 400, 50}));
    ASSERT_TRUE(item->Clipped);
    EXPECT_EQ(item->Clip, (Rect{260, 540, 200, 200}));
}

TEST_F(DrawListTest, ViewportIsLetterboxedToPortraitNineBySixteen) {
    struct Case {
        Vector2Int Window;
        Rect Viewport;
    };
    // In 1920x1080 the full height allows 1080 * 9 / 16 = 607.5, rounded to 608 wide, with (1920 -
    // 608) / 2 = 656 on each side. In 450x1000 the full width gives 800 of height and bars of 100
    // above and below.
    for (const Case c : {Case{{720, 1280}, {0, 0, 720, 1280}}, Case{{1920, 1080}, {656, 0, 608, 1080}},
                         Case{{450, 1000}, {0, 100, 450, 800}}}) {
        App.SetScreenSize(c.Window);
        const DrawList& list = App.GetEngine().BuildDrawList();
        EXPECT_EQ(list.Viewport, c.Viewport);
        EXPECT_EQ(Screen::Viewport(), c.Viewport);
    }
}

TEST_F(DrawListTest, WorldShowsPastTheViewportAndABackdropCoversTheWindow) {
    // A backdrop of the view's size (8x16 units at 80 pixels per unit in a 720x1280 view) and a
    // card beside it.
    SpriteRenderer* backdrop = MakeSprite("felt", {0, 0, 0}, 0);
    // Replaces the sprite made by MakeSprite with one of 900 by 1600 pixels, which is 9 by 16
    // units.
    backdrop->SetSprite(Sprite::Create(Texture::Create("felt", 900, 1600), {0.5f, 0.5f}, 100));
    backdrop->FillWindow = true;
    MakeSprite("card", {1, 0, 0}, 1);
    struct Case {
        Vector2Int Window;
        Rect Felt;  // where the backdrop's corners land, window pixels
    };
    // The backdrop keeps its shape and grows from the centre until the window is covered. At 1920
    // wide it is 1920 * 16 / 9 = 3413.33 high and starts at (1080 - 3413.33) / 2 = -1166.67. At
    // 1000 high it is 562.5 wide and starts at (450 - 562.5) / 2 = -56.25.
    const Case cases[] = {
        {{720, 1280}, {0, 0, 720, 1280}},                // 9:16: as it is
        {{1920, 1080}, {0, -1166.67f, 1920, 3413.33f}},  // wider: as wide as the window
        {{450, 1000}, {-56.25f, 0, 562.5f, 1000}},       // taller: as tall as the window
    };
    for (const Case& c : cases) {
        App.SetScreenSize(c.Window);
        const DrawList& list = App.GetEngine().BuildDrawList();
        // The world is drawn over the whole window, not just the viewport, or the backdrop would
        // be cut at the bars.
        EXPECT_EQ(list.WorldArea,
                  (Rect{0, 0, static_cast<float>(c.Window.X), static_cast<float>(c.Window.Y)}));
        EXPECT_EQ(list.WorldItemCount, 2u);
        ASSERT_EQ(list.Items.size(), 2u);
        const DrawItem& felt = list.Items[0];
        EXPECT_NEAR(felt.Vertices[0].Position.X, c.Felt.X, 0.01f);
        EXPECT_NEAR(felt.Vertices[0].Position.Y, c.Felt.Y, 0.01f);
        EXPECT_NEAR(felt.Vertices[2].Position.X, c.Felt.X + c.Felt.Width, 0.01f);
        EXPECT_NEAR(felt.Vertices[2].Position.Y, c.Felt.Y + c.Felt.Height, 0.01f);
        // The card keeps its place and size in the viewport: one unit right of its centre.
        const Rect& view = list.Viewport;
        const float ppu = view.Height / 16;
        // The card is two units wide with its centre one unit to the right, so its left edge falls
        // on the viewport's centre. In 1920x1080 that is 656 + 304 = 960, and the right edge lies
        // 2 * 67.5 = 135 further.
        EXPECT_NEAR(list.Items[1].Vertices[0].Position.X, view.X + view.Width / 2, 0.01f);
        EXPECT_NEAR(list.Items[1].Vertices[1].Position.X, view.X + view.Width / 2 + 2 * ppu, 0.01f);
    }
}

TEST_F(DrawListTest, SlicedImageDrawsNineQuadsWithFixedCorners) {
    Node* canvas = Canvas::Create("Canvas")->GetNode();
    Node* frame = canvas->CreateChild("Frame");
    auto* image = frame->AddComponent<Image>();
    // The last argument gives borders of 16 pixels on a 64 pixel texture, so each corner takes a
    // quarter of it both ways.
    image->SetSprite(Sprite::Create(Texture::Create("frame", 64, 64), {0, 0, 64, 64}, {0.5f, 0.5f}, 100,
                                    {16, 16, 16, 16}));
    image->Type = Image::DrawType::Sliced;
    frame->Rect()->Place({0, 0}, {300, 100});
    const DrawList& list = App.GetEngine().BuildDrawList();
    // Three rows of three: four corners, four edges and the middle.
    ASSERT_EQ(list.Items.size(), 9u);
    const DrawItem& topLeft = list.Items[0];
    EXPECT_EQ(topLeft.Vertices[0].Position, (Vector2{210, 590}));
    // The frame starts at 360 - 150 = 210 and 640 - 50 = 590. Its corner stays 16 pixels in size
    // however large the frame is, which ends it at 226 and 606, where the texture coordinate is 16
    // / 64 = 0.25.
    EXPECT_EQ(topLeft.Vertices[2].Position, (Vector2{226, 606}));
    EXPECT_EQ(topLeft.Vertices[2].UV, (Vector2{0.25f, 0.25f}));
}

}  // namespace
}  // namespace engine::testing
