/*
 * Converts between float samples, WAV bytes and files on disk. Encode builds a complete file image
 * in memory from the Put helpers, and Decode walks the chunks of such an image with HasTag and the
 * Get helpers. WriteFile and ReadFile move raw bytes and know nothing of the format. Numbers are
 * put together by shifts, so they are little-endian on any host.
 */
#include "tools/soundgen/WavCodec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace soundgen {

namespace {

void PutU16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFFu));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFFu));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    PutU16(out, value & 0xFFFFu);
    PutU16(out, value >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// Does no bounds check: the caller must know that at + 1 is inside the input.
uint32_t GetU16(const std::vector<uint8_t>& in, size_t at) {
    return static_cast<uint32_t>(in[at]) | (static_cast<uint32_t>(in[at + 1]) << 8);
}

uint32_t GetU32(const std::vector<uint8_t>& in, size_t at) {
    return GetU16(in, at) | (GetU16(in, at + 2) << 16);
}

bool HasTag(const std::vector<uint8_t>& in, size_t at, const char* tag) {
    // The length test comes first, so short or empty input is simply no match.
    return in.size() >= at + 4 && std::memcmp(in.data() + at, tag, 4) == 0;
}

}  // namespace

std::vector<uint8_t> WavCodec::Encode(const std::vector<float>& samples, int sampleRate) {
    constexpr uint32_t BYTES_PER_SAMPLE = 2;
    const auto dataSize = static_cast<uint32_t>(samples.size()) * BYTES_PER_SAMPLE;
    std::vector<uint8_t> out;
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    // The RIFF size leaves out the first 8 bytes of the 44 byte header: 100 samples make 200 data
    // bytes and a value of 236.
    PutU32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);  // size of the PCM format block
    PutU16(out, 1);   // PCM
    PutU16(out, 1);   // mono
    PutU32(out, static_cast<uint32_t>(sampleRate));
    PutU32(out, static_cast<uint32_t>(sampleRate) * BYTES_PER_SAMPLE);
    PutU16(out, BYTES_PER_SAMPLE);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataSize);
    for (float sample : samples) {
        const float clamped = std::clamp(sample, -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends in range: 1 becomes 32767 and -1 becomes -32767.
        const auto value = static_cast<int16_t>(std::lround(clamped * 32767.0f));
        PutU16(out, static_cast<uint16_t>(value));
    }
    return out;
}

std::optional<PcmSound> WavCodec::Decode(const std::vector<uint8_t>& bytes) {
    if (!HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) return std::nullopt;
    PcmSound sound;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint32_t size = GetU32(bytes, at + 4);
        const size_t body = at + 8;
        if (body + size > bytes.size()) return std::nullopt;
        if (HasTag(bytes, at, "fmt ")) {
            // The fields read below reach up to byte 15 of the block, hence the minimum of 16.
            // Longer format blocks are accepted and their extra bytes skipped.
            if (size < 16 || GetU16(bytes, body) != 1) return std::nullopt;
            sound.Channels = static_cast<int>(GetU16(bytes, body + 2));
            sound.SampleRate = static_cast<int>(GetU32(bytes, body + 4));
            sound.BitsPerSample = static_cast<int>(GetU16(bytes, body + 14));
            haveFormat = true;
        } else if (HasTag(bytes, at, "data")) {
            // The sample width must be known before the data can be read, so a data chunk ahead of
            // the format block is refused.
            if (!haveFormat || sound.BitsPerSample != 16) return std::nullopt;
            // An odd last byte is dropped. Samples of several channels stay interleaved as stored.
            sound.Samples.resize(size / 2);
            for (size_t i = 0; i < sound.Samples.size(); ++i) {
                sound.Samples[i] = static_cast<int16_t>(static_cast<uint16_t>(GetU16(bytes, body + 2 * i)));
            }
            return sound;
        }
        // Chunks with other tags are stepped over. One at 12 with size 5 has its body at 20 and
        // one pad byte, so the next starts at 26.
        at = body + size + (size & 1u);  // chunks are padded to an even size
    }
    return std::nullopt;
}

bool WavCodec::WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

std::optional<std::vector<uint8_t>> WavCodec::ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    // An empty file gives an empty vector, which callers can tell from the nullopt of a file that
    // would not open.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace soundgen
