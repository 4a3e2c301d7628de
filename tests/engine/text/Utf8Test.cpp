#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Utf8.h"

using engine::text::Utf8Split;

namespace {

std::vector<std::string> pieces(std::string_view s, Utf8Split split) {
    std::vector<std::string> out;
    engine::text::forEachChar(
        s, [&](std::string_view ch) { out.emplace_back(ch); }, split);
    return out;
}

using Pieces = std::vector<std::string>;

} // namespace

TEST(Utf8, TheTwoRulesOfCharacters) {
    struct Case {
        std::string text;
        Pieces followers; // LeadAndFollowers
        Pieces length;    // LeadLength
    };
    const Case cases[] = {
        {"", {}, {}},
        {"a中b", {"a", "中", "b"}, {"a", "中", "b"}},
        {"\xF4\x8F\xBF\xBF", {"\xF4\x8F\xBF\xBF"}, {"\xF4\x8F\xBF\xBF"}},
        // Stray bytes: skipped by one rule, the start of a step in the other.
        {"\x80"
         "a\xC0\xFF"
         "b",
         {"a", "b"},
         {"\x80"
          "a",
          "\xC0\xFF", "b"}},
        {"\xF5\x80", {}, {"\xF5\x80"}},
        // Followers: as many as come, or as many as the lead announces.
        {"a\x80\x81", {"a\x80\x81"}, {"a", "\x80\x81"}},
        {"\xC2\x80\x80\x80", {"\xC2\x80\x80\x80"}, {"\xC2\x80", "\x80\x80"}},
        // A lead cut short by the end of the text.
        {"x\xE4\xB8", {"x", "\xE4\xB8"}, {"x", "\xE4\xB8"}},
        // A zero byte is a character to one rule and the end to the other, as is 0xF8.
        {std::string("a\0b", 3), {"a", std::string(1, '\0'), "b"}, {"a"}},
        {"Z\xF8yy", {"Z", "y", "y"}, {"Z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(pieces(c.text, Utf8Split::LeadAndFollowers), c.followers);
        EXPECT_EQ(pieces(c.text, Utf8Split::LeadLength), c.length);
        EXPECT_EQ(engine::text::countChars(c.text, Utf8Split::LeadAndFollowers), c.followers.size());
        EXPECT_EQ(engine::text::countChars(c.text, Utf8Split::LeadLength), c.length.size());
    }
}

TEST(Utf8, AWalkerThatAnswersFalseStops) {
    for (Utf8Split split : {Utf8Split::LeadAndFollowers, Utf8Split::LeadLength}) {
        Pieces seen;
        engine::text::forEachChar(
            "一二三",
            [&](std::string_view ch) {
                seen.emplace_back(ch);
                return seen.size() < 2;
            },
            split);
        EXPECT_EQ(seen, (Pieces{"一", "二"}));
    }
}
