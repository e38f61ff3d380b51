/*
 * Asks the subclass for permission, then plays the first live source whose node bears the
 * requested name; a name that matches none plays nothing.
 */
#include "korbit/managers/sound/NSoundManager.h"

#include "engine/scene/Node.h"

namespace korbit::managers::sound {

void NSoundManager::Play(std::string_view name, float delay) {
    if (OnAllowPlay()) OnPlay(name, delay);
}

void NSoundManager::OnPlay(std::string_view name, float delay) {
    for (const auto& ref : Sounds) {
        engine::AudioSource* source = ref.Get();
        if (!source || source->GetNode()->Name() != name) continue;
        if (delay != 0) {
            // Any nonzero delay, even a negative one, takes this path.
            source->PlayDelayed(delay);
        } else {
            source->Play();
        }
        return;
    }
}

}  // namespace korbit::managers::sound
