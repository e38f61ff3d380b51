// The headless sound device: plays nothing and records every start (clip and engine time) for
// tests. A voice counts as playing for the clip's duration, read from its WAV header (0 when the
// clip is missing or not a WAV file). Clip names are kept once each, so a start costs no
// allocation beyond the record's own growth.
#pragma once

#include "engine/audio/AudioDevice.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct PlayedSound {
    // The device's own copy of the name, valid as long as the device.
    std::string_view Clip;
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
    void SetDuration(const std::string& clip, double seconds) { _clips[clip] = seconds; }

    VoiceId Play(const std::string& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;

private:
    struct Voice {
        VoiceId Id = 0;
        double Start = 0;
        double Duration = 0;
        bool Loop = false;
    };
    // The clip's entry (its name and duration in seconds), made on its first start.
    const std::pair<const std::string, double>& ClipEntry(const std::string& clip);
    bool Playing(const Voice& voice, double now) const;
    const Voice* FindVoice(VoiceId voice) const;

    std::function<double()> _clock;
    std::vector<PlayedSound> _played;
    // Ordered by id (ids only grow), so a voice is found by binary search.
    std::vector<Voice> _voices;
    // Map nodes never move: the played records point into their names.
    std::unordered_map<std::string, double> _clips;
    // The entry found last (map entries stay put).
    const std::pair<const std::string, double>* _lastClip = nullptr;
    VoiceId _next = 1;
};

}  // namespace engine
