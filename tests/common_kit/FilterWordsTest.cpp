/*
 * Checks the byte pattern matcher and the word filter built on it. A filter test supplies its word
 * list as table text; the manager loads it on first use, compiles the entries and runs them one
 * after another over the text. Bad entries are skipped and logged, and one that costs too much is
 * disabled, while the rest go on masking. The manager keeps its list and its disabled entries
 * between calls, so most tests use a fresh client.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global/CoreEvents.h"
#include "core/global/GlobalEventSet.h"
#include "core/utils/BytePattern.h"
#include "game/common/FilterWordsManager.h"
#include "support/client/ClientFixture.h"

namespace {

// The table text of a list of entries (no entry holds a double quote).
std::string table(const std::vector<std::string>& entries) {
    std::string out = "return {";
    for (const std::string& e : entries) {
        out += "\"" + e + "\",";
    }
    return out + "}\n";
}

// Entries are written between plain double quotes with no escaping, so a backslash in an entry
// would be read by the table's own string rules.
ClientFixture clientWith(const std::vector<std::string>& entries) {
    return ClientFixture{FixtureOptions{.files = {{"config/filter_words.tbl", table(entries)}}}};
}

// Compiles one pattern and masks each match with a single star. A pattern that fails to compile is
// reported as a test failure and the text comes back unchanged, so the remaining cases still run.
std::string replaced(std::string_view pattern, std::string text) {
    std::optional<BytePattern> p = BytePattern::compile(pattern);
    EXPECT_TRUE(p) << pattern;
    // The budget is handed to replaceAll as a variable, starts afresh for each case, and is far
    // more than these short texts need.
    size_t budget = 1'000'000;
    if (p) {
        p->replaceAll(text, "*", budget);
    }
    return text;
}

TEST(BytePatternTest, EachOperatorMatchesWhatItStandsFor) {
    struct Case {
        const char* pattern;
        const char* text;
        const char* masked;
    };
    // The cases follow Lua pattern rules, with some points easy to miss. A star at the very start
    // is a literal star, so "*c" turns "a*c" into "a*". "%f" matches the letter f. "x.-y" takes
    // the shortest match and leaves "byc", where "x.*y" runs on to the last y. A word of several
    // bytes gives one star, not one per byte.
    const Case cases[] = {
        {"a.c", "xabcx", "x*x"},
        {"%a+", "12ab34", "12*34"},
        {"%d+", "a12b", "a*b"},
        {"%s", "a b", "a*b"},
        {"%w+", "--a1--", "--*--"},
        {"%p", "a,b", "a*b"},
        {"%l+", "ABcdEF", "AB*EF"},
        {"%u+", "abCDef", "ab*ef"},
        {"%c", "a\tb", "a*b"},
        {"%x+", "zz0fAzz", "zz*zz"},
        {"%D+", "12ab34", "12*34"},
        {"%A", "ab1", "ab*"},
        {"%.", "a.b", "a*b"},
        {"%f", "afa", "a*a"},
        {"[abc]+", "xxbcaxx", "xx*xx"},
        {"[a-c]+", "xcabdx", "x*dx"},
        {"[^a]+", "aabbaa", "aa*aa"},
        {"[%d]", "a1", "a*"},
        {"ba*", "baaac", "*c"},
        {"ba+", "bc baa", "bc *"},
        {"x.-y", "xaybyc", "*byc"},
        {"x.*y", "xaybyc", "*c"},
        {"ab?c", "ac abc", "* *"},
        {"^ab", "abab", "*ab"},
        {"ab$", "abab", "ab*"},
        {"(ab)", "xabx", "x*x"},
        {"%b()", "a(b(c))d", "a*d"},
        {"(a)%1", "aab", "*b"},
        {"*c", "a*c", "a*"},
        {"坏词", "这是坏词吗", "这是*吗"},
        {"ab+c", "xabbbcx ac abc", "x*x ac *"},
        {"^ab+", "xab", "xab"},
        {"ab-c", "abac", "ab*"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(replaced(c.pattern, c.text), c.masked) << c.pattern << " on " << c.text;
    }
}

TEST(FilterWordsTest, EntriesMaskInListOrderOverTheMaskedText) {
    struct Case {
        std::vector<std::string> entries;
        std::string text;
        std::string masked;
        bool found;
    };
    // Each entry works on the output of the one before. With "ab" then "abc", "xabcx" becomes
    // "x*cx" and the second entry no longer finds anything. With "ab" then "*c", "abc" becomes
    // "*c" and then "*", so a star left by masking can itself be matched.
    const std::vector<Case> cases = {
        {{"ab", "abc"}, "xabcx", "x*cx", true},
        {{"坏"}, "好坏人", "好*人", true},
        {{"ab"}, "abab", "**", true},
        {{"ab"}, "AB", "AB", false},
        {{"ab"}, "a b", "a b", false},
        {{"ab", "*c"}, "abc", "*", true},
        {{"ab"}, "", "", false},
        {{}, "ab", "ab", false},
    };
    for (const Case& c : cases) {
        ClientFixture app = clientWith(c.entries);
        auto& filter = app.module<FilterWordsManager>();
        EXPECT_EQ(filter.replaceFilter(c.text), c.masked) << c.text;
        EXPECT_EQ(filter.checkHasFileter(c.text), c.found) << c.text;
        EXPECT_EQ(filter.getFilterList(), c.entries);
    }
}

TEST(FilterWordsTest, MalformedAndEmptyMatchingEntriesAreSkippedWithTheirLineAndTheRestStillMask) {
    ClientFixture app = clientWith({"abc%", "a[b", "(ab", "ab)", "%bx", "(a%1)", "", "a*", "ok"});
    auto& filter = app.module<FilterWordsManager>();
    // Nothing has used the filter yet, so its entries are compiled by the call below and their
    // errors land in the cleared log.
    app.log().clear();
    EXPECT_EQ(filter.replaceFilter("ok abc% a[b (ab ab) %bx aa"), "* abc% a[b (ab ab) %bx aa");
    EXPECT_TRUE(filter.checkHasFileter("xokx"));
    EXPECT_FALSE(filter.checkHasFileter("abc a"));
    EXPECT_EQ(filter.activeCount(), 1u);
    std::vector<std::string> errors = app.log().at(0);
    // The first eight of the nine entries are refused: six are malformed, and the empty one and
    // "a*" could match nothing at all. The good entry comes last, so error i belongs to entry i +
    // 1.
    ASSERT_EQ(errors.size(), 8u);
    for (size_t i = 0; i < errors.size(); ++i) {
        EXPECT_NE(errors[i].find("filter_words entry " + std::to_string(i + 1) + " skipped"), std::string::npos)
            << errors[i];
    }
}

TEST(FilterWordsTest, ARunawayEntryIsStoppedLoggedOnceAndDisabled) {
    // With no b in the text, the first pattern tries a huge number of ways to split the run of a
    // between its seven stars before it can give up.
    ClientFixture app = clientWith({"a*a*a*a*a*a*a*b", "aaa"});
    auto& filter = app.module<FilterWordsManager>();
    // Parses before the log is cleared, so that what remains in it comes from running the entries.
    filter.parseFilterWords();
    app.log().clear();
    const std::string text(200, 'a');
    EXPECT_TRUE(filter.checkHasFileter(text));
    EXPECT_EQ(filter.activeCount(), 1u);
    // The second entry still works: 200 letters hold 66 groups of three, 198 in all, with two left
    // over. The runaway entry is already disabled, so this call adds no second log line.
    EXPECT_EQ(filter.replaceFilter(text), std::string(66, '*') + "aa");
    std::vector<std::string> errors = app.log().at(0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("filter_words entry 1 disabled"), std::string::npos) << errors[0];
}

TEST(FilterWordsTest, AnOrdinaryLongSearchStaysWithinItsBudget) {
    ClientFixture app = clientWith({"x.-y", "a.*z"});
    auto& filter = app.module<FilterWordsManager>();
    std::string text(200, 'x');
    text += 'y';
    EXPECT_EQ(filter.replaceFilter(text), "*");
    // No match anywhere: every start tries the whole rest of the text.
    const std::string plain(200, 'a');
    // The starts cover about 200 + 199 + ... + 1 = 20,100 positions, which the budget has to
    // allow. Lowering it too far would disable honest entries, and activeCount below would drop
    // under 2.
    EXPECT_EQ(filter.replaceFilter(plain), plain);
    EXPECT_FALSE(filter.checkHasFileter(std::string(200, 'x')));
    EXPECT_EQ(filter.activeCount(), 2u);
}

TEST(FilterWordsTest, TheShippedListLoadsEmptyOnFirstUseAndIsKept) {
    ClientFixture app;
    auto& filter = app.module<FilterWordsManager>();
    EXPECT_TRUE(filter.getFilterList().empty());
    EXPECT_FALSE(filter.checkHasFileter("abc"));
    EXPECT_EQ(filter.replaceFilter("abc"), "abc");
    // Compares addresses, so getFilterList has to return a reference to the kept list and not a
    // copy.
    EXPECT_EQ(&filter.getFilterList(), &app.module<FilterWordsManager>().getFilterList());
}

TEST(FilterWordsTest, TheListStaysLoadedAfterAReturnToLogin) {
    ClientFixture app = clientWith({"ab"});
    auto& filter = app.module<FilterWordsManager>();
    EXPECT_TRUE(filter.checkHasFileter("xab"));
    // Holds the list's address across the restart, to be compared with the one a new module lookup
    // gives afterwards.
    const std::vector<std::string>* list = &filter.getFilterList();
    app.bus().dispatchEvent(Event::GAME_RESTARTED);
    app.advance(0.1);
    EXPECT_EQ(&app.module<FilterWordsManager>().getFilterList(), list);
    EXPECT_EQ(app.module<FilterWordsManager>().replaceFilter("abab"), "**");
}

} // namespace
