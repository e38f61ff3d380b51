/*
 * Pins the exact text that the JSON line writer appends to a caller's string: escaping on its own,
 * then whole objects. A JsonLine is bound to a std::string, takes its fields in call order, and
 * closes the object with End, so the string is compared after that call. Expected texts are
 * spelled out as literals or built by hand, without help from the writer itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/sim/JsonLine.h"

TEST(JsonLine, QuotesEscapeWhatJsonRequires) {
    struct Case {
        std::string Text;
        std::string Quoted;
    };
    for (const Case& c : std::vector<Case>{{"", "\"\""},
                                           {"heart_2", "\"heart_2\""},
                                           {"a\"b", "\"a\\\"b\""},
                                           {"\\", "\"\\\\\""},
                                           {"x\ny\tz", "\"x\\ny\\tz\""},
                                           {std::string("\x01", 1) + "q\x1f", "\"\\u0001q\\u001f\""},
                                           {"\"\"", "\"\\\"\\\"\""}}) {
        EXPECT_EQ(sim::JsonLine::Quote(c.Text), c.Quoted) << c.Text;
    }
}

TEST(JsonLine, FieldsKeepTheirOrder) {
    // Text already in the string must survive, since the writer appends. The seed is the largest
    // unsigned 64-bit value, which a signed or floating-point path would spoil. Raw values go in
    // untouched, so the caller brings their quotes, and RawJoinedArray adds just the brackets.
    std::string text = "before ";
    sim::JsonLine(text)
        .Field("ev", "play")
        .Field("n", -3)
        .Field("seed", 18446744073709551615ULL)
        .Field("hand", std::vector<std::string>{"club_4", "say \"hi\""})
        .Field("empty", std::vector<std::string>{})
        .Field("totals", std::vector<int>{12, -1})
        .RawField("card", "\"club_2\"")
        .RawJoinedArray("center", "{\"card\":\"heart_9\"}")
        .End();
    EXPECT_EQ(text,
              "before {\"ev\":\"play\",\"n\":-3,\"seed\":18446744073709551615,\"hand\":[\"club_4\",\"say "
              "\\\"hi\\\"\"],"
              "\"empty\":[],\"totals\":[12,-1],\"card\":\"club_2\",\"center\":[{\"card\":\"heart_9\"}]}");
    std::string empty;
    sim::JsonLine(empty).End();
    EXPECT_EQ(empty, "{}");
}

TEST(JsonLine, LinesLongerThanTheWriteBufferStayWhole) {
    // Values around and beyond the writer's block: short and long pieces, escapes at the seams.
    const std::string longText = std::string(250, 'a') + "\"" + std::string(300, 'b');
    const std::string raw = "[" + std::string(400, '1') + "]";
    std::string text;
    // The writer is named here because the loop below has to add elements between BeginArray and
    // EndArray.
    sim::JsonLine line(text);
    line.Field("a", longText).RawField("r", raw).BeginArray("list");
    for (int i = 0; i < 60; ++i) line.RawElement("\"heart_10\"");
    line.EndArray().Field("n", 7).End();

    std::string expected = "{\"a\":\"" + std::string(250, 'a') + "\\\"" + std::string(300, 'b') +
                           "\",\"r\":" + raw + ",\"list\":[";
    // A comma goes before each element but the first; the 60 elements alone make 60 * 10 + 59 =
    // 659 characters.
    for (int i = 0; i < 60; ++i) expected += i > 0 ? ",\"heart_10\"" : "\"heart_10\"";
    expected += "],\"n\":7}";
    EXPECT_EQ(text, expected);
}
