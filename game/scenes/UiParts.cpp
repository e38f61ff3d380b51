#include "game/scenes/UiParts.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/scenes/SceneParts.h"

using engine::Node;
using engine::Vector2;

namespace scenes {

namespace {

// The frames' own sizes: the confirm frame has the header icon's seat on its top edge.
constexpr Vector2 CONFIRM_SIZE{600, 460};
constexpr Vector2 INFO_SIZE{600, 380};
constexpr Vector2 HEADER_ICON_SIZE{96, 96};
constexpr Vector2 CLOSE_SIZE{64, 64};
constexpr Vector2 ANSWER_SIZE{230, 86};

// The round cross at the right end of the header strip.
engine::Button* AddCloseButton(Node* parent, Vector2 position) {
    Node* node = UiNode(parent, "BtnClose", position, CLOSE_SIZE);
    node->AddComponent<engine::Image>()->SetSprite(PictureSprite("sprites/ui/button_close"));
    return node->AddComponent<engine::Button>();
}

}  // namespace

korbit::ui::core::NUIRegisterData Registration(korbit::ui::core::NUI* ui, bool showOnStart) {
    korbit::ui::core::NUIRegisterData data;
    data.NUI = ui;
    data.ShowOnStart = showOnStart;
    return data;
}

NPopupOverlay* BuildOverlay(Node* parent) {
    Node* node = UiNode(parent, "Overlay", {0, 0},
                        {engine::Canvas::REFERENCE_WIDTH, engine::Canvas::REFERENCE_HEIGHT});
    NPopupOverlay* overlay = node->AddComponent<NPopupOverlay>();
    engine::Image* image = node->AddComponent<engine::Image>();
    image->SetColor(engine::Color(0, 0, 0, 0.75f));
    // The overlay catches every press: nothing beneath an open popup can be touched.
    image->SetRaycastTarget(true);
    overlay->ImgOverlay = image;
    node->SetActive(false);
    return overlay;
}

// The header strip spans y 80 to 160 with the icon's seat at its centre (y 156); the cream body
// holds the question above the two answers.
ConfirmPopup* BuildConfirmPopup(Node* parent) {
    Node* node = UiNode(parent, "ConfirmPopup", {0, 0}, CONFIRM_SIZE);
    ConfirmPopup* popup = node->AddComponent<ConfirmPopup>();
    AddImage(node, "Bg", PictureSprite("sprites/ui/popup_confirm"), {0, 0}, CONFIRM_SIZE);
    popup->ImgHeader = AddImage(node, "ImgHeader", nullptr, {0, 156}, HEADER_ICON_SIZE);
    popup->BtnClose = AddCloseButton(node, {244, 120});
    popup->TxtMessage = AddLabel(node, "TxtMessage", "", {0, -20}, {540, 130}, 50, BROWN, true);
    popup->BtnOk = AddButton(node, "BtnOk", "", {-135, -146}, ANSWER_SIZE);
    popup->TxtOk = ButtonCaption(popup->BtnOk.Get());
    popup->BtnCancel = AddButton(node, "BtnCancel", "", {135, -146}, ANSWER_SIZE);
    popup->TxtCancel = ButtonCaption(popup->BtnCancel.Get());
    node->SetActive(false);
    return popup;
}

// The header strip spans y 96 to 176 and carries the title; the body (y 86 to -170) holds up to
// three lines of message above OK.
InfoPopup* BuildInfoPopup(Node* parent) {
    Node* node = UiNode(parent, "InfoPopup", {0, 0}, INFO_SIZE);
    InfoPopup* popup = node->AddComponent<InfoPopup>();
    AddImage(node, "Bg", PictureSprite("sprites/ui/popup_info"), {0, 0}, INFO_SIZE);
    AddLabel(node, "Title", "Info", {0, 136}, {400, 70}, 44, CREAM, true);
    popup->BtnClose = AddCloseButton(node, {244, 136});
    popup->TxtMessage = AddLabel(node, "TxtMessage", "", {0, 12}, {540, 130}, 36, BROWN, true);
    popup->BtnOk = AddButton(node, "BtnOk", "", {0, -118}, ANSWER_SIZE);
    popup->TxtBtnOk = ButtonCaption(popup->BtnOk.Get());
    node->SetActive(false);
    return popup;
}

::PopupManager* BuildPopupLayer(engine::Canvas* canvas, std::vector<LayerPopup> screenPopups) {
    Node* node = UiNode(canvas->GetNode(), "Popups", {0, 0},
                        {engine::Canvas::REFERENCE_WIDTH, engine::Canvas::REFERENCE_HEIGHT});
    NPopupOverlay* overlay = BuildOverlay(node);
    screenPopups.push_back({"InfoPopup", BuildInfoPopup});
    screenPopups.push_back({"ConfirmPopup", BuildConfirmPopup});

    ::PopupManager* manager = node->AddComponent<::PopupManager>();
    manager->Canvas = canvas;
    manager->Overlay = overlay;
    engine::Ref<Node> layer(node);
    for (LayerPopup& popup : screenPopups) {
        korbit::ui::core::NUIRegisterData data;
        data.BuildName = std::move(popup.Name);
        data.Build = [layer, build = std::move(popup.Build)]() -> korbit::ui::core::NUI* {
            Node* parent = layer.Get();
            return parent && !parent->IsDestroying() ? build(parent) : nullptr;
        };
        manager->RegisterDataList.push_back(std::move(data));
    }
    return manager;
}

}  // namespace scenes
