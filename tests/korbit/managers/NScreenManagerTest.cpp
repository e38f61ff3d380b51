// Screens: one shown at a time, found by exact node name, with their show and hide hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/headless/Headless.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "korbit/managers/screen/NScreenManager.h"

namespace {

using korbit::managers::screen::NScreen;
using korbit::managers::screen::NScreenManager;

// Shows and hides screens by name and checks which one is current, visible and active after each
// call. The fixture fills the manager's Screens list with three inactive screens, and their hooks
// write to Log through the shared JOURNAL pointer, so the order of hiding and showing can be
// compared as a list.
std::vector<std::string>* JOURNAL = nullptr;

class Screen : public NScreen {
public:
    void OnShow() override { JOURNAL->push_back(GetNode()->Name() + ".OnShow"); }
    void OnHide() override { JOURNAL->push_back(GetNode()->Name() + ".OnHide"); }
};

class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() {
        JOURNAL = &Log;
        Manager = engine::Node::Create("Screens")->AddComponent<NScreenManager>();
        // "Menu" and "menu" differ only in case and sit at indices 0 and 2, so a lookup that
        // ignored case would find the wrong one.
        for (const char* name : {"Menu", "Shop", "menu"}) {
            Screen* screen = engine::Node::Create(name)->AddComponent<Screen>();
            // Starts each screen inactive, so an active node later on is the work of ShowScreen.
            screen->GetNode()->SetActive(false);
            Manager->Screens.emplace_back(screen);
        }
    }
    NScreen* At(size_t i) const { return Manager->Screens[i].Get(); }
    std::vector<std::string> Log;
    engine::Headless App;
    NScreenManager* Manager = nullptr;
};

TEST_F(ScreenTest, ShowingOneHidesTheCurrentAndNamesMatchExactly) {
    EXPECT_EQ(Manager->GetScreen("menu"), At(2));
    EXPECT_EQ(Manager->GetScreen("MENU"), nullptr);

    Manager->ShowScreen("Menu");  // no current screen yet: nothing to hide
    Manager->ShowScreen("Shop");
    // The old screen's hide hook comes before the new one's show hook.
    EXPECT_EQ(Log, (std::vector<std::string>{"Menu.OnShow", "Menu.OnHide", "Shop.OnShow"}));
    EXPECT_EQ(Manager->CurrentScreen, At(1));
    EXPECT_TRUE(At(1)->Visible());
    EXPECT_TRUE(At(1)->GetNode()->ActiveSelf());
    EXPECT_FALSE(At(0)->Visible());
    EXPECT_FALSE(At(0)->GetNode()->ActiveSelf());

    // HideScreen hides the one last shown, whatever name it is given.
    Manager->HideScreen("Menu");
    EXPECT_FALSE(At(1)->Visible());
    EXPECT_FALSE(At(1)->GetNode()->ActiveSelf());
    EXPECT_EQ(Log.back(), "Shop.OnHide");
}

TEST_F(ScreenTest, AnUnknownNameIsAWarningAndChangesNothing) {
    Manager->ShowScreen("Menu");
    engine::LogCapture capture;
    Manager->ShowScreen("Nowhere");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
    // The name is looked up before anything is hidden, so a failed lookup keeps the current
    // screen.
    EXPECT_EQ(Manager->CurrentScreen, At(0));
    EXPECT_TRUE(At(0)->Visible());
    Manager->HideScreen("Nowhere");  // still hides the screen shown last
    EXPECT_FALSE(At(0)->Visible());
}

// Needs no fixture: the manager has no screens, so no hook writes to JOURNAL.
TEST(NScreenManager, HideBeforeAnyShowDoesNothing) {
    engine::Headless app;
    auto* manager = engine::Node::Create("Screens")->AddComponent<NScreenManager>();
    manager->HideScreen("Menu");
    EXPECT_EQ(manager->CurrentScreen, nullptr);
}

}  // namespace
