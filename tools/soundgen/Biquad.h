// A second-order filter section (the usual audio cookbook shapes), used to colour noise
// into swishes and ticks. Coefficients may be changed between samples for sweeps.
#pragma once

namespace soundgen {

class Biquad {
public:
    void SetBandPass(float sampleRate, float centreHz, float q);
    void SetLowPass(float sampleRate, float cutoffHz, float q);
    void SetHighPass(float sampleRate, float cutoffHz, float q);

    float Process(float input);

private:
    void SetNormalised(float b0, float b1, float b2, float a0, float a1, float a2);

    float _b0 = 1.0f, _b1 = 0.0f, _b2 = 0.0f, _a1 = 0.0f, _a2 = 0.0f;
    float _x1 = 0.0f, _x2 = 0.0f, _y1 = 0.0f, _y2 = 0.0f;
};

}  // namespace soundgen
