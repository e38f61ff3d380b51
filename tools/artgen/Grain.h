// Deterministic per-pixel randomness for textures (felt grain, soft mottling, dither), the same
// on every machine so generated pictures are reproducible.
#pragma once

#include <cstdint>

namespace artgen {

class Grain {
public:
    // Uniform in [0, 1) for an integer lattice point.
    static double Hash(int x, int y, uint32_t seed);
    // Smoothly interpolated lattice noise in [0, 1) with features about `cell` pixels wide.
    static double Smooth(double x, double y, double cell, uint32_t seed);
    // Triangular-distributed value in (-1, 1): the usual dither that hides 8-bit steps.
    static double Dither(int x, int y, uint32_t seed);
};

}  // namespace artgen
