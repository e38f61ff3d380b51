/*
 * Simulates voices against a clock instead of producing sound, so playback can be checked in
 * virtual time. Play gets the clip's duration through ClipEntry, appends to the played log and
 * adds a voice; IsPlaying later compares the clock with that voice's start. The log's names and
 * _lastClip both refer into _clips, so entries there must not be erased while the device is in
 * use.
 */
#include "engine/backends/headless/HeadlessAudio.h"

#include "engine/resources/Resources.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

// Assembling the bytes by shifts works whatever the host's byte order: 44 AC 00 00 gives 44100.
uint32_t LittleEndian32(const unsigned char* b) {
    return uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24);
}

// The length in seconds of a WAV file from its "fmt " and "data" chunks; 0 if unreadable.
double WavDuration(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return 0;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) return 0;
    uint32_t byteRate = 0;
    // The cap bounds the work on a malformed file.
    for (int chunks = 0; chunks < 64; ++chunks) {
        std::array<unsigned char, 8> header{};
        if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return 0;
        const uint32_t size = LittleEndian32(header.data() + 4);
        if (std::memcmp(header.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 16> format{};
            if (size < format.size() || !in.read(reinterpret_cast<char*>(format.data()), format.size()))
                return 0;
            // The byte rate sits 8 bytes into the format chunk. At 176400 bytes per second, a data
            // chunk of 352800 bytes lasts 2 seconds.
            byteRate = LittleEndian32(format.data() + 8);
            // Skips the rest of a longer chunk plus its pad byte, since chunks start at even
            // offsets: size 17 leaves 1 byte and 1 of padding.
            in.seekg(size - format.size() + (size & 1), std::ios::cur);
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            return byteRate > 0 ? static_cast<double>(size) / byteRate : 0;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

}  // namespace

size_t HeadlessAudio::CountOf(const std::string& clip) const {
    size_t count = 0;
    for (const PlayedSound& sound : _played) count += sound.Clip == clip ? 1 : 0;
    return count;
}

const std::pair<const std::string, double>& HeadlessAudio::ClipEntry(const std::string& clip) {
    // A source restarting its clip (a card thrown after a card thrown) is answered without a hash.
    if (_lastClip && _lastClip->first == clip) return *_lastClip;
    if (auto it = _clips.find(clip); it != _clips.end()) {
        _lastClip = &*it;
        return *it;
    }
    // A duration of 0 is stored too, so a missing clip is looked up only once.
    double duration = 0;
    const ResourceEntry* entry = Resources::Find(clip);
    if (entry && entry->Kind == ResourceKind::Sound && entry->File.extension() == ".wav")
        duration = WavDuration(entry->File);
    _lastClip = &*_clips.emplace(clip, duration).first;
    return *_lastClip;
}

bool HeadlessAudio::Playing(const Voice& voice, double now) const {
    // The end is exclusive: a 2 second clip started at 10 no longer plays at 12, and an unlooped
    // clip of duration 0 never does.
    return voice.Loop || now - voice.Start < voice.Duration;
}

const HeadlessAudio::Voice* HeadlessAudio::FindVoice(VoiceId voice) const {
    const auto it = std::lower_bound(_voices.begin(), _voices.end(), voice,
                                     [](const Voice& v, VoiceId id) { return v.Id < id; });
    return it != _voices.end() && it->Id == voice ? &*it : nullptr;
}

VoiceId HeadlessAudio::Play(const std::string& clip, float volume, bool loop) {
    const double now = _clock ? _clock() : 0;
    const auto& [name, duration] = ClipEntry(clip);
    // The record views the map's key, not the caller's string, which may be gone later.
    _played.push_back(PlayedSound{name, now, volume});
    // Finished voices are forgotten now and then, so the table stays small over a long run.
    if (_voices.size() > 64) std::erase_if(_voices, [&](const Voice& v) { return !Playing(v, now); });
    // Numbering starts at 1, as 0 means no voice.
    const VoiceId id = _next++;
    _voices.push_back(Voice{id, now, duration, loop});
    return id;
}

void HeadlessAudio::Stop(VoiceId voice) {
    // The pointer difference turns the found voice into an index; an unknown or forgotten id is
    // ignored.
    if (const Voice* found = FindVoice(voice)) _voices.erase(_voices.begin() + (found - _voices.data()));
}

bool HeadlessAudio::IsPlaying(VoiceId voice) const {
    const Voice* found = FindVoice(voice);
    return found && Playing(*found, _clock ? _clock() : 0);
}

// Nothing sounds, so the log keeps the volume given at the start.
void HeadlessAudio::SetVolume(VoiceId voice, float volume) {
    (void)voice;
    (void)volume;
}

}  // namespace engine
