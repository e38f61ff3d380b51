// Named sound effects: sources found by their node name, played now or after a delay, only when
// the concrete manager allows sound at the moment of the call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "korbit/managers/NManager.h"

namespace korbit::managers::sound {

class NSoundManager : public NManager {
public:
    std::vector<engine::Ref<engine::AudioSource>> Sounds;

    void Play(std::string_view name, float delay);
    virtual bool OnAllowPlay() = 0;
    virtual void OnPlay(std::string_view name, float delay);
};

}  // namespace korbit::managers::sound
