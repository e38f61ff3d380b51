/*
 * Checks how documents are written, read, renamed and removed in the storage folder, above all
 * that a failed write leaves the previous content in place. The fixture points the process-wide
 * storage root at a folder inside a temporary one and puts the former root back afterwards.
 * Interrupted writes and denied reads come from faults that hit one call only, so each is armed
 * right before the call it is meant for. The final test leaves the root alone and checks only how
 * the default folder is chosen from the environment.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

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
        // The folder is not created here, so the first write has to make it. Being one level down,
        // it also leaves room beside it for files that storage must not reach.
        Storage::SetRoot(Folder.Path() / "data");
    }
    void TearDown() override { Storage::SetRoot(_previous); }

    // Hidden files are listed as well, so a leftover temporary file would show up. The names are
    // sorted because a directory is read in no particular order. The folder must exist, or the
    // iterator throws.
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

    // The length is given because the text contains a zero byte; without it the string would end
    // after the "a". The line ending and the 0xFF byte would reveal any conversion of the content.
    const std::string binary("a\0b\r\n\xFF", 6);
    ASSERT_TRUE(Storage::Write("user_score.xml", "<first/>"));  // creates the folder
    ASSERT_TRUE(Storage::Write("user_score.xml", binary));
    ASSERT_TRUE(Storage::Write("empty", ""));
    EXPECT_TRUE(Storage::Exists("user_score.xml"));
    EXPECT_EQ(Storage::Read("user_score.xml"), binary);
    // An empty document is not a missing one: it reads as an empty string, not as nullopt.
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
    // Makes the next write stop partway. Writing straight over the document would leave it cut
    // short at this point.
    Storage::FailNextWriteAfter(5);
    const WriteResult failed = Storage::Write("user_setting.xml", "<next>never fully written</next>");
    EXPECT_FALSE(failed);
    EXPECT_FALSE(failed.Error.empty());
    EXPECT_EQ(Storage::Read("user_setting.xml"), "<previous>complete</previous>");

    // A first write that is interrupted leaves nothing at all.
    Storage::FailNextWriteAfter(0);
    EXPECT_FALSE(Storage::Write("user_theme.xml", "<x/>"));
    EXPECT_FALSE(Storage::Exists("user_theme.xml"));
    // The listing has to show the one earlier document, without a user_theme.xml or a leftover
    // temporary file.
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
    // Read before the last write, which replaces the content this value is there to prove.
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
    // Both files are put where some of the names below would lead, so a name that slipped through
    // would find something real to read, overwrite or remove.
    Folder.Write("outside", "secret");
    Folder.Write("data/sub/inner", "inner");
    for (const char* name :
         {"", ".", "..", "../outside", "sub/inner", "sub\\inner", "/etc/passwd", "..\\outside"}) {
        EXPECT_FALSE(Storage::Write(name, "overwritten")) << name;
        EXPECT_FALSE(Storage::Exists(name)) << name;
        EXPECT_EQ(Storage::Read(name), std::nullopt) << name;
        EXPECT_FALSE(Storage::Remove(name)) << name;
        // A bad name is refused as the target of a rename and, in the next line, as its source.
        EXPECT_FALSE(Storage::Rename("real", name)) << name;
        EXPECT_FALSE(Storage::Rename(name, "taken")) << name;
    }
    // The explicit length keeps the zero byte in the name. Handed on as a C string, the name would
    // end there and become the acceptable "a".
    EXPECT_FALSE(Storage::Write(std::string_view("a\0b", 3), "x"));
    EXPECT_EQ(test::TempFolder::Read(Folder.Path() / "outside"), "secret");
    EXPECT_EQ(test::TempFolder::Read(Folder.Path() / "data/sub/inner"), "inner");
    EXPECT_EQ(Storage::Read("real"), "x");
}

TEST_F(StorageTest, AFolderThatCannotBeMadeIsAnErrorNotACrash) {
    Folder.Write("blocker", "a file where the folder should be");
    // A path below a regular file cannot be created whatever the permissions are, so this fails
    // for every user.
    Storage::SetRoot(Folder.Path() / "blocker" / "data");
    const WriteResult result = Storage::Write("user_score.xml", "<x/>");
    EXPECT_FALSE(result);
    EXPECT_NE(result.Error.find("cannot create"), std::string::npos) << result.Error;
}

// Restores the process's umask when the scope ends.
class UmaskScope {
public:
    // umask returns the former mask as it sets the new one, so a single call does both.
    explicit UmaskScope(mode_t mask) : _previous(::umask(mask)) {}
    ~UmaskScope() { ::umask(_previous); }

private:
    mode_t _previous;
};

mode_t ModeOf(const fs::path& file) {
    // Zeroed first, so a failed stat gives mode 0, which none of the tests expect.
    struct stat info {};
    ::stat(file.c_str(), &info);
    // Keeps the permission bits and drops the file type, which st_mode holds as well.
    return info.st_mode & 07777;
}

TEST_F(StorageTest, NewDocumentsTakeTheUmasksModeAndReplacedOnesKeepTheirs) {
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        const UmaskScope scope(mask);
        // A separate name for each mask, so that every write makes a new file and does not replace
        // one.
        const std::string name = "new-" + std::to_string(mask);
        ASSERT_TRUE(Storage::Write(name, "<x/>"));
        // For example, 0666 with mask 022 gives 0644, with 077 it gives 0600 and with 002 it gives
        // 0664.
        EXPECT_EQ(ModeOf(Storage::PathOf(name)), 0666 & ~mask) << std::oct << mask;
    }
    ASSERT_TRUE(Storage::Write("user_score.xml", "<first/>"));
    ::chmod(Storage::PathOf("user_score.xml").c_str(), 0640);
    // Replacing a document must carry its mode over to the new file. The 0640 set by hand would
    // otherwise fall back to what the umask gives.
    ASSERT_TRUE(Storage::Write("user_score.xml", "<second/>"));
    EXPECT_EQ(ModeOf(Storage::PathOf("user_score.xml")), mode_t{0640});
}

TEST_F(StorageTest, StaleTemporariesAreRemovedAndNothingElse) {
    ASSERT_TRUE(Storage::Write("user_score.xml", "<kept/>"));
    for (const char* name : {".user_score.xml.tmp-a1B2c3", ".user_theme.xml.tmp-XXXXXX", "notes.txt",
                             ".hidden", ".user_score.xml.tmp-short", "user_score.xml.tmp-abcdef"}) {
        Folder.Write(fs::path("data") / name, "x");
    }
    // Only the first two names match in full: a leading dot, ".tmp-" and six characters after it.
    // "short" has five, and the last name lacks the dot.
    EXPECT_EQ(Storage::RemoveStaleTemporaries(), 2);
    EXPECT_EQ(FilesInRoot(), (std::vector<std::string>{".hidden", ".user_score.xml.tmp-short", "notes.txt",
                                                       "user_score.xml", "user_score.xml.tmp-abcdef"}));
}

TEST_F(StorageTest, ReadsTellMissingDeniedTooLargeAndFoldersApart) {
    EXPECT_EQ(Storage::ReadFile("user_score.xml", 100).Status, ReadStatus::Missing);
    // One character over the limit of 100 is refused, while a limit of exactly 101 lets the same
    // document through.
    ASSERT_TRUE(Storage::Write("user_score.xml", std::string(101, 'x')));
    EXPECT_EQ(Storage::ReadFile("user_score.xml", 100).Status, ReadStatus::TooLarge);
    EXPECT_EQ(Storage::ReadFile("user_score.xml", 101).Text, std::string(101, 'x'));
    // The error is injected, as removing the permission would not stop a read by the root user.
    Storage::FailNextReadWith(EACCES);
    const ReadOutcome denied = Storage::ReadFile("user_score.xml", 1000);
    EXPECT_EQ(denied.Status, ReadStatus::Denied);
    EXPECT_NE(denied.Error.find("user_score.xml"), std::string::npos);
    EXPECT_EQ(Storage::ReadFile("user_score.xml", 1000).Status, ReadStatus::Ok);  // the fault was once
    // A folder under a document's name does exist, so it has to be told apart from a missing
    // document.
    fs::create_directories(Folder.Path() / "data" / "user_theme.xml");
    EXPECT_EQ(Storage::ReadFile("user_theme.xml", 1000).Status, ReadStatus::Failed);
}

TEST_F(StorageTest, RenameNeverReplacesAFile) {
    ASSERT_TRUE(Storage::Write("a", "first"));
    ASSERT_TRUE(Storage::Write("b", "second"));
    // A plain POSIX rename would silently replace the target, so the refusal has to be deliberate,
    // and both files must keep their content.
    EXPECT_FALSE(Storage::Rename("a", "b"));
    EXPECT_EQ(Storage::Read("a"), "first");
    EXPECT_EQ(Storage::Read("b"), "second");
}

TEST_F(StorageTest, AFolderIsCheckedBeforeUse) {
    // nullopt means no objection. A path that does not exist yet is fine, as it can be created
    // later.
    EXPECT_EQ(Storage::CheckFolder(Folder.Path() / "not" / "yet" / "made"), std::nullopt);
    const fs::path file = Folder.Write("plain-file", "x");
    const auto notAFolder = Storage::CheckFolder(file);
    ASSERT_TRUE(notAFolder);
    EXPECT_NE(notAFolder->find("is not a folder"), std::string::npos);
    // Nothing can be created below a regular file, so this path is refused even though it does not
    // exist.
    EXPECT_TRUE(Storage::CheckFolder(file / "below"));
    // The link points to itself, so resolving it ends in an error. The check has to report that as
    // a problem and not throw.
    fs::create_symlink("loop", Folder.Path() / "loop");
    EXPECT_TRUE(Storage::CheckFolder(Folder.Path() / "loop"));
}

TEST_F(StorageTest, WriteFileIsTheSameAtomicWriteAnywhere) {
    // Outside the storage root: WriteFile takes a whole path, where Write accepts only plain
    // names.
    const fs::path target = Folder.Path() / "beside.xml";
    ASSERT_TRUE(Storage::WriteFile(target, "<previous/>"));
    Storage::FailNextWriteAfter(2);
    EXPECT_FALSE(Storage::WriteFile(target, "<next/>"));
    EXPECT_EQ(test::TempFolder::Read(target), "<previous/>");
    // Looks in the target's own folder for a temporary file left by the interrupted write.
    for (const auto& entry : fs::directory_iterator(Folder.Path())) {
        EXPECT_FALSE(Storage::IsTemporaryName(entry.path().filename().string())) << entry.path();
    }
}

TEST(StorageRoot, EnvironmentAndXdgChooseTheDefaultFolder) {
    test::TempFolder folder;
    const std::string base = folder.Path().string();
    {
        // With both variables set, the first one wins and is used as it stands; only the XDG
        // folder gets "pisti" added.
        test::ScopedEnv data("PISTI_DATA_DIR", base + "/mine");
        test::ScopedEnv xdg("XDG_DATA_HOME", base + "/xdg");
        EXPECT_EQ(Storage::DefaultRoot(), fs::path(base + "/mine"));
    }
    // Declared outside the inner blocks, so this and the home folder hold for the remaining cases.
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
    // An empty value counts as not set, so the choice falls through to the home folder.
    test::ScopedEnv emptyData("PISTI_DATA_DIR", "");
    test::ScopedEnv noXdg("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(Storage::DefaultRoot(), fs::path(base + "/home/.local/share/pisti"));
}

}  // namespace
}  // namespace engine
