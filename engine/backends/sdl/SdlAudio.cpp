#include "engine/backends/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/backends/sdl/MixerLibrary.h"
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

bool SdlAudio::Open() {
    if (_open) return true;
    if (_silent) return false;
    _mixer = MixerLibrary::Get();
    if (!_mixer) {
        _silent = true;  // the library said why, and will not appear later
        return false;
    }
    const bool opened = [this] {
        const QuietAlsa quiet;
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               _mixer->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }();
    if (!opened) {
        Log::Warning("No sound: the audio device cannot be opened ({0})", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _silent = true;
        return false;
    }
    _mixer->AllocateChannels(CHANNELS);
    _channelVoices.assign(CHANNELS, 0);
    _open = true;
    return true;
}

void SdlAudio::Close() {
    if (!_open) return;
    _mixer->HaltChannel(-1);
    // Chunks are converted to the device's format, so they go with it.
    for (auto& [name, chunk] : _chunks) {
        if (chunk) _mixer->FreeChunk(chunk);
    }
    _chunks.clear();
    _mixer->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _channelVoices.clear();
    _open = false;
}

Mix_Chunk* SdlAudio::ChunkOf(const std::string& clip) {
    if (auto it = _chunks.find(clip); it != _chunks.end()) return it->second;
    if (_failedClips.contains(clip)) return nullptr;
    Mix_Chunk* chunk = nullptr;
    const ResourceEntry* entry = Resources::Find(clip);
    if (!entry || entry->Kind != ResourceKind::Sound) {
        Log::Warning("Sound {0} is not among the packaged sounds", clip);
    } else if (!(chunk = _mixer->LoadWAV_RW(SDL_RWFromFile(entry->File.c_str(), "rb"), 1))) {
        Log::Warning("Cannot decode sound {0} ({1}): {2}", clip, entry->File.string(), SDL_GetError());
    }
    if (!chunk) {
        _failedClips.insert(clip);  // remembered past the device's closing, so reported once
        return nullptr;
    }
    _chunks.emplace(clip, chunk);
    return chunk;
}

VoiceId SdlAudio::Play(const std::string& clip, float volume, bool loop) {
    if (!Open()) return 0;
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return 0;
    const int channel = _mixer->PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(_channelVoices.size())) return 0;
    _mixer->Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    const VoiceId voice = _nextVoice++;
    _channelVoices[static_cast<size_t>(channel)] = voice;
    _lastSound = Seconds();
    return voice;
}

int SdlAudio::ChannelOf(VoiceId voice) const {
    if (voice == 0 || !_open) return -1;
    const auto it = std::find(_channelVoices.begin(), _channelVoices.end(), voice);
    return it == _channelVoices.end() ? -1 : static_cast<int>(it - _channelVoices.begin());
}

void SdlAudio::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    _mixer->HaltChannel(channel);
    _channelVoices[static_cast<size_t>(channel)] = 0;
}

bool SdlAudio::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && _mixer->Playing(channel) != 0;
}

void SdlAudio::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    _mixer->Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool SdlAudio::AnyPlaying() const {
    return _open && _mixer->Playing(-1) > 0;
}

double SdlAudio::CloseWhenIdle() {
    if (!_open) return std::numeric_limits<double>::infinity();
    const double now = Seconds();
    if (AnyPlaying()) _lastSound = now;
    const double left = _lastSound + _closeAfter - now;
    if (left > 0) return left;
    Close();
    return std::numeric_limits<double>::infinity();
}

}  // namespace engine
