// What the engine needs of a sound device; a backend implements it. A voice is one playing of a
// clip; ids are never reused.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

using VoiceId = uint64_t;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts a clip (a sound resource name) now; 0 when it cannot be played.
    virtual VoiceId Play(const std::string& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
};

}  // namespace engine
