// The game's sound effects; sound plays only while the user's settings have it on.
#pragma once

#include "engine/scene/Ref.h"
#include "game/managers/SoundName.h"
#include "korbit/managers/sound/NSoundManager.h"

class SoundManager : public korbit::managers::sound::NSoundManager {
public:
    // The most recently created one; empty once it has been destroyed.
    static SoundManager* Instance() { return _instance.Get(); }

    using NSoundManager::Play;
    void Play(SoundName sound, float delay) { Play(ToString(sound), delay); }
    bool OnAllowPlay() override;

protected:
    void OnAwake() override { _instance = this; }

private:
    static inline engine::Ref<SoundManager> _instance;
};
