// Packaged and persisted documents: what a missing, present, unreadable or unwritable document
// gives, and where saves land.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "korbit/data/NUserDataCollection.h"
#include "korbit/data/managers/score/NScoreData.h"
#include "korbit/data/providers/NXmlDataProvider.h"
#include "tests/support/StorageScopes.h"

using korbit::data::NUserDataCollection;
using korbit::data::managers::score::NUserScoreData;
using korbit::data::providers::NXmlDataProvider;
using Scores = NUserDataCollection<NUserScoreData>;

namespace {

// Drives the provider's load and save calls against a scoped persistent folder and scoped
// resources, and checks what each kind of bad input leaves behind. SCORES is both the input for
// reads and the exact text expected from a save, so its indentation, attribute order and lack of a
// final newline all matter. Log captures check that a failure is reported as well as survived.
const char* SCORES = R"(<?xml version="1.0" encoding="utf-8"?>
<UserDataCollection xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <DataList>
    <NUserScoreData>
      <Type>1</Type>
      <Value>12</Value>
    </NUserScoreData>
  </DataList>
</UserDataCollection>)";

class NXmlDataProviderTest : public ::testing::Test {
protected:
    testing_support::PersistentScope _persistent;
    testing_support::ResourcesScope _resources;
    testing_support::TempFolder& Folder() { return _persistent.Folder(); }
};

}  // namespace

// A missing resource yields a usable empty container, never null. Callers pass the name without
// ".xml", and backslashes find the same resource as forward slashes.
TEST_F(NXmlDataProviderTest, ResourceMissingGivesAnEmptyContainerAndPresentIsRead) {
    const auto missing = NXmlDataProvider::LoadFromResource<Scores>("data/xml/user/nothing");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->DataList.empty());

    _resources.Add("data/xml/user/user_score.xml", SCORES);
    const auto present = NXmlDataProvider::LoadFromResource<Scores>("data\\xml\\user\\user_score");
    ASSERT_EQ(present->DataList.size(), 1u);
    EXPECT_EQ(present->DataList[0]->Value, 12);
}

// The text stops inside an open record. No half-read NUserScoreData may be left in the list, and
// the problem is logged as an error.
TEST_F(NXmlDataProviderTest, BrokenResourceGivesAnEmptyContainerAndAnError) {
    _resources.Add("data/xml/init/broken.xml", "<UserDataCollection><DataList><NUserScoreData>");
    engine::LogCapture log;
    const auto loaded = NXmlDataProvider::LoadFromResource<Scores>("data/xml/init/broken");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->DataList.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

// Unlike a missing resource, a missing persistent document is null, so a caller can tell "nothing
// saved yet" from "saved but empty".
TEST_F(NXmlDataProviderTest, PersistentMissingIsNullAndPresentIsRead) {
    EXPECT_EQ(NXmlDataProvider::LoadFromPersistent<Scores>("user_score"), nullptr);
    Folder().WriteFile("user_score.xml", SCORES);
    const auto loaded = NXmlDataProvider::LoadFromPersistent<Scores>("user_score");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->DataList[0]->Value, 12);
}

TEST_F(NXmlDataProviderTest, SaveReplacesTheWholeFileInThePersistentFolder) {
    // The old file is far longer than the new text, so a save that overwrote it without cutting
    // the rest would leave a tail of x characters.
    Folder().WriteFile("user_score.xml", std::string(5000, 'x'));
    Scores scores;
    scores.DataList.push_back(std::make_shared<NUserScoreData>());
    scores.DataList[0]->Type = 1;
    scores.DataList[0]->Value = 12;
    ASSERT_TRUE(NXmlDataProvider::Save("user_score", scores, true));
    EXPECT_EQ(Folder().ReadFile("user_score.xml"), SCORES);
}

TEST_F(NXmlDataProviderTest, FailedSaveIsReportedLoggedAndKeepsThePreviousFile) {
    Folder().WriteFile("user_score.xml", SCORES);
    Scores scores;
    engine::LogCapture log;
    // Armed right before Save so that this is the write that fails. The scores here are empty, so
    // if any new content had reached the file it would no longer equal SCORES.
    engine::Storage::FailNextWriteAfter(10);
    const engine::WriteResult result = NXmlDataProvider::Save("user_score", scores, true);
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.Error.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(Folder().ReadFile("user_score.xml"), SCORES);

    // A name that would leave the folder is refused, not written somewhere else.
    EXPECT_FALSE(NXmlDataProvider::Save("../escape", scores, true));
}

// The folder is not emptied between cases, so each round finds the copies set aside earlier and
// has to pick the next free name.
TEST_F(NXmlDataProviderTest, UnreadableDocumentIsKeptAsideUnderAFreeName) {
    struct Case {
        std::string Text;
        // True when the load still returns a container, false when it returns null.
        bool Salvaged;
    };
    const Case cases[] = {
        {"not XML", false},
        {"<DataCollection />", false},  // wrong root
        {"<UserDataCollection><DataList><NUserScoreData><Type>3</Type><Value>12x</Value></NUserScoreData>"
         "</DataList></UserDataCollection>",
         true},  // a number that does not parse: the rest of the document is kept
    };
    // Indexed like cases: the first copy gets ".bad", and later ones add a counter that starts at
    // 1.
    const std::string kept[] = {"user_score.xml.bad", "user_score.xml.bad.1", "user_score.xml.bad.2"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        Folder().WriteFile("user_score.xml", cases[i].Text);
        // A new capture for each round, so the check for exactly one line does not count earlier
        // warnings.
        engine::LogCapture log;
        const auto read = NXmlDataProvider::LoadFromPersistent<Scores>("user_score");
        EXPECT_EQ(read != nullptr, cases[i].Salvaged) << cases[i].Text;
        // The original is moved away even when its content was salvaged.
        EXPECT_FALSE(Folder().Has("user_score.xml"));
        EXPECT_EQ(Folder().ReadFile(kept[i]), cases[i].Text) << "earlier copies are never overwritten";
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].Level, engine::LogLevel::Warning);
        EXPECT_NE(log.Lines()[0].Message.find(kept[i]), std::string::npos);
        if (cases[i].Salvaged) {
            ASSERT_EQ(read->DataList.size(), 1u);
            EXPECT_EQ(read->DataList[0]->Type, 3);
            // "12x" is dropped as a whole: the value is 0, not the 12 it begins with, while Type
            // next to it keeps its 3.
            EXPECT_EQ(read->DataList[0]->Value, 0);
            EXPECT_NE(log.Lines()[0].Message.find("UserDataCollection/DataList/NUserScoreData/Value"),
                      std::string::npos);
        }
    }
}
