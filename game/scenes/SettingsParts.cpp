/*
 * Builds the settings popup as a tree of nodes and stores its controls in the fields of its
 * SettingsPopup component. Small helpers make the repeated pieces: a titled strip, a two-faced
 * switch and a button with state pictures. Positions are measured from the popup's centre with y
 * upwards, and later siblings are drawn over earlier ones, so the frame picture is added before
 * everything that lies on it.
 */
#include "game/scenes/SettingsParts.h"

#include <string>

#include "engine/ui/Image.h"
#include "game/scenes/SceneParts.h"

using engine::Node;
using engine::Vector2;
using korbit::ui::controls::button::NButton;
using korbit::ui::controls::button::NButtonToggle;

namespace scenes {

namespace {

// The frame's seat for the header badge is 74 below its top edge, the header strip's middle 112.
constexpr Vector2 SETTINGS_SIZE{600, 760};
// 380 is half of SETTINGS_SIZE.Y, the top edge seen from the centre, so the seat lies at 306 and
// the strip at 268; a new frame height must be carried into both.
constexpr float SEAT_Y = 380 - 74;
constexpr float STRIP_Y = 380 - 112;
constexpr Vector2 HEADER_ICON_SIZE{96, 96};
constexpr Vector2 CLOSE_SIZE{64, 64};
constexpr Vector2 SWITCH_SIZE{180, 84};
constexpr Vector2 ROW_SIZE{520, 104};
constexpr Vector2 ANSWER_SIZE{230, 86};
// Rows are 104 high, so Sound covers y 78 to 182 and Match -42 to 62. The two button lines cover
// -193 to -107 and -339 to -253, which leaves 41 above the bottom edge at -380.
constexpr float SOUND_Y = 130;
constexpr float MATCH_Y = 10;
constexpr float ACTIONS_Y = -150;
constexpr float ANSWERS_Y = -296;
constexpr float LEFT_X = -135;
constexpr float RIGHT_X = 135;
// The switch covers x 60 to 240: it ends 20 inside the row's right edge at 260 and stays clear of
// the title, which ends at 30.
constexpr float SWITCH_X = 150;

// A setting's row: a faint strip with its name on the left; the switch goes on the right.
void AddRow(Node* parent, const char* name, const char* title, float y) {
    Node* row = AddImage(parent, name, nullptr, {0, y}, ROW_SIZE, engine::Color(0.43f, 0.27f, 0.16f, 0.1f))
                    ->GetNode();
    AddLabel(row, "Title", title, {-110, 0}, {280, 80}, 40, BROWN, true);
}

// A switch drawn as two buttons, one shown at a time: off (not selected) and on (selected), with
// a grey cover shown while it cannot be pressed.
NButtonToggle* AddSwitch(Node* parent, const char* name, float y, const char* offSprite,
                         const char* onSprite) {
    Node* node = UiNode(parent, name, {SWITCH_X, y}, SWITCH_SIZE);
    NButtonToggle* toggle = node->AddComponent<NButtonToggle>();
    const auto face = [node](const char* faceName, const char* path) {
        engine::Image* image = AddImage(node, faceName, PictureSprite(path), {0, 0}, SWITCH_SIZE);
        // AddImage makes decorative images that let presses through, so a face that serves as a
        // button has to be told to catch them.
        image->SetRaycastTarget(true);
        return image->GetNode()->AddComponent<engine::Button>();
    };
    toggle->BtnNormal = face("BtnNormal", offSprite);
    toggle->BtnSelected = face("BtnSelected", onSprite);
    toggle->ImgDisable = AddImage(node, "ImgDisable", PictureSprite("sprites/ui/settings_switch_disabled"),
                                  {0, 0}, SWITCH_SIZE);
    toggle->ImgDisable->GetNode()->SetActive(false);
    return toggle;
}

// A wooden button that shows its state, disabled greyed.
NButton* AddStateButton(Node* parent, const char* name, const char* caption, Vector2 position) {
    engine::Button* button = AddButton(parent, name, caption, position, ANSWER_SIZE);
    NButton* state = button->GetNode()->AddComponent<NButton>();
    state->Btn = button;
    // The order matters: normal, pressed, selected, disabled. The common inset of 24 keeps the
    // corners the same size when the picture changes.
    state->SetSprites({SlicedSprite("sprites/ui/button_wood", 24),
                       SlicedSprite("sprites/ui/button_wood_pressed", 24),
                       SlicedSprite("sprites/ui/button_wood_selected", 24),
                       SlicedSprite("sprites/ui/button_wood_disabled", 24)});
    return state;
}

}  // namespace

SettingsPopup* BuildSettingsPopup(Node* parent) {
    Node* node = UiNode(parent, "SettingsPopup", {0, 0}, SETTINGS_SIZE);
    SettingsPopup* popup = node->AddComponent<SettingsPopup>();
    AddImage(node, "Bg", PictureSprite("sprites/ui/popup_settings"), {0, 0}, SETTINGS_SIZE);
    popup->ImgHeader =
        AddImage(node, "ImgHeader", PictureSprite("sprites/ui/icon_settings"), {0, SEAT_Y}, HEADER_ICON_SIZE);
    Node* close = UiNode(node, "BtnClose", {244, STRIP_Y}, CLOSE_SIZE);
    close->AddComponent<engine::Image>()->SetSprite(PictureSprite("sprites/ui/button_close"));
    popup->BtnClose = close->AddComponent<engine::Button>();

    AddRow(node, "RowSound", "Sound", SOUND_Y);
    popup->BtnSound =
        AddSwitch(node, "BtnSound", SOUND_Y, "sprites/ui/settings_sound_off", "sprites/ui/settings_sound_on");
    AddRow(node, "RowEndScore", "Match", MATCH_Y);
    // Unselected shows the 100 picture and selected the 50 one, so swapping the paths would make
    // the switch show the opposite of its state.
    popup->BtnEndScore = AddSwitch(node, "BtnEndScore", MATCH_Y, "sprites/ui/settings_score_100",
                                   "sprites/ui/settings_score_50");

    popup->BtnHome = AddStateButton(node, "BtnHome", "Home", {LEFT_X, ACTIONS_Y});
    popup->BtnRestart = AddStateButton(node, "BtnRestart", "Restart", {RIGHT_X, ACTIONS_Y});

    popup->BtnOk = AddButton(node, "BtnOk", "", {LEFT_X, ANSWERS_Y}, ANSWER_SIZE);
    popup->TxtBtnOk = ButtonCaption(popup->BtnOk.Get());
    popup->BtnCancel = AddButton(node, "BtnCancel", "", {RIGHT_X, ANSWERS_Y}, ANSWER_SIZE);
    popup->TxtBtnCancel = ButtonCaption(popup->BtnCancel.Get());
    node->SetActive(false);
    return popup;
}

}  // namespace scenes
