/*
 * Pins the conversion between numbers and text in both directions: numberToText for doubles and
 * whole numbers, and textToNumber, which answers with an empty optional when the text is no finite
 * decimal number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/utils/NumberText.h"

TEST(NumberText, GeneralFormWithFourteenSignificantDigits) {
    struct Case {
        double v;
        const char* text;
    };
    // Fourteen digits hide binary noise: 0.1 + 0.2 reads 0.3. Numbers needing more digits before
    // the point switch to an exponent.
    const Case cases[] = {
        {10, "10"},
        {12.5, "12.5"},
        {12.34, "12.34"},
        {0.1 + 0.2, "0.3"},
        {-3, "-3"},
        {1e15, "1e+15"},
        {123456789012345.0, "1.2345678901234e+14"},
        {0.0001, "0.0001"},
        {1.0 / 3, "0.33333333333333"},
        {0, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberToText(c.v), c.text) << c.text;
    }
    EXPECT_EQ(numberToText(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(numberToText(std::nan("")), "nan");
}

TEST(NumberText, WholeNumbersAreExact) {
    // Whole numbers must not pass through double, which cannot hold -9007199254740993 or the
    // largest int64 exactly.
    EXPECT_EQ(numberToText(int64_t(9223372036854775807)), "9223372036854775807");
    EXPECT_EQ(numberToText(int64_t(-9007199254740993)), "-9007199254740993");
    EXPECT_EQ(numberToText(42), "42");
    EXPECT_EQ(numberToText(uint64_t(18446744073709551615ull)), "18446744073709551615");
}

TEST(NumberText, TextBackToANumber) {
    struct Case {
        const char* text;
        std::optional<double> want;
    };
    // Spaces around the number are fine, but the rest must be read completely. Hexadecimal, named
    // values and overflow such as 1e999 are refused.
    const Case cases[] = {
        {"42", 42},
        {" -2.5 ", -2.5},
        {"+3", 3},
        {".5", 0.5},
        {"1e3", 1000},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"12a", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"-inf", std::nullopt},
        {"1e999", std::nullopt},
        {"+-1", std::nullopt},
        {"0x10", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textToNumber(c.text), c.want) << c.text;
    }
}
