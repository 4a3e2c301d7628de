/*
 * Checks the parser that turns the text of a table file into a document of typed values. The tests
 * feed it small texts directly, with no files on disk, and look either at the tree under the
 * document's root or at the line and message of the ParseError. They cover the accepted syntax,
 * number limits, the rules for lists and repeated keys, and the sharing of field names between
 * rows. A last test damages a good file at random and checks that each failure still carries a
 * message and a line within the text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "core/global/ConfigParser.h"

namespace {

using cfg::Table;
using cfg::Value;

// Returns null when the text does not parse. Callers that expect success can leave err out; the
// parser itself takes a reference, so a local error is always supplied.
std::unique_ptr<cfg::Document> parse(const std::string& text, cfg::ParseError* err = nullptr) {
    cfg::ParseError e;
    auto doc = cfg::parseTableFile("config/t", text, e);
    if (err) {
        *err = e;
    }
    return doc;
}

// The table belongs to the document, so the document must be kept alive for as long as the
// reference is used.
const Table& rootOf(const cfg::Document& d) { return d.root().tableValue(); }

TEST(ConfigParser, TheTwoWaysAFileHandsBackItsTable) {
    // The last two texts have no space between the closing brace and "return", or between "return"
    // and the opening brace, and the final comment ends at the end of the file without a newline.
    for (const char* text : {"return {1}", "-- 1 item_data.xlsx\nlocal item_data = {1}\nreturn item_data",
                             "item_data={1}return item_data", "return{1}-- trailing comment"}) {
        auto doc = parse(text);
        ASSERT_TRUE(doc) << text;
        EXPECT_EQ(rootOf(*doc).find(int64_t(1))->intValue(), 1) << text;
    }
}

TEST(ConfigParser, SyntaxErrorsNameTheLineAndWhatWasExpected) {
    struct Case {
        std::string text;
        int line;
        std::string message;
    };
    // The found part normally quotes a single byte, so "true" shows as 't' and a twenty-digit
    // number as '9'. A real number used as a key is shown whole, as 1.5.
    const Case cases[] = {
        {"return {1,2", 1, "expected ',' or '}' after an entry, found the end of the file"},
        {"return {\n a = 1\n b = 2 }", 3, "expected ',' or '}' after an entry, found 'b'"},
        {"return { [1.5] = 2 }", 1, "expected an integer or a string key, found the real number 1.5"},
        {"return { a = true }", 1, "expected a value, found 't'"},
        {"return { 99999999999999999999 }", 1, "expected an integer within 64 bits, found '9'"},
        {"return { 1. }", 1, "expected digits after the decimal point, found ' '"},
        {"return { 2E }", 1, "expected digits in the exponent, found ' '"},
        {"return { - 1 }", 1, "expected a value, found '-'"},
        // Single quotes open a string as double quotes do, with the same rules.
        {"return { 'open\n' }", 1, "expected ''' closing the string, found the end of the line"},
        {"return { 'a\" }", 1, "expected ''' closing the string, found the end of the file"},
        {"return { \"open\n\" }", 1, "expected '\"' closing the string, found the end of the line"},
        {"return { \"\xff\" }", 1, "expected UTF-8 text in the string"},
        {"return { a 1 }", 1, "expected '=' after the field name, found '1'"},
        {"return { [1] 2 }", 1, "expected '=' after a key, found '2'"},
        {"return { [\"k\" = 2 }", 1, "expected ']' after a key, found '='"},
        {"{}", 1, "expected 'return' or a name bound to the table, found '{'"},
        {"x = {}\nreturn y", 2, "expected 'return x' after the table, found 'y'"},
        {"x = {}", 1, "expected 'return x' after the table, found the end of the file"},
        {"return {} extra", 1, "expected the end of the file after the table, found 'e'"},
        {"return 5", 1, "expected '{', found '5'"},
        {"return { 1; 2 }", 1, "expected ',' or '}' after an entry, found ';'"},
        {"return {\n\n{", 3, "expected '}' closing the table, found the end of the file"},
        {std::string("return ") + std::string(101, '{') + std::string(101, '}'), 1,
         "expected tables nested at most 100 deep, found '{'"},
    };
    for (const Case& c : cases) {
        cfg::ParseError err;
        EXPECT_FALSE(parse(c.text, &err)) << c.text;
        EXPECT_EQ(err.line, c.line) << c.text;
        EXPECT_EQ(err.message, c.message) << c.text;
    }
    // A hundred levels are fine.
    EXPECT_TRUE(parse(std::string("return ") + std::string(100, '{') + std::string(100, '}')));
}

TEST(ConfigParser, NumbersStringsAndKeys) {
    // The uneven spacing around '=', the trailing commas and the comment after row 0 are part of
    // the test.
    auto doc = parse(R"(return {
        [0] = { sex =0, type =1, job= 2 },          -- key 0 is a key
        [1] = { a = -1, b = -5, c = 0.005, d = 2.5E+15, e = 5039993680, f = 9007199254740993, g = 1e-3, },
        ["102"] = { s = "it's <font color='#f1d593'>[c6c4bb]x[-]</font>", empty = {} },
        [102] = { n = 7 },
    })");
    ASSERT_TRUE(doc);
    const Table& t = rootOf(*doc);
    // Keys 0, 1, 102 and the string "102" do not run from 1 to n, so this is no list.
    EXPECT_FALSE(t.isList());
    EXPECT_EQ(t.size(), 4u);
    // The cast selects lookup by integer key; field names and string keys go through find with
    // text.
    const Table& r0 = t.find(int64_t(0))->tableValue();
    EXPECT_EQ(r0.find("sex")->intValue(), 0);
    EXPECT_EQ(r0.find("type")->intValue(), 1);
    EXPECT_EQ(r0.find("job")->intValue(), 2);

    const Table& r1 = t.find(int64_t(1))->tableValue();
    EXPECT_EQ(r1.find("a")->intValue(), -1);
    EXPECT_EQ(r1.find("b")->intValue(), -5);
    // A decimal point makes the value a real. Whole numbers without a point or exponent stay
    // integers, as the checks around this one show.
    EXPECT_TRUE(r1.find("c")->isReal());
    EXPECT_DOUBLE_EQ(r1.find("c")->realValue(), 0.005);
    EXPECT_DOUBLE_EQ(r1.find("d")->realValue(), 2.5e15);
    // Larger than 32 bits can hold, so a narrower integer anywhere on the way would change it.
    EXPECT_EQ(r1.find("e")->intValue(), 5039993680);
    EXPECT_EQ(r1.find("f")->intValue(), 9007199254740993); // exact past 2^53
    EXPECT_DOUBLE_EQ(r1.find("g")->realValue(), 0.001);

    // The string key and the integer key with the same digits are two entries.
    const Table& s = t.find("102")->tableValue();
    // The single quotes inside are plain text because the string was opened with a double quote.
    EXPECT_EQ(s.find("s")->stringValue(), "it's <font color='#f1d593'>[c6c4bb]x[-]</font>");
    EXPECT_TRUE(s.find("empty")->tableValue().isList());
    EXPECT_TRUE(s.find("empty")->tableValue().empty());
    EXPECT_EQ(t.find(int64_t(102))->tableValue().find("n")->intValue(), 7);
    // Row 102 has a field n, but lookup stays at its own level and does not search the rows.
    EXPECT_EQ(t.find("n"), nullptr);
}

TEST(ConfigParser, RealsTooSmallForADoubleAreTheNearestOneAndTooLargeAreRefused) {
    // Four hundred zeros after the point and then a 1 is 1e-401. With E+5 appended it is 1e-396,
    // still far below the smallest double.
    const std::string tiny = "0." + std::string(400, '0') + "1";
    // The smallest positive double is about 4.94e-324 and half of it about 2.47e-324. So 2e-324
    // rounds down to zero and 3e-324 rounds up to that smallest value, while 1000e-330 is 1e-327
    // and becomes zero.
    auto doc = parse("return { 1e-999, -1e-999, " + tiny + "E+5, 2e-324, 3e-324, 1000e-330, 1e-307 }");
    ASSERT_TRUE(doc);
    const Table& t = rootOf(*doc);
    const double expected[] = {0.0, -0.0, 0.0, 0.0, 4.9406564584124654e-324, 0.0, 1e-307};
    for (size_t i = 0; i < std::size(expected); ++i) {
        // Entries without a key are numbered from 1, so array index i is found under key i + 1.
        const Value* v = t.find(int64_t(i + 1));
        ASSERT_TRUE(v && v->isReal()) << i;
        EXPECT_EQ(v->realValue(), expected[i]) << i;
        // Zero and negative zero compare equal, so the sign of the -1e-999 result needs a check of
        // its own.
        EXPECT_EQ(std::signbit(v->realValue()), std::signbit(expected[i])) << i;
    }
    // The third number is about 1e400 before its exponent and 1e390 after it, which is still
    // beyond the largest double, about 1.8e308.
    for (const std::string& big :
         {std::string("1e999"), std::string("-1e400"), "1" + std::string(400, '0') + ".5e-10"}) {
        cfg::ParseError err;
        EXPECT_FALSE(parse("return { " + big + " }", &err)) << big;
        // Only the first character is quoted, which for -1e400 is the minus sign.
        EXPECT_EQ(err.message, "expected a finite real number, found '" + big.substr(0, 1) + "'") << big;
    }
}

TEST(ConfigParser, ListsAreTablesKeyedExactlyOneToN) {
    struct Case {
        const char* text;
        bool list;
        size_t size;
    };
    // How the keys were written does not matter, nor does their order: {[2] = 20, [1] = 10} is a
    // list. A gap, a key 0 or a named field each stops a table from being one.
    const Case cases[] = {
        {"return {}", true, 0},
        {"return {10, 20, 30}", true, 3},
        {"return {[1] = 10, [2] = 20, [3] = 30}", true, 3},
        {"return {[2] = 20, [1] = 10}", true, 2},
        {"return {[1] = 10, [2] = 20, [4] = 40}", false, 3},
        {"return {[0] = 0, [1] = 10}", false, 2},
        {"return {10, 20, n = 1}", false, 3},
    };
    for (const Case& c : cases) {
        auto doc = parse(c.text);
        ASSERT_TRUE(doc) << c.text;
        EXPECT_EQ(rootOf(*doc).isList(), c.list) << c.text;
        EXPECT_EQ(rootOf(*doc).size(), c.size) << c.text;
    }
    auto doc = parse("return {[1] = 10, [2] = 20, [4] = 40}");
    // The value is found under its key 4, although it is only the third entry, and the skipped key
    // 3 finds nothing.
    EXPECT_EQ(rootOf(*doc).find(int64_t(4))->intValue(), 40);
    EXPECT_EQ(rootOf(*doc).find(int64_t(3)), nullptr);
}

TEST(ConfigParser, ALaterKeyOrFieldWins) {
    auto doc = parse(R"(return {
        [101420] = { tid = 1, num = 2, tid = 3 },
        [7] = { tid = 7 },
        [101420] = { tid = 4, num = 5 },
        [1] = "first", "positional one",
    })");
    ASSERT_TRUE(doc);
    const Table& t = rootOf(*doc);
    // Five entries leave three keys: 101420, 7 and 1. Explicit keys do not move the positional
    // count, so "positional one" takes key 1 and replaces "first".
    EXPECT_EQ(t.size(), 3u);
    EXPECT_EQ(t.find(int64_t(101420))->tableValue().find("tid")->intValue(), 4);
    EXPECT_EQ(t.find(int64_t(1))->stringValue(), "positional one");

    auto fields = parse("return { tid = 1, num = 2, tid = 3 }");
    const Table& f = rootOf(*fields);
    EXPECT_EQ(f.size(), 2u);
    // The same rule holds for fields within a row: the second tid replaces the first and adds no
    // field.
    EXPECT_EQ(f.find("tid")->intValue(), 3);
    EXPECT_EQ(f.find("num")->intValue(), 2);
}

TEST(ConfigParser, RowsNamingTheSameFieldsShareTheirNames) {
    auto doc = parse("return { {tid=1, num=2}, {tid=3, num=4}, {num=5, tid=6}, {tid=7} }");
    const Table& t = rootOf(*doc);
    // The explicit return type matters, because a lambda without one would return the table by
    // value.
    auto row = [&](int64_t k) -> const Table& { return t.find(k)->tableValue(); };
    // Comparing data() pointers shows that rows 1 and 2 use the same stored name, not merely equal
    // text.
    EXPECT_EQ(row(1).fieldName(0).data(), row(2).fieldName(0).data()) << "one shape for one field order";
    // Row 3 names its fields in the other order, so its lookup must go by name and not by the
    // position used in row 1.
    EXPECT_EQ(row(3).find("tid")->intValue(), 6);
    EXPECT_EQ(row(4).find("num"), nullptr);
    EXPECT_EQ(row(4).fieldCount(), 1u);
}

} // namespace

namespace {

// Damaged files either parse or give an error on a line of the file; nothing else happens.
TEST(ConfigParser, DamagedFilesFailCleanly) {
    const std::string good =
        "-- 1 t.xlsx\nlocal t = {\n  [1] = { a = -1, b = 0.5, s = \"x[ff0000]y\", l = {1, 2, {k = 3}} },\n"
        "  [2] = { a = 2E+3, [\"q\"] = 5, },\n}\nreturn t\n";
    // A fixed seed gives the same 3000 damaged texts on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    const char bytes[] = "{}[]=,\"-.eE0123456789abc \n\t\xff";
    int failures = 0;
    for (int i = 0; i < 3000; ++i) {
        // Every round starts again from the good text, so damage does not pile up beyond the one
        // to three edits below.
        std::string text = good;
        for (int k = 0, n = 1 + int(rng() % 3); k < n; ++k) {
            size_t at = rng() % text.size();
            switch (rng() % 3) {
            // The size is reduced by one to leave out the terminating null of the literal.
            case 0: text[at] = bytes[rng() % (sizeof bytes - 1)]; break;
            case 1: text.erase(at, 1 + rng() % 4); break;
            default: text.resize(at); break;
            }
            // Cutting at position 0 empties the text, and the next edit would then take a
            // remainder by zero. A lone brace keeps the size at least 1.
            if (text.empty()) {
                text = "{";
            }
        }
        cfg::ParseError err;
        if (!cfg::parseTableFile("config/t", text, err)) {
            ++failures;
            EXPECT_FALSE(err.message.empty()) << text;
            EXPECT_GE(err.line, 1) << text;
            // A text with n newlines has n + 1 lines, so an error at the very end may name line n
            // + 1 but no later one.
            EXPECT_LE(err.line, 1 + int(std::count(text.begin(), text.end(), '\n'))) << text;
        }
    }
    // Keeps the test from passing idly: if nearly all damaged texts parsed, the checks above would
    // hardly run.
    EXPECT_GT(failures, 1000);
}

} // namespace
