// The start scene. The start menu comes later; for now it offers one way to the table, and an
// info line when the user's documents cannot be read or saved (the data layer's notice).
#include "engine/sprite/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/data/DataManagers.h"
#include "game/play/Game.h"
#include "game/scenes/SceneParts.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/SettingsParts.h"
#include "game/scenes/UiParts.h"
#include "game/ui/ViewManager.h"

namespace scenes {

namespace {

// Starts a match when its button is pressed.
class StartButton : public engine::Component {
public:
    engine::Ref<engine::Button> Button;
    void Awake() override {
        if (engine::Button* button = Button.Get()) button->OnClick.Subscribe(this, &StartButton::OnClick);
    }
    void OnDestroy() override {
        if (engine::Button* button = Button.Get()) button->OnClick.Unsubscribe(this, &StartButton::OnClick);
    }

private:
    void OnClick() {
        if (Game* game = Game::Instance()) game->StartNewGame();
    }
};

// The data layer's notice, said once on the start scene: a line of cream text on the score
// board's dark strip near the foot of the screen, clear of the buttons.
void AddDataNotice(engine::Node* root) {
    const std::optional<std::string>& notice = DataManagers::Instance().Notice();
    if (!notice) return;
    engine::Node* strip = AddImage(root, "DataNotice", nullptr, {0, -470}, {660, 150}, PANEL)->GetNode();
    AddLabel(strip, "Text", *notice, {0, 0}, {620, 130}, 28, CREAM);
}

}  // namespace

void BuildStartScene() {
    CreateMainCamera();

    engine::Canvas* canvas = engine::Canvas::Create("Canvas");
    engine::Node* root = canvas->GetNode();
    root->AddComponent<ViewManager>()->Canvas = canvas;
    AddLabel(root, "Title", "Pişti", {0, 300}, {600, 160}, 120, CREAM, true);
    engine::Button* play = AddButton(root, "BtnPlay", "Play", {0, -100}, {320, 110});
    root->AddComponent<StartButton>()->Button = play;
    AddDataNotice(root);
    // Last on the canvas: the dialogs and their overlay cover the menu.
    BuildPopupLayer(canvas, [](engine::Node* popups) -> std::vector<korbit::ui::core::NUI*> {
        return {BuildSettingsPopup(popups)};
    });
}

}  // namespace scenes
