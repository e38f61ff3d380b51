// Sounds through SDL's own audio on its dummy driver: each playing is its own voice, so stopping
// or asking about an old voice never touches a newer sound on the same channel.
#include "engine/backends/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "engine/log/Log.h"
#include "tests/engine/backends/sdl/SdlTestSupport.h"

namespace engine::test {
namespace {

// A mono 16-bit WAV of that many seconds of a quiet tone.
void WriteWav(const std::filesystem::path& file, double seconds) {
    const uint32_t rate = 22050, samples = static_cast<uint32_t>(seconds * rate), bytes = samples * 2;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8);
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out.write("data", 4), u32(bytes);
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i / 50) % 2 ? 800 : -800));
}

TEST(SdlAudio, VoicesAreIndependentAndOldIdsStayStopped) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    TempResources resources;
    WriteWav(resources.Path() / "sounds" / "Long.wav", 5.0);
    resources.Refresh();

    SdlAudio audio;
    EXPECT_FALSE(audio.IsOpen());  // nothing opened before the first sound
    const VoiceId first = audio.Play("sounds/Long", 1, false);
    ASSERT_NE(first, 0u) << "the dummy audio driver could not be opened";
    EXPECT_TRUE(audio.IsOpen());
    const VoiceId second = audio.Play("sounds/Long", 0.5f, false);
    EXPECT_NE(second, first);
    EXPECT_TRUE(audio.IsPlaying(first));
    EXPECT_TRUE(audio.IsPlaying(second));

    audio.Stop(first);
    EXPECT_FALSE(audio.IsPlaying(first));
    EXPECT_TRUE(audio.IsPlaying(second));
    // A new sound may take the freed channel; the old id still reads as stopped and stopping it
    // again leaves the new sound alone.
    const VoiceId third = audio.Play("sounds/Long", 1, false);
    audio.Stop(first);
    EXPECT_FALSE(audio.IsPlaying(first));
    EXPECT_TRUE(audio.IsPlaying(third));

    LogCapture log;
    EXPECT_EQ(audio.Play("sounds/Missing", 1, false), 0u);
    EXPECT_EQ(audio.Play("sounds/Missing", 1, false), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_FALSE(audio.IsPlaying(0));
}

// The device's mixer steps through the sounds: a short one ends by itself, a looped one goes on
// until stopped.
TEST(SdlAudio, ASoundEndsByItselfAndALoopGoesOn) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    TempResources resources;
    WriteWav(resources.Path() / "sounds" / "Blip.wav", 0.05);
    resources.Refresh();
    SdlAudio audio;
    const VoiceId once = audio.Play("sounds/Blip", 1, false);
    const VoiceId looped = audio.Play("sounds/Blip", 1, true);
    ASSERT_NE(once, 0u);
    ASSERT_NE(looped, 0u);
    for (int i = 0; i < 200 && audio.IsPlaying(once); ++i) SDL_Delay(10);
    EXPECT_FALSE(audio.IsPlaying(once));
    EXPECT_TRUE(audio.IsPlaying(looped));
    audio.Stop(looped);
    EXPECT_FALSE(audio.IsPlaying(looped));
}

// No sound device: one warning, and the run stays silent without trying the device again.
TEST(SdlAudio, WithoutADeviceTheRunIsSilentAfterOneWarning) {
    TempResources resources;
    WriteWav(resources.Path() / "sounds" / "Short.wav", 0.1);
    resources.Refresh();
    SdlAudio audio;
    LogCapture log;
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
        EXPECT_EQ(audio.Play("sounds/Short", 1, false), 0u);
    }
    EXPECT_TRUE(audio.IsSilent());
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");  // a device that would open now
    for (int i = 0; i < 3; ++i) EXPECT_EQ(audio.Play("sounds/Short", 1, false), 0u);
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

// A damaged sound is named once, also when the device closed and opened again in between.
TEST(SdlAudio, ASoundThatCannotBeDecodedIsReportedOnce) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    TempResources resources;
    WriteWav(resources.Path() / "sounds" / "Good.wav", 0.1);
    {
        std::ofstream bad(resources.Path() / "sounds" / "Bad.wav", std::ios::binary);
        bad << "RIFF not really a wave";
    }
    resources.Refresh();
    SdlAudio audio(0);  // closes as soon as nothing plays
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio.Play("sounds/Bad", 1, false), 0u);
        const VoiceId good = audio.Play("sounds/Good", 1, false);
        ASSERT_NE(good, 0u);
        audio.Stop(good);
        audio.CloseWhenIdle();
        EXPECT_FALSE(audio.IsOpen()) << i;
    }
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_NE(log.Lines()[0].Message.find("Bad.wav"), std::string::npos) << log.Lines()[0].Message;
}

}  // namespace
}  // namespace engine::test
