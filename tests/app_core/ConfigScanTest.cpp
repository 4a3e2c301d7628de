#include <gtest/gtest.h>
#include <utf8/core.h>

#include <random>
#include <string>

#include "core/global/ConfigParser.h"

namespace {

std::unique_ptr<cfg::Document> parseOne(const std::string& value, cfg::ParseError& err) {
    return cfg::parseTableFile("config/scan", "return { " + value + " }", err);
}

// Whole numbers near the 64-bit limits, with signs and leading zeros.
TEST(ConfigScan, IntegersOfEveryLengthReadExactly) {
    const std::pair<std::string, int64_t> cases[] = {
        {"0", 0},
        {"-0", 0},
        {"007", 7},
        {"-42", -42},
        {"999999999999999999", 999999999999999999},
        {"-999999999999999999", -999999999999999999},
        {"1000000000000000000", 1000000000000000000},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"0000000000000000000000012", 12},
    };
    for (const auto& [text, want] : cases) {
        cfg::ParseError err;
        auto doc = parseOne(text, err);
        ASSERT_TRUE(doc) << text << ": " << err.message;
        const cfg::Value& v = doc->root().tableValue().list()[0];
        ASSERT_TRUE(v.isInt()) << text;
        EXPECT_EQ(v.intValue(), want) << text;
    }
    for (const char* over : {"9223372036854775808", "-9223372036854775809", "12345678901234567890"}) {
        cfg::ParseError err;
        EXPECT_FALSE(parseOne(over, err)) << over;
        EXPECT_EQ(err.message, "expected an integer within 64 bits, found '" + std::string(1, over[0]) + "'") << over;
    }
}

// A string ends at its first quote, and a line end before it is an error, wherever these
// fall among the bytes of the string.
TEST(ConfigScan, StringsEndAtTheirQuoteOrFailAtALineEnd) {
    for (const std::string& lead : {std::string(), std::string("好"), std::string("a好")}) {
        for (size_t len = 0; len < 24; ++len) {
            std::string body = lead + std::string(len, 'x');
            cfg::ParseError err;
            auto doc = parseOne("\"" + body + "\"", err);
            ASSERT_TRUE(doc) << body << ": " << err.message;
            EXPECT_EQ(doc->root().tableValue().list()[0].stringValue(), body);
            for (char end : {'\n', '\r'}) {
                cfg::ParseError bad;
                EXPECT_FALSE(parseOne("\"" + body + end + "\"", bad)) << body;
                EXPECT_EQ(bad.line, 1);
                EXPECT_EQ(bad.message, "expected '\"' closing the string, found the end of the line") << body;
            }
            cfg::ParseError open;
            EXPECT_FALSE(cfg::parseTableFile("config/scan", "return { \"" + body, open));
            EXPECT_EQ(open.message, "expected '\"' closing the string, found the end of the file") << body;
        }
    }
}

// Byte strings built to hit the edges of UTF-8 (overlong forms, surrogates, the last code
// point, cut sequences): a string is taken exactly when it is well-formed UTF-8.
TEST(ConfigScan, StringsAreTakenExactlyWhenTheyAreWellFormedUtf8) {
    const unsigned char bytes[] = {0x41, 0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0, 0xc1,
                                   0xc2, 0xdf, 0xe0, 0xe1, 0xed, 0xef, 0xf0, 0xf4, 0xf5, 0xff};
    std::mt19937 rng(3);
    int valid = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string s(std::uniform_int_distribution<size_t>(0, 14)(rng), 'a');
        for (char& c : s) {
            c = static_cast<char>(bytes[rng() % sizeof bytes]);
        }
        // Now and then a run of ASCII in front, so that the scan meets the bytes past it.
        if (rng() % 3 == 0) {
            s = std::string(rng() % 17, 'z') + s;
        }
        bool utf8ok = utf8::find_invalid(s.begin(), s.end()) == s.end();
        cfg::ParseError err;
        auto doc = parseOne("\"" + s + "\"", err);
        ASSERT_EQ(doc != nullptr, utf8ok) << "string of " << s.size() << " bytes: " << err.message;
        if (!utf8ok) {
            EXPECT_EQ(err.message, "expected UTF-8 text in the string");
        }
        valid += utf8ok;
    }
    EXPECT_GT(valid, 1000);
    EXPECT_LT(valid, 19000);
}

} // namespace
