/*
 * Builds the node trees of the splash, the start menu and the settings button, and wires the view
 * components to the widgets they drive. Each builder makes a root node, adds the view to it, then
 * fills the view's pointers with the labels, images and buttons it creates beneath. No press
 * handlers are attached here; the views receive only pointers. BuildStartMenu puts the smaller
 * builders together and hands back the three views its caller may need. Positions count from the
 * parent's middle, with up positive.
 */
#include "game/scenes/MenuParts.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/scenes/SceneParts.h"

using engine::Node;
using engine::Vector2;

namespace scenes {

namespace {

// The canvas's reference size, so a picture of this size covers the whole canvas.
constexpr Vector2 SCREEN{engine::Canvas::REFERENCE_WIDTH, engine::Canvas::REFERENCE_HEIGHT};
constexpr Vector2 LOGO_SIZE{560, 300};
constexpr Vector2 FLAG_SIZE{120, 80};
constexpr Vector2 FLAG_BUTTON_SIZE{140, 100};
constexpr Vector2 SERVICE_BUTTON_SIZE{100, 100};
constexpr Vector2 MENU_BUTTON_SIZE{150, 150};
constexpr Vector2 PLAY_SIZE{440, 150};
// The statistics board's picture: 600x220 with its two number fields (160x72) centred 102 left
// and 174 right of the middle, 2 above it.
constexpr Vector2 SCORE_BOARD_SIZE{600, 220};
// Used both for the field's node and for the label inside it, so the number is laid out over the
// whole field.
constexpr Vector2 SCORE_FIELD_SIZE{160, 72};

// A pressable picture: the whole picture catches presses.
engine::Button* AddPictureButton(Node* parent, std::string name, std::string_view sprite, Vector2 position,
                                 Vector2 size) {
    // AddImage switches the raycast target off, so it has to be switched on again here or the
    // button would get no presses.
    engine::Image* image = AddImage(parent, std::move(name), PictureSprite(sprite), position, size);
    image->SetRaycastTarget(true);
    return image->GetNode()->AddComponent<engine::Button>();
}

// A round menu button with its caption beneath it.
engine::Button* AddMenuButton(Node* parent, std::string name, std::string_view sprite, std::string caption,
                              Vector2 position) {
    // The caption is a child of the button and moves with it. The picture reaches 75 below its
    // middle; the caption, 44 high and centred 98 below, covers 76 to 120 and so starts just clear
    // of it.
    engine::Button* button = AddPictureButton(parent, std::move(name), sprite, position, MENU_BUTTON_SIZE);
    AddLabel(button->GetNode(), "Text", std::move(caption), {0, -98}, {220, 44}, 32, CREAM, true);
    return button;
}

// The field shows "0" until something writes to TxtValue.
ScoreBoardViewItemControl* AddScoreField(Node* parent, std::string name, Vector2 position) {
    Node* node = UiNode(parent, std::move(name), position, SCORE_FIELD_SIZE);
    ScoreBoardViewItemControl* item = node->AddComponent<ScoreBoardViewItemControl>();
    item->TxtValue = AddLabel(node, "Value", "0", {0, 0}, SCORE_FIELD_SIZE, 46, BROWN, true);
    return item;
}

::ScoreBoardView* BuildScoreBoard(Node* parent, Vector2 position) {
    Node* node = UiNode(parent, "ScoreBoardView", position, SCORE_BOARD_SIZE);
    ::ScoreBoardView* board = node->AddComponent<::ScoreBoardView>();
    AddImage(node, "Bg", PictureSprite("sprites/menu/score_board"), {0, 0}, SCORE_BOARD_SIZE);
    // With fields 160 wide, this one covers -182 to -22 and the next 94 to 254, both inside the
    // board's half width of 300.
    board->ScoreItemWon = AddScoreField(node, "ScoreItemWon", {-102, 2});
    board->ScoreItemPisti = AddScoreField(node, "ScoreItemPisti", {174, 2});
    return board;
}

// The flag button: every language's flag in the same place, all hidden until the view shows the
// user's.
LanguageMenuView* BuildLanguageMenu(Node* parent, Vector2 position) {
    Node* node = UiNode(parent, "LanguageMenuView", position, FLAG_BUTTON_SIZE);
    LanguageMenuView* view = node->AddComponent<LanguageMenuView>();
    view->BtnChangeLanguage =
        AddPictureButton(node, "BtnChangeLanguage", "sprites/menu/flag_button", {0, 0}, FLAG_BUTTON_SIZE);
    // Each entry of LANGUAGE_FLAGS becomes an image on the button, named after its sprite, and an
    // item that ties the image to its language. For TR the path is "sprites/flags/" plus
    // "flag_tr". A new language needs just a new entry in the table and its picture.
    for (const LanguageFlag& flag : LANGUAGE_FLAGS) {
        const std::string path = std::string(FLAGS_FOLDER) + std::string(flag.SpriteName);
        engine::Image* icon = AddImage(view->BtnChangeLanguage->GetNode(), std::string(flag.SpriteName),
                                       PictureSprite(path), {0, 0}, FLAG_SIZE);
        // All flags lie on the same spot, so two active ones would cover each other.
        icon->GetNode()->SetActive(false);
        LanguageMenuViewIconItemControl* item =
            icon->GetNode()->AddComponent<LanguageMenuViewIconItemControl>();
        item->Icon = icon;
        item->LanguageId = flag.Language;
        view->IconItemList.emplace_back(item);
    }
    return view;
}

GoogleMenuView* BuildGoogleMenu(Node* parent, Vector2 position) {
    // Two buttons 100 wide at -60 and 60 cover -110 to -10 and 10 to 110: a gap of 20 between
    // them, and 10 to spare at each end of the 240.
    Node* node = UiNode(parent, "GoogleMenuView", position, {240, SERVICE_BUTTON_SIZE.Y});
    GoogleMenuView* view = node->AddComponent<GoogleMenuView>();
    view->BtnLeaderBoard = AddPictureButton(node, "BtnLeaderBoard", "sprites/menu/button_leaderboard",
                                            {-60, 0}, SERVICE_BUTTON_SIZE);
    view->BtnAchievements = AddPictureButton(node, "BtnAchievements", "sprites/menu/button_achievements",
                                             {60, 0}, SERVICE_BUTTON_SIZE);
    return view;
}

}  // namespace

SplashView* BuildSplash(Node* parent) {
    Node* node = UiNode(parent, "SplashView", {0, 0}, SCREEN);
    SplashView* splash = node->AddComponent<SplashView>();
    engine::CanvasGroup* group = node->AddComponent<engine::CanvasGroup>();
    // Zero alpha on the group hides the background, logo and labels together, so the view can fade
    // them in through this one value.
    group->Alpha = 0;
    splash->canvasGroup = group;
    AddImage(node, "Bg", PictureSprite("sprites/menu/splash"), {0, 0}, SCREEN);
    AddImage(node, "Logo", PictureSprite("sprites/menu/logo"), {0, 120}, LOGO_SIZE);
    AddLabel(node, "Subtitle", "the Turkish fishing game", {0, -80}, {600, 50}, 34, CREAM);
    // Empty at first; the view gets the pointer so that the text can be set later.
    splash->TxtVersion = AddLabel(node, "TxtVersion", "", {0, -580}, {400, 40}, 26, CREAM);
    return splash;
}

// The language and games-service views come back beside the menu because StartMenuView is given no
// pointer to them here.
StartMenu BuildStartMenu(Node* parent) {
    StartMenu built;
    Node* node = UiNode(parent, "StartMenuView", {0, 0}, SCREEN);
    StartMenuView* menu = node->AddComponent<StartMenuView>();
    menu->ImgMainBg = AddImage(node, "ImgMainBg", PictureSprite("sprites/menu/menu_bg"), {0, 0}, SCREEN);
    built.Languages = BuildLanguageMenu(node, {-262, 568});
    built.GamesService = BuildGoogleMenu(node, {226, 568});
    AddImage(node, "Logo", PictureSprite("sprites/menu/logo"), {0, 336}, LOGO_SIZE);
    menu->ScoreBoardView = BuildScoreBoard(node, {0, 70});
    menu->BtnStartGame =
        AddPictureButton(node, "BtnStartGame", "sprites/menu/button_play", {0, -150}, PLAY_SIZE);
    AddLabel(menu->BtnStartGame->GetNode(), "Text", "PLAY", {22, 2}, {300, 90}, 64, CREAM, true);
    // The two captions, 220 wide, cover -240 to -20 and 20 to 240, so they stay 40 apart. The
    // buttons' top edge at -265 lies below the play button's bottom edge at -225.
    menu->BtnSettings =
        AddMenuButton(node, "BtnSettings", "sprites/menu/button_settings", "Settings", {-130, -340});
    menu->BtnStore = AddMenuButton(node, "BtnStore", "sprites/menu/button_store", "Shop", {130, -340});
    built.Menu = menu;
    return built;
}

SettingsPanelView* BuildSettingsPanel(Node* parent) {
    // The panel is no larger than its button, so the view takes up no more of the table than the
    // 64x64 picture.
    Node* node = UiNode(parent, "SettingsPanelView", {320, 600}, {64, 64});
    SettingsPanelView* panel = node->AddComponent<SettingsPanelView>();
    panel->BtnSettings =
        AddPictureButton(node, "BtnSettings", "sprites/menu/button_settings", {0, 0}, {64, 64});
    return panel;
}

}  // namespace scenes
