#include "game/scenes/Scenes.h"

#include "engine/scenes/SceneRegistry.h"
#include "game/managers/SceneNames.h"

namespace scenes {

void RegisterScenes() {
    engine::Scenes::Register(ToString(SceneNames::Init), BuildInitScene);
    engine::Scenes::Register(ToString(SceneNames::Start), BuildStartScene);
    engine::Scenes::Register(ToString(SceneNames::Game), BuildGameScene);
}

}  // namespace scenes
