/*
 * Loads each of the game's scenes by its name, which ToString derives from the enumerator.
 */
#include "game/managers/SceneManager.h"

#include "game/managers/SceneNames.h"
#include "game/services/GoogleAdManager.h"

std::string ToString(SceneNames scene) {
    switch (scene) {
        case SceneNames::Init:
            return "Init";
        case SceneNames::Start:
            return "Start";
        case SceneNames::Game:
            return "Game";
    }
    // Reached only by a value outside the enumerators; 7, for example, gives "7".
    return std::to_string(static_cast<int>(scene));
}

void SceneManager::LoadInit() {
    LoadScene(ToString(SceneNames::Init));
}

void SceneManager::LoadStart() {
    // Without an advert manager the scene still loads.
    if (GoogleAdManager* ads = GoogleAdManager::Instance()) ads->HideBanner();
    LoadScene(ToString(SceneNames::Start));
}

void SceneManager::LoadGame() {
    LoadScene(ToString(SceneNames::Game));
}
