/*
 * Plays packaged sounds through one SDL audio device, opened by the first Play and closed again
 * after a spell without sound. Play takes a decoded clip from the cache, filling it on first use,
 * and puts it in a free channel, from which SDL's audio thread mixes it in Mix. Both threads use
 * the channels, so they are touched under the device lock or while no callback can run. Channels
 * point into the cache, so the device must be closed before the cache is emptied.
 */
#include "engine/backends/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// While SDL probes the sound devices, ALSA's own error lines (a block of them on a machine without
// a sound card) are kept off the terminal: the one warning below says what matters. The handler
// is ALSA's global, reached through the library SDL itself loads; without ALSA nothing is done.
class QuietAlsa {
public:
    QuietAlsa() {
#ifdef __linux__
        // Loaded once and never unloaded, so the handler's address stays good for later openings.
        static void* const LIBRARY = SDL_LoadObject("libasound.so.2");
        if (LIBRARY)
            _setHandler =
                reinterpret_cast<SetHandler>(SDL_LoadFunction(LIBRARY, "snd_lib_error_set_handler"));
        SDL_ClearError();  // a missing ALSA is no error of ours
        if (_setHandler) _setHandler(&Silent);
#endif
    }
    ~QuietAlsa() {
        if (_setHandler) _setHandler(nullptr);  // ALSA's default: later errors print as usual
    }
    // A copy's destructor would bring ALSA's messages back while the original was still meant to
    // silence them.
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void Silent(const char*, int, const char*, int, const char*, ...) {}
    SetHandler _setHandler = nullptr;
};

}  // namespace

SdlAudio::~SdlAudio() {
    Close();
}

double SdlAudio::Seconds() {
    return static_cast<double>(SDL_GetTicks64()) / 1000.0;
}

// Maps 0 to 1 onto SDL's 0 to 128: 0.3 gives 38, and 1.7 is clamped and gives 128.
int SdlAudio::VolumeOf(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * SDL_MIX_MAXVOLUME));
}

void SDLCALL SdlAudio::Mix(void* self, Uint8* stream, int length) {
    auto& audio = *static_cast<SdlAudio*>(self);
    // The channels are added onto what the buffer holds, so it has to start as silence.
    SDL_memset(stream, audio._spec.silence, static_cast<size_t>(length));
    for (Channel& channel : audio._channels) {
        int done = 0;
        // A looping clip goes round as often as the buffer needs: with 4096 bytes to fill and a
        // 3000-byte clip at position 2000, it mixes 1000, 3000 and 96 bytes and stops at position
        // 96. An empty clip would spin here for ever; ClipOf never returns one.
        while (channel.Clip && done < length) {
            const Samples& clip = *channel.Clip;
            const int count = static_cast<int>(
                std::min(clip.size() - channel.Position, static_cast<size_t>(length - done)));
            SDL_MixAudioFormat(stream + done, clip.data() + channel.Position, audio._spec.format,
                               static_cast<Uint32>(count), channel.Volume);
            done += count;
            channel.Position += static_cast<size_t>(count);
            if (channel.Position < clip.size()) continue;
            channel.Position = 0;
            // Clearing the channel ends the inner loop and frees it for the next Play.
            if (!channel.Loop) channel = Channel{};
        }
    }
}

bool SdlAudio::Open() {
    if (_open) return true;
    // After one failure later calls give up at once, without probing the devices or warning again.
    if (_silent) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SdlAudio::Mix;
    wanted.userdata = this;
    // The inner scope gives ALSA its voice back as soon as the probing is over.
    const bool opened = [&] {
        const QuietAlsa quiet;
        // SDL converts to what the hardware takes, so the clips are converted once to this.
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               (_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &_spec, 0)) != 0;
    }();
    if (!opened) {
        Log::Warning("No sound: the audio device cannot be opened ({0})", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _silent = true;
        return false;
    }
    // A newly opened device is paused, so the channels can be reset without the lock; unpausing
    // starts the callback.
    _channels.fill(Channel{});
    SDL_PauseAudioDevice(_device, 0);
    _open = true;
    return true;
}

void SdlAudio::Close() {
    if (!_open) return;
    SDL_CloseAudioDevice(_device);  // the callback has ended when this returns
    _device = 0;
    _channels.fill(Channel{});
    // Clips are converted to the device's format, so they go with it.
    _clips.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _open = false;
}

bool SdlAudio::Decode(const std::filesystem::path& file, Samples& samples) const {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1, &spec, &buffer, &length)) return false;
    SDL_AudioCVT convert{};
    // Zero means that no conversion is needed and only a negative result is failure;
    // SDL_ConvertAudio then leaves the bytes alone and reports their length unchanged.
    bool converted = SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, _spec.format,
                                       _spec.channels, _spec.freq) >= 0;
    if (converted) {
        // Converted in place, in a buffer as large as the conversion may grow it.
        samples.assign(static_cast<size_t>(length) * static_cast<size_t>(std::max(convert.len_mult, 1)), 0);
        std::copy(buffer, buffer + length, samples.begin());
        convert.buf = samples.data();
        convert.len = static_cast<int>(length);
        converted = SDL_ConvertAudio(&convert) == 0;
        // Cuts the buffer to the bytes really produced, or to nothing on failure, which ClipOf
        // relies on.
        samples.resize(converted ? static_cast<size_t>(convert.len_cvt) : 0);
    }
    SDL_FreeWAV(buffer);
    // Whole sample frames only: the mixer steps through them a frame at a time.
    const size_t frame = static_cast<size_t>(SDL_AUDIO_BITSIZE(_spec.format) / 8) * _spec.channels;
    // With 16-bit stereo a frame is 4 bytes, so 1003 bytes become 1000.
    samples.resize(samples.size() - samples.size() % frame);
    samples.shrink_to_fit();
    return converted && !samples.empty();
}

const SdlAudio::Samples* SdlAudio::ClipOf(const std::string& clip) {
    if (auto it = _clips.find(clip); it != _clips.end()) return &it->second;
    if (_failedClips.contains(clip)) return nullptr;
    const ResourceEntry* entry = Resources::Find(clip);
    Samples samples;
    if (!entry || entry->Kind != ResourceKind::Sound) {
        Log::Warning("Sound {0} is not among the packaged sounds", clip);
    } else if (!Decode(entry->File, samples)) {
        Log::Warning("Cannot decode sound {0} ({1}): {2}", clip, entry->File.string(), SDL_GetError());
    }
    // Covers an unknown name and a failed decode alike, since both leave samples empty.
    if (samples.empty()) {
        _failedClips.insert(clip);  // remembered past the device's closing, so reported once
        return nullptr;
    }
    return &_clips.emplace(clip, std::move(samples)).first->second;
}

VoiceId SdlAudio::Play(const std::string& clip, float volume, bool loop) {
    if (!Open()) return 0;
    const Samples* samples = ClipOf(clip);
    if (!samples) return 0;
    // The clip is decoded before the lock is taken, so reading a file never holds up the audio
    // thread.
    SDL_LockAudioDevice(_device);
    VoiceId voice = 0;
    // When every channel is busy the new sound is dropped and 0 returned; none already playing is
    // cut off.
    for (Channel& channel : _channels) {
        if (channel.Clip) continue;
        voice = _nextVoice++;
        channel = Channel{samples, 0, VolumeOf(volume), loop, voice};
        break;
    }
    SDL_UnlockAudioDevice(_device);
    if (voice) _lastSound = Seconds();
    return voice;
}

// Callers hold the device lock, as the audio thread may free a channel at any moment. An ended
// voice gives -1, so stopping it or setting its volume does nothing.
int SdlAudio::ChannelOf(VoiceId voice) const {
    if (voice == 0 || !_open) return -1;
    for (size_t i = 0; i < _channels.size(); ++i) {
        if (_channels[i].Clip && _channels[i].Voice == voice) return static_cast<int>(i);
    }
    return -1;
}

void SdlAudio::Stop(VoiceId voice) {
    if (!_open) return;
    SDL_LockAudioDevice(_device);
    if (const int channel = ChannelOf(voice); channel >= 0)
        _channels[static_cast<size_t>(channel)] = Channel{};
    SDL_UnlockAudioDevice(_device);
}

bool SdlAudio::IsPlaying(VoiceId voice) const {
    if (!_open) return false;
    SDL_LockAudioDevice(_device);
    const bool playing = ChannelOf(voice) >= 0;
    SDL_UnlockAudioDevice(_device);
    return playing;
}

void SdlAudio::SetVolume(VoiceId voice, float volume) {
    if (!_open) return;
    SDL_LockAudioDevice(_device);
    if (const int channel = ChannelOf(voice); channel >= 0)
        _channels[static_cast<size_t>(channel)].Volume = VolumeOf(volume);
    SDL_UnlockAudioDevice(_device);
}

// Returns the seconds until closing may be due, or infinity once closed. If _closeAfter were 10
// and the last sound at 100, a call at 104 would return 6 and one at 110 would close the device.
double SdlAudio::CloseWhenIdle() {
    if (!_open) return std::numeric_limits<double>::infinity();
    const double now = Seconds();
    SDL_LockAudioDevice(_device);
    const bool playing =
        std::any_of(_channels.begin(), _channels.end(), [](const Channel& c) { return c.Clip; });
    SDL_UnlockAudioDevice(_device);
    if (playing) _lastSound = now;
    const double left = _lastSound + _closeAfter - now;
    if (left > 0) return left;
    // Must come after unlocking: closing waits for the audio thread, which itself needs the lock.
    Close();
    return std::numeric_limits<double>::infinity();
}

}  // namespace engine
