#pragma once
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class DynTable;
using TablePtr = std::shared_ptr<DynTable>;

// A key of a dynamic table: an integer, a real, a text or a boolean. A real with a whole
// value is the integer key of that value.
class DynKey {
public:
    DynKey(int64_t v) : mV(v) {} // NOLINT: keys convert implicitly
    DynKey(int v) : mV(int64_t(v)) {}
    DynKey(double v);
    DynKey(std::string v) : mV(std::move(v)) {}
    DynKey(const char* v) : mV(std::string(v)) {}
    DynKey(bool v) : mV(v) {}

    bool isInt() const { return std::holds_alternative<int64_t>(mV); }
    bool isReal() const { return std::holds_alternative<double>(mV); }
    bool isNumber() const { return isInt() || isReal(); }
    bool isString() const { return std::holds_alternative<std::string>(mV); }
    bool isBool() const { return std::holds_alternative<bool>(mV); }
    int64_t intValue() const { return std::get<int64_t>(mV); }
    double realValue() const { return std::get<double>(mV); }
    const std::string& stringValue() const { return std::get<std::string>(mV); }
    bool boolValue() const { return std::get<bool>(mV); }

    // Numbers first in numeric order, then texts, then booleans.
    std::strong_ordering operator<=>(const DynKey& o) const;
    bool operator==(const DynKey& o) const { return (*this <=> o) == 0; }

private:
    std::variant<int64_t, double, std::string, bool> mV;
};

// A value of a dynamic table: nothing, a boolean, an integer, a real, a text or a table.
// Tables are compared by identity, numbers by value.
class DynValue {
public:
    DynValue() = default;       // nothing
    DynValue(bool v) : mV(v) {} // NOLINT
    DynValue(int v) : mV(int64_t(v)) {}
    DynValue(int64_t v) : mV(v) {}
    DynValue(double v) : mV(v) {}
    DynValue(std::string v) : mV(std::move(v)) {}
    DynValue(const char* v) : mV(std::string(v)) {}
    DynValue(TablePtr t) : mV(std::move(t)) {}
    DynValue(const DynKey& k);

    bool isNil() const { return std::holds_alternative<std::monostate>(mV); }
    bool isBool() const { return std::holds_alternative<bool>(mV); }
    bool isInt() const { return std::holds_alternative<int64_t>(mV); }
    bool isReal() const { return std::holds_alternative<double>(mV); }
    bool isNumber() const { return isInt() || isReal(); }
    bool isString() const { return std::holds_alternative<std::string>(mV); }
    bool isTable() const { return std::holds_alternative<TablePtr>(mV); }

    bool boolValue() const { return std::get<bool>(mV); }
    int64_t intValue() const { return std::get<int64_t>(mV); }
    double realValue() const { return std::get<double>(mV); }
    // Either kind of number, as a real.
    double number() const { return isInt() ? double(intValue()) : realValue(); }
    const std::string& stringValue() const { return std::get<std::string>(mV); }
    const TablePtr& tableValue() const { return std::get<TablePtr>(mV); }

    bool operator==(const DynValue& o) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, TablePtr> mV;
};

// The client's dynamic table: a map from keys to values whose list part is the run of
// entries under 1, 2, 3, ... Its order of enumeration is the list part by position, then the
// other keys in key order.
class DynTable {
public:
    static TablePtr make() { return std::make_shared<DynTable>(); }
    static TablePtr list(std::initializer_list<DynValue> values);

    // Nothing for a key without an entry; storing nothing removes the entry.
    const DynValue& get(const DynKey& key) const;
    void set(const DynKey& key, DynValue value);
    bool has(const DynKey& key) const { return !get(key).isNil(); }

    // The length of the list part.
    size_t len() const { return mList.size(); }
    // Entries of every kind.
    size_t count() const { return mList.size() + mHash.size(); }
    bool empty() const { return count() == 0; }

    // List removal: the later elements move down by one. A position out of the list does nothing.
    DynValue removeAt(size_t position);
    void insertAt(size_t position, DynValue value);

    // Every entry in enumeration order; the visitor answers false to stop.
    void forEach(const std::function<bool(const DynKey&, const DynValue&)>& visit) const;
    std::vector<std::pair<DynKey, DynValue>> entries() const;

private:
    void absorb();

    std::vector<DynValue> mList;
    std::map<DynKey, DynValue> mHash;
};
