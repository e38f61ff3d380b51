// The start scene: the start menu, and an info line when the user's documents cannot be read or
// saved (the data layer's notice).
#include "engine/sprite/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/data/DataManagers.h"
#include "game/managers/SceneNames.h"
#include "game/scenes/MenuParts.h"
#include "game/scenes/SceneParts.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/SettingsParts.h"
#include "game/scenes/ShopParts.h"
#include "game/scenes/UiParts.h"
#include "game/ui/ViewManager.h"

namespace scenes {

namespace {

// The data layer's notice, said once on the start scene: a line of cream text on a dark strip
// at the foot of the screen, clear of the buttons.
void AddDataNotice(engine::Node* root) {
    const std::optional<std::string>& notice = DataManagers::Instance().Notice();
    if (!notice) return;
    engine::Node* strip = AddImage(root, "DataNotice", nullptr, {0, -548}, {660, 120}, PANEL)->GetNode();
    AddLabel(strip, "Text", *notice, {0, 0}, {620, 110}, 26, CREAM);
}

}  // namespace

void BuildStartScene() {
    if (EnterThroughSplash(ToString(SceneNames::Start))) return;
    CreateMainCamera();

    engine::Canvas* canvas = engine::Canvas::Create("Canvas");
    engine::Node* root = canvas->GetNode();
    root->AddComponent<ViewManager>()->Canvas = canvas;
    // Made first, so the menu can ask its question as it is created; moved last on the canvas,
    // so the dialogs and their overlay cover the menu.
    engine::Node* popups =
        BuildPopupLayer(canvas, {{"ShopPopup", BuildShopPopup}, {"SettingsPopup", BuildSettingsPopup}})
            ->GetNode();
    BuildStartMenu(root);
    AddDataNotice(root);
    popups->SetAsLastSibling();
}

}  // namespace scenes
