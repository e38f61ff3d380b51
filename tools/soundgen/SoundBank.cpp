#include "tools/soundgen/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundgen/Biquad.h"
#include "tools/soundgen/Noise.h"

namespace soundgen {

namespace {

constexpr float RATE = static_cast<float>(SoundBank::SAMPLE_RATE);
constexpr float PI = std::numbers::pi_v<float>;

std::vector<float> Silence(float seconds) {
    return std::vector<float>(static_cast<size_t>(std::lround(seconds * RATE)), 0.0f);
}

float DbToGain(float db) {
    return std::pow(10.0f, db / 20.0f);
}

// Raised-cosine rise over `attack` seconds, then exponential decay with time constant `tau`.
float Pluck(float t, float attack, float tau) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return 0.5f - 0.5f * std::cos(PI * t / attack);
    return std::exp(-(t - attack) / tau);
}

// A smooth hump that peaks at 1 when t == peak and tails off like a gamma curve: the
// natural shape of a brushed or flicked sound.
float Hump(float t, float peak) {
    if (t <= 0.0f) return 0.0f;
    const float x = t / peak;
    return x * x * std::exp(2.0f * (1.0f - x));
}

struct Partial {
    float Ratio;
    float Level;
    float Tau;
};

// Adds one struck note made of the given partials, starting at `start` seconds.
void AddNote(std::vector<float>& out, float start, float hz, float level, float attack,
             const std::vector<Partial>& partials) {
    const auto first = static_cast<size_t>(std::lround(start * RATE));
    for (size_t i = first; i < out.size(); ++i) {
        const float t = static_cast<float>(i - first) / RATE;
        float sample = 0.0f;
        for (const Partial& p : partials) {
            sample += p.Level * Pluck(t, attack, p.Tau) * std::sin(2.0f * PI * hz * p.Ratio * t);
        }
        out[i] += level * sample;
    }
}

// A short burst of band-passed noise: one card edge catching another.
void AddTick(std::vector<float>& out, Noise& noise, float start, float centreHz, float level) {
    Biquad band;
    band.SetBandPass(RATE, centreHz, 1.4f);
    const auto first = static_cast<size_t>(std::lround(start * RATE));
    const size_t length = static_cast<size_t>(0.05f * RATE);
    for (size_t i = first; i < std::min(out.size(), first + length); ++i) {
        const float t = static_cast<float>(i - first) / RATE;
        out[i] += level * Hump(t, 0.004f) * band.Process(noise.Next());
    }
}

float Rms(const std::vector<float>& samples, size_t from, size_t count) {
    double sum = 0.0;
    for (size_t i = from; i < from + count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

}  // namespace

std::vector<Sound> SoundBank::MakeAll() {
    // Offsets keep the small sounds a touch below the chimes and jingles, and the opponent's
    // a touch below the user's, so the user's own moves feel rewarded.
    return {
        {"ButtonClick", Master(ButtonClick(), -4.0f)}, {"GameLost", Master(GameLost(), 0.0f)},
        {"GameWon", Master(GameWon(), 0.0f)},          {"ThrowCard", Master(ThrowCard(), -2.0f)},
        {"CollectYou", Master(Collect(false), -2.0f)}, {"CollectOpponent", Master(Collect(true), -3.5f)},
        {"PistiYou", Master(Pisti(false), 0.0f)},      {"PistiOpponent", Master(Pisti(true), -3.0f)},
    };
}

std::vector<float> SoundBank::ButtonClick() {
    // A soft wooden "tock": a quickly damped mid tone with a breath of noise on top.
    std::vector<float> out = Silence(0.075f);
    AddNote(out, 0.0f, 950.0f, 1.0f, 0.003f, {{1.0f, 1.0f, 0.011f}, {2.3f, 0.25f, 0.005f}});
    Noise noise(101);
    Biquad band;
    band.SetBandPass(RATE, 3500.0f, 1.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        out[i] += 0.35f * Hump(t, 0.003f) * band.Process(noise.Next());
    }
    return out;
}

std::vector<float> SoundBank::ThrowCard() {
    // Noise whose colour sweeps from bright to dull as the card flies past and settles.
    std::vector<float> out = Silence(0.17f);
    Noise noise(202);
    Biquad band;
    Biquad high;
    high.SetHighPass(RATE, 600.0f, 0.7f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        const float sweep = t / 0.17f;
        band.SetBandPass(RATE, 5200.0f * std::pow(1800.0f / 5200.0f, sweep), 0.8f);
        out[i] = Hump(t, 0.035f) * high.Process(band.Process(noise.Next()));
    }
    return out;
}

std::vector<float> SoundBank::Collect(bool opponent) {
    // A few card edges riffling together over a faint slide; the opponent's is lower and a
    // little slower.
    const float pitch = opponent ? 0.68f : 1.0f;
    const float pace = opponent ? 1.12f : 1.0f;
    std::vector<float> out = Silence(0.34f);
    Noise noise(opponent ? 404 : 303);
    const float times[] = {0.0f, 0.052f, 0.098f, 0.151f, 0.197f};
    const float levels[] = {0.75f, 1.0f, 0.85f, 0.8f, 0.55f};
    const float centres[] = {3300.0f, 2900.0f, 3600.0f, 3100.0f, 2700.0f};
    for (size_t k = 0; k < std::size(times); ++k) {
        AddTick(out, noise, 0.01f + times[k] * pace, centres[k] * pitch, levels[k]);
    }
    Biquad low;
    low.SetLowPass(RATE, 1600.0f * pitch, 0.7f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        out[i] += 0.12f * Hump(t, 0.09f) * low.Process(noise.Next());
    }
    return out;
}

std::vector<float> SoundBank::Pisti(bool opponent) {
    // Two bell-like notes a fifth apart, the second answering the first.
    const std::vector<Partial> bell = {
        {1.0f, 1.0f, 0.22f}, {2.0f, 0.32f, 0.11f}, {3.01f, 0.12f, 0.06f}, {4.17f, 0.06f, 0.035f}};
    const float root = opponent ? 783.99f : 1046.50f;  // G5 or C6
    std::vector<float> out = Silence(0.56f);
    AddNote(out, 0.0f, root, 0.8f, 0.004f, bell);
    AddNote(out, 0.11f, root * 1.4983f, 1.0f, 0.004f, bell);
    return out;
}

std::vector<float> SoundBank::GameWon() {
    // A rising major arpeggio that lands on a ringing chord.
    const std::vector<Partial> mallet = {{1.0f, 1.0f, 0.18f}, {2.0f, 0.28f, 0.08f}, {3.0f, 0.1f, 0.04f}};
    const std::vector<Partial> ring = {{1.0f, 1.0f, 0.42f}, {2.0f, 0.22f, 0.15f}, {3.0f, 0.06f, 0.06f}};
    std::vector<float> out = Silence(1.3f);
    const float steps[] = {523.25f, 659.25f, 783.99f};  // C5 E5 G5
    for (size_t k = 0; k < std::size(steps); ++k)
        AddNote(out, 0.12f * static_cast<float>(k), steps[k], 0.8f, 0.005f, mallet);
    for (float hz : {1046.50f, 1318.51f, 1567.98f}) AddNote(out, 0.36f, hz, 0.45f, 0.006f, ring);  // C6 chord
    return out;
}

std::vector<float> SoundBank::GameLost() {
    // A falling minor figure whose last note sags a little in pitch, softened by a low pass.
    const std::vector<Partial> soft = {{1.0f, 1.0f, 0.22f}, {2.0f, 0.2f, 0.1f}};
    std::vector<float> out = Silence(1.4f);
    const float steps[] = {392.00f, 311.13f, 261.63f};  // G4 Eb4 C4
    for (size_t k = 0; k < std::size(steps); ++k)
        AddNote(out, 0.2f * static_cast<float>(k), steps[k], 0.9f, 0.01f, soft);
    // The last note glides down a semitone while it rings out.
    const auto first = static_cast<size_t>(0.6f * RATE);
    double phase = 0.0;
    for (size_t i = first; i < out.size(); ++i) {
        const float t = static_cast<float>(i - first) / RATE;
        const float hz = 246.94f * (1.0f - 0.055f * std::min(t / 0.6f, 1.0f));  // B3 sagging
        phase += 2.0 * std::numbers::pi * hz / RATE;
        out[i] += 0.9f * Pluck(t, 0.015f, 0.35f) *
                  static_cast<float>(std::sin(phase) + 0.15 * std::sin(2.0 * phase));
    }
    Biquad low;
    low.SetLowPass(RATE, 2200.0f, 0.7f);
    for (float& sample : out) sample = low.Process(sample);
    return out;
}

std::vector<float> SoundBank::Master(std::vector<float> samples, float offsetDb) {
    if (samples.empty()) return samples;
    const size_t window = std::min(samples.size(), static_cast<size_t>(0.03f * RATE));
    float loudest = 0.0f;
    for (size_t from = 0; from + window <= samples.size(); from += window / 2) {
        loudest = std::max(loudest, Rms(samples, from, window));
    }
    float peak = 0.0f;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak <= 0.0f) return samples;
    const float gain = std::min(DbToGain(TARGET_RMS_DB + offsetDb) / loudest, DbToGain(PEAK_LIMIT_DB) / peak);
    for (float& sample : samples) sample *= gain;

    // Short raised-cosine fades at both ends: the recipes already start softly, this only
    // guarantees the file begins and ends at silence.
    const size_t fadeIn = std::min(samples.size() / 2, static_cast<size_t>(0.001f * RATE));
    const size_t fadeOut = std::min(samples.size() / 2, static_cast<size_t>(0.015f * RATE));
    for (size_t i = 0; i < fadeIn; ++i) {
        samples[i] *= 0.5f - 0.5f * std::cos(PI * static_cast<float>(i) / static_cast<float>(fadeIn));
    }
    for (size_t i = 0; i < fadeOut; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(fadeOut);
        samples[samples.size() - 1 - i] *= 0.5f - 0.5f * std::cos(PI * x);
    }
    return samples;
}

}  // namespace soundgen
