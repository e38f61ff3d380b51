/*
 * Builds a demonstration scene in code: buttons in four states, a sound toggle, a progress bar and
 * a scrolling carousel of numbered tiles. Small helpers create a placed node and hang an image,
 * label or button on it, and BuildControls composes the screen from them. The carousel is wired
 * while the scene is built but filled later, when Filler starts and hands it the tiles. A press on
 * a tile travels from its Button through TileItem to TileCarousel, which then refreshes the
 * highlight of the whole list.
 */
#include "ControlsScene.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/sprite/Camera.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "korbit/ui/controls/button/NButton.h"
#include "korbit/ui/controls/button/NButtonToggle.h"
#include "korbit/ui/controls/carousel/NCarousel.h"
#include "korbit/ui/controls/progressBar/NProgressBar.h"

namespace demo {

using namespace engine;
using korbit::ui::controls::button::NButton;
using korbit::ui::controls::button::NButtonToggle;
using korbit::ui::controls::carousel::NCarousel;
using korbit::ui::controls::carousel::NCarouselItem;
using korbit::ui::controls::carousel::NCarouselItemContainerHorizontal;
using korbit::ui::controls::progressBar::NProgressBar;

namespace {

constexpr Color FELT{23 / 255.0f, 165 / 255.0f, 80 / 255.0f};
constexpr Color CREAM{250 / 255.0f, 240 / 255.0f, 220 / 255.0f};
constexpr Color BROWN{90 / 255.0f, 56 / 255.0f, 32 / 255.0f};

// Gives null when the texture does not load, and the callers pass that straight on as the sprite.
// The sprite covers the whole texture with its pivot in the middle; inset is the border on all
// four sides, needed by images drawn sliced.
std::shared_ptr<const Sprite> Picture(const char* path, float inset = 0) {
    auto texture = Texture::Load(path);
    if (!texture) return nullptr;
    return Sprite::Create(texture, {0, 0, texture->Width(), texture->Height()}, {0.5f, 0.5f}, 100,
                          SpriteBorder{inset, inset, inset, inset});
}

Node* UiNode(Node* parent, const std::string& name, Vector2 at, Vector2 size) {
    Node* node = parent->CreateChild(name);
    node->AddComponent<RectTransform>()->Place(at, size);
    return node;
}

// Pass sliced only with a picture that has an inset: the border keeps the corners in shape while
// the middle stretches to size.
Image* AddImage(Node* parent, const std::string& name, std::shared_ptr<const Sprite> sprite, Vector2 at,
                Vector2 size, bool sliced = false) {
    auto* image = UiNode(parent, name, at, size)->AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    if (sliced) image->Type = Image::DrawType::Sliced;
    return image;
}

Label* AddLabel(Node* parent, const std::string& text, Vector2 at, Vector2 size, float fontSize,
                Color color) {
    auto* label = UiNode(parent, "Label", at, size)->AddComponent<Label>();
    label->SetText(text);
    label->FontSize = fontSize;
    label->Bold = true;
    label->SetColor(color);
    return label;
}

// The face starts without a sprite because SetSprites supplies one picture per state. The node
// takes the caption as its name, and the label is stretched so that it follows the size of the
// face.
NButton* AddStateButton(Node* parent, const std::string& caption, Vector2 at) {
    Image* face = AddImage(parent, caption, nullptr, at, {260, 96}, true);
    Node* node = face->GetNode();
    auto* button = node->AddComponent<NButton>();
    button->Btn = node->AddComponent<Button>();
    button->SetSprites({Picture("sprites/ui/button_wood", 24), Picture("sprites/ui/button_wood_pressed", 24),
                        Picture("sprites/ui/button_wood_selected", 24),
                        Picture("sprites/ui/button_wood_disabled", 24)});
    AddLabel(node, caption, {0, 0}, {260, 96}, 36, CREAM)->GetNode()->Rect()->Stretch();
    return button;
}

struct Tile {
    int Number = 0;
};

class TileItem : public NCarouselItem {
public:
    Ref<Button> BtnBg;
    Ref<Node> ImgSelected;
    Ref<Label> TxtNumber;
    // Uses BtnBg at once, so the tile template must have set it before the item awakes.
    void OnAwake() override { BtnBg->OnClick.Subscribe(this, &TileItem::OnBtnBgClick); }
    void SetData(const std::shared_ptr<Tile>& tile) { TxtNumber->SetText(std::to_string(tile->Number)); }
    // The selection mark is a child of this node, so it appears and disappears with the frame.
    void SetSelected(bool value) { ImgSelected->SetActive(value); }

private:
    void OnBtnBgClick() { OnItemSelect(this); }
};

class TileCarousel : public NCarousel<Tile, TileItem> {
public:
    // A tile for which no item can be made is skipped, so the item list can be shorter than the
    // data.
    void AddItem(const std::shared_ptr<Tile>& tile) override {
        TileItem* item = MakeItem();
        if (!item) return;
        item->ItemSelectEvent.Subscribe(this, &TileCarousel::OnSelectItem);
        item->SetData(tile);
        item->SetSelected(false);
        _itemList->emplace_back(item);
    }
    // Undoes only the subscription made in AddItem; the list itself is not touched here.
    void RemoveItem(TileItem* item) override {
        item->ItemSelectEvent.Unsubscribe(this, &TileCarousel::OnSelectItem);
    }
    // The cast holds because only TileItems are subscribed or passed in. Walking the whole list
    // clears the earlier choice as it shows the new one, so no separate deselect step is needed.
    void OnSelectItem(NCarouselItem* chosen) {
        SetSelectedItem(static_cast<TileItem*>(chosen));
        for (const auto& item : *_itemList) item->SetSelected(item.Get() == chosen);
    }

protected:
    // The pointer form of any_cast yields null for any other type, so data of the wrong type
    // leaves the present tiles as they were. The vector is copied but the tiles stay shared with
    // the caller.
    void OnSetData(const std::any& data) override {
        if (const auto* list = std::any_cast<std::vector<std::shared_ptr<Tile>>>(&data)) _tiles = *list;
    }
    // Reads what OnSetData stored, so SetData has to come before Init.
    void OnInit() override { CreateItemList(&_tiles); }

private:
    std::vector<std::shared_ptr<Tile>> _tiles;
};

// Fills the carousel once the scene exists and chooses its third tile.
class Filler : public Component {
public:
    Ref<TileCarousel> Carousel;
    void Start() override {
        std::vector<std::shared_ptr<Tile>> tiles;
        for (int i = 1; i <= 8; ++i) tiles.push_back(std::make_shared<Tile>(Tile{i}));
        Carousel->SetData(tiles);
        Carousel->Init();
        // Index 2 is the tile numbered 3, since numbering starts at 1. With fewer than three items
        // nothing is chosen.
        if (const auto* items = Carousel->ItemList(); items && items->size() > 2)
            Carousel->OnSelectItem((*items)[2].Get());
    }
};

void BuildControls() {
    Node* cameraNode = Node::Create("Main Camera");
    cameraNode->SetPosition({0, 0, -10});
    cameraNode->AddComponent<Camera>()->BackgroundColor = FELT;
    Node* canvas = Canvas::Create("Canvas")->GetNode();
    AddLabel(canvas, "Controls", {0, 540}, {600, 80}, 56, CREAM);

    // A grid of two by two: centres 300 apart with buttons 260 wide leave a gap of 40, and rows
    // 130 apart with a height of 96 leave 34.
    AddStateButton(canvas, "Normal", {-150, 380});
    AddStateButton(canvas, "Selected", {150, 380})->SetSelected(true);
    AddStateButton(canvas, "Disabled", {-150, 250})->SetDisable(true);
    AddStateButton(canvas, "Press me", {150, 250});

    // A sound switch: the off and on buttons, one shown at a time.
    Node* toggleNode = UiNode(canvas, "SoundToggle", {0, 110}, {120, 64});
    auto* toggle = toggleNode->AddComponent<NButtonToggle>();
    Image* off = AddImage(toggleNode, "Off", Picture("sprites/ui/toggle_normal"), {0, 0}, {120, 64});
    toggle->BtnNormal = off->GetNode()->AddComponent<Button>();
    Image* on = AddImage(toggleNode, "On", Picture("sprites/ui/toggle_selected"), {0, 0}, {120, 64});
    toggle->BtnSelected = on->GetNode()->AddComponent<Button>();
    toggle->SetSelected(true, false);
    AddLabel(canvas, "Sound", {-160, 110}, {200, 64}, 34, CREAM);

    // A progress bar at 60 %: the fill slides under a mask the size of the frame.
    Image* frame =
        AddImage(canvas, "Progress", Picture("sprites/ui/progress_frame", 18), {0, -20}, {480, 48}, true);
    // The fill hangs under this masked node, not directly under the frame, so the part that slides
    // out is clipped.
    Node* trough = UiNode(frame->GetNode(), "Mask", {0, 0}, {480, 48});
    trough->AddComponent<RectMask>();
    Image* fill = AddImage(trough, "Fill", Picture("sprites/ui/progress_fill", 18), {0, 0}, {480, 48}, true);
    auto* bar = frame->GetNode()->AddComponent<NProgressBar>();
    bar->Bar = fill->GetNode();
    // The range comes first, then the value: 30 between 0 and 50 is 30 / 50 = 0.6.
    bar->Init(0, 50);
    bar->SetValue(30);

    // A carousel of tiles in a scrolling frame, wider than the frame.
    Image* well =
        AddImage(canvas, "Carousel", Picture("sprites/ui/carousel_frame", 48), {0, -330}, {640, 400}, true);
    Node* viewport = UiNode(well->GetNode(), "Viewport", {0, 0}, {600, 360});
    viewport->AddComponent<Image>()->SetColor({0, 0, 0, 0});  // catches drags between the tiles
    auto* scroll = viewport->AddComponent<ScrollView>();
    scroll->Horizontal = true;
    scroll->Vertical = false;
    Node* content = UiNode(viewport, "Items", {0, 0}, {600, 360});
    auto* container = content->AddComponent<NCarouselItemContainerHorizontal>();
    // Eight tiles of 180, seven gaps of 20 and 20 of padding at either end take 1440 + 140 + 40 =
    // 1620, against the 600 the viewport shows.
    container->Layout()->SetSpacing(20);
    container->Layout()->SetPadding({20, 20, 0, 0});
    container->Layout()->SetChildAlignment(TextAlignment::MiddleLeft);
    scroll->Content = content;

    auto* carousel = well->GetNode()->AddComponent<TileCarousel>();
    carousel->ItemContainer = container;
    // Builds one tile and sets the item's references before returning it.
    carousel->ItemTemplate = Template<TileItem>("Tile", [](Node* root) {
        root->AddComponent<RectTransform>()->Place({0, 0}, {180, 240});
        auto* face = root->AddComponent<Image>();
        face->SetSprite(Picture("sprites/ui/carousel_item", 32));
        face->Type = Image::DrawType::Sliced;
        auto* item = root->AddComponent<TileItem>();
        item->BtnBg = root->AddComponent<Button>();
        item->TxtNumber = AddLabel(root, "0", {0, 0}, {180, 240}, 72, BROWN);
        Image* frameOn = AddImage(root, "Selected", Picture("sprites/ui/carousel_item_selected", 32), {0, 0},
                                  {180, 240}, true);
        // The frame covers the whole tile, so it is kept out of hit testing to let presses reach
        // the tile's own image and button; the mark is treated alike.
        frameOn->SetRaycastTarget(false);
        AddImage(frameOn->GetNode(), "Mark", Picture("sprites/ui/selection_mark"), {62, 92}, {64, 64})
            ->SetRaycastTarget(false);
        item->ImgSelected = frameOn->GetNode();
        return item;
    });
    well->GetNode()->AddComponent<Filler>()->Carousel = carousel;
}

}  // namespace

// Hands over the builder function without calling it, so registering creates no nodes.
void RegisterControlsScene() {
    Scenes::Register(CONTROLS_SCENE, BuildControls);
}

}  // namespace demo
