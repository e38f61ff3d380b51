// The headless sound device: plays nothing and records every start (clip and engine time) for
// tests. A voice counts as playing for the clip's duration, read from its WAV header (0 when the
// clip is missing or not a WAV file).
#pragma once

#include "engine/audio/AudioDevice.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct PlayedSound {
    std::string Clip;
    double Time = 0;
    float Volume = 1;
};

class HeadlessAudio final : public AudioDevice {
public:
    // Where the current time comes from (the engine clock).
    void SetClock(std::function<double()> clock) { _clock = std::move(clock); }

    const std::vector<PlayedSound>& Played() const { return _played; }
    size_t CountOf(const std::string& clip) const;
    void Clear() { _played.clear(); }
    // Tests: gives a clip a duration without a file.
    void SetDuration(const std::string& clip, double seconds) { _durations[clip] = seconds; }

    VoiceId Play(const std::string& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;

private:
    struct Voice {
        double Start = 0;
        double Duration = 0;
        bool Loop = false;
    };
    double DurationOf(const std::string& clip);

    std::function<double()> _clock;
    std::vector<PlayedSound> _played;
    std::unordered_map<VoiceId, Voice> _voices;
    std::unordered_map<std::string, double> _durations;
    VoiceId _next = 1;
};

}  // namespace engine
