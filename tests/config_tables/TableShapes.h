#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/global/ConfigValue.h"

// The shapes of the shipped tables, declared once: each table's form, its key rule and every
// field with its kind. They live in the tests only; readers read by name and pay for nothing.
namespace shapes {

enum class Kind {
    Int,       // a 64-bit integer; a real here is a failure, not a truncation
    Real,      // a number written with a point or an exponent
    Number,    // either
    Text,
    IntList,   // a list of integers ({} is empty)
    RealList,  // a list of numbers written with a point
    TextList,
    Records,   // a list of records of a named shape
    RecordMap, // a table of records of a named shape under integer keys (read by its keys)
    Link,      // a table link {"table_name", key}
    Pair,      // a two-element list of integers
    Pairs,     // a list of such pairs ({career, flag}, ...)
    Lines,     // a list of lines, each a list holding one text
    NodeLinks, // a list of {text, integer} pairs ({node name, effect id}, ...)
};

struct RecordShape;

struct Field {
    std::string_view name;
    Kind kind;
    bool required = true; // false: a missing field reads 0
    const RecordShape* of = nullptr; // the records' shape, for Records and RecordMap
    // Int and IntList: a table whose key every non-zero value must be.
    std::string_view ref = {};
    // RecordMap: the field of each record that equals its key.
    std::string_view keyField = {};
};

struct RecordShape {
    std::string_view name;
    std::vector<Field> fields;
};

struct TableShape {
    std::string_view table;
    const RecordShape* row;
    // A list of rows identified by this field, or (empty) a keyed table.
    std::string_view idField = {};
    // The key rule, and its words for messages; none for a list table.
    std::string_view keyRuleText = {};
    std::function<bool(int64_t key, const cfg::Table& row)> keyRule = {};
    // The row count the table ships with; 0 for any.
    size_t rows = 0;
};

// The shared row shapes.
const RecordShape& awardRow();
const RecordShape& displayRow();
const RecordShape& attributeRow();
// The item count in the spelling of its table: {tid, num}, {tid, number}, {item, number} or
// {key, value}.
const RecordShape& itemCount(std::string_view first, std::string_view second);

// Every table with a shape.
const std::vector<TableShape>& all();
const TableShape* find(std::string_view table);

// The keyed tables loaded so far, for the references between them.
using Loaded = std::map<std::string, const cfg::Table*, std::less<>>;

// Every failure of the table's rows, each naming the table, the key and the field:
// "deposit_cfg[3].rmb: expected integer, found real". A reference is checked only against a
// table present in `loaded`.
std::vector<std::string> check(const TableShape& shape, const cfg::Table& table, const Loaded& loaded = {});

} // namespace shapes
