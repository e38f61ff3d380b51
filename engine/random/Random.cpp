#include "engine/random/Random.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

std::string Uuid::ToString() const {
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < Bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02x}", Bytes[i]);
    }
    return text;
}

Random::Random(uint64_t seed) {
    Seed(seed);
}

Random& Random::Global() {
    static Random instance(0x5EED);
    return instance;
}

void Random::Seed(uint64_t seed) {
    _seed = seed;
    uint64_t x = seed;
    for (uint64_t& word : _state) word = SplitMix64(x);
}

uint64_t Random::NextU64() {
    const uint64_t result = RotateLeft(_state[1] * 5, 7) * 9;
    const uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    uint64_t draw = NextU64();
    while (draw >= limit) draw = NextU64();
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float Random::Value() {
    return static_cast<float>(NextU64() >> 40) / static_cast<float>(1 << 24);
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float t = static_cast<float>(NextU64() >> 40) / static_cast<float>((1 << 24) - 1);
    // A weighted sum rather than min + (max - min) * t: the difference overflows for wide ranges,
    // and the product can round past max. The ends come out exactly at t = 0 and t = 1; the
    // clamp catches the last ulp of rounding in between.
    const float value = minInclusive * (1.0f - t) + maxInclusive * t;
    const auto [low, high] = std::minmax(minInclusive, maxInclusive);
    return std::clamp(value, low, high);
}

Uuid Random::NewUuid() {
    Uuid uuid;
    for (size_t i = 0; i < 16; i += 8) {
        const uint64_t word = NextU64();
        for (size_t b = 0; b < 8; ++b) uuid.Bytes[i + b] = static_cast<uint8_t>(word >> (8 * b));
    }
    uuid.Bytes[6] = static_cast<uint8_t>((uuid.Bytes[6] & 0x0F) | 0x40);  // version 4
    uuid.Bytes[8] = static_cast<uint8_t>((uuid.Bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return uuid;
}

}  // namespace engine
