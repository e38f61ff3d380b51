// The framework's component base and singletons on the headless engine.
#include "engine/backends/headless/Headless.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scenes/SceneRegistry.h"
#include "korbit/core/NBehaviour.h"
#include "korbit/core/NBehaviourSingleton.h"
#include "korbit/core/NSingleton.h"
#include "korbit/managers/NManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Node;
using Journal = std::vector<std::string>;

// Runs the component base and both kinds of singleton on a headless engine and checks hook order
// and instance bookkeeping. Components append "Name.Hook" entries through the shared JOURNAL
// pointer, which the fixture aims at its own Log before a test adds a component. Tests then
// compare the whole Log or count its entries by suffix, and App.Step moves the engine on by a
// frame.
Journal* JOURNAL = nullptr;

class Holder : public korbit::core::NBehaviour {
public:
    std::string Name;
    // Name is read when the hook runs, so an entry shows whether the name had already been set by
    // then.
    void OnAwake() override { JOURNAL->push_back(Name + ".OnAwake"); }
    void OnStart() override { JOURNAL->push_back(Name + ".OnStart"); }
};

class AudioHub : public korbit::core::NBehaviourSingleton<AudioHub> {
public:
    std::string Name;
    void OnAwake() override { JOURNAL->push_back(Name + ".OnAwake"); }
};

class OtherHub : public korbit::core::NBehaviourSingleton<OtherHub> {};

class Registry : public korbit::core::NSingleton<Registry> {
public:
    int Value = 0;
};

class Plain : public korbit::managers::NManager {
public:
    int Updates = 0;
    void Update() override { ++Updates; }
};

class FrameworkTest : public ::testing::Test {
protected:
    FrameworkTest() { JOURNAL = &Log; }
    // Matches by suffix because a component added outside a scene load awakes inside AddComponent,
    // before its Name can be set, and so logs just ".OnAwake".
    size_t CountOf(const std::string& suffix) const {
        size_t count = 0;
        for (const auto& entry : Log)
            count += entry.size() >= suffix.size() && entry.ends_with(suffix) ? 1 : 0;
        return count;
    }
    Journal Log;
    // Declared after Log, so it is destroyed first and Log is still alive while the engine shuts
    // down.
    engine::Headless App;
};

TEST_F(FrameworkTest, EveryOnAwakeOfASceneRunsBeforeAnyOnStart) {
    engine::Scenes::Register("Table", [] {
        Node* table = Node::Create("Table");
        table->AddComponent<Holder>()->Name = "deck";
        table->CreateChild("Hand")->AddComponent<Holder>()->Name = "hand";
        Node::Create("Sound")->AddComponent<AudioHub>()->Name = "sound";
    });
    engine::Scenes::Load("Table");
    App.Step();
    // The names appear although they are set after AddComponent, so the hooks wait until the
    // scene's setup function has returned. AudioHub overrides no OnStart, hence four components'
    // worth of hooks would be wrong here: "sound" has one entry.
    EXPECT_EQ(Log,
              (Journal{"deck.OnAwake", "hand.OnAwake", "sound.OnAwake", "deck.OnStart", "hand.OnStart"}));
}

TEST_F(FrameworkTest, ASecondSingletonIsReportedAndTheFirstStays) {
    EXPECT_EQ(AudioHub::Instance(), nullptr);
    EXPECT_FALSE(AudioHub::IsInitialized());
    LogCapture capture;
    auto* first = Node::Create("First")->AddComponent<AudioHub>();
    first->Name = "first";
    auto* second = Node::Create("Second")->AddComponent<AudioHub>();
    EXPECT_EQ(AudioHub::Instance(), first);
    EXPECT_TRUE(AudioHub::IsInitialized());
    EXPECT_EQ(capture.Lines(),
              (std::vector<engine::LogLine>{
                  {LogLevel::Error, "Trying to instantiate a second instance of singleton class AudioHub"}}));
    EXPECT_EQ(CountOf(".OnAwake"), 2u);  // both received their creation hook
    EXPECT_TRUE(second->IsActiveAndEnabled());

    // Destroying only the second leaves the first in place.
    second->GetNode()->Destroy();
    App.Step();
    EXPECT_EQ(AudioHub::Instance(), first);
    // Destroying the first clears the instance, although another one may still exist.
    Node::Create("Third")->AddComponent<AudioHub>();
    // Third was added while first still held the instance, so it was not taken up then, and it is
    // not promoted now that first goes.
    first->GetNode()->Destroy();
    App.Step();
    EXPECT_EQ(AudioHub::Instance(), nullptr);
    EXPECT_EQ(OtherHub::Instance(), nullptr);  // one instance per concrete type
}

// IsInitialized has to be asked before Instance, because reading Instance is what creates the
// object.
TEST_F(FrameworkTest, PlainSingletonIsMadeOnFirstReadAndKept) {
    EXPECT_FALSE(Registry::IsInitialized());
    Registry* first = Registry::Instance();
    first->Value = 3;
    EXPECT_TRUE(Registry::IsInitialized());
    EXPECT_EQ(Registry::Instance(), first);
    EXPECT_EQ(Registry::Instance()->Value, 3);
}

TEST_F(FrameworkTest, AManagerWithoutHooksBehavesLikeAPlainComponent) {
    auto* manager = Node::Create("Manager")->AddComponent<Plain>();
    App.Step();
    App.Step();
    EXPECT_TRUE(manager->HasAwoken());
    EXPECT_TRUE(manager->HasStarted());
    // Two steps give two updates, so the step that starts the component also updates it.
    EXPECT_EQ(manager->Updates, 2);
}

}  // namespace
