/*
 * Exercises the dynamic table and the ExtendTable functions over it: list queues, searches,
 * merges, copies, and the text forms made by tostring, print, serialize and save. Many
 * expectations compare a whole table through its one-line text, so a change to tostring shows up
 * in tests about other functions too. Tests that read the log create a CoreFixture before the call
 * that writes to it. Tables are held by shared pointers, so a test that makes a table contain
 * itself has to cut that cycle before it ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "core/utils/ExtendTable.h"
#include "core/utils/LogUtil.h"
#include "support/TempDir.h"
#include "support/CoreFixture.h"

namespace {

using namespace ExtendTable;

TablePtr L(std::initializer_list<DynValue> v) { return DynTable::list(v); }

std::string text(const TablePtr& t) { return tostring(*t); }

TEST(DynTable, TheListPartIsTheRunFromOne) {
    TablePtr t = DynTable::make();
    t->set(3, "c");
    t->set(2, "b");
    // Keys 2 and 3 are held, but with no key 1 the run has not started, so the length is 0.
    EXPECT_EQ(t->len(), 0u);
    t->set(1.0, "a"); // a whole real is the integer key
    EXPECT_EQ(t->len(), 3u);
    t->set(2, DynValue()); // the run now ends at 1; 3 keeps its key
    EXPECT_EQ(t->len(), 1u);
    EXPECT_EQ(t->count(), 2u);
    EXPECT_EQ(t->get(3), DynValue("c"));
    EXPECT_EQ(text(t), "{\"a\",[3]=\"c\"}");
    // Filling the gap joins 3 to the run again, and the text loses its bracketed key.
    t->set(2, "b");
    EXPECT_EQ(text(t), "{\"a\",\"b\",\"c\"}");
    EXPECT_TRUE(t->get("2").isNil()); // a text key is not a number key
}

TEST(ExtendTable, ListQueues) {
    TablePtr t = DynTable::make();
    // Taking from an empty list gives nil at either end and leaves the table empty.
    EXPECT_TRUE(shift(*t).isNil());
    EXPECT_TRUE(pop(*t).isNil());
    EXPECT_TRUE(t->empty());
    push(*t, "a");
    EXPECT_EQ(t->get(1), DynValue("a"));
    push(*t, "b");
    push(*t, "c");
    EXPECT_EQ(shift(*t), DynValue("a"));
    EXPECT_EQ(text(t), "{\"b\",\"c\"}");
    EXPECT_EQ(pop(*t), DynValue("c"));
    EXPECT_EQ(text(t), "{\"b\"}");

    TablePtr u = L({1, 2});
    EXPECT_FALSE(insert_unique(*u, 2));
    EXPECT_FALSE(insert_unique(*u, 2.0)); // numbers compare by value
    EXPECT_TRUE(insert_unique(*u, 3));
    EXPECT_EQ(text(u), "{1,2,3}");
    EXPECT_EQ(text(concatOrderly(*L({1, 2}), *L({3}))), "{1,2,3}");

    TablePtr m = L({"x"});
    TablePtr named = DynTable::make();
    named->set("k", 5);
    // Merging appends the values and drops the names: 5 lands at position 2 and no key k appears.
    merge(*m, *named);
    EXPECT_EQ(text(m), "{\"x\",5}");
}

TEST(ExtendTable, PredicateRemovals) {
    auto even = [](const DynValue& v) { return v.isInt() && v.intValue() % 2 == 0; };
    TablePtr one = L({1, 2, 4, 5, 6});
    // Stops after the first match: 2 goes, while 4 and 6 stay.
    remove_if(*one, even);
    EXPECT_EQ(text(one), "{1,4,5,6}");
    // 2 and 4 are neighbours on purpose: removing 2 moves 4 into its place, and a loop that then
    // stepped on would miss it.
    TablePtr all = L({1, 2, 4, 5, 6});
    remove_all_if(*all, even);
    EXPECT_EQ(text(all), "{1,5}");

    CoreFixture app; // for the log
    TablePtr hash = DynTable::make();
    hash->set("a", 2);
    remove_if(*hash, even);
    EXPECT_TRUE(app.log().contains("Error!!!!!!!!! can not remove from hash table"));
    EXPECT_EQ(hash->count(), 1u); // only the list part is looked at
}

TEST(ExtendTable, SearchAndCounting) {
    TablePtr t = L({"a", "b", "c", "d", "b"});
    EXPECT_EQ(indexof(*t, "b"), DynValue(2));
    EXPECT_EQ(indexof(*t, "z"), DynValue(-1));
    // Past the list part the search goes on through the named keys and returns the key itself,
    // here a text instead of a position.
    t->set("name", "z");
    EXPECT_EQ(indexof(*t, "z"), DynValue("name"));
    EXPECT_TRUE(contains(*t, "d"));
    EXPECT_FALSE(key(*t, "q").has_value());
    EXPECT_EQ(find_if(*t, [](const DynValue& v) { return v == DynValue("c"); }), DynValue("c"));
    EXPECT_TRUE(find_if(*t, [](const DynValue&) { return false; }).isNil());
    EXPECT_EQ(text(find_all_if(*t, [](const DynValue& v) { return v == DynValue("b"); })), "{\"b\",\"b\"}");
    // Counts the five list items plus the named one, unlike the table's own len(), which stops at
    // the run from 1.
    EXPECT_EQ(len(*t), 6u);
    EXPECT_EQ(size(DynValue(t)), 6u);
    EXPECT_EQ(size(DynValue(5)), 0u);

    remove_val(*t, "b"); // the first in the list: later ones move down
    EXPECT_EQ(t->get(2), DynValue("c"));
    remove_val(*t, "z"); // under a name: the key goes
    EXPECT_FALSE(t->has("name"));
    EXPECT_EQ(text(t), "{\"a\",\"c\",\"d\",\"b\"}");

    // Identity for tables.
    TablePtr inner = L({1});
    TablePtr holder = L({inner});
    EXPECT_EQ(indexof(*holder, inner), DynValue(1));
    EXPECT_EQ(indexof(*holder, L({1})), DynValue(-1));
}

TEST(ExtendTable, ComparingReorderingAdding) {
    TablePtr a = DynTable::make();
    TablePtr b = DynTable::make();
    b->set("x", 1);
    // The comparison runs one way: what the first table holds must be in the second, and extras in
    // the second are ignored. So the empty a matches b, and a with y = 2 fails until b gains an
    // equal y.
    EXPECT_TRUE(compareDic(*a, *b));
    a->set("x", 1);
    a->set("y", 2);
    EXPECT_FALSE(compareDic(*a, *b));
    b->set("y", 2.0);
    EXPECT_TRUE(compareDic(*a, *b));

    TablePtr records = DynTable::make();
    auto record = [](const char* field, DynValue k, DynValue v) {
        TablePtr r = DynTable::make();
        r->set(field, std::move(k));
        r->set("value", std::move(v));
        return r;
    };
    push(*records, record("key", 3, "first"));
    push(*records, record("type", 4, "by type"));
    push(*records, record("key", 3, "later"));
    // Builds a table from each record's key, or its type where there is no key, to its value. Two
    // records use 3, and the later one wins.
    TablePtr re = reorder(records.get());
    EXPECT_EQ(re->get(3), DynValue("later"));
    EXPECT_EQ(re->get(4), DynValue("by type"));
    EXPECT_TRUE(reorder(nullptr)->empty());

    TablePtr sum = DynTable::make();
    sum->set("hp", 10);
    sum->set("atk", 1.5);
    sum->set("name", "n");
    TablePtr add = DynTable::make();
    add->set("hp", 5);
    add->set("atk", 1);
    add->set("def", 9);
    // Adds only into fields the target already has: hp becomes 10 + 5 = 15 and atk 1.5 + 1 = 2.5,
    // but def is not created. The text field name has no partner and stays out of the sum.
    addtb(*sum, *add);
    EXPECT_EQ(sum->get("hp"), DynValue(15));
    EXPECT_EQ(sum->get("atk"), DynValue(2.5));
    EXPECT_FALSE(sum->has("def"));
}

TEST(ExtendTable, Copies) {
    TablePtr self = DynTable::make();
    self->set("me", self);
    TablePtr shared = L({1});
    self->set("a", shared);
    self->set("b", shared);
    DynValue c = clone(self);
    ASSERT_TRUE(c.isTable());
    const TablePtr& copy = c.tableValue();
    EXPECT_NE(copy, self);
    // The copy points at itself, not at the source, and its a and b are still one table. A clone
    // therefore has to remember the tables it has already copied; without that, this cycle would
    // never end.
    EXPECT_EQ(copy->get("me").tableValue(), copy);
    EXPECT_EQ(copy->get("a").tableValue(), copy->get("b").tableValue());
    EXPECT_NE(copy->get("a").tableValue(), shared);
    EXPECT_EQ(clone(DynValue(7)), DynValue(7));
    self->set("me", DynValue()); // break the cycle for the shared pointers
    // The copy carries a cycle of its own, which has to be cut separately.
    copy->set("me", DynValue());

    // Unlike clone, which hands a plain value back, this gives nil for anything but a table.
    EXPECT_TRUE(deepCopy(DynValue(7)).isNil());
    TablePtr nested = L({L({1, 2})});
    DynValue d = deepCopy(nested);
    EXPECT_NE(d.tableValue()->get(1).tableValue(), nested->get(1).tableValue());
    EXPECT_EQ(text(d.tableValue()->get(1).tableValue()), "{1,2}");
    // Copies the top level only, so the inner table is shared and a change to it shows in both
    // lists.
    TablePtr shallow = clone_list(*nested);
    EXPECT_EQ(shallow->get(1).tableValue(), nested->get(1).tableValue());
}

TEST(ExtendTable, OneLineForm) {
    struct Case {
        TablePtr table;
        std::string text;
    };
    TablePtr mixed = L({1, 2});
    mixed->set("x", "a");
    TablePtr ids = DynTable::make();
    ids->set(1001, 5);
    ids->set(1002, 7);
    TablePtr flags = DynTable::make();
    flags->set(3, true);
    TablePtr odd = DynTable::make();
    odd->set("two words", 1);
    odd->set(-1, 0.5);
    // Quoting depends on the content: a text with only double quotes is wrapped in single ones,
    // and a text with both kinds goes in double quotes with the inner ones escaped. A key that is
    // not a plain name is written in brackets.
    const Case cases[] = {
        {DynTable::make(), "{}"},
        {mixed, "{1,2,x=\"a\"}"},
        {ids, "{[1001]=5,[1002]=7}"},
        {flags, "{[3]=true}"},
        {odd, "{[-1]=0.5,[\"two words\"]=1}"},
        {L({"say \"hi\""}), "{'say \"hi\"'}"},
        {L({"it's \"x\""}), "{\"it's \\\"x\\\"\"}"},
        {L({"two\nlines"}), "{\"two\\nlines\"}"},
        {L({"C:\\dir"}), "{\"C:\\\\dir\"}"},
        {L({"\\\"'"}), "{\"\\\\\\\"'\"}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(c.table), c.text);
        // Reading the text and writing it again must give the same text, which ties the reader and
        // the writer together.
        TablePtr back = fromstring(c.text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(text(back), c.text);
    }
}

TEST(ExtendTable, TextsSurviveARoundTrip) {
    // Backslashes beside quotes or at the end matter most: left unescaped, a final one would
    // swallow the closing quote.
    const std::string texts[] = {"plain",   "a\\b",      "\\",       "\\\\n",  "quote\"only", "apos'only", "both'\"",
                                 "\n\\n\n", "tab\there", "中文\\\"", "\"\\\"", "''",          ""};
    for (const std::string& s : texts) {
        TablePtr t = L({s});
        t->set("k", s);
        TablePtr back = fromstring(tostring(*t));
        ASSERT_TRUE(back) << tostring(*t);
        EXPECT_EQ(back->get(1), DynValue(s)) << tostring(*t);
        EXPECT_EQ(back->get("k"), DynValue(s));
    }
    // 64-bit ids stay exact.
    TablePtr big = fromstring("{[9007199254740993]=9007199254740993}");
    ASSERT_TRUE(big);
    // This is 2^53 + 1, which a double cannot hold and would round to 9007199254740992, so neither
    // the key nor the value may pass through one.
    EXPECT_EQ(big->get(int64_t(9007199254740993)), DynValue(int64_t(9007199254740993)));
}

TEST(ExtendTable, ReadingTheOneLineForm) {
    TablePtr t = fromstring(" {\n \"a\" , 'b',name = 5, [ 2.5 ]= -1.5e2, end=true, [\"k k\"]=false, 7, } ");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->get(1), DynValue("a"));
    EXPECT_EQ(t->get(2), DynValue("b"));
    // Keyed entries take no list position, so 7 follows "b" as item 3. The comma after it is
    // allowed.
    EXPECT_EQ(t->get(3), DynValue(7));
    EXPECT_EQ(t->get("name"), DynValue(5));
    EXPECT_EQ(t->get(2.5), DynValue(-150.0));
    EXPECT_EQ(t->get("end"), DynValue(true)); // a reserved word is a name like any other
    EXPECT_EQ(t->get("k k"), DynValue(false));
    // A backslash that escapes nothing stands for itself.
    EXPECT_EQ(fromstring("{\"a\\qb\"}")->get(1), DynValue("a\\qb"));
    EXPECT_EQ(fromstring("{'a\\nb'}")->get(1), DynValue("a\nb"));

    // The reader takes one flat table of plain values and nothing else. Cut texts, empty items,
    // bare names, nil, nested tables, calls and anything after the closing brace give no table.
    for (const char* bad : {"{[1001]=5,[1002]=", "", "{", "}", "{1,,2}", "{,}", "{a}", "{x=}", "{[1]}", "{1} x",
                            "{\"open}", "{nil}", "{{1}}", "{1 2}", "{f()}", "return {1}", "{[true]=1,os.exit()}"}) {
        EXPECT_FALSE(fromstring(bad)) << bad;
    }
}

TEST(ExtendTable, MultiLineDump) {
    TablePtr inner = DynTable::make();
    inner->set("y", 2);
    TablePtr t = L({1, "a"});
    t->set("x", inner);
    t->set("z", inner); // shown once
    EXPECT_EQ(print(t), "{[1] = \"1\"\n[2] = \"a\"\nx = {\n  y = \"2\"\n}\nz = \"" + opaque(*inner) + "\"\n}");
    EXPECT_EQ(print(DynValue(12.5)), "12.5\n");

    CoreFixture app;
    log_info("t", t);
    EXPECT_TRUE(app.log().contains("t\t{[1] = \"1\"\n"));
}

TEST(ExtendTable, PrettyForm) {
    TablePtr t = DynTable::make();
    t->set(1, "a");
    t->set(2, "b");
    t->set(10, "c");
    // By default keys sort as text, so 10 comes before 2; passing false as the third argument
    // sorts numbers by value.
    EXPECT_EQ(*serialize(t), "{\n[1] = \"a\",[10] = \"c\",[2] = \"b\",}");
    EXPECT_EQ(*serialize(t, 20, false), "{\n[1] = \"a\",[2] = \"b\",[10] = \"c\",}");

    TablePtr keys = DynTable::make();
    keys->set(268435456, 1);
    keys->set(1.5, 2);
    keys->set("on", true);
    keys->set(3, true); // a boolean under a number key is left out
    keys->set("q", "say \"x\"\\\n");
    keys->set("sub", L({7}));
    EXPECT_EQ(*serialize(keys),
              "{\n[1.500000] = 2,[268435456] = 1,[\"on\"] = true,[\"q\"] = \"say \\\"x\\\"\\\\\\n\","
              "[\"sub\"] = {\n    [1] = 7,    },}");
    EXPECT_FALSE(serialize(DynValue(5)).has_value());

    CoreFixture app;
    TablePtr loop = DynTable::make();
    loop->set("self", loop);
    loop->set("n", 1);
    // The field leading back to the table is left out and logged, while the rest is still written.
    EXPECT_EQ(*serialize(loop), "{\n[\"n\"] = 1,}");
    EXPECT_TRUE(app.log().contains("无法继续存储，table中包含循环引用，"));
    loop->set("self", DynValue());

    TablePtr deep = L({L({L({1})})});
    EXPECT_EQ(*serialize(deep, 2), "{\n[1] = {\n    },}"); // the third level is left out
    EXPECT_TRUE(app.log().contains("待存储table超过可允许的table深度"));
}

TEST(ExtendTable, SaveWritesThePrettyForm) {
    TempDir dir;
    TablePtr t = L({1});
    ASSERT_TRUE(save(t, dir.file("t.txt")));
    std::ifstream in(dir.file("t.txt"));
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "return \n{\n[1] = 1,}");
    EXPECT_FALSE(save(t, dir.file("missing/t.txt")));
    // A value that is not a table fails before a file is created, so nothing is left on disk.
    EXPECT_FALSE(save(DynValue(1), dir.file("x.txt")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.txt")));
}

TEST(ExtendTable, DebugDumpGoesToTheLog) {
    CoreFixture app;
    TablePtr t = L({"a"});
    t->set("sub", L({1}));
    t->set("me", t);
    printTable(t);
    // The dump is already text in the log, so the cycle can be cut before the checks.
    t->set("me", DynValue());
    EXPECT_TRUE(app.log().contains("调用打印table"));
    const std::string o = opaque(*t);
    EXPECT_TRUE(app.log().contains(o + " {\n[1] => \"a\"\n[me] => *" + o + "\n[sub] => "));
    EXPECT_TRUE(app.log().contains(" {\n           [1] => 1\n         }\n}\n\n"));
}

} // namespace

namespace {

// Damaged stored texts give a table or none; reading never fails otherwise.
TEST(ExtendTable, DamagedStoredTextsReadAsNothingOrATable) {
    TablePtr t = DynTable::list({1, "a\\b", 2.5, true});
    t->set("name", "say \"x\"");
    t->set(1001, "it's");
    const std::string good = tostring(*t);
    // With a fixed seed the generator gives the same sequence on every platform, so a failure
    // repeats and the count below is stable.
    std::mt19937 rng(11);
    int none = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text = good;
        size_t at = rng() % text.size();
        if (rng() % 2) {
            text[at] = "{}[]=,'\"\\-.e0x "[rng() % 16];
        } else {
            // The cut position is below the size, so at least the closing brace is lost; a cut at
            // 0 leaves an empty text.
            text.resize(at);
        }
        TablePtr back = fromstring(text);
        none += !back;
        // A damaged text may still read as a different table; what matters is that this table can
        // be written and read again.
        if (back) {
            EXPECT_TRUE(fromstring(tostring(*back))) << text;
        }
    }
    // Guards against a reader that accepts too much: about half of the 3000 rounds cut the text,
    // and those alone should pass this bound.
    EXPECT_GT(none, 1000);
}

} // namespace
