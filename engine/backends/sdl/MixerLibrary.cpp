#include "engine/backends/sdl/MixerLibrary.h"

#include <SDL.h>

#include "engine/log/Log.h"

namespace engine {

namespace {

// The names the library has on the systems SDL runs on, most likely first.
constexpr const char* LIBRARY_NAMES[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so",
                                         "libSDL2_mixer-2.0.0.dylib", "SDL2_mixer.dll"};

template <class F>
bool Resolve(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get() {
    static MixerLibrary library;
    static const bool LOADED = library.Load();
    return LOADED ? &library : nullptr;
}

bool MixerLibrary::Load() {
    void* library = nullptr;
    for (const char* name : LIBRARY_NAMES) {
        if ((library = SDL_LoadObject(name))) break;
    }
    // Kept loaded for the rest of the run: chunks and the device depend on it.
    const bool complete = library && Resolve(library, "Mix_OpenAudio", OpenAudio) &&
                          Resolve(library, "Mix_CloseAudio", CloseAudio) &&
                          Resolve(library, "Mix_AllocateChannels", AllocateChannels) &&
                          Resolve(library, "Mix_LoadWAV_RW", LoadWAV_RW) &&
                          Resolve(library, "Mix_FreeChunk", FreeChunk) &&
                          Resolve(library, "Mix_PlayChannel", PlayChannel) &&
                          Resolve(library, "Mix_HaltChannel", HaltChannel) &&
                          Resolve(library, "Mix_Playing", Playing) && Resolve(library, "Mix_Volume", Volume);
    if (!complete) Log::Warning("No sound: SDL_mixer cannot be loaded ({0})", SDL_GetError());
    return complete;
}

}  // namespace engine
