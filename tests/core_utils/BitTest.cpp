/*
 * Checks the 32-bit helpers in bit, the flag sets in flag, the self-filling AutoTable and the font
 * string builder against literal results. The bit helpers take numbers as doubles, so much of the
 * table of cases is about how odd inputs become 32-bit operands. The tests share no state and can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/utils/Bit.h"
#include "core/utils/Utility.h"

TEST(Bit, ConversionsBetweenNumbersAndBitArrays) {
    bit::BitArray seven = bit::d2b(7);
    // Index 0 holds the highest bit and 31 the lowest, so 7 = 4 + 2 + 1 fills 29, 30 and 31.
    for (size_t i = 0; i < 32; ++i) {
        EXPECT_EQ(seven[i], i >= 29 ? 1 : 0) << i;
    }
    EXPECT_EQ(bit::b2d(seven), 7u);
    bit::BitArray odd{};
    odd[31] = 1;
    odd[30] = 2; // anything but 1 counts as 0
    EXPECT_EQ(bit::b2d(odd), 1u);
    EXPECT_EQ(bit::data32[0], 2147483648u);
    EXPECT_EQ(bit::data32[31], 1u);
}

TEST(Bit, OperationsOnThe32BitValues) {
    const double big = 4294967296.0; // 2^32
    struct Case {
        uint32_t got, want;
    };
    // Operands drop their fraction (5.9 reads as 5) and clamp instead of wrapping: 2^32 becomes
    // 4294967295, so masking it with 12345 gives 12345, not 0. Negative values and NaN read as 0.
    // A shift count that is negative, fractional or 32 gives 0.
    const Case cases[] = {
        {bit::_xor(7, 2), 5},
        {bit::_and(7, 4), 4},
        {bit::_or(5, 2), 7},
        {bit::_not(7), 4294967288u},
        {bit::_not(-5), 4294967295u},
        {bit::_rshift(7, 2), 1},
        {bit::_lshift(7, 2), 28},
        {bit::_lshift(2147483648.0, 1), 0},
        {bit::_rshift(7, 0), 7},
        {bit::_rshift(7, 32), 0},
        {bit::_lshift(7, -1), 0},
        {bit::_lshift(7, 1.5), 0},
        {bit::_and(5.9, 7), 5},
        {bit::_and(big, 12345), 12345},
        {bit::_or(1e300, 0), 4294967295u},
        {bit::_and(std::nan(""), 7), 0},
        {bit::_or(-std::numeric_limits<double>::infinity(), 3), 3},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
    }
}

TEST(Bit, SingleBitQueries) {
    // 4 is binary 100 and positions count from one, so the third from the right is set and the
    // second is not.
    EXPECT_EQ(bit::checkBitFromRight(4, 0, 3), 1);
    EXPECT_EQ(bit::checkBitFromRight(4, 0, 2), 0);
    EXPECT_EQ(bit::checkBitFromRight(4, 0, 33), std::nullopt);
    EXPECT_EQ(bit::checkBitFromLeft(4, 3, 1), 1);
    EXPECT_EQ(bit::checkBitFromLeft(4, 3, 2), 0);
    EXPECT_EQ(bit::checkBitFromLeft(4, 40, 1), std::nullopt);
}

TEST(Flag, ArithmeticFlagSets) {
    EXPECT_TRUE(flag::test(5, 4));
    EXPECT_FALSE(flag::test(5, 2));
    // Setting a flag already held, or clearing one that is absent, changes nothing; plain
    // arithmetic would give 5 + 4 = 9 and 1 - 4 = -3.
    EXPECT_EQ(flag::set(5, 4), 5);
    EXPECT_EQ(flag::clear(5, 4), 1);
    EXPECT_EQ(flag::clear(1, 4), 1);
    const int64_t f40 = int64_t(1) << 40;
    EXPECT_EQ(flag::set(1, f40), f40 + 1);
    EXPECT_TRUE(flag::test(f40 + 1, f40));
}

TEST(AutoTable, MissingLevelsAreCreatedOnTheWay) {
    AutoTable<int> t;
    t["a"][2]["c"] = 7;
    EXPECT_TRUE(t.contains(std::string("a")));
    EXPECT_EQ(t["a"][2]["c"].value(), 7);
    EXPECT_EQ(t["a"].size(), 1u);
    // A mere read of a missing key leaves the empty level behind.
    EXPECT_TRUE(t["absent"].empty());
    EXPECT_TRUE(t.contains(std::string("absent")));
    EXPECT_EQ(t.size(), 2u);
}

TEST(Utility, FontStringByStyle) {
    EXPECT_EQ(getFontStringByStyle("title", ""), "<font style = 'title' ></font>");
    EXPECT_EQ(getFontStringByStyle("s", "hi"), "<font style = 's' >hi</font>");
}
