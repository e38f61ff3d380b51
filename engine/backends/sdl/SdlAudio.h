// The sound device of the desktop backend, on SDL's own audio: a clip is a WAV sound resource,
// decoded once by SDL and converted to the device's format, and played on a free one of CHANNELS
// channels, which the device's callback mixes. Each playing is a voice with its own id, so a
// stale id never stops or reports a later sound on the same channel. (A mixer library would
// bring some thirty decoder and synthesiser libraries, megabytes resident and a pause at the
// first sound, for formats the game's sounds do not use.)
//
// The device opens on the first sound, not at start-up (it costs time and a thread), and closes
// again after CLOSE_AFTER seconds in which nothing played: an open SDL audio device runs a thread
// that wakes the process many times a second even when silent. When it cannot be opened (no
// sound device or server) the run is silent from then on, with one warning: each attempt costs
// time and makes the audio libraries print lines of their own. A sound that cannot be decoded is
// reported once and skipped for the rest of the run.
#pragma once

#include <SDL_audio.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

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
    using Samples = std::vector<Uint8>;  // in the device's format
    struct Channel {
        const Samples* Clip = nullptr;  // null: free
        size_t Position = 0;
        int Volume = SDL_MIX_MAXVOLUME;
        bool Loop = false;
        VoiceId Voice = 0;
    };
    // The device's callback, on its own thread: the channels' sounds mixed into the stream.
    static void SDLCALL Mix(void* self, Uint8* stream, int length);
    bool Open();
    void Close();
    const Samples* ClipOf(const std::string& clip);
    bool Decode(const std::filesystem::path& file, Samples& samples) const;
    int ChannelOf(VoiceId voice) const;  // with the device locked; -1 when it is not playing
    static int VolumeOf(float volume);
    static double Seconds();

    SDL_AudioDeviceID _device = 0;
    SDL_AudioSpec _spec{};
    std::unordered_map<std::string, Samples> _clips;  // with the device: its format
    std::unordered_set<std::string> _failedClips;     // across devices: reported once
    std::array<Channel, CHANNELS> _channels{};        // shared with the callback, under the device's lock
    VoiceId _nextVoice = 1;
    bool _open = false;
    bool _silent = false;
    double _closeAfter;
    double _lastSound = 0;
};

}  // namespace engine
