// Sound sources: now or after a delay, restart instead of overlap, and silence with the source.
#include "engine/audio/AudioSource.h"
#include "tests/engine/EngineFixture.h"

namespace engine::testing {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() {
        Source = Node::Create("ThrowCard")->AddComponent<AudioSource>();
        Source->Clip = "sounds/ThrowCard";
        App.Sounds().SetDuration("sounds/ThrowCard", 0.5);
    }
    AudioSource* Source;
};

TEST_F(AudioSourceTest, PlaysNowOrAfterItsDelay) {
    Source->Play();
    EXPECT_TRUE(Source->IsPlaying());
    Source->PlayDelayed(0.15f);
    EXPECT_EQ(App.Sounds().Played().size(), 1u);
    App.Advance(0.2);
    ASSERT_EQ(App.Sounds().Played().size(), 2u);
    EXPECT_NEAR(App.Sounds().Played()[1].Time, 0.15, Headless::FRAME_TIME);
    App.Advance(0.6);
    EXPECT_FALSE(Source->IsPlaying());
}

TEST_F(AudioSourceTest, StartingAPlayingSourceRestartsIt) {
    Source->Play();
    App.Advance(0.3);
    Source->Play();
    App.Advance(0.3);
    // The second start is 0.3 s old: still playing, though the first would have ended.
    EXPECT_TRUE(Source->IsPlaying());
    EXPECT_EQ(App.Sounds().CountOf("sounds/ThrowCard"), 2u);
}

TEST_F(AudioSourceTest, StopAndDestructionCancelADelayedStart) {
    Source->PlayDelayed(0.5f);
    Source->Stop();
    App.Advance(1);
    EXPECT_TRUE(App.Sounds().Played().empty());
    Source->PlayDelayed(0.5f);
    Source->GetNode()->Destroy();
    App.Advance(1);
    EXPECT_TRUE(App.Sounds().Played().empty());
}

}  // namespace
}  // namespace engine::testing
