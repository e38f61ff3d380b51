// The first scene: the splash, and the application object.
#include "engine/audio/AudioSource.h"
#include "engine/sprite/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/data/settings/SettingsManager.h"
#include "game/managers/SceneManager.h"
#include "game/managers/SoundManager.h"
#include "game/play/Game.h"
#include "game/scenes/MenuParts.h"
#include "game/scenes/SceneParts.h"
#include "game/scenes/Scenes.h"
#include "game/services/GoogleAdManager.h"
#include "game/services/ServiceReplies.h"
#include "game/services/SocialManager.h"
#include "game/table/ThemeManager.h"

namespace scenes {

// The components share one node and Game goes on last, so the other managers are already attached
// when its creation hook runs.
engine::Node* CreateApplicationObject() {
    engine::Node* app = engine::Node::Create("Game");
    app->AddComponent<ThemeManager>();
    app->AddComponent<SceneManager>();
    SoundManager* sounds = app->AddComponent<SoundManager>();
    // One child node with its own AudioSource per sound. The manager's list follows the order of
    // SOUND_NAMES, and the clip path is made from the same name as the node.
    for (std::string_view name : SOUND_NAMES) {
        engine::Node* node = app->CreateChild(std::string(name));
        engine::AudioSource* source = node->AddComponent<engine::AudioSource>();
        source->Clip = "sounds/" + std::string(name);
        sounds->Sounds.emplace_back(source);
    }
    app->AddComponent<SettingsManager>();
    app->AddComponent<GoogleAdManager>();
    app->AddComponent<SocialManager>();
    app->AddComponent<ServiceReplies>();
    app->AddComponent<Game>();
    return app;
}

// Camera, canvas and splash are built on every call, but the application object only while no Game
// exists, so coming back to this scene adds no second set of managers.
void BuildInitScene() {
    CreateMainCamera();

    engine::Canvas* canvas = engine::Canvas::Create("Canvas");
    BuildSplash(canvas->GetNode());

    // Made last: its creation hook loads the data the other scenes read.
    if (!Game::Instance()) CreateApplicationObject();
}

}  // namespace scenes
