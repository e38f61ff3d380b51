// The record-to-XML mapping: the written layout byte for byte, the reading rules, and that a
// written document reads back to equal records.
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "korbit/data/xml/XmlDocument.h"

namespace xml = korbit::data::xml;

namespace {

// Maps small records to XML and back. Each record has a static Fields() table, built once on first
// use, that ties element names to members; Colour and Price nest in Sample, and Sample in Root, so
// one document covers scalars, optionals, records and lists. Tests send records through
// WriteDocument, ReadDocument and Equal, or feed the reader handwritten text. A read result is
// true even for a damaged document that could be salvaged, so Damaged, Fields and Error must be
// checked to learn what was lost.
struct Colour {
    float R = 0;
    float A = 1;
    static const xml::XmlFields<Colour>& Fields() {
        static const auto fields =
            xml::XmlFields<Colour>("Colour").Float("R", &Colour::R).Float("A", &Colour::A);
        return fields;
    }
};

struct Price {
    int32_t Value = 0;
    static const xml::XmlFields<Price>& Fields() {
        static const auto fields = xml::XmlFields<Price>("Price").Int("Value", &Price::Value);
        return fields;
    }
};

// One field of every kind, in a fixed order.
struct Sample {
    int32_t Id = 0;
    bool Enabled = true;  // a constructor default other than false
    float Scale = 0;
    // Unset and empty are different values here, and both have to survive a round trip.
    std::optional<std::string> Name;
    // A null pointer means the record is absent; Root's Item shows that such a record is written
    // as no element.
    std::shared_ptr<Price> Cost;
    std::vector<std::shared_ptr<Colour>> Colours;
    // Adds a state that Colours lacks: no list, as opposed to a list with no items.
    std::optional<std::vector<std::shared_ptr<Colour>>> Extra;
    int32_t NotStored = 0;  // filled at run time, never listed

    static const xml::XmlFields<Sample>& Fields() {
        static const auto fields = xml::XmlFields<Sample>("Sample")
                                       .Int("Id", &Sample::Id)
                                       .Bool("Enabled", &Sample::Enabled)
                                       .Float("Scale", &Sample::Scale)
                                       .String("Name", &Sample::Name)
                                       .Record("Cost", &Sample::Cost)
                                       .List("Colours", &Sample::Colours)
                                       .NullableList("Extra", &Sample::Extra);
        return fields;
    }
};

struct Root {
    std::shared_ptr<Sample> Item;
    std::vector<std::shared_ptr<Sample>> DataList;
    static const xml::XmlFields<Root>& Fields() {
        static const auto fields = xml::XmlFields<Root>("UserDataCollection")
                                       .Record("Item", &Root::Item)
                                       .List("DataList", &Root::DataList);
        return fields;
    }
};

// Binary mode keeps line endings untranslated, which a byte comparison needs. A file that cannot
// be opened gives an empty string, so the caller has to check for that.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::shared_ptr<Colour> MakeColour(float r, float a) {
    auto colour = std::make_shared<Colour>();
    colour->R = r;
    colour->A = a;
    return colour;
}

// Builds one record with every stored field set and one that is mostly defaults. The same full
// object sits in Item and in DataList, so its content is written twice. The name holds characters
// that XML must escape, and 0.1f has no exact binary form, so its text depends on the float
// formatting.
Root FullSample() {
    Root root;
    auto full = std::make_shared<Sample>();
    full->Id = -42;
    full->Enabled = false;
    full->Scale = 0.1f;
    full->Name = "Fish & <Chips>";
    full->Cost = std::make_shared<Price>();
    full->Cost->Value = 250;
    full->Colours = {MakeColour(23, 1), MakeColour(255, 0.5f)};
    // An empty list that is present, whereas the sparse record leaves Extra unset.
    full->Extra.emplace();
    root.Item = full;
    auto sparse = std::make_shared<Sample>();
    sparse->Name = "";
    sparse->Cost = std::make_shared<Price>();
    root.DataList = {full, sparse};
    return root;
}

}  // namespace

TEST(XmlMapping, WritesTheDocumentLayoutByteForByte) {
    const std::string golden =
        ReadFile(std::string(PISTI_SOURCE_DIR) + "/tests/korbit/data/golden/sample.xml");
    // Reports an unreadable golden file here, before it could look like a layout difference.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(xml::WriteDocument(FullSample()), golden);
}

// A null record leaves no element while an empty plain list leaves a self-closing one, and no
// newline follows the closing root tag.
TEST(XmlMapping, EmptyRootIsSelfClosing) {
    EXPECT_EQ(xml::WriteDocument(Root{}),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<UserDataCollection xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <DataList />\n"
              "</UserDataCollection>");
}

TEST(XmlMapping, WrittenDocumentReadsBackEqual) {
    const Root original = FullSample();
    Root copy;
    ASSERT_TRUE(xml::ReadDocument(xml::WriteDocument(original), copy));
    EXPECT_TRUE(xml::Equal(original, copy));
    ASSERT_TRUE(copy.Item && copy.Item->Name);
    EXPECT_EQ(*copy.Item->Name, "Fish & <Chips>");
    EXPECT_TRUE(copy.DataList[1]->Name.has_value());  // an empty string stays empty, not null
    EXPECT_FALSE(copy.DataList[1]->Extra.has_value());
    EXPECT_TRUE(copy.Item->Extra.has_value());

    // Changes one value two levels down to show that Equal looks inside nested lists; without
    // this, an Equal that returned true for everything would pass.
    copy.DataList[0]->Colours[1]->A = 0.25f;
    EXPECT_FALSE(xml::Equal(original, copy));
}

TEST(XmlMapping, FloatsAreShortestRoundTripText) {
    struct Case {
        float Value;
        const char* Text;
    };
    // Negative zero compares equal to zero, so for "-0" it is the text comparison that pins the
    // sign.
    const Case cases[] = {{0.5f, "0.5"},
                          {1.0f, "1"},
                          {0.1f, "0.1"},
                          {255.0f, "255"},
                          {-0.0f, "-0"},
                          {1e20f, "1E+20"},
                          {std::numeric_limits<float>::infinity(), "INF"},
                          {-std::numeric_limits<float>::infinity(), "-INF"},
                          {std::numeric_limits<float>::quiet_NaN(), "NaN"}};
    for (const Case& c : cases) {
        std::string text;
        xml::AppendFloat(text, c.Value);
        EXPECT_EQ(text, c.Text);
        const auto back = xml::ParseFloat(text);
        ASSERT_TRUE(back) << text;
        // False for NaN alone, which is not equal to itself, so the read-back value is tested for
        // that same property.
        if (c.Value == c.Value) {
            EXPECT_EQ(*back, c.Value) << text;
        } else {
            EXPECT_NE(*back, *back);
        }
    }
    // Every float written reads back to itself: a sweep over a spread of bit patterns.
    for (uint32_t bits = 0x00000001; bits < 0x7F800000; bits += 0x00012345) {
        float value;
        // Copying the bytes is the well-defined way to view an integer's bits as a float.
        std::memcpy(&value, &bits, sizeof value);
        std::string text;
        xml::AppendFloat(text, value);
        // The parse result is an optional, and an empty one is unequal to any value, so a refused
        // text fails here too.
        EXPECT_EQ(xml::ParseFloat(text), value) << text;
    }
}

// Each text goes through both parsers, and nullopt means that the parser must refuse it. Only "1"
// and "0" are valid as both kinds.
TEST(XmlMapping, ScalarTextForms) {
    struct Case {
        const char* Text;
        std::optional<int32_t> Int;
        std::optional<bool> Bool;
    };
    // Whitespace around a number is skipped, but "1 2" is refused. 2147483647 is the largest
    // int32_t, so 2147483648 is refused rather than wrapped, and "True" fails because case
    // matters.
    const Case cases[] = {{"12", 12, std::nullopt},
                          {" \n\t-7 \r\n", -7, std::nullopt},
                          {"+3", 3, std::nullopt},
                          {"1", 1, true},
                          {"0", 0, false},
                          {" true ", std::nullopt, true},
                          {"false", std::nullopt, false},
                          {"True", std::nullopt, std::nullopt},
                          {"", std::nullopt, std::nullopt},
                          {"-", std::nullopt, std::nullopt},
                          {"+-1", std::nullopt, std::nullopt},
                          {"1 2", std::nullopt, std::nullopt},
                          {"2147483647", 2147483647, std::nullopt},
                          {"-2147483648", std::numeric_limits<int32_t>::min(), std::nullopt},
                          {"2147483648", std::nullopt, std::nullopt},
                          {"99999999999999999999", std::nullopt, std::nullopt},
                          {"0x10", std::nullopt, std::nullopt},
                          {"1.0", std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(xml::ParseInt(c.Text), c.Int) << '"' << c.Text << '"';
        EXPECT_EQ(xml::ParseBool(c.Text), c.Bool) << '"' << c.Text << '"';
    }
    // Case matters for infinity too: the writer produces "INF".
    EXPECT_FALSE(xml::ParseFloat("inf"));
    // Too large for a float, whose maximum is about 3.4e38: refused, not turned into infinity.
    EXPECT_FALSE(xml::ParseFloat("1e40"));
    EXPECT_EQ(xml::ParseFloat(" 2.5 "), 2.5f);
    // Too small for a float, yet accepted and rounded to zero, so underflow and overflow are
    // treated differently.
    EXPECT_EQ(xml::ParseFloat("1e-50"), 0.0f);
}

// Unknown elements are skipped with everything inside them, so the Id values 5 and 9 must not land
// in a known record. The first Sample also lists its fields in another order than its table does.
TEST(XmlMapping, ReadingIsLenientAboutOrderUnknownAndMissingElements) {
    const char* text = R"(<?xml version="1.0"?>
<UserDataCollection>
  <Unknown><Id>5</Id></Unknown>
  <DataList>
    <Other><Id>9</Id></Other>
    <Sample>
      <Colours><Colour><A>0.5</A></Colour><Stray /></Colours>
      <Name>  spaced  </Name>
      <Id> 7 </Id>
      <Mystery>x</Mystery>
    </Sample>
    <Sample><Enabled>0</Enabled></Sample>
  </DataList>
</UserDataCollection>)";
    Root root;
    ASSERT_TRUE(xml::ReadDocument(text, root));
    EXPECT_FALSE(root.Item);
    ASSERT_EQ(root.DataList.size(), 2u);
    const Sample& first = *root.DataList[0];
    // Numbers lose the spaces around them, whereas Name just below keeps its own.
    EXPECT_EQ(first.Id, 7);
    EXPECT_TRUE(first.Enabled);  // missing: the constructor's value
    EXPECT_EQ(first.Name, "  spaced  ");
    EXPECT_FALSE(first.Cost);
    // Stray is not a Colour, so it adds neither an item nor a null entry to the list.
    ASSERT_EQ(first.Colours.size(), 1u);
    EXPECT_EQ(first.Colours[0]->R, 0.0f);
    EXPECT_EQ(first.Colours[0]->A, 0.5f);
    EXPECT_FALSE(root.DataList[1]->Enabled);
}

// The reader does not clear a list before filling it. The constructor's colour with R = 1 stays at
// index 0 and the one read, with R = 2, follows at index 1.
TEST(XmlMapping, ListItemsAppendToTheConstructorsList) {
    struct Seeded {
        std::vector<std::shared_ptr<Colour>> Colours{MakeColour(1, 1)};
        static const xml::XmlFields<Seeded>& Fields() {
            static const auto fields = xml::XmlFields<Seeded>("Seeded").List("Colours", &Seeded::Colours);
            return fields;
        }
    };
    Seeded seeded;
    ASSERT_TRUE(xml::ReadDocument("<Seeded><Colours><Colour><R>2</R></Colour></Colours></Seeded>", seeded));
    ASSERT_EQ(seeded.Colours.size(), 2u);
    EXPECT_EQ(seeded.Colours[1]->R, 2.0f);
}

// A document needs exactly one root, and its name must match the record's. The salvage of cut
// documents does not relax this: a cut text with another root is still refused.
TEST(XmlMapping, UnreadableDocumentsAreRefusedWithAReason) {
    const char* cases[] = {
        "",
        "not xml at all",
        "<DataCollection />",                            // another root
        "<UserDataCollection /><UserDataCollection />",  // two roots
        "<DataCollection><Item><Id>1</Id></Item>",       // cut, and another root
        "<Item><Id>1</Id></Item>",                       // no root: a field where the root belongs
    };
    for (const char* text : cases) {
        Root root;
        const xml::ReadResult result = xml::ReadDocument(text, root);
        EXPECT_FALSE(result) << text;
        EXPECT_FALSE(result.Error.empty()) << text;
    }
}

// Lost holds the path of each field whose text was complete but did not parse, in document order.
// The cut documents expect it to be empty, so Damaged has to be checked separately from Fields.
TEST(XmlMapping, DamagedDocumentsKeepEveryFieldThatReads) {
    struct Case {
        const char* Text;
        std::vector<std::string> Lost;
    };
    const Case cases[] = {
        {"<UserDataCollection><Item><Id>abc</Id><Name>kept</Name></Item></UserDataCollection>",
         {"UserDataCollection/Item/Id"}},
        {"<UserDataCollection><Item><Enabled>yes</Enabled><Name>kept</Name></Item></UserDataCollection>",
         {"UserDataCollection/Item/Enabled"}},
        {"<UserDataCollection><Item><Id>99999999999</Id><Name>kept</Name><Enabled>2</Enabled></Item>"
         "</UserDataCollection>",
         {"UserDataCollection/Item/Id", "UserDataCollection/Item/Enabled"}},
        // Cut short: the complete elements stay, the one cut inside its text is dropped.
        {"<UserDataCollection><Item><Name>kept</Name><Id>12", {}},
        {"<UserDataCollection><Item><Name>kept</Name><Id>12</Id>", {}},
    };
    for (const Case& c : cases) {
        Root root;
        const xml::ReadResult result = xml::ReadDocument(c.Text, root);
        ASSERT_TRUE(result) << c.Text;
        EXPECT_TRUE(result.Damaged) << c.Text;
        EXPECT_FALSE(result.Error.empty()) << c.Text;
        EXPECT_EQ(result.Fields, c.Lost) << c.Text;
        ASSERT_TRUE(root.Item) << c.Text;
        EXPECT_EQ(root.Item->Name, "kept") << c.Text;
    }
    // Enabled appears twice. The first sets false, and the second cannot be read and brings back
    // the default, true, so the earlier value does not survive.
    Root flag;
    ASSERT_TRUE(
        xml::ReadDocument("<UserDataCollection><Item><Enabled>false</Enabled><Enabled>yes</Enabled>"
                          "</Item></UserDataCollection>",
                          flag));
    EXPECT_TRUE(flag.Item->Enabled) << "an unreadable value takes the constructor's default, not false";
    Root cut;
    ASSERT_TRUE(xml::ReadDocument("<UserDataCollection><Item><Name>kept</Name><Id>12", cut));
    EXPECT_EQ(cut.Item->Id, Sample{}.Id) << "a number that may have lost digits is not kept";
    Root closed;
    ASSERT_TRUE(xml::ReadDocument("<UserDataCollection><Item><Name>kept</Name><Id>12</Id>", closed));
    EXPECT_EQ(closed.Item->Id, 12);
    Root root;
    // The message puts the field's own name in angle brackets and quotes the rejected text, unlike
    // the plain path in Fields.
    EXPECT_EQ(
        xml::ReadDocument("<UserDataCollection><Item><Id>x</Id></Item></UserDataCollection>", root).Error,
        "UserDataCollection/Item/<Id> 'x' is not an integer");
}

// Neither document is refused: the reader must return true and leave the reference unexpanded.
TEST(XmlMapping, EntitiesAreNeverExpandedNorFetched) {
    std::string laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE UserDataCollection [\n<!ENTITY lol \"lol\">\n";
    // Each level refers ten times to the one below, and level 1 to the unnumbered "lol". Fully
    // expanded, lol9 would be 10^9 copies of three characters, about 3 GB.
    for (int level = 1; level <= 9; ++level) {
        laughs += "<!ENTITY lol" + std::to_string(level) + " \"";
        for (int i = 0; i < 10; ++i)
            laughs += "&lol" + (level == 1 ? std::string() : std::to_string(level - 1)) + ";";
        laughs += "\">\n";
    }
    laughs += "]>\n<UserDataCollection><Item><Name>&lol9;</Name><Id>7</Id></Item></UserDataCollection>";
    Root root;
    ASSERT_TRUE(xml::ReadDocument(laughs, root));
    EXPECT_EQ(root.Item->Id, 7);
    // The limit leaves room for a missing name, an empty one or the six characters of the
    // reference itself.
    EXPECT_LT(root.Item->Name.value_or("").size(), 16u) << "the entity was expanded";

    testing_support::TempFolder folder;
    // The file really exists, so a parser that followed the reference would find it and its text
    // would show up in Name.
    const auto secret = folder.Write("secret.txt", "the secret");
    const std::string external =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE UserDataCollection [<!ENTITY xxe SYSTEM \"file://" +
        secret.string() + "\">]>\n<UserDataCollection><Item><Name>&xxe;</Name></Item></UserDataCollection>";
    Root other;
    ASSERT_TRUE(xml::ReadDocument(external, other));
    EXPECT_EQ(other.Item->Name.value_or("").find("secret"), std::string::npos) << "a local file was read";
}

// Each part of the string is a hazard: a raw carriage return would be normalised to a newline by
// an XML parser, \x01 is not a legal XML 1.0 character, "]]>" may not appear literally in text,
// and the last letter takes two UTF-8 bytes.
TEST(XmlMapping, StringsKeepEveryCharacterTheParserCanCarry) {
    Root root;
    root.Item = std::make_shared<Sample>();
    root.Item->Name = "line\r\nnext\ttab \x01 ]]> \"quoted\" 'single' caf\xc3\xa9";
    Root copy;
    ASSERT_TRUE(xml::ReadDocument(xml::WriteDocument(root), copy));
    EXPECT_EQ(copy.Item->Name, root.Item->Name);
}
