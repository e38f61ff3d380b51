// The packaged resources without the card catalogue: the program stops with the reason instead of
// dealing from an empty deck.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "apps/pisti-sim/MatchSimulator.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/DataManagers.h"
#include "tests/support/StorageScopes.h"

namespace {

namespace fs = std::filesystem;

TEST(MissingResources, WithoutTheCardCatalogueTheSimulatorStopsNamingIt) {
    testing_support::PersistentScope persistent;
    // The file is removed from a copy, so the packaged folder that other tests read stays whole.
    testing_support::TempFolder copy;
    const fs::path packaged = fs::path(PISTI_RESOURCES_DIR);
    fs::copy(packaged, copy.Path(), fs::copy_options::recursive);
    // fs::remove answers false when there was nothing to remove, so a renamed catalogue fails here
    // instead of leaving the test without its premise. The root has not been changed yet, so this
    // early return leaves nothing to restore.
    ASSERT_TRUE(fs::remove(copy.Path() / "data" / "xml" / "init" / "init_card.xml"));
    const fs::path previous = engine::Resources::Root();
    engine::Resources::SetRoot(copy.Path());

    // Capturing starts before the simulator exists, so messages logged while it is constructed are
    // caught too.
    engine::LogCapture log;
    sim::SimSummary summary;
    {
        sim::MatchSimulator simulator(sim::SimOptions{}, nullptr);
        summary = simulator.Run();
        EXPECT_NE(DataManagers::Instance().MissingRequired(), std::nullopt);
    }
    EXPECT_EQ(summary.Matches, 0);
    EXPECT_NE(summary.Error.find("card catalogue"), std::string::npos) << summary.Error;
    EXPECT_NE(summary.Error.find("init_card.xml"), std::string::npos) << summary.Error;
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "[NXmlDataProvider] Packaged document data/xml/init/init_card is missing; an empty "
                     "one is used"));

    // With the whole catalogue nothing is missing.
    engine::Resources::SetRoot(packaged);
    {
        // The same default options succeed with the packaged root, which ties the failure above to
        // the removed file.
        sim::MatchSimulator simulator(sim::SimOptions{}, nullptr);
        EXPECT_EQ(simulator.Run().Error, "");
        EXPECT_EQ(DataManagers::Instance().MissingRequired(), std::nullopt);
    }
    // The root is shared by the whole process, so later tests would otherwise inherit this one's
    // choice.
    engine::Resources::SetRoot(previous);
}

}  // namespace
