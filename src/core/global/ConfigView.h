#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/global/ConfigValue.h"

namespace cfg {

// A table of a configuration file as readers see it: typed field access where a missing
// field counts as 0 (or the empty text), and a wrong type is an error that names the table,
// the row and the field. A null view stands for a missing row.
class View {
public:
    View() = default;
    View(const Table* table, std::string_view tableName, std::string path)
        : mTable(table), mName(tableName), mPath(std::move(path)) {}

    explicit operator bool() const { return mTable != nullptr; }
    // The table itself: every request of a table hands out the same one.
    const Table* table() const { return mTable; }
    std::string_view tableName() const { return mName; }

    bool isList() const { return mTable->isList(); }
    size_t size() const { return mTable->size(); }
    const Value* get(std::string_view field) const { return mTable->find(field); }
    const Value* get(int64_t key) const { return mTable->find(key); }
    bool has(std::string_view field) const { return get(field) != nullptr; }

    int64_t getInt(std::string_view field) const;
    int64_t getInt(int64_t key) const;
    // An integer reads as a real.
    double getReal(std::string_view field) const;
    double getReal(int64_t key) const;
    std::string_view getString(std::string_view field) const;
    std::string_view getString(int64_t key) const;
    // A nested table; null when the field is missing.
    View getTable(std::string_view field) const;
    View getTable(int64_t key) const;

    // "item_data[1001].sex": where a value sits, for messages.
    std::string where(std::string_view field) const;
    std::string where(int64_t key) const;

private:
    int64_t intOf(const Value* v, const std::string& at) const;
    double realOf(const Value* v, const std::string& at) const;
    std::string_view stringOf(const Value* v, const std::string& at) const;
    View tableOf(const Value* v, std::string path) const;

    const Table* mTable = nullptr;
    std::string_view mName;
    std::string mPath;
};

} // namespace cfg
