// The catalogue lookups by id: with an id doubled in a catalogue, each returns the first record
// in catalogue order (a lookup keeping the last match would pass every test of distinct ids).
#include "tests/game/data/DataFixture.h"

namespace {

// Builds small avatar, language and player catalogues as XML text and checks what the managers'
// lookups by id and by type return. The helpers below produce one record element per call,
// Collection wraps a run of them in the catalogue root, and the order of concatenation becomes the
// catalogue order. The catalogues are handed to Package before Start, because the managers being
// queried are the ones Start returns.
class LookupsTest : public DataFixture {};

// The name is pasted into the markup unescaped, so a caller must not pass characters such as < or
// &.
std::string Avatar(int id, int type, const std::string& name) {
    return "<AvatarData><Id>" + std::to_string(id) + "</Id><Type>" + std::to_string(type) + "</Type><Name>" +
           name + "</Name><Gender>1</Gender><SpriteName>avatar_allied_01</SpriteName></AvatarData>";
}

std::string Language(int id, const std::string& name) {
    return "<LanguageData><Id>" + std::to_string(id) + "</Id><Name>" + name +
           "</Name><SpriteName>flag_en</SpriteName></LanguageData>";
}

std::string Player(int id, int type, int score) {
    return "<PlayerData><Id>" + std::to_string(id) + "</Id><Type>" + std::to_string(type) +
           "</Type><AvatarId>1</AvatarId><Score>" + std::to_string(score) +
           "</Score><Pisti>0</Pisti></PlayerData>";
}

std::string Collection(const std::string& list) {
    return "<DataCollection><DataList>" + list + "</DataList></DataCollection>";
}

}  // namespace

TEST_F(LookupsTest, ADoubledIdFindsTheFirstRecordOfTheCatalogue) {
    // The doubled id 7 sits between two other records, so a lookup that ignored the id and
    // returned either end of the list would give Ali or Ece, not First.
    Package("data/xml/init/init_avatar", Collection(Avatar(1, 1, "Ali") + Avatar(7, 2, "First") +
                                                    Avatar(7, 2, "Second") + Avatar(8, 1, "Ece")));
    Package("data/xml/init/init_language",
            Collection(Language(1, "Türkçe") + Language(2, "First") + Language(2, "Second")));
    // A player record has no name here, so the scores 11 and 22 tell the two records with id 2
    // apart.
    Package("data/xml/init/init_player", Collection(Player(1, 1, 0) + Player(2, 2, 11) + Player(2, 2, 22)));
    DataManagers& m = Start();

    // Results are turned into text while the table is built, with "null" for a missing record, so
    // a failed lookup shows up as a readable mismatch instead of a null dereference.
    const struct {
        const char* What;
        std::string Found;
        std::string Expected;
    } cases[] = {
        {"avatar 7",
         m.AvatarDataManager->GetAvatarData(7) ? m.AvatarDataManager->GetAvatarData(7)->Name.value_or("")
                                               : "null",
         "First"},
        {"avatar 9", m.AvatarDataManager->GetAvatarData(9) ? "found" : "null", "null"},
        {"language 2",
         m.LanguageDataManager->GetLanguageData(2)
             ? m.LanguageDataManager->GetLanguageData(2)->Name.value_or("")
             : "null",
         "First"},
        {"language 9", m.LanguageDataManager->GetLanguageData(9) ? "found" : "null", "null"},
        {"player 2",
         m.PlayerDataManager->GetPlayerData(2) ? std::to_string(m.PlayerDataManager->GetPlayerData(2)->Score)
                                               : "null",
         "11"},
        {"player 3", m.PlayerDataManager->GetPlayerData(3) ? "found" : "null", "null"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.Found, c.Expected) << c.What;

    // The list of a type keeps catalogue order and holds only that type.
    std::vector<std::string> opponents, allied;
    // Both records with id 7 are of type 2, so the list by type must keep doubled ids that the
    // lookup by id reduces to one.
    for (const auto& a : m.AvatarDataManager->GetAvatarDataList(2)) opponents.push_back(a->Name.value_or(""));
    for (const auto& a : m.AvatarDataManager->GetAvatarDataList(1)) allied.push_back(a->Name.value_or(""));
    EXPECT_EQ(opponents, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(allied, (std::vector<std::string>{"Ali", "Ece"}));
}
