#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/utils/DynTable.h"

// The operations over the dynamic table: list queues, search, copies, counts, debug dumps,
// and the one-line text form in which features keep small maps in local storage. Texts are
// read back as data, never run.
namespace ExtendTable {

using Predicate = std::function<bool(const DynValue&)>;

// Lists (the list part).
void push(DynTable& t, DynValue v);
DynValue pop(DynTable& t);
DynValue shift(DynTable& t);
bool insert_unique(DynTable& t, const DynValue& v);
TablePtr concatOrderly(const DynTable& a, const DynTable& b);
void merge(DynTable& list, const DynTable& t);
// Removes only the first element for which the predicate holds.
void remove_if(DynTable& t, const Predicate& pred);
void remove_all_if(DynTable& t, const Predicate& pred);

// Search and counting (every entry, in enumeration order).
// The key of the first entry equal to the value, or -1.
DynValue indexof(const DynTable& t, const DynValue& v);
std::optional<DynKey> key(const DynTable& t, const DynValue& v);
bool contains(const DynTable& t, const DynValue& v);
DynValue find_if(const DynTable& t, const Predicate& pred);
TablePtr find_all_if(const DynTable& t, const Predicate& pred);
void remove_val(DynTable& t, const DynValue& v);
size_t len(const DynTable& t);
size_t size(const DynValue& v);
bool compareDic(const DynTable& a, const DynTable& b);
// Records {key, value} or {type, value} become a map from key (or type) to value.
TablePtr reorder(const DynTable* records);
DynTable& addtb(DynTable& a, const DynTable& b);

// Copies. `clone` keeps shared and cyclic structure; C++ tables carry no class to keep.
TablePtr clone_list(const DynTable& t);
DynValue deepCopy(const DynValue& v);
DynValue clone(const DynValue& v);

// The one-line text form, e.g. {1,2,x="a"} or {[1001]=5,[1002]=7}.
std::string tostring(const DynTable& t);
// Nothing for a text outside the form.
TablePtr fromstring(std::string_view text);
std::string val_to_str(const DynValue& v);
std::string key_to_str(const DynKey& k);

// The multi-line dump of the log and of the error report.
std::string print(const DynValue& v);
// Logs "调用打印table" with the call stack, then the dump, to the console and the info log.
void printTable(const DynValue& v);

// The pretty form; nothing for a non-table.
std::optional<std::string> serialize(const DynValue& t, int depthLimit = 20, bool sort = true);
// Writes "return " and a line feed, then the pretty form; false when the file cannot be written.
bool save(const DynValue& t, const std::string& path);

// The opaque text of a table: it cannot be read back.
std::string opaque(const DynTable& t);

} // namespace ExtendTable

// Tables in log lines are written in full.
std::string toLogText(const DynTable& t);
std::string toLogText(const TablePtr& t);
