/*
 * Checks which engine Engine::Current() gives while two are alive: the one made last, whatever is
 * called on the other, unless a CurrentScope names another for its lifetime.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/backends/headless/Headless.h"
#include "engine/loop/Engine.h"

namespace engine {
namespace {

TEST(CurrentEngine, WorkOnOneEngineLeavesTheCurrentOneCurrent) {
    Headless first;
    // Held by pointer so the test can end this engine early and look at what is current
    // afterwards.
    auto second = std::make_unique<Headless>();
    Engine* const later = &second->GetEngine();
    ASSERT_EQ(Engine::Current(), later);

    first.Step();
    first.GetEngine().BuildDrawList();
    first.GetEngine().NotifyPause(true);
    first.GetEngine().NotifyQuit();
    first.WorldToScreen({1, 2});
    EXPECT_EQ(Engine::Current(), later);

    {
        Engine::CurrentScope outer(first.GetEngine());
        EXPECT_EQ(Engine::Current(), &first.GetEngine());
        {
            Engine::CurrentScope inner(*later);
            EXPECT_EQ(Engine::Current(), later);
        }
        EXPECT_EQ(Engine::Current(), &first.GetEngine());
    }
    EXPECT_EQ(Engine::Current(), later);

    // The most recent engine gone, the one made before it is current again.
    second.reset();
    EXPECT_EQ(Engine::Current(), &first.GetEngine());
}

}  // namespace
}  // namespace engine
