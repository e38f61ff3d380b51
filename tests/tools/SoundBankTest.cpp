// The sound effects as the game plays them: the eight names, short, soft at the start, never
// clipping, about equally loud, and identical on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/soundgen/SoundBank.h"
#include "tools/soundgen/WavCodec.h"

using soundgen::Sound;
using soundgen::SoundBank;

namespace {

// Largest absolute sample in the half-open range from..to. The end is clamped to the length, so a
// range reaching past it is shortened, and an empty range gives 0.
float Peak(const std::vector<float>& s, size_t from, size_t to) {
    float peak = 0.0f;
    for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::abs(s[i]));
    return peak;
}

// Level of the loudest stretch in decibels relative to 1.0: the root mean square of each full
// window, stepping by half a window so that a burst across one boundary falls inside the next
// window. A steady 0.5 gives about -6 dB.
float LoudestWindowDb(const std::vector<float>& s) {
    const size_t window = 1323;  // 30 ms
    double loudest = 0.0;
    for (size_t from = 0; from + window <= s.size(); from += window / 2) {
        double sum = 0.0;
        for (size_t i = from; i < from + window; ++i) sum += static_cast<double>(s[i]) * s[i];
        loudest = std::max(loudest, std::sqrt(sum / window));
    }
    return static_cast<float>(20.0 * std::log10(loudest));
}

}  // namespace

TEST(SoundBank, EverySoundIsShortSoftAtTheStartAndBelowFullScale) {
    const std::vector<Sound> sounds = SoundBank::MakeAll();
    std::vector<std::string> names;
    for (const Sound& s : sounds) names.push_back(s.Name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"ButtonClick", "GameLost", "GameWon", "ThrowCard", "CollectYou",
                                        "CollectOpponent", "PistiYou", "PistiOpponent"}));

    // One decibel below full scale, about 0.891.
    const float limit = std::pow(10.0f, -1.0f / 20.0f);
    const size_t ms = SoundBank::SAMPLE_RATE / 1000;
    float quietest = 0.0f;
    float loudest = -100.0f;
    for (const Sound& s : sounds) {
        const bool jingle = s.Name == "GameWon" || s.Name == "GameLost";
        const double seconds = static_cast<double>(s.Samples.size()) / SoundBank::SAMPLE_RATE;
        EXPECT_LT(seconds, jingle ? 1.5 : 0.6) << s.Name;
        EXPECT_GT(seconds, 0.05) << s.Name;
        const float peak = Peak(s.Samples, 0, s.Samples.size());
        EXPECT_LE(peak, limit) << s.Name;
        EXPECT_EQ(s.Samples.front(), 0.0f) << s.Name;
        EXPECT_EQ(s.Samples.back(), 0.0f) << s.Name;
        // No click: the first millisecond stays well under the sound's peak.
        EXPECT_LT(Peak(s.Samples, 0, ms), 0.5f * peak) << s.Name;
        const float db = LoudestWindowDb(s.Samples);
        // The starting 0 means "no sound measured yet", so the first level replaces it; with -12
        // and then -15 the value goes 0, -12, -15.
        quietest = std::min(quietest == 0.0f ? db : quietest, db);
        loudest = std::max(loudest, db);
    }
    // 6 dB is about a factor of two in amplitude.
    EXPECT_LT(loudest - quietest, 6.0f);
}

TEST(SoundBank, OpponentVariantsDifferAndEveryRunIsIdentical) {
    const std::vector<Sound> a = SoundBank::MakeAll();
    const std::vector<Sound> b = SoundBank::MakeAll();
    // Exact float comparison, so the slightest variation between runs fails here.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].Samples, b[i].Samples) << a[i].Name;
    EXPECT_NE(SoundBank::Collect(false), SoundBank::Collect(true));
    EXPECT_NE(SoundBank::Pisti(false), SoundBank::Pisti(true));
}

TEST(WavCodec, WritesCanonicalPcmMonoAndReadsItBack) {
    const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f};
    const std::vector<uint8_t> bytes = soundgen::WavCodec::Encode(samples, 44100);
    // A 44-byte header and two bytes per sample: six samples make 56 bytes.
    ASSERT_EQ(bytes.size(), 44u + 2 * samples.size());
    const auto decoded = soundgen::WavCodec::Decode(bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->SampleRate, 44100);
    EXPECT_EQ(decoded->Channels, 1);
    EXPECT_EQ(decoded->BitsPerSample, 16);
    // Half scale is 16383.5 and rounds away from zero to 16384. The 2.0 is clamped to 32767
    // instead of wrapping, and -1.0 gives -32767, not -32768.
    EXPECT_EQ(decoded->Samples, (std::vector<int16_t>{0, 16384, -16384, 32767, -32767, 32767}));

    // Three bytes short, the data no longer fills the length written in the header.
    std::vector<uint8_t> truncated(bytes.begin(), bytes.end() - 3);
    EXPECT_FALSE(soundgen::WavCodec::Decode(truncated).has_value());
    EXPECT_FALSE(soundgen::WavCodec::Decode({'R', 'I', 'F', 'F'}).has_value());
}
