/*
 * Builds the theme shop and the avatar selection from the same two pieces: a framed panel with
 * title and cross, and a recessed well whose grid scrolls vertically. Each popup then gets a
 * carousel component, which is given that grid and a template describing one item, and a pair of
 * answer buttons at the foot. Layout is worked out from the panel's centre with y upwards, so
 * sizes, well positions and button heights have to be changed together. Both popups are returned
 * inactive with their controls stored in their components.
 */
#include "game/scenes/ShopParts.h"

#include <memory>
#include <string_view>

#include "engine/templates/Template.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/scenes/SceneParts.h"

using engine::Node;
using engine::Vector2;
using korbit::ui::controls::carousel::NCarouselItemContainerGrid;

namespace scenes {

namespace {

constexpr engine::Color FELT_DEEP{0.06f, 0.40f, 0.20f, 1};

// The large panel: its header strip lies in the top 112 units of the picture, the frame in 48.
constexpr float PANEL_SIDE = 48;
// Handed over as the top inset of the nine-slice, so the whole header strip keeps its height
// whatever the panel's size.
constexpr float PANEL_TOP = 112;
// The strip's centre below the popup's top edge, and the caption and cross on it.
constexpr float HEADER_CENTRE = 56;
constexpr Vector2 CLOSE_SIZE{64, 64};
constexpr Vector2 ANSWER_SIZE{230, 86};
constexpr float ANSWER_X = 135;
// The well the tiles scroll in, and the scrolling area inside its wooden rim.
constexpr float WELL_INSET = 48;
// Taken off on each side, so the shop's 620 by 760 well scrolls an area of 588 by 728, and the
// avatar well one of 588 by 308.
constexpr float WELL_RIM = 16;

constexpr Vector2 SHOP_SIZE{660, 1100};
constexpr Vector2 SHOP_WELL{620, 760};
// The well covers y -395 to 365. Above it the pisti total fills 376 to 432, under the header strip
// that ends at 438; below it the answer buttons start at -419.
constexpr float SHOP_WELL_Y = -15;
constexpr Vector2 TILE{180, 250};
constexpr Vector2 TILE_SPACING{14, 16};
constexpr int SHOP_COLUMNS = 3;
// The tile picture's icon seat (140 across, centre 39 above the tile's centre) and its caption
// plate (centre 75 below).
constexpr Vector2 ICON_SIZE{140, 140};
// The icon covers y -31 to 109 of a tile that reaches 125, leaving the plate's captions, -95 to
// -55, clear below it.
constexpr float ICON_Y = 39;
constexpr float PLATE_Y = -75;
constexpr Vector2 BAR_SIZE{136, 22};
// Half of the bar's height of 22, so the rounded ends meet in the middle and only the width
// stretches.
constexpr float BAR_INSET = 11;

constexpr Vector2 AVATAR_SIZE{660, 640};
constexpr Vector2 AVATAR_WELL{620, 340};
// The well covers y -140 to 200, just under the header strip that ends at 208, and well above the
// answer buttons, whose top is at -189.
constexpr float AVATAR_WELL_Y = 30;
constexpr Vector2 SEAT{136, 136};
constexpr Vector2 PORTRAIT{106, 106};
constexpr float SEAT_SPACING = 10;
constexpr int AVATAR_COLUMNS = 4;

// An image that keeps its sprite's border insets unscaled and stretches only the parts between
// them. The sprite should come from SlicedSprite, as a plain picture carries no insets chosen for
// this.
engine::Image* AddSliced(Node* parent, const char* name, std::shared_ptr<engine::Sprite> sprite,
                         Vector2 position, Vector2 size) {
    engine::Image* image = AddImage(parent, name, std::move(sprite), position, size);
    image->Type = engine::Image::DrawType::Sliced;
    return image;
}

// The panel with its title on the header strip and the close cross at the strip's right end.
Node* BuildFrame(Node* parent, const char* name, const char* title, Vector2 size,
                 engine::Ref<engine::Button>& close) {
    Node* node = UiNode(parent, name, {0, 0}, size);
    AddSliced(node, "Bg",
              SlicedSprite("sprites/shop/popup_panel", {PANEL_SIDE, PANEL_SIDE, PANEL_SIDE, PANEL_TOP}),
              {0, 0}, size);
    // Half the height less 56: 494 for the shop panel and 264 for the avatar panel. Title and
    // cross share it, so they stay in line on the strip.
    const float headerY = size.Y / 2 - HEADER_CENTRE;
    AddLabel(node, "Title", title, {0, headerY}, {400, 70}, 44, CREAM, true);
    Node* cross = UiNode(node, "BtnClose", {size.X / 2 - 86, headerY}, CLOSE_SIZE);
    cross->AddComponent<engine::Image>()->SetSprite(PictureSprite("sprites/ui/button_close"));
    // Returned through the reference because the popup component does not exist yet; the caller
    // adds it to the returned node and then stores the button there.
    close = cross->AddComponent<engine::Button>();
    return node;
}

// A recessed well with a vertical scrolling area; returns the grid the items are placed in.
NCarouselItemContainerGrid* BuildWell(Node* parent, Vector2 position, Vector2 size, Vector2 cell,
                                      Vector2 spacing, int columns) {
    engine::Image* well =
        AddSliced(parent, "Well", SlicedSprite("sprites/ui/carousel_frame", WELL_INSET), position, size);
    // The viewport is smaller than the well by the rim on every side, so items scroll inside the
    // wooden edge.
    const Vector2 area = size - Vector2(2 * WELL_RIM, 2 * WELL_RIM);
    Node* viewport = UiNode(well->GetNode(), "Viewport", {0, 0}, area);
    // Clear, but it catches drags between the items.
    engine::Image* catcher = viewport->AddComponent<engine::Image>();
    catcher->SetColor({0, 0, 0, 0});
    catcher->SetRaycastTarget(true);
    auto* scroll = viewport->AddComponent<engine::ScrollView>();
    scroll->Horizontal = false;
    scroll->Vertical = true;
    Node* content = UiNode(viewport, "Items", {0, 0}, area);
    auto* container = content->AddComponent<NCarouselItemContainerGrid>();
    // The width left over beside the columns is split evenly as side padding, which centres the
    // grid. For the shop, 3 * 180 + 2 * 14 = 568 of 588 gives 10 a side; for the avatars, 4 * 136
    // + 3 * 10 = 574 gives 7. Columns wider than the area would make the padding negative.
    const float used = columns * cell.X + (columns - 1) * spacing.X;
    const float side = (area.X - used) / 2;
    container->Layout()->SetCellSize(cell);
    container->Layout()->SetCellSpacing(spacing);
    container->Layout()->SetColumns(columns);
    container->Layout()->SetPadding({side, side, spacing.Y, spacing.Y});
    scroll->Content = content;
    return container;
}

// The tile: the icon in its seat; over it, when locked, a veil and the lock; on the caption plate
// the state ("Available", "Active", "Rate Us") or the price with the bar towards it; over all the
// gold selection frame with its mark.
engine::Template<ShopPopupCarouselItem> ShopTile() {
    // The function fills the root node it is handed and captures nothing, so every item gets its
    // own nodes and labels while the pictures behind them are shared sprites.
    return engine::Template<ShopPopupCarouselItem>("ShopTile", [](Node* root) {
        root->AddComponent<engine::RectTransform>()->Place({0, 0}, TILE);
        engine::Image* face = root->AddComponent<engine::Image>();
        face->SetSprite(PictureSprite("sprites/shop/shop_tile"));
        // The whole tile is the button: its face catches the press, while the pictures laid over
        // it by AddImage let presses through.
        face->SetRaycastTarget(true);
        auto* item = root->AddComponent<ShopPopupCarouselItem>();
        item->BtnBg = root->AddComponent<engine::Button>();
        item->ImgItem = AddImage(root, "ImgItem", nullptr, {0, ICON_Y}, ICON_SIZE);

        // Veil and locks hang under one node so they can be shown or hidden together. Both lock
        // pictures are centred on the same spot and would overlap if shown at once.
        Node* locks = UiNode(root, "LockIcons", {0, ICON_Y}, ICON_SIZE);
        AddImage(locks, "Veil", PictureSprite("sprites/shop/lock_veil"), {0, 0}, ICON_SIZE);
        item->ImgLockNormal =
            AddImage(locks, "ImgLockNormal", PictureSprite("sprites/shop/lock_normal"), {0, 0}, {72, 72});
        item->ImgLockStar =
            AddImage(locks, "ImgLockStar", PictureSprite("sprites/shop/lock_star"), {0, 0}, {72, 72});
        item->LockIcons = locks;

        // The three state captions share one place on the plate and start blank, so only the one
        // that applies should be given text or shown.
        item->TxtAvailable = AddLabel(root, "TxtAvailable", "", {0, PLATE_Y}, {160, 40}, 26, BROWN, true);
        item->TxtSelected = AddLabel(root, "TxtSelected", "", {0, PLATE_Y}, {160, 40}, 28, FELT_DEEP, true);
        item->TxtRate = AddLabel(root, "TxtRate", "", {0, PLATE_Y}, {160, 40}, 26, BROWN, true);

        // The price row sits at y -60 and the bar at -92; with heights of 30 and 22 they cover -75
        // to -45 and -103 to -81, leaving 6 between them.
        Node* price = UiNode(root, "ScoreItemPisti", {0, PLATE_Y + 15}, {150, 30});
        AddImage(price, "Badge", PictureSprite("sprites/shop/pisti_badge"), {-30, 0}, {30, 30});
        auto* priceItem = price->AddComponent<ScoreBoardViewItemControl>();
        priceItem->TxtValue = AddLabel(price, "TxtValue", "", {18, 0}, {70, 30}, 24, BROWN, true);
        item->ScoreItemPisti = priceItem;

        engine::Image* frame = AddSliced(
            root, "ProgressBar",
            SlicedSprite("sprites/shop/progress_frame", {BAR_INSET, BAR_INSET, BAR_INSET, BAR_INSET}),
            {0, PLATE_Y - 17}, BAR_SIZE);
        // The mask has the bar's own size and clips the fill beneath it. The progress control is
        // given the fill's node, not the frame, so the frame stays put as the fill changes.
        Node* mask = UiNode(frame->GetNode(), "Mask", {0, 0}, BAR_SIZE);
        mask->AddComponent<engine::RectMask>();
        engine::Image* fill = AddSliced(
            mask, "Fill",
            SlicedSprite("sprites/shop/progress_fill", {BAR_INSET, BAR_INSET, BAR_INSET, BAR_INSET}), {0, 0},
            BAR_SIZE);
        auto* bar = frame->GetNode()->AddComponent<korbit::ui::controls::progressBar::NProgressBar>();
        bar->Bar = fill->GetNode();
        item->ProgressBar = bar;

        // Added last so the gold frame is drawn over icon, locks and plate.
        item->ImgSelected =
            AddImage(root, "ImgSelected", PictureSprite("sprites/shop/shop_tile_selected"), {0, 0}, TILE);
        // A child of the selection frame, so it appears and disappears with it. At 48 across it
        // reaches 2 beyond the tile's upper right corner at 90, 125.
        AddImage(item->ImgSelected->GetNode(), "Mark", PictureSprite("sprites/ui/selection_mark"), {68, 103},
                 {48, 48});
        item->ImgSelected->GetNode()->SetActive(false);
        return item;
    });
}

// One avatar to choose: the seat picture is the button and catches the press, the 106 portrait
// leaves 15 of the 136 seat visible around it, and the selection picture, hidden at first, covers
// the full seat. The portrait has no sprite here, since the template serves every avatar.
engine::Template<AvatarSelectPopupCarouselItem> AvatarSeat() {
    return engine::Template<AvatarSelectPopupCarouselItem>("AvatarItem", [](Node* root) {
        root->AddComponent<engine::RectTransform>()->Place({0, 0}, SEAT);
        engine::Image* seat = root->AddComponent<engine::Image>();
        seat->SetSprite(PictureSprite("sprites/avatar/avatar_item"));
        seat->SetRaycastTarget(true);
        auto* item = root->AddComponent<AvatarSelectPopupCarouselItem>();
        item->BtnAvatar = root->AddComponent<engine::Button>();
        item->ImgAvatar = AddImage(root, "ImgAvatar", nullptr, {0, 0}, PORTRAIT);
        item->ImgSelected =
            AddImage(root, "ImgSelected", PictureSprite("sprites/avatar/avatar_selected"), {0, 0}, SEAT);
        item->ImgSelected->GetNode()->SetActive(false);
        return item;
    });
}

}  // namespace

// The node's name must stay the one the start scene registers this builder under. The popup
// component is added before the carousel, because the two are then linked to each other.
ShopPopup* BuildShopPopup(Node* popups) {
    engine::Ref<engine::Button> close;
    Node* node = BuildFrame(popups, "ShopPopup", "THEMES", SHOP_SIZE, close);
    ShopPopup* popup = node->AddComponent<ShopPopup>();
    popup->BtnClose = close;

    // The user's pisti total under the header: the badge, then the number.
    const float totalY = SHOP_SIZE.Y / 2 - 2 * HEADER_CENTRE - 34;
    Node* total = UiNode(node, "ScoreItemPisti", {0, totalY}, {300, 56});
    AddImage(total, "Badge", PictureSprite("sprites/shop/pisti_badge"), {-70, 0}, {48, 48});
    auto* totalItem = total->AddComponent<ScoreBoardViewItemControl>();
    totalItem->TxtValue = AddLabel(total, "TxtValue", "0", {30, 0}, {140, 56}, 44, BROWN, true);
    popup->ScoreItemPisti = totalItem;

    NCarouselItemContainerGrid* grid =
        BuildWell(node, {0, SHOP_WELL_Y}, SHOP_WELL, TILE, TILE_SPACING, SHOP_COLUMNS);
    auto* carousel = node->AddComponent<ShopPopupCarousel>();
    // The carousel needs both the grid to place items in and the template to make them from.
    carousel->ItemContainer = grid;
    carousel->ItemTemplate = ShopTile();
    carousel->ShopPopup = popup;
    popup->ShopCarousel = carousel;

    // 88 above the bottom edge, -462 here, so the 86 high buttons cover -505 to -419. At 135
    // either side of the centre they stand 40 apart.
    const float answerY = -SHOP_SIZE.Y / 2 + 88;
    popup->BtnOk = AddButton(node, "BtnOk", "", {-ANSWER_X, answerY}, ANSWER_SIZE);
    popup->TxtBtnOk = ButtonCaption(popup->BtnOk.Get());
    popup->BtnCancel = AddButton(node, "BtnCancel", "", {ANSWER_X, answerY}, ANSWER_SIZE);
    popup->TxtBtnCancel = ButtonCaption(popup->BtnCancel.Get());
    node->SetActive(false);
    return popup;
}

// Follows the shop's steps with a smaller panel and four columns, but its carousel is given no
// link back to the popup.
AvatarSelectPopup* BuildAvatarSelectPopup(Node* popups) {
    engine::Ref<engine::Button> close;
    Node* node = BuildFrame(popups, "AvatarSelectPopup", "AVATAR", AVATAR_SIZE, close);
    AvatarSelectPopup* popup = node->AddComponent<AvatarSelectPopup>();
    popup->BtnClose = close;

    NCarouselItemContainerGrid* grid =
        BuildWell(node, {0, AVATAR_WELL_Y}, AVATAR_WELL, SEAT, {SEAT_SPACING, SEAT_SPACING}, AVATAR_COLUMNS);
    auto* carousel = node->AddComponent<AvatarSelectPopupCarousel>();
    carousel->ItemContainer = grid;
    carousel->ItemTemplate = AvatarSeat();
    popup->AvatarCarousel = carousel;

    // The same 88 above the bottom edge as in the shop, which is -232 for this lower panel.
    const float answerY = -AVATAR_SIZE.Y / 2 + 88;
    popup->BtnOk = AddButton(node, "BtnOk", "", {-ANSWER_X, answerY}, ANSWER_SIZE);
    popup->TxtBtnOk = ButtonCaption(popup->BtnOk.Get());
    popup->BtnCancel = AddButton(node, "BtnCancel", "", {ANSWER_X, answerY}, ANSWER_SIZE);
    popup->TxtBtnCancel = ButtonCaption(popup->BtnCancel.Get());
    node->SetActive(false);
    return popup;
}

}  // namespace scenes
