// What the game keeps of damaged, hostile or unreadable user documents, and what it does when
// the data folder or a save fails: every field that reads is kept, nothing the user had is
// overwritten, and the next save writes a valid document.
#include <pugixml.hpp>

#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "korbit/data/providers/NXmlDataProvider.h"
#include "tests/game/data/DataFixture.h"

using korbit::data::providers::NXmlDataProvider;

namespace {

// Names without the extension, as Persist, Persisted and Golden add .xml themselves. HasPersisted
// and the folder's ReadFile take the full file name instead.
const char* const USER_DOCUMENTS[] = {"user_score", "user_theme", "user_avatar", "user_player",
                                      "user_setting"};

// Every text-only element of a document by its path ("UserDataCollection/DataList/NUserScoreData[1]/Value").
std::map<std::string, std::string> Leaves(const std::string& text) {
    pugi::xml_document document;
    // Text made only of blanks is kept, so a blank value differs from an empty one. The parse
    // result is not looked at: for broken text the map holds whatever could be parsed.
    document.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    std::map<std::string, std::string> leaves;
    // A lambda cannot name itself, so it is handed to itself as the first argument. The written
    // return type is needed for that recursion.
    const auto walk = [&leaves](const auto& self, const pugi::xml_node& node,
                                const std::string& path) -> void {
        std::map<std::string, int> seen;
        bool hasElements = false;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            // The blanks between elements arrive as text nodes because of the parse option above,
            // and must not count as children.
            if (child.type() != pugi::node_element) continue;
            hasElements = true;
            // Counts from 0 among siblings of the same name, so repeated records get different
            // paths. The root has no index.
            const int index = seen[child.name()]++;
            self(self, child, path + "/" + child.name() + "[" + std::to_string(index) + "]");
        }
        // An empty element is recorded with an empty text, so it can be told from one that is
        // absent.
        if (!hasElements) leaves[path] = node.text().get();
    };
    walk(walk, document.document_element(), document.document_element().name());
    return leaves;
}

// Valid here means well-formed with the expected root. The content below the root is not judged.
bool IsValidDocument(const std::string& text) {
    pugi::xml_document document;
    return document.load_string(text.c_str()) &&
           std::string(document.document_element().name()) == "UserDataCollection";
}

// The golden text with the value of the n-th text-only element replaced; false past the last.
bool BreakValue(const std::string& golden, int n, const std::string& value, std::string& broken,
                std::string& name) {
    // n counts from 0 in document order. When there is no such element the two output strings stay
    // untouched, and callers end their loop on the false result.
    int seen = 0;
    for (size_t open = golden.find('<'); open != std::string::npos; open = golden.find('<', open + 1)) {
        const size_t close = golden.find('>', open);
        const size_t end = golden.find("</", close);
        // End tags, the XML declaration and self-closing elements hold no value to replace, so
        // they are not counted.
        if (golden[open + 1] == '/' || golden[open + 1] == '?' || golden[close - 1] == '/') continue;
        // In a text-only element the next tag after the opening one is its own end tag. For
        // <DataList> the next tag opens a record instead, so it is skipped.
        if (end == std::string::npos || golden.find('<', close) != end) continue;  // has child elements
        if (seen++ != n) continue;
        name = golden.substr(open + 1, close - open - 1);
        broken = golden.substr(0, close + 1) + value + golden.substr(end);
        return true;
    }
    return false;
}

class DamagedDocumentsTest : public DataFixture {};

}  // namespace

TEST_F(DamagedDocumentsTest, EachBrokenFieldTakesItsDefaultAndEveryOtherFieldIsKept) {
    for (const char* document : USER_DOCUMENTS) {
        const std::string golden = Golden(document);
        // The first is no number, the second is above the 32-bit maximum of 2147483647, and the
        // third reads as a number but is negative.
        for (const std::string value : {"x", "99999999999", "-1"}) {
            std::string broken, field;
            for (int n = 0; BreakValue(golden, n, value, broken, field); ++n) {
                // The save of the previous round rewrote all five documents, so each round starts
                // again from the golden ones.
                for (const char* other : USER_DOCUMENTS) Persist(other, Golden(other));
                Persist(document, broken);
                const bool readable = value == "-1";
                engine::LogCapture log;
                DataManagers& m = Start();
                const std::string what = std::string(document) + " " + field + "=" + value;
                ASSERT_TRUE(m.Save()) << what;
                const auto kept = Leaves(Persisted(document));
                const auto expected = Leaves(golden);
                for (const auto& [path, text] : expected) {
                    // Leaves out every element with the broken field's name, also those in other
                    // records, and compares all the rest.
                    if (path.find("/" + field + "[") != std::string::npos) continue;
                    if (std::string(document) == "user_score" && field == "Type")
                        continue;  // a counter renamed
                    // The placeholder makes a missing element fail with a clear text, even where
                    // the expected value is empty.
                    EXPECT_EQ(kept.count(path) ? kept.at(path) : "<gone>", text) << what << " " << path;
                }
                if (readable) continue;  // a negative number where one may be
                EXPECT_EQ(PersistentFolder().ReadFile(std::string(document) + ".xml.bad"), broken) << what;
                // The damaged text was kept aside successfully, so the log mentions it but no
                // notice is raised.
                EXPECT_FALSE(m.Notice()) << what;
                bool named = false;
                // One single line has to name both the kept file and the broken field; two
                // separate lines would not do.
                for (const auto& line : log.Lines()) {
                    named = named ||
                            (line.Message.find(std::string(document) + ".xml.bad") != std::string::npos &&
                             line.Message.find(field) != std::string::npos);
                }
                EXPECT_TRUE(named) << what;
                // Frees the plain .bad name. Otherwise the next round would be kept under another
                // name and the check above would read the old text.
                std::filesystem::remove(PersistentFolder() / (std::string(document) + ".xml.bad"));
            }
        }
    }
}

TEST_F(DamagedDocumentsTest, TheSettingsStateOutOfRangeKeepsTheRatingAndTheWonCount) {
    for (const char* name : USER_DOCUMENTS) Persist(name, Golden(name));
    std::string settings = Golden("user_setting");
    // 18 is the length of the replaced text: 7 for the opening tag, 3 for the digits and 8 for the
    // end tag. The new number does not fit 32 bits.
    settings.replace(settings.find("<State>999</State>"), 18, "<State>99999999999</State>");
    Persist("user_setting", settings);
    DataManagers& m = Start();
    EXPECT_TRUE(m.SettingsDataManager->GetUserGameSettingData()->Rated);
    EXPECT_EQ(m.ScoreDataManager->GetWon(), Start().ScoreDataManager->GetWon());
}

TEST_F(DamagedDocumentsTest, ADocumentCutAtAnyElementKeepsWhatWasCompleteAndSavesValid) {
    const std::string golden = Golden("user_setting");
    const auto full = Leaves(golden);
    // Each cut falls right after a closing bracket. Past the last one find gives npos, and npos +
    // 1 wraps to 0, which ends the loop.
    for (size_t cut = golden.find('>') + 1; cut < golden.size(); cut = golden.find('>', cut) + 1) {
        if (cut == 0) break;
        const std::string prefix = golden.substr(0, cut);
        Persist("user_setting", prefix);
        DataManagers& m = Start();
        ASSERT_TRUE(m.Save()) << cut;
        const std::string saved = Persisted("user_setting");
        ASSERT_TRUE(IsValidDocument(saved)) << cut;
        const auto kept = Leaves(saved);
        // Every element closed within the prefix keeps its value.
        for (const auto& [path, text] : full) {
            // Takes the bare element name out of the last path step, so a path ending in /Rated[0]
            // gives Rated.
            const std::string name = path.substr(path.rfind('/') + 1, path.rfind('[') - path.rfind('/') - 1);
            const size_t at = golden.find("<" + name + ">");
            // The end tag is the name plus three characters, 8 for Rated. If it ends beyond the
            // cut, the element was incomplete and its value is not required.
            if (golden.find("</" + name + ">", at) + name.size() + 3 > cut) continue;
            EXPECT_EQ(kept.count(path) ? kept.at(path) : "<gone>", text) << "cut at " << cut << " " << path;
        }
        std::filesystem::remove(PersistentFolder() / "user_setting.xml.bad");
    }
}

TEST_F(DamagedDocumentsTest, DoubledElementsAndAMissingRoot) {
    for (const char* name : USER_DOCUMENTS) Persist(name, Golden(name));
    std::string doubled = Golden("user_setting");
    // The false value comes first, so Rated can only read as true if the later element wins. 19 is
    // the length of the replaced text.
    doubled.replace(doubled.find("<Rated>true</Rated>"), 19, "<Rated>false</Rated><Rated>true</Rated>");
    Persist("user_setting", doubled);
    EXPECT_TRUE(Start().SettingsDataManager->GetUserGameSettingData()->Rated) << "the last one counts";
    EXPECT_FALSE(HasPersisted("user_setting.xml.bad")) << "a doubled element reads; it is no damage";

    // Well-formed, but its root is a section that belongs inside the collection, so it counts as
    // damage as a whole.
    const std::string rootless =
        "<?xml version=\"1.0\"?>\n<AppSettingData><MusicOn>true</MusicOn></AppSettingData>";
    Persist("user_setting", rootless);
    DataManagers& m = Start();
    EXPECT_FALSE(m.SettingsDataManager->GetUserGameSettingData()->Rated);  // the packaged default
    EXPECT_EQ(PersistentFolder().ReadFile("user_setting.xml.bad"), rootless);
    ASSERT_TRUE(m.Save());
    EXPECT_TRUE(IsValidDocument(Persisted("user_setting")));
}

TEST_F(DamagedDocumentsTest, AnOversizedDocumentIsNotReadButKeptAside) {
    std::string huge = Golden("user_score");
    // The padding is blank space between elements, so the document is still well-formed and only
    // its size is over the limit.
    huge.insert(huge.find("<DataList>"), std::string(NXmlDataProvider::MAX_DOCUMENT_BYTES, ' '));
    Persist("user_score", huge);
    engine::LogCapture log;
    DataManagers& m = Start();
    // The golden document holds a higher count, so 0 shows that its content was not used.
    EXPECT_EQ(m.ScoreDataManager->GetPisti(), 0);
    EXPECT_EQ(PersistentFolder().ReadFile("user_score.xml.bad").size(), huge.size());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(DamagedDocumentsTest, WithNoFreeNameLeftTheDamagedDocumentStaysAndIsNotSavedOver) {
    Persist("user_score", "damaged");
    PersistentFolder().WriteFile("user_score.xml.bad", "first");  // names .bad, .bad.1 ... .bad.999
    // Together with the plain .bad this takes MAX_SET_ASIDE_NAMES names, which leaves none for the
    // damaged document.
    for (int n = 1; n < NXmlDataProvider::MAX_SET_ASIDE_NAMES; ++n) {
        PersistentFolder().WriteFile("user_score.xml.bad." + std::to_string(n), "older");
    }
    engine::LogCapture log;
    DataManagers& m = Start();
    EXPECT_EQ(Persisted("user_score"), "damaged");
    EXPECT_EQ(PersistentFolder().ReadFile("user_score.xml.bad"), "first");
    ASSERT_TRUE(m.Notice());
    EXPECT_NE(m.Notice()->find("user_score.xml"), std::string::npos);
    // The result is false because of the one document held back, although the others are written,
    // as the last check shows.
    EXPECT_FALSE(m.Save());
    EXPECT_EQ(Persisted("user_score"), "damaged");
    EXPECT_TRUE(HasPersisted("user_theme.xml")) << "the other documents are saved";
}

TEST_F(DamagedDocumentsTest, ADocumentThatMayNotBeReadIsNeitherKeptAsideNorSavedOver) {
    for (const char* name : USER_DOCUMENTS) Persist(name, Golden(name));
    // Set after the documents are written and just before the start, because it hits whichever
    // read comes next.
    engine::Storage::FailNextReadWith(EACCES);  // the first document read is the statistics
    engine::LogCapture log;
    DataManagers& m = Start();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    ASSERT_TRUE(m.Notice());
    EXPECT_NE(m.Notice()->find("user_score.xml"), std::string::npos);
    EXPECT_FALSE(HasPersisted("user_score.xml.bad"));
    // Makes memory differ from the file. Without a change, a save that wrongly went through could
    // leave the same bytes and pass unnoticed.
    m.ScoreDataManager->IncreasePisti(1);
    EXPECT_FALSE(m.Save());
    // The refusal must also hold when the manager is saved on its own, not just through the joint
    // save.
    EXPECT_FALSE(m.ScoreDataManager->Save());
    EXPECT_EQ(Persisted("user_score"), Golden("user_score"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "said once, not at every save";
}

TEST_F(DamagedDocumentsTest, AnUnusableDataFolderIsSaidOnceAndNothingIsSaved) {
    // A plain file stands where the data folder should be, so no document can be read or written
    // below it.
    const std::filesystem::path file = PersistentFolder() / "a-file";
    PersistentFolder().WriteFile("a-file", "x");
    engine::Storage::SetRoot(file);
    engine::LogCapture log;
    DataManagers& m = Start();
    ASSERT_TRUE(m.Notice());
    EXPECT_NE(m.Notice()->find("is not a folder"), std::string::npos);
    EXPECT_EQ(m.ScoreDataManager->GetPisti(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(m.Save());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    // Counted per document: three saves of five documents make 15, while the log still has its
    // single error.
    EXPECT_EQ(NXmlDataProvider::FailedSaves(), 15);
    EXPECT_EQ(PersistentFolder().ReadFile("a-file"), "x");
}

TEST_F(DamagedDocumentsTest, AFailedSaveKeepsThePreviousDocumentAndTheNextSaveTriesAgain) {
    for (const char* name : USER_DOCUMENTS) Persist(name, Golden(name));
    DataManagers& m = Start();
    const int before = m.ScoreDataManager->GetPisti();
    m.ScoreDataManager->IncreasePisti(1);
    engine::LogCapture log;
    engine::Storage::FailNextWriteAfter(10);  // a full disk during the first document
    const engine::WriteResult failed = m.Save();
    EXPECT_FALSE(failed);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(Persisted("user_score"), Golden("user_score"));
    // Only the interrupted document counts as failed; the other four went through in the same
    // save.
    EXPECT_EQ(NXmlDataProvider::FailedSaves(), 1);
    ASSERT_TRUE(m.Save());
    // Starting again reads from disk, so this proves that the second save stored the change the
    // first one could not.
    EXPECT_EQ(Start().ScoreDataManager->GetPisti(), before + 1);
}

TEST_F(DamagedDocumentsTest, TemporariesOfAnInterruptedSaveAreRemovedAtStart) {
    // The part after the dash varies, so the start has to recognise such files by their pattern.
    // No save is needed for the removal.
    PersistentFolder().WriteFile(".user_score.xml.tmp-Ab12Cd", "<Use");
    Start();
    EXPECT_FALSE(HasPersisted(".user_score.xml.tmp-Ab12Cd"));
}
