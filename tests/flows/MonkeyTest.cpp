// The monkey over the whole application: a clean seeded run visits every scene and repeats
// itself; a planted stuck state (a scene without a way back, a popup that cannot be left) and a
// saved document that does not read are each reported as the run's failure.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "apps/pisti-sim/Monkey.h"
#include "apps/pisti-sim/Navigation.h"
#include "engine/log/Log.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/menus/popups/InfoPopup.h"
#include "game/menus/popups/InfoPopupData.h"
#include "game/scenes/SceneParts.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIName.h"
#include "tests/support/StorageScopes.h"

namespace {

// Runs a monkey in a data folder of its own; plant (if any) runs before each action.
sim::MonkeyReport RunMonkey(sim::MonkeyOptions options, std::function<void(int)> plant = {},
                            std::function<void(testing_support::TempFolder&)> prepare = {}) {
    testing_support::PersistentScope persistent;
    if (prepare) prepare(persistent.Folder());
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    sim::MonkeyReport report;
    {
        sim::Monkey monkey(options);
        monkey.BeforeAction = std::move(plant);
        report = monkey.Run();
    }
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    return report;
}

sim::MonkeyOptions Options(int actions, uint64_t seed) {
    sim::MonkeyOptions options;
    options.Actions = actions;
    options.Seed = seed;
    options.EndScore = 10;
    options.WayHomeEvery = 50;
    return options;
}

TEST(Monkey, RunsCleanThroughEverySceneAndTheSameSeedDoesTheSame) {
    const sim::MonkeyReport report = RunMonkey(Options(1500, 3));
    ASSERT_EQ(report.Error, "");
    EXPECT_EQ(report.Actions, 1500);
    EXPECT_EQ(report.Scenes, (std::set<std::string>{"Init", "Start", "Game"}));
    EXPECT_TRUE(report.Popups.count("ConfirmPopup"));
    EXPECT_EQ(report.WayHomeWalks, 30);
    for (size_t move = 0; move < sim::MONKEY_MOVES; ++move) EXPECT_GT(report.Moves[move], 0) << move;

    const sim::MonkeyReport again = RunMonkey(Options(1500, 3));
    EXPECT_EQ(again.Moves, report.Moves);
    EXPECT_EQ(again.Popups, report.Popups);
    EXPECT_EQ(again.Restarts, report.Restarts);
    EXPECT_EQ(again.LongestWayHome, report.LongestWayHome);
}

// A scene the back key knows nothing of, with no button: once in it, nothing leads home.
void LoadTrapScene() {
    engine::Scenes::Register("Trap", [] {
        scenes::CreateMainCamera();
        engine::Canvas::Create("Canvas");
    });
    engine::Scenes::Load("Trap");
}

// The info popup over the start menu with both its buttons out of use.
void OpenInfoPopupWithoutWayOut() {
    PopupManager* popups = PopupManager::Instance();
    popups->Show(ToString(PopupName::InfoPopup), std::make_shared<InfoPopupData>("no way out"));
    auto* info = popups->GetUI<InfoPopup>();
    info->BtnOk->SetInteractable(false);
    info->BtnClose->SetInteractable(false);
}

TEST(Monkey, FailsOnAPlantedStateFromWhichTheStartMenuCannotBeReached) {
    struct Case {
        const char* Name;
        std::function<void()> Plant;
        const char* Error;
    };
    const Case cases[] = {
        {"scene without a way back", LoadTrapScene,
         "the start menu could not be reached again within 12 back presses and confirmations, stuck on the "
         "scene 'Trap' with no popup open"},
        {"popup without a way out", OpenInfoPopupWithoutWayOut,
         "the popup InfoPopup offers no way out, stuck on the scene 'Start' with the popups InfoPopup open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        bool planted = false;
        int plantedAt = 0;
        const sim::MonkeyReport report = RunMonkey(Options(200, 5), [&](int action) {
            // On the start menu, once the splash is over, between two actions.
            if (planted || !sim::OnStartMenu() || !sim::FindStartButton()) return;
            c.Plant();
            planted = true;
            plantedAt = action;
        });
        ASSERT_TRUE(planted);
        EXPECT_EQ(report.Error, c.Error);
        // Found by the first walk home after the plant.
        EXPECT_EQ(report.Actions, (plantedAt / 50 + 1) * 50);
    }
}

TEST(Monkey, FailsOnASavedDocumentThatDoesNotRead) {
    const sim::MonkeyReport report = RunMonkey(Options(20, 1), {}, [](testing_support::TempFolder& folder) {
        folder.WriteFile("user_score.xml", "\x01 not a document");
    });
    EXPECT_EQ(report.Error,
              "the saved document user_score.xml could not be read (kept aside as user_score.xml.bad)");
    EXPECT_EQ(report.Actions, 0);
}

}  // namespace
