// The game's scene switcher; it lives on the application object and so outlives every load.
#pragma once

#include "engine/scene/Ref.h"
#include "korbit/managers/scene/NSceneManager.h"

class SceneManager : public korbit::managers::scene::NSceneManager {
public:
    // The most recently created one; empty once it has been destroyed.
    static SceneManager* Instance() { return _instance.Get(); }

    void LoadInit();
    // Hides the banner advert first: the start menu shows none.
    void LoadStart();
    void LoadGame();

protected:
    void OnAwake() override { _instance = this; }

private:
    static inline engine::Ref<SceneManager> _instance;
};
