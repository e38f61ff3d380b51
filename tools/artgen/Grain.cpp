/*
 * Derives repeatable pseudo-random numbers from integer coordinates and a seed, with no stored
 * state. Noise and dither both rest on the one hash, so altering a constant there changes their
 * results too.
 */
#include "tools/artgen/Grain.h"

#include <cmath>

namespace artgen {

double Grain::Hash(int x, int y, uint32_t seed) {
    uint32_t h =
        static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<double>(h >> 8) / static_cast<double>(1u << 24);
}

double Grain::Smooth(double x, double y, double cell, uint32_t seed) {
    const double gx = x / cell;
    const double gy = y / cell;
    // Floor, not a plain cast, keeps the fraction in [0, 1) for negatives: -0.5 gives cell -1,
    // fraction 0.5.
    const int ix = static_cast<int>(std::floor(gx));
    const int iy = static_cast<int>(std::floor(gy));
    const double fx = gx - ix;
    const double fy = gy - iy;
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double top = Hash(ix, iy, seed) + (Hash(ix + 1, iy, seed) - Hash(ix, iy, seed)) * sx;
    const double bottom = Hash(ix, iy + 1, seed) + (Hash(ix + 1, iy + 1, seed) - Hash(ix, iy + 1, seed)) * sx;
    return top + (bottom - top) * sy;
}

double Grain::Dither(int x, int y, uint32_t seed) {
    // Neighbouring seeds share a hash.
    return Hash(x, y, seed) + Hash(x, y, seed + 1) - 1.0;
}

}  // namespace artgen
