// The one seedable source of randomness. Every random decision of the game draws from
// Random::Global(), so a seed given at start reproduces a whole match. The generator is our own
// (xoshiro256** seeded through splitmix64) so that a seed means the same thing on every platform
// and standard library.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>

namespace engine {

// A version-4 UUID: 128 random bits with the version and variant bits set.
struct Uuid {
    std::array<uint8_t, 16> Bytes{};

    auto operator<=>(const Uuid&) const = default;  // NOLINT(modernize-use-nullptr): a defaulted comparison
    bool operator==(const Uuid&) const = default;
    // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower case.
    std::string ToString() const;
};

class Random {
public:
    explicit Random(uint64_t seed = 0);

    // The process-wide source used by the game.
    static Random& Global();

    void Seed(uint64_t seed);
    uint64_t SeedValue() const { return _seed; }

    uint64_t NextU64();
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1).
    float Value();
    Uuid NewUuid();

private:
    uint64_t _seed = 0;
    std::array<uint64_t, 4> _state{};
};

}  // namespace engine
