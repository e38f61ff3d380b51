// A sound source on a node: a clip (sound resource name) played now or after a delay. Starting
// a source that is already playing restarts it, so a source never overlaps with itself. The
// sound stops when the source is destroyed.
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {

class AudioSource : public Component {
public:
    std::string Clip;
    float Volume = 1;
    bool Loop = false;

    void Play();
    // Starts (or restarts) the clip after delay seconds; a later Play or Stop cancels it.
    void PlayDelayed(float delay);
    void Stop();
    bool IsPlaying() const;
    bool IsScheduled() const { return _pending != 0; }

    void OnDestroy() override;

private:
    void StartVoice();
    VoiceId _voice = 0;
    RoutineId _pending = 0;
};

}  // namespace engine
