/*
 * Loads scenes by name, recording the name before the engine is asked to load.
 */
#include "korbit/managers/scene/NSceneManager.h"

#include "engine/scenes/SceneRegistry.h"

namespace korbit::managers::scene {

void NSceneManager::LoadScene(const std::string& sceneName) {
    _currentSceneName = sceneName;
    engine::Scenes::Load(sceneName);
}

}  // namespace korbit::managers::scene
