/*
 * Binds each scene name to its builder, and reroutes a scene entered before a Game instance
 * exists: the wanted name is stored first, then the Init scene is loaded in its place.
 */
#include "game/scenes/Scenes.h"

#include "engine/scenes/SceneRegistry.h"
#include "game/managers/SceneNames.h"
#include "game/play/Game.h"

namespace scenes {

void RegisterScenes() {
    engine::Scenes::Register(ToString(SceneNames::Init), BuildInitScene);
    engine::Scenes::Register(ToString(SceneNames::Start), BuildStartScene);
    engine::Scenes::Register(ToString(SceneNames::Game), BuildGameScene);
}

bool EnterThroughSplash(std::string_view sceneName) {
    if (Game::Instance()) return false;
    Game::SetSceneAfterSplash(std::string(sceneName));
    engine::Scenes::Load(ToString(SceneNames::Init));
    return true;
}

}  // namespace scenes
