/*
 * Exercises the ExtendString helpers: splitting, counting and cutting UTF-8 text, filling
 * placeholders and writing numbers in Chinese units. All are called as free functions on fixed
 * inputs, without a fixture. Characters are told apart by their lead and trail bytes, so broken
 * text has defined results too, and several cases pin them. Cuts and offsets are partly in
 * characters and partly in bytes, which the expected values keep apart.
 */
#include <gtest/gtest.h>

#include <ranges>
#include <string>
#include <vector>

#include "core/common/ScriptError.h"
#include "core/utils/StringUtil.h"

namespace es = ExtendString;
using Strings = std::vector<std::string>;

namespace {

// Four Chinese characters of three bytes each.
const std::string kFourHan = "一二三四";

} // namespace

TEST(ExtendStringSplit, RunsBetweenSeparatorsOfTheSet) {
    struct Case {
        std::string text;
        std::string seps;
        Strings want;
    };
    // Each byte of seps separates by itself, so "#&" also splits at a lone &. Empty runs are
    // dropped, which is why leading, trailing and doubled separators add nothing.
    const Case cases[] = {
        {"a,,b", ",", {"a", "b"}},
        {",a,", ",", {"a"}},
        {"", ",", {}},
        {",,,", ",", {}},
        {"x#&y&z", "#&", {"x", "y", "z"}},
        {"line1\r\n\r\nline2\n", "\r\n", {"line1", "line2"}},
        {"1:2-3", ":-", {"1", "2", "3"}},
        {"no separator", ",", {"no separator"}},
        {"甲,乙", ",", {"甲", "乙"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(es::split(c.text, c.seps), c.want);
        EXPECT_EQ(es::splitstring(c.text, c.seps), c.want);
        Strings lazy;
        // The eager and the lazy form must agree; the views are copied here so that they can be
        // compared as strings.
        for (std::string_view piece : es::split_pairs(c.text, c.seps)) {
            lazy.emplace_back(piece);
        }
        EXPECT_EQ(lazy, c.want);
    }
}

TEST(ExtendStringSplit, LazyPiecesFormAForwardRange) {
    static_assert(std::ranges::forward_range<es::SplitRange>);
    std::string text = "a b  c";
    auto range = es::split_pairs(text, " ");
    auto it = range.begin();
    // A copied iterator keeps its own place: it still reads "a" after the other has moved on, as a
    // forward range demands.
    auto again = it;
    EXPECT_EQ(*it++, "a");
    EXPECT_EQ(*again, "a");
    EXPECT_EQ(*it, "b");
    // The pieces are views into the text, with no copy.
    EXPECT_EQ((*it).data(), text.data() + 2);
    // Counting starts again from the beginning, so moving an iterator has not used up the range.
    EXPECT_EQ(std::ranges::distance(range), 3);
}

TEST(ExtendStringChars, SplitsByLeadAndTrailBytes) {
    struct Case {
        std::string text;
        std::vector<std::string> chars;
    };
    const Case cases[] = {
        {"ab一", {"a", "b", "一"}},
        {"", {}},
        {"😀x", {"😀", "x"}},
        // A stray trail byte or a byte that never leads belongs to no character.
        {"\x80"
         "a\xC0\xFF"
         "b",
         {"a", "b"}},
        // A lead byte takes every trail byte that follows it, however many.
        {"a\x80\x81", {"a\x80\x81"}},
        // A lead byte cut short at the end is still a character.
        {"x\xE4\xB8", {"x", "\xE4\xB8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto got = es::StringToTable(c.text);
        EXPECT_EQ(std::vector<std::string>(got.begin(), got.end()), c.chars);
        // The length has to match the table, also for broken bytes, or cuts by character would go
        // wrong.
        EXPECT_EQ(es::GetStringLen(c.text), c.chars.size());
    }
}

TEST(ExtendStringChars, DisplayWidthPrefix) {
    const std::string text = "ab" + std::string("一二"); // 8 bytes
    struct Case {
        int64_t limit;
        size_t bytes;
    };
    // ASCII is one column wide and a Chinese character two; the result is in bytes. The character
    // that reaches or crosses the limit is still included: a limit of 3 takes a, b and 一, which is
    // 5 bytes. A limit of 0 still takes one character, and -1 takes the whole text.
    for (Case c : {Case{3, 5}, Case{2, 2}, Case{-1, 8}, Case{0, 1}, Case{1, 1}, Case{4, 5}, Case{6, 8}, Case{100, 8}}) {
        SCOPED_TRACE(c.limit);
        EXPECT_EQ(es::GetUTFLenWithCount(text, c.limit), c.bytes);
    }
    EXPECT_EQ(es::GetUTFLenWithCount("", 3), 0u);
}

TEST(ExtendStringChars, WordCounts) {
    // The record holds all characters, then digits, then letters; 一 counts in the first alone.
    EXPECT_EQ(es::GetStringWordNum("ab12一"), (es::WordNum{5, 2, 2}));
    EXPECT_EQ(es::GetStringWordNum(""), (es::WordNum{0, 0, 0}));
    // A zero byte or a byte of 248 or more ends the count.
    EXPECT_EQ(es::GetStringWordNum(std::string("a1\0b2", 5)), (es::WordNum{2, 1, 1}));
    EXPECT_EQ(es::GetStringWordNum("Z\xF8yy"), (es::WordNum{1, 0, 1}));
    // A lead byte promising more bytes than the text has ends at the end, not past it.
    EXPECT_EQ(es::GetStringWordNum("a\xF0"), (es::WordNum{2, 0, 1}));
    // The literal goes on after the view's two bytes, so a count that trusted the lead byte would
    // read outside the view.
    EXPECT_EQ(es::GetStringWordNum(std::string_view("a\xE4\xB8\xAD", 2)), (es::WordNum{2, 0, 1}));
}

TEST(ExtendStringChars, CutsByCharacters) {
    // The limit counts characters, not bytes, and the dots come on top of it. They appear only if
    // something was cut, so four characters with a limit of 4 stay as they are.
    EXPECT_EQ(es::GetMaxLenStrWithDot(kFourHan, 3), "一二三...");
    EXPECT_EQ(es::GetMaxLenStrWithDot(kFourHan, 4), kFourHan);
    EXPECT_EQ(es::GetMaxLenStrWithDot("名字ab", 3), "名字a...");
    EXPECT_EQ(es::GetMaxLenStrWithDot("", 0), "");
    EXPECT_EQ(es::GetMaxLenStrWithDot("ab", 0), "...");
    EXPECT_EQ(es::GetMaxLenString(kFourHan, 2), "一二");
    EXPECT_EQ(es::GetMaxLenString("a一b", 5), "a一b");
    // Bad bytes never throw; a cut holds whole characters only.
    EXPECT_EQ(es::GetMaxLenString("\xFF"
                                  "ab\x80"
                                  "c",
                                  2),
              "ab\x80");
}

TEST(ExtendStringSmall, IdsDigitsAndLetters) {
    // An empty text contains nothing but digits, so callers that need a number must test for
    // emptiness themselves.
    EXPECT_TRUE(es::isOnlyNum(""));
    EXPECT_TRUE(es::isOnlyNum("0123"));
    EXPECT_FALSE(es::isOnlyNum("12a"));
    EXPECT_FALSE(es::isOnlyNum("１２")); // full-width digits are not ASCII
    EXPECT_FALSE(es::isOnlyNum("-1"));

    EXPECT_FALSE(es::notZeroId("0"));
    // The text is compared, not its value: "00" is not "0" and therefore passes.
    EXPECT_TRUE(es::notZeroId("00"));
    EXPECT_FALSE(es::notZeroId(""));
    EXPECT_FALSE(es::notZeroId(std::nullopt));
    EXPECT_TRUE(es::notZeroId("12"));

    EXPECT_EQ(es::lowerFirstLetter("Abc"), "abc");
    EXPECT_EQ(es::lowerFirstLetter("abc"), "abc");
    EXPECT_EQ(es::lowerFirstLetter(std::nullopt), "");
    EXPECT_EQ(es::lowerFirstLetter(""), "");
    // A first character outside ASCII is left alone, and the search does not move on to the A.
    EXPECT_EQ(es::lowerFirstLetter("一A"), "一A");

    EXPECT_EQ(es::getNumStr("a1b2一3"), "123");
    EXPECT_EQ(es::getNumStr("abc"), "");

    // The result is one byte past the start of the last match, here 3 + 1.
    EXPECT_EQ(es::find_tail("a/b/c", "/"), 4u);
    EXPECT_EQ(es::find_tail("/abc", "/"), 1u);
    EXPECT_EQ(es::find_tail("abc", "/"), std::nullopt);
    // The last match starts at byte 4, and one is added whatever the length of the separator.
    EXPECT_EQ(es::find_tail("一a一b", "一"), 5u);
}

TEST(ExtendStringSubstitute, Placeholders) {
    const es::TextValueList xy{std::string("x"), std::string("y")};
    const es::TextValueList x{std::string("x")};
    const es::TextValueList numbers{int64_t(7), 2.5};
    EXPECT_EQ(es::substitute("{0}/{1}", 3), "3/{1}");
    EXPECT_EQ(es::substitute("{1}{0}", "a", "b"), "ba");
    // A list fills placeholders by its own index from {0}, not from its position among the
    // arguments.
    EXPECT_EQ(es::substitute("{0}{1}", xy), "xy");
    EXPECT_EQ(es::substitute("{0}{1}", "a", x), "x{1}");
    // The first empty value ends the reading of arguments, so "b" is not used even though it is
    // there. ExtendMath::format carries on instead.
    EXPECT_EQ(es::substitute("{0}{1}", std::nullopt, "b"), "{0}{1}");
    EXPECT_EQ(es::substitute("{0}{1}", "a", std::nullopt, "c"), "a{1}");
    EXPECT_EQ(es::substitute("{0}{0}", "a"), "aa");
    EXPECT_EQ(es::substitute("{10}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "eleventh"), "eleventh");
    // An index with a leading zero is not a placeholder, though {10} is.
    EXPECT_EQ(es::substitute("{00}{01}", "a", "b"), "{00}{01}");
    EXPECT_EQ(es::substitute("no values {0}"), "no values {0}");
    EXPECT_EQ(es::substitute("{0} {1}", numbers), "7 2.5");
    // A list replaces what earlier values gave for the same placeholders, and no more.
    EXPECT_EQ(es::substitute("{0}{1}{2}", "a", "b", x), "xb{2}");
}

TEST(ExtendStringSubstitute, NumbersAndOddBraces) {
    EXPECT_EQ(es::substitute("{0}", 10.0), "10");
    EXPECT_EQ(es::substitute("{0}", 12.34), "12.34");
    EXPECT_EQ(es::substitute("{0}", 1.0 / 3), "0.33333333333333");
    // Integers keep all their digits; through a double with fourteen digits this one would be
    // lost.
    EXPECT_EQ(es::substitute("{0}", int64_t(1234567890123456789)), "1234567890123456789");
    EXPECT_EQ(es::substitute("{0}", std::optional<int>(5)), "5");
    // Braces have no escape form: the inner pair is replaced and the outer one remains.
    EXPECT_EQ(es::substitute("{{0}}", "a"), "{a}");
    EXPECT_EQ(es::substitute("{", "a"), "{");
    EXPECT_EQ(es::substitute("{0", "a"), "{0");
    EXPECT_EQ(es::substitute("{}{x}{0}", "a"), "{}{x}a");
    // An index too large for an integer type must be left as text and not overflow into a valid
    // one.
    EXPECT_EQ(es::substitute("{99999999999999999999999}", "a"), "{99999999999999999999999}");
    // What goes in is not scanned again.
    EXPECT_EQ(es::substitute("{0}{1}", "{1}", "b"), "{1}b");
    EXPECT_EQ(es::substitute("等级{0}级", 3), "等级3级");
    // Keeps a bool from slipping in as the number 0 or 1.
    static_assert(!std::is_constructible_v<es::SubstituteArg, bool>);
}

TEST(ExtendStringNumbers, Units) {
    struct Case {
        double n;
        std::optional<double> step;
        std::string want;
    };
    // 万 stands for 10^4 and 亿 for 10^8. The step sets the precision and cuts downwards: 123456 is
    // 12.3456万, which gives 12.3 with 0.1 and 12.34 with 0.01. Hence 99999999 reads 9999.99万 and
    // never rounds up to 1亿. No step, or 0, keeps whole units; numbers below 10000, negative ones
    // included, are written out.
    const Case cases[] = {
        {9999, std::nullopt, "9999"},
        {-50000, std::nullopt, "-50000"},
        {9999.5, std::nullopt, "9999.5"},
        {10000, std::nullopt, "1万"},
        {123456, 0.1, "12.3万"},
        {123456, 0.01, "12.34万"},
        {123456, 1, "12万"},
        {123456, std::nullopt, "12万"},
        {123456, 0, "12万"},
        {100000, 0.1, "10万"},
        {99999999, 0.01, "9999.99万"},
        {150000000, 0.1, "1.5亿"},
        {100000000, std::nullopt, "1亿"},
        {987654321, 0.01, "9.87亿"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(es::convertNumberUnit(c.n, c.step), c.want);
    }
}

TEST(ExtendStringNumbers, FightNumbers) {
    struct Case {
        double n;
        std::string want;
    };
    // Fight numbers are shortened from 100000 on, not from 10000, and keep at most two decimals,
    // cut and not rounded.
    for (const Case& c : {Case{99999, "99999"}, Case{100000, "10万"}, Case{123456, "12.34万"},
                          Case{99999999, "9999.99万"}, Case{123456789, "1.23亿"}, Case{0, "0"}, Case{10000, "10000"}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(es::convertFightNumber(c.n), c.want);
    }
    EXPECT_EQ(es::convertFightNumber("123456"), "12.34万");
    EXPECT_EQ(es::convertFightNumber(std::string(" 99999 ")), "99999");
    // A text that holds no number counts as 0.
    for (const char* bad : {"", "abc", "12a", "inf", "nan", "1e999", "--5", "0x10"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(es::convertFightNumber(bad), "0");
    }
}

TEST(ExtendStringNumbers, WholeNumberTextOfIds) {
    EXPECT_EQ(es::toStringInt64(1234567890123.0), "1234567890123");
    // This is 2^53 + 1, which a double cannot hold, so the integer has to take a path of its own.
    EXPECT_EQ(es::toStringInt64(int64_t(9007199254740993)), "9007199254740993");
    // Halves move away from zero, so -2.5 gives -3, where ExtendMath::round gives -2.
    EXPECT_EQ(es::toStringInt64(2.5), "3");
    EXPECT_EQ(es::toStringInt64(-2.5), "-3");
    EXPECT_EQ(es::toStringInt64(1e18), "1000000000000000000");
    // The lowest int64 is still valid, but 2^63 in the next table is one past the highest and must
    // throw before it is converted.
    EXPECT_EQ(es::toStringInt64(-9223372036854775808.0), "-9223372036854775808");
    EXPECT_EQ(es::toStringInt64(42), "42");
    for (double bad : {9223372036854775808.0, 1e30, -1e30, std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(es::toStringInt64(bad), ScriptError);
    }
}
