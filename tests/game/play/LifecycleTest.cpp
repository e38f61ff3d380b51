// The application's pause, resume and quit as the desktop backend reports them (here injected
// through the headless one): each saves every user document; and the link opener, which hands
// only http and https addresses to the browser.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backends/headless/Headless.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/storage/Storage.h"
#include "game/data/DataManagers.h"
#include "game/play/Extras.h"
#include "game/play/Game.h"
#include "game/scenes/Scenes.h"
#include "tests/support/ApplicationFixture.h"
#include "tests/support/StorageScopes.h"

namespace {

// Boots the application into its start scene and checks what reaches the storage folder and the
// browser. The save test deletes the listed documents, sends one lifecycle event and counts which
// files are back, so a file that exists proves a write by that event. The link test compares the
// number of opened addresses before and after each call. A document added to this list also
// changes the expected count of 5.
constexpr const char* DOCUMENTS[] = {"user_score.xml", "user_theme.xml", "user_avatar.xml", "user_player.xml",
                                     "user_setting.xml"};

class LifecycleTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        Boot(SceneNames::Start);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use
        // Game::Instance() unchecked.
        ASSERT_NE(Game::Instance(), nullptr);
    }

    static std::filesystem::path File(const char* name) { return engine::Storage::Root() / name; }
    static void ForgetDocuments() {
        // Removing a file that is not there is no error for std::filesystem, so this may run
        // before anything was saved.
        for (const char* name : DOCUMENTS) std::filesystem::remove(File(name));
    }
    static int DocumentsWritten() {
        int written = 0;
        for (const char* name : DOCUMENTS) written += std::filesystem::exists(File(name)) ? 1 : 0;
        return written;
    }
    static std::string Read(const char* name) { return testing_support::TempFolder::Read(File(name)); }
};

TEST_F(LifecycleTest, PauseResumeAndQuitEachSaveEveryDocument) {
    auto& settings = DataManagers::Instance().SettingsDataManager;
    settings->GetUserAppSettingData()->SoundOn = false;  // a change only in memory so far
    ForgetDocuments();

    App->SetPaused(true);
    EXPECT_EQ(Game::Instance()->State(), korbit::game::NGameState::Paused);
    EXPECT_EQ(DocumentsWritten(), 5) << "going to the background saves";
    EXPECT_NE(Read("user_setting.xml").find("<SoundOn>false</SoundOn>"), std::string::npos);

    // Deleting again is what makes the repeat visible: files left from the first pause would count
    // as 5 either way.
    ForgetDocuments();
    App->SetPaused(true);
    EXPECT_EQ(DocumentsWritten(), 0) << "a repeated pause is no news";

    App->SetPaused(false);
    EXPECT_EQ(Game::Instance()->State(), korbit::game::NGameState::Running);
    EXPECT_EQ(DocumentsWritten(), 5) << "coming back saves again";

    ForgetDocuments();
    App->CloseWindow();
    EXPECT_EQ(DocumentsWritten(), 5) << "quitting saves";
}

TEST_F(LifecycleTest, OpenLinkOpensOnlyWebAddresses) {
    Extras* extras = engine::Node::Create("Extras")->AddComponent<Extras>();
    App->Step();
    for (const char* link : {"https://example.org/pisti?from=menu", "http://example.org"}) {
        SCOPED_TRACE(link);
        const size_t opened = App->OpenedUrls().size();
        extras->openLink(link);
        ASSERT_EQ(App->OpenedUrls().size(), opened + 1);
        EXPECT_EQ(App->OpenedUrls().back(), link);
    }
    for (const char* link :
         {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/x", "mailto:a@example.org", "",
          "https://exa mple.org", "https://user@evil.example/", "--help"}) {
        SCOPED_TRACE(link);
        // A new capture for each link keeps the expected count at one warning.
        engine::LogCapture log;
        const size_t opened = App->OpenedUrls().size();
        extras->openLink(link);
        EXPECT_EQ(App->OpenedUrls().size(), opened) << "refused";
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << "and said in the log";
    }
}

}  // namespace
