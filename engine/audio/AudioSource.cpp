/*
 * Drives one voice on the current engine's audio device and at most one pending delayed start.
 * Immediate and delayed starts both end in StartVoice, which replaces the voice, while Play,
 * PlayDelayed and Stop first cancel a pending routine. A zero in _voice or _pending means there is
 * none.
 */
#include "engine/audio/AudioSource.h"

#include "engine/loop/Engine.h"

namespace engine {

namespace {
// Null when no engine is current, which callers must check.
AudioDevice* Device() {
    Engine* engine = Engine::Current();
    return engine ? &engine->GetBackend().Audio() : nullptr;
}
}  // namespace

void AudioSource::StartVoice() {
    AudioDevice* device = Device();
    if (!device || Clip.empty()) return;
    // Restarting: the running voice stops first, so a source never overlaps with itself.
    if (_voice != 0) device->Stop(_voice);
    _voice = device->Play(Clip, Volume, Loop);
}

void AudioSource::Play() {
    if (_pending != 0) {
        StopRoutine(_pending);
        _pending = 0;
    }
    StartVoice();
}

void AudioSource::PlayDelayed(float delay) {
    if (delay <= 0) {
        Play();
        return;
    }
    if (_pending != 0) StopRoutine(_pending);
    _pending = Invoke(
        [this] {
            // Cleared first, since the routine has fired and must no longer count as scheduled.
            _pending = 0;
            StartVoice();
        },
        delay);
}

void AudioSource::Stop() {
    if (_pending != 0) {
        StopRoutine(_pending);
        _pending = 0;
    }
    if (_voice != 0) {
        if (AudioDevice* device = Device()) device->Stop(_voice);
        _voice = 0;
    }
}

bool AudioSource::IsPlaying() const {
    AudioDevice* device = Device();
    return _voice != 0 && device && device->IsPlaying(_voice);
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
