// The sound device of the desktop backend, on SDL_mixer: a clip is a sound resource (WAV or OGG)
// decoded once into a chunk and played on a free mixer channel. Each playing is a voice with its
// own id, so a stale id never stops or reports a later sound on the same channel.
//
// SDL_mixer itself is loaded with the first sound (MixerLibrary). The device opens on the first
// sound too, not at start-up (it costs time and a thread), and closes
// again after CLOSE_AFTER seconds in which nothing played: an open SDL audio device runs a thread
// that wakes the process many times a second even when silent. When it cannot be opened (no
// sound device or server) the run is silent from then on, with one warning: each attempt costs
// time and makes the audio libraries print lines of their own. A sound that cannot be decoded is
// reported once and skipped for the rest of the run.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

class MixerLibrary;

class SdlAudio final : public AudioDevice {
public:
    static constexpr double CLOSE_AFTER = 3.0;
    static constexpr int CHANNELS = 16;

    // closeAfter: the silent seconds after which the device closes again.
    explicit SdlAudio(double closeAfter = CLOSE_AFTER) : _closeAfter(closeAfter) {}
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    VoiceId Play(const std::string& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;

    // Called by the loop before it sleeps: closes the device once it has been silent long enough.
    // Returns the seconds after which it wants to be called again (infinity when closed).
    double CloseWhenIdle();
    bool IsOpen() const { return _open; }
    // Whether the device could not be opened, so no sound plays for the rest of the run.
    bool IsSilent() const { return _silent; }

private:
    bool Open();
    void Close();
    Mix_Chunk* ChunkOf(const std::string& clip);
    int ChannelOf(VoiceId voice) const;
    bool AnyPlaying() const;
    static double Seconds();

    const MixerLibrary* _mixer = nullptr;                 // loaded with the first sound
    std::unordered_map<std::string, Mix_Chunk*> _chunks;  // with the device: null for a failed clip
    std::unordered_set<std::string> _failedClips;         // across devices: reported once
    std::vector<VoiceId> _channelVoices;
    VoiceId _nextVoice = 1;
    bool _open = false;
    bool _silent = false;
    double _closeAfter;
    double _lastSound = 0;
};

}  // namespace engine
