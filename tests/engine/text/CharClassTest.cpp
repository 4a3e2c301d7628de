/*
 * Checks the byte classifiers for identifiers, hex digits and blanks, by a table of names and by
 * running through byte values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/CharClass.h"

using namespace engine::text;

TEST(CharClass, IdentifiersAreAsciiNames) {
    struct Case {
        std::string text;
        bool identifier;
    };
    // Reserved words such as "end" count as names. The last text is given its length, so its zero
    // byte is part of what is tested.
    const Case cases[] = {
        {"name", true},  {"_", true},          {"A_z9", true}, {"end", true},
        {"", false},     {"9a", false},        {"a-b", false}, {"a b", false},
        {"中文", false}, {"a\xC3\xA9", false}, {"a.b", false}, {std::string("a\0", 2), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isIdentifier(c.text), c.identifier) << testing::PrintToString(c.text);
    }
    // Bytes above 0x7F are never letters, whatever the locale.
    for (int b = 0x80; b <= 0xFF; ++b) {
        EXPECT_FALSE(isIdentChar(char(b))) << b;
    }
}

TEST(CharClass, HexDigitsAndBlanks) {
    const std::string hex = "0123456789abcdefABCDEF";
    for (int b = 0; b <= 0xFF; ++b) {
        char c = char(b);
        size_t at = hex.find(c);
        // Positions 0 to 15 are the digit values themselves; capitals start at 16, so 'A' gives 16
        // - 6 = 10 and 'F' gives 21 - 6 = 15.
        int want = at == std::string::npos ? -1 : at < 16 ? int(at) : int(at) - 6;
        EXPECT_EQ(hexDigitValue(c), want) << b;
        EXPECT_EQ(isAsciiBlank(c), std::string(" \t\n\r\f\v").find(c) != std::string::npos) << b;
    }
}
