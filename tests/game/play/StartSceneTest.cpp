// The start scene as the splash leaves it: the data layer's notice said once, as an info line,
// when the user's documents cannot be kept.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/backends/headless/Headless.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/ui/Label.h"
#include "game/data/DataManagers.h"
#include "game/managers/SceneNames.h"
#include "game/scenes/Scenes.h"
#include "tests/support/StorageScopes.h"

namespace {

// Runs the splash into the start scene with the given data folder; the text of the scene's info
// line, nothing when it has none.
std::optional<std::string> NoticeOnStart(const std::filesystem::path& dataFolder) {
    const std::filesystem::path previous = engine::Storage::Root();
    engine::Storage::SetRoot(dataFolder);
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    std::optional<std::string> text;
    {
        engine::Headless app;
        app.SetRendering(false);
        scenes::RegisterScenes();
        engine::Scenes::Load(ToString(SceneNames::Init));
        const auto find = [&app](const char* name) { return app.GetEngine().ActiveScene().Find(name); };
        EXPECT_TRUE(app.RunFast([&] { return find("BtnStartGame") != nullptr; }, 10));
        if (const engine::Node* notice = find("DataNotice")) {
            if (const auto* label = notice->GetComponentInChildren<engine::Label>()) text = label->Text();
        }
    }
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    engine::Storage::SetRoot(previous);
    return text;
}

TEST(StartScene, SaysOnceThatTheDataFolderCannotBeUsedAndNothingWhenItCan) {
    testing_support::TempFolder folder;
    EXPECT_EQ(NoticeOnStart(folder.Path() / "data"), std::nullopt);

    const std::filesystem::path file = folder.Write("plain.txt", "x");
    const std::optional<std::string> notice = NoticeOnStart(file);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice, DataManagers::Instance().Notice());
    EXPECT_NE(notice->find("is not a folder"), std::string::npos) << *notice;
    EXPECT_NE(notice->find("nothing will be saved"), std::string::npos) << *notice;
}

}  // namespace
