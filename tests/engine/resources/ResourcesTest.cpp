/*
 * Checks how files below a resource folder become names without extensions, and which names are
 * refused. The fixture writes a small tree into a temporary folder and points Resources at it; the
 * tests then ask by name and look at the entry, text or cleaned name that comes back. The root and
 * the index of files belong to static functions, so they are shared by the tests and not held by
 * the fixture. A file written after the index was built stays unseen until Refresh or a change of
 * root.
 */
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "tests/engine/support/TestSupport.h"

namespace engine {
namespace {

// A small packaged folder inside a temporary one, with a secret beside it that no name may reach.
class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        Folder.Write("secret.xml", "outside");
        Folder.Write("res/data/xml/init/init_card.xml", "<cards/>");
        Folder.Write("res/sprites/cards/back.png", "png");
        // icon exists only in double density and both in two files, so the density test can tell a
        // lone dense picture from a pair.
        Folder.Write("res/sprites/icon@2x.png", "png2");
        Folder.Write("res/sprites/both.png", "png1");
        Folder.Write("res/sprites/both@2x.png", "png2");
        Folder.Write("res/sounds/ThrowCard.wav", "wav");
        Folder.Write("res/notes.bin", "not a resource kind");
        Resources::SetRoot(Folder.Path() / "res");
    }
    // The root is static and would outlive the fixture whose folder it names, so it is cleared
    // after each test.
    void TearDown() override { Resources::SetRoot({}); }

    test::TempFolder Folder;
};

TEST_F(ResourcesTest, BothSeparatorsReachTheSameResource) {
    const ResourceEntry* card = Resources::Find("data/xml/init/init_card");
    ASSERT_NE(card, nullptr);
    // Compares pointers, not contents: each spelling must reach the one indexed entry. Backslashes
    // count as slashes, while empty segments, "." segments and a trailing slash drop out.
    for (const char* name : {"data\\xml\\init\\init_card", "data/xml\\init/init_card",
                             "./data//xml/init/init_card", "data/./xml/init/init_card/"}) {
        EXPECT_EQ(Resources::Find(name), card) << name;
    }
    EXPECT_EQ(Resources::LoadText("data\\xml\\init\\init_card"), "<cards/>");
    EXPECT_EQ(Resources::Find("data/xml/init/init_card.xml"), nullptr);  // names carry no extension
    EXPECT_EQ(Resources::Find("notes"), nullptr);
}

TEST_F(ResourcesTest, NoNameLeavesTheFolder) {
    const std::string secret = (Folder.Path() / "secret").string();
    // A ".." segment is refused, not resolved: "data/../data/xml/init/init_card" would end inside
    // the folder and still finds nothing. The secret's absolute path is given without ".xml", as
    // names are, so its refusal does not rest on the extension.
    for (const std::string& name :
         std::vector<std::string>{"..", "../secret", "..\\secret", "/etc/passwd", "\\etc\\passwd", secret,
                                  "C:\\x", "c:/x", "C:x", "a/../b", "data/../data/xml/init/init_card",
                                  "sprites/cards/../../../secret", "\\\\server\\share\\x", ""}) {
        EXPECT_EQ(Resources::Find(name), nullptr) << name;
        EXPECT_EQ(Resources::LoadText(name), std::nullopt) << name;
        EXPECT_EQ(Resources::Normalize(name), "") << name;
    }
    // The length 25 is the name's 23 characters plus the zero byte and the x. Without it the view
    // would end at the zero byte and hold a valid name.
    EXPECT_EQ(Resources::Find(std::string_view("data/xml/init/init_card\0x", 25)), nullptr);
}

TEST_F(ResourcesTest, ANameIsCanonicalExactlyWhenNormalizingKeepsIt) {
    for (const char* name :
         {"data/xml/init/init_card", "sprites/icon", "a", "a.b/c..d/.e", "data\\xml", "./data", "data//xml",
          "data/./xml", "data/", "/data", "..", "a/../b", "C:x", "c:/x", "a:", "ab:c"}) {
        EXPECT_EQ(Resources::IsCanonical(name), Resources::Normalize(name) == name) << name;
    }
    // The empty name needs its own check: it normalizes to "", which equals the input, so the
    // comparison above would call it canonical.
    EXPECT_FALSE(Resources::IsCanonical(""));
    EXPECT_FALSE(Resources::IsCanonical(std::string_view("data\0x", 6)));
    // A canonical name is found as it is, the same entry as any other spelling of it.
    EXPECT_EQ(Resources::Find("sprites/icon"), Resources::Find("sprites\\icon"));
}

TEST_F(ResourcesTest, KindTellsAPictureFromASoundFromAMissingName) {
    ASSERT_NE(Resources::Find("sounds/ThrowCard"), nullptr);
    EXPECT_EQ(Resources::Find("sounds/ThrowCard")->Kind, ResourceKind::Sound);
    EXPECT_EQ(Resources::Find("sprites/cards/back")->Kind, ResourceKind::Texture);
    EXPECT_EQ(Resources::Find("data/xml/init/init_card")->Kind, ResourceKind::Text);
    EXPECT_EQ(Resources::Find("sounds/Missing"), nullptr);
    // A sound is no text: present, but of another kind.
    EXPECT_EQ(Resources::LoadText("sounds/ThrowCard"), std::nullopt);
}

TEST_F(ResourcesTest, DensePicturesKeepTheirNameAndTheSharperFileWinsWithThePlainOneBeside) {
    const ResourceEntry* icon = Resources::Find("sprites/icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Density, 2);
    EXPECT_TRUE(icon->HalfFile.empty());
    EXPECT_EQ(Resources::Find("sprites/cards/back")->Density, 1);
    EXPECT_TRUE(Resources::Find("sprites/cards/back")->HalfFile.empty());
    // The two files share one entry: the dense one becomes File and the plain one HalfFile.
    const ResourceEntry* both = Resources::Find("sprites/both");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->Density, 2);
    EXPECT_EQ(both->File.filename(), "both@2x.png");
    EXPECT_EQ(both->HalfFile.filename(), "both.png");
    // A text of a picture's name is no half-size picture, whichever is found first.
    Folder.Write("res/sprites/note.txt", "text");
    Folder.Write("res/sprites/note@2x.png", "png2");
    // The lookups above have already built the index, so the two new files need a rebuild to be
    // seen.
    Resources::Refresh();
    EXPECT_EQ(Resources::Find("sprites/note")->Density, 2);
    EXPECT_TRUE(Resources::Find("sprites/note")->HalfFile.empty());
}

TEST_F(ResourcesTest, RefreshSeesNewFilesAndSetRootSwitchesFolders) {
    // Looking up first makes sure the index exists before the file is written; otherwise the next
    // lookup could build it and find the file.
    EXPECT_EQ(Resources::Find("late"), nullptr);
    Folder.Write("res/late.txt", "new");
    EXPECT_EQ(Resources::Find("late"), nullptr);  // the index is built once
    Resources::Refresh();
    EXPECT_EQ(Resources::LoadText("late"), "new");

    Folder.Write("other/late.txt", "other");
    Resources::SetRoot(Folder.Path() / "other");
    EXPECT_EQ(Resources::LoadText("late"), "other");
    EXPECT_EQ(Resources::Find("sounds/ThrowCard"), nullptr);
    Resources::SetRoot(Folder.Path() / "missing");
    EXPECT_EQ(Resources::Find("late"), nullptr);
}

TEST_F(ResourcesTest, EnvironmentNamesTheFolderWhenNoneIsSet) {
    test::ScopedEnv env("PISTI_RESOURCES", (Folder.Path() / "res").string());
    // SetUp left a root in place; clearing it brings in the fallback to the environment variable.
    Resources::SetRoot({});
    EXPECT_EQ(Resources::Root(), Folder.Path() / "res");
    EXPECT_NE(Resources::Find("sounds/ThrowCard"), nullptr);
    EXPECT_EQ(Resources::FindDefaultRoot("pisti"), Folder.Path() / "res");
}

}  // namespace
}  // namespace engine
