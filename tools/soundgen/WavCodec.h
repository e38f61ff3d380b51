// Reads and writes 16-bit PCM mono WAV files: the only sound format the game packages.
// The RIFF layout is written by hand so the generator needs nothing beyond the standard library.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace soundgen {

struct PcmSound {
    int SampleRate = 0;
    int Channels = 0;
    int BitsPerSample = 0;
    std::vector<int16_t> Samples;
};

class WavCodec {
public:
    // Converts float samples in [-1, 1] to 16-bit (rounded, clamped) and wraps them in a RIFF file.
    static std::vector<uint8_t> Encode(const std::vector<float>& samples, int sampleRate);
    // Parses a canonical PCM file; nothing when the bytes are not one.
    static std::optional<PcmSound> Decode(const std::vector<uint8_t>& bytes);

    static bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
    static std::optional<std::vector<uint8_t>> ReadFile(const std::string& path);
};

}  // namespace soundgen
