// SDL_mixer, loaded when the first sound plays rather than with the program. The mixer pulls in
// some thirty decoder and sound-server libraries (MIDI synthesis, JACK, PulseAudio ...) whose
// loading alone costs the desktop build a good part of its start-up time and several megabytes;
// a game that is still silent at its first frame should not wait for them.
#pragma once

#include <SDL_mixer.h>

namespace engine {

class MixerLibrary {
public:
    // The library's functions, or null when it cannot be loaded (reported once).
    static const MixerLibrary* Get();

    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;

private:
    bool Load();
};

}  // namespace engine
