// A seeded white-noise source whose sequence is the same on every platform and compiler
// (the standard distributions are not), so generated sounds are byte-for-byte reproducible.
#pragma once

#include <cstdint>

namespace soundgen {

class Noise {
public:
    explicit Noise(uint64_t seed);

    // Uniform in [-1, 1).
    float Next();
    // Uniform in [0, 1).
    float NextUnit();

private:
    uint64_t _state;
};

}  // namespace soundgen
