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
