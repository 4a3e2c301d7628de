/*
 * Checks number reading in layers: scanNumber finds the literal at the start of a text, realValue
 * and wholeValue turn a literal into a value, and readNumber and readWholeNumber demand that the
 * whole text is one literal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/text/NumberLiteral.h"

using namespace engine::text;

TEST(NumberLiteral, WhatALiteralTakes) {
    // The default syntax takes neither a leading plus nor a fraction without a digit before its
    // point; each of the other two allows one of these.
    const NumberSyntax strict{};
    const NumberSyntax plus{.plusSign = true};
    const NumberSyntax bare{.bareFraction = true};
    struct Case {
        std::string text;
        NumberSyntax syntax;
        std::string literal; // empty: none
        bool whole;
    };
    // The scan stops at the first character that cannot belong, so "0x10" gives "0" and "1.5.3"
    // gives "1.5". An exponent without digits voids the literal: "1e" gives none, not "1". A point
    // or an exponent makes it not whole, even in "1.".
    const Case cases[] = {
        {"12,", strict, "12", true},     {"-12}", strict, "-12", true},
        {"007", strict, "007", true},    {"0x10", strict, "0", true},
        {"+12", strict, "", false},      {"+12", plus, "+12", true},
        {"+-1", plus, "", false},        {"--1", strict, "", false},
        {".5", strict, "", false},       {".5", bare, ".5", false},
        {"-.5", bare, "-.5", false},     {".", bare, "", false},
        {"-.e5", bare, "", false},       {"1.", strict, "1.", false},
        {"1.e5", strict, "1.e5", false}, {"1.5e3x", strict, "1.5e3", false},
        {"2E+3", strict, "2E+3", false}, {"2e-3", strict, "2e-3", false},
        {"1e", strict, "", false},       {"1e+", strict, "", false},
        {"1ex", strict, "", false},      {"1.5.3", strict, "1.5", false},
        {" 1", strict, "", false},       {"-", strict, "", false},
        {"", strict, "", false},         {"inf", bare, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        NumberLiteral lit = scanNumber(c.text, c.syntax);
        EXPECT_EQ(lit.text, c.literal);
        if (!c.literal.empty()) {
            EXPECT_EQ(lit.whole, c.whole);
        }
    }
}

TEST(NumberLiteral, ValuesAndTheirRanges) {
    EXPECT_EQ(realValue("+2.5e2"), 250.0);
    EXPECT_EQ(realValue("-.5"), -0.5);
    EXPECT_EQ(realValue("1."), 1.0);
    EXPECT_EQ(realValue("0.1"), 0.1);
    // The sign bit is tested because -0.0 and 0.0 compare equal.
    EXPECT_TRUE(std::signbit(*realValue("-0")));
    EXPECT_EQ(realValue("1e308"), 1e308);
    EXPECT_EQ(realValue("1e999"), std::nullopt);
    // 1e-320 lies below the smallest normal double, about 2.2e-308, but can still be held; 1e-400
    // would round to zero and is refused.
    EXPECT_GT(realValue("1e-320").value_or(0), 0.0) << "a subnormal is kept";
    EXPECT_EQ(realValue("1e-400"), std::nullopt) << "nothing but zero is left";

    EXPECT_EQ(wholeValue("+5"), 5);
    EXPECT_EQ(wholeValue("9223372036854775807"), std::numeric_limits<int64_t>::max());
    // The lowest value has a magnitude one above the highest, so reading the digits as a positive
    // int64_t and then negating would overflow.
    EXPECT_EQ(wholeValue("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(wholeValue("9223372036854775808"), std::nullopt);

    // The whole text or nothing.
    EXPECT_EQ(readNumber("-12.5", {}), -12.5);
    EXPECT_EQ(readNumber("12.5 ", {}), std::nullopt);
    EXPECT_EQ(readNumber("+1", {}), std::nullopt);
    EXPECT_EQ(readNumber("+1", {.plusSign = true}), 1.0);
    EXPECT_EQ(readNumber("1e", {}), std::nullopt);
    EXPECT_EQ(readNumber("", {}), std::nullopt);
}

// What a person types as a count or a port: one whole literal within the range, or the reason.
TEST(NumberLiteral, AWholeNumberWithinARangeOrWhatIsWrongWithIt) {
    struct Case {
        std::string text;
        std::optional<int64_t> value;
        std::string wrong;
    };
    // Both ends of the range are allowed. A number too big for int64_t is still reported as out of
    // range, not as malformed. "0x4A80" is no number because text is left over after its "0".
    const Case cases[] = {
        {"19100", 19100, ""},
        {"0", 0, ""},
        {"+7", 7, ""},
        {"65535", 65535, ""},
        {"65536", std::nullopt, "out of range 0-65535: 65536"},
        {"-1", std::nullopt, "out of range 0-65535: -1"},
        {"99999999999999999999", std::nullopt, "out of range 0-65535: 99999999999999999999"},
        {"1.9", std::nullopt, "not a whole number: 1.9"},
        {"1e3", std::nullopt, "not a whole number: 1e3"},
        {"2.", std::nullopt, "not a whole number: 2."},
        {"0x4A80", std::nullopt, "not a number: 0x4A80"},
        {"nan", std::nullopt, "not a number: nan"},
        {"ten", std::nullopt, "not a number: ten"},
        {"12x", std::nullopt, "not a number: 12x"},
        {" 5", std::nullopt, "not a number:  5"},
        {"", std::nullopt, "not a number: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const WholeNumber n = readWholeNumber(c.text, 0, 65535);
        EXPECT_EQ(n.value, c.value);
        EXPECT_EQ(n.wrong, c.wrong);
    }
    EXPECT_EQ(readWholeNumber("-3", -5, -1).value, -3) << "a range below zero";
}
