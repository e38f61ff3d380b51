/*
 * Computes second-order filter coefficients and runs samples through them one by one. The Set
 * methods replace only the coefficients, through SetNormalised, while Process keeps the last two
 * inputs and outputs. A retuned filter therefore carries on from its history; use a new object for
 * an unrelated signal.
 */
#include "tools/soundgen/Biquad.h"

#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

struct Angles {
    float Cos;
    float Alpha;
};

Angles AnglesFor(float sampleRate, float hz, float q) {
    const float w = 2.0f * std::numbers::pi_v<float> * hz / sampleRate;
    // A quarter of the sample rate gives Cos 0 and, with q = 1, Alpha 0.5. Neither sampleRate nor
    // q may be zero.
    return {std::cos(w), std::sin(w) / (2.0f * q)};
}

}  // namespace

void Biquad::SetBandPass(float sampleRate, float centreHz, float q) {
    const Angles a = AnglesFor(sampleRate, centreHz, q);
    // Constant 0 dB peak gain form, so sweeping the centre keeps the level steady.
    SetNormalised(a.Alpha, 0.0f, -a.Alpha, 1.0f + a.Alpha, -2.0f * a.Cos, 1.0f - a.Alpha);
}

void Biquad::SetLowPass(float sampleRate, float cutoffHz, float q) {
    const Angles a = AnglesFor(sampleRate, cutoffHz, q);
    const float k = (1.0f - a.Cos) / 2.0f;
    SetNormalised(k, 2.0f * k, k, 1.0f + a.Alpha, -2.0f * a.Cos, 1.0f - a.Alpha);
}

void Biquad::SetHighPass(float sampleRate, float cutoffHz, float q) {
    const Angles a = AnglesFor(sampleRate, cutoffHz, q);
    const float k = (1.0f + a.Cos) / 2.0f;
    SetNormalised(k, -2.0f * k, k, 1.0f + a.Alpha, -2.0f * a.Cos, 1.0f - a.Alpha);
}

void Biquad::SetNormalised(float b0, float b1, float b2, float a0, float a1, float a2) {
    _b0 = b0 / a0;
    _b1 = b1 / a0;
    _b2 = b2 / a0;
    _a1 = a1 / a0;
    _a2 = a2 / a0;
}

float Biquad::Process(float input) {
    const float output = _b0 * input + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    // Older values move first, or _x1 and _y1 would be overwritten before being passed on.
    _x2 = _x1;
    _x1 = input;
    _y2 = _y1;
    _y1 = output;
    return output;
}

}  // namespace soundgen
