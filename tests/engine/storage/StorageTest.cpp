#include <gtest/gtest.h>

#include "engine/storage/Storage.h"
#include "tests/engine/support/TestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Every test works in a fresh temporary folder, never in the user's.
class StorageTest : public testing::Test {
protected:
    void SetUp() override {
        _previous = Storage::Root();
        Storage::SetRoot(Folder.Path() / "data");
    }
    void TearDown() override { Storage::SetRoot(_previous); }

    std::vector<std::string> FilesInRoot() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder.Path() / "data")) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    test::TempFolder Folder;

private:
    fs::path _previous;
};

TEST_F(StorageTest, WritesAndReadsBack) {
    EXPECT_FALSE(Storage::Exists("user_score.xml"));
    EXPECT_EQ(Storage::Read("user_score.xml"), std::nullopt);

    const std::string binary("a\0b\r\n\xFF", 6);
    ASSERT_TRUE(Storage::Write("user_score.xml", "<first/>"));  // creates the folder
    ASSERT_TRUE(Storage::Write("user_score.xml", binary));
    ASSERT_TRUE(Storage::Write("empty", ""));
    EXPECT_TRUE(Storage::Exists("user_score.xml"));
    EXPECT_EQ(Storage::Read("user_score.xml"), binary);
    EXPECT_EQ(Storage::Read("empty"), "");
    EXPECT_EQ(Storage::PathOf("empty"), Folder.Path() / "data" / "empty");

    ASSERT_TRUE(Storage::Rename("user_score.xml", "user_score.xml.bad"));
    EXPECT_FALSE(Storage::Exists("user_score.xml"));
    EXPECT_EQ(Storage::Read("user_score.xml.bad"), binary);
    EXPECT_TRUE(Storage::Remove("user_score.xml.bad"));
    EXPECT_FALSE(Storage::Remove("user_score.xml.bad"));
    EXPECT_EQ(FilesInRoot(), std::vector<std::string>{"empty"});
}

TEST_F(StorageTest, AnInterruptedWriteLeavesThePreviousDocumentAndNoTemporaryFile) {
    ASSERT_TRUE(Storage::Write("user_setting.xml", "<previous>complete</previous>"));
    Storage::FailNextWriteAfter(5);
    const WriteResult failed = Storage::Write("user_setting.xml", "<next>never fully written</next>");
    EXPECT_FALSE(failed);
    EXPECT_FALSE(failed.Error.empty());
    EXPECT_EQ(Storage::Read("user_setting.xml"), "<previous>complete</previous>");

    // A first write that is interrupted leaves nothing at all.
    Storage::FailNextWriteAfter(0);
    EXPECT_FALSE(Storage::Write("user_theme.xml", "<x/>"));
    EXPECT_FALSE(Storage::Exists("user_theme.xml"));
    EXPECT_EQ(FilesInRoot(), std::vector<std::string>{"user_setting.xml"});

    // The fault is for one write only.
    EXPECT_TRUE(Storage::Write("user_setting.xml", "<next/>"));
    EXPECT_EQ(Storage::Read("user_setting.xml"), "<next/>");
}

TEST_F(StorageTest, WithoutFlushingAWriteIsStillAtomic) {
    ASSERT_TRUE(Storage::Durable());  // the game's writes are flushed
    Storage::SetDurable(false);
    ASSERT_TRUE(Storage::Write("user_score.xml", "<previous/>"));
    Storage::FailNextWriteAfter(3);
    EXPECT_FALSE(Storage::Write("user_score.xml", "<next>cut short</next>"));
    const auto previous = Storage::Read("user_score.xml");
    ASSERT_TRUE(Storage::Write("user_score.xml", "<last/>"));
    const auto last = Storage::Read("user_score.xml");
    const auto files = FilesInRoot();
    Storage::SetDurable(true);
    EXPECT_EQ(previous, "<previous/>");
    EXPECT_EQ(last, "<last/>");
    EXPECT_EQ(files, std::vector<std::string>{"user_score.xml"});
}

TEST_F(StorageTest, OnlyPlainNamesOfTheFolderAreAccepted) {
    ASSERT_TRUE(Storage::Write("real", "x"));
    Folder.Write("outside", "secret");
    Folder.Write("data/sub/inner", "inner");
    for (const char* name :
         {"", ".", "..", "../outside", "sub/inner", "sub\\inner", "/etc/passwd", "..\\outside"}) {
        EXPECT_FALSE(Storage::Write(name, "overwritten")) << name;
        EXPECT_FALSE(Storage::Exists(name)) << name;
        EXPECT_EQ(Storage::Read(name), std::nullopt) << name;
        EXPECT_FALSE(Storage::Remove(name)) << name;
        EXPECT_FALSE(Storage::Rename("real", name)) << name;
        EXPECT_FALSE(Storage::Rename(name, "taken")) << name;
    }
    EXPECT_FALSE(Storage::Write(std::string_view("a\0b", 3), "x"));
    EXPECT_EQ(test::TempFolder::Read(Folder.Path() / "outside"), "secret");
    EXPECT_EQ(test::TempFolder::Read(Folder.Path() / "data/sub/inner"), "inner");
    EXPECT_EQ(Storage::Read("real"), "x");
}

TEST_F(StorageTest, AFolderThatCannotBeMadeIsAnErrorNotACrash) {
    Folder.Write("blocker", "a file where the folder should be");
    Storage::SetRoot(Folder.Path() / "blocker" / "data");
    const WriteResult result = Storage::Write("user_score.xml", "<x/>");
    EXPECT_FALSE(result);
    EXPECT_NE(result.Error.find("cannot create"), std::string::npos) << result.Error;
}

TEST(StorageRoot, EnvironmentAndXdgChooseTheDefaultFolder) {
    test::TempFolder folder;
    const std::string base = folder.Path().string();
    {
        test::ScopedEnv data("PISTI_DATA_DIR", base + "/mine");
        test::ScopedEnv xdg("XDG_DATA_HOME", base + "/xdg");
        EXPECT_EQ(Storage::DefaultRoot(), fs::path(base + "/mine"));
    }
    test::ScopedEnv noData("PISTI_DATA_DIR", std::nullopt);
    test::ScopedEnv home("HOME", base + "/home");
    {
        test::ScopedEnv xdg("XDG_DATA_HOME", base + "/xdg");
        EXPECT_EQ(Storage::DefaultRoot(), fs::path(base + "/xdg/pisti"));
    }
    {
        test::ScopedEnv relative("XDG_DATA_HOME", "relative/xdg");  // not absolute: ignored
        EXPECT_EQ(Storage::DefaultRoot(), fs::path(base + "/home/.local/share/pisti"));
    }
    test::ScopedEnv emptyData("PISTI_DATA_DIR", "");
    test::ScopedEnv noXdg("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(Storage::DefaultRoot(), fs::path(base + "/home/.local/share/pisti"));
}

}  // namespace
}  // namespace engine
