#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The immutable value tree of a configuration table: 64-bit integers, reals, strings, and
// tables that are either lists (keys exactly 1..n) or maps of integer keys and named fields.
// Everything lives in the table's document; nothing is copied out of it.
namespace cfg {

class Table;

enum class Kind : uint8_t { Int, Real, String, Table };

const char* kindName(Kind k);

class Value {
public:
    // The integer 0.
    Value() : Value(Kind::Int) { mInt = 0; }
    static Value integer(int64_t v) {
        Value x(Kind::Int);
        x.mInt = v;
        return x;
    }
    static Value real(double v) {
        Value x(Kind::Real);
        x.mReal = v;
        return x;
    }
    static Value string(std::string_view s) {
        Value x(Kind::String, static_cast<uint32_t>(s.size()));
        x.mStr = s.data();
        return x;
    }
    static Value table(const Table* t) {
        Value x(Kind::Table);
        x.mTable = t;
        return x;
    }

    Kind kind() const { return static_cast<Kind>(mHead & 0xff); }
    bool isInt() const { return kind() == Kind::Int; }
    bool isReal() const { return kind() == Kind::Real; }
    bool isNumber() const { return isInt() || isReal(); }
    bool isString() const { return kind() == Kind::String; }
    bool isTable() const { return kind() == Kind::Table; }

    // Unchecked: the caller has looked at the kind.
    int64_t intValue() const { return mInt; }
    double realValue() const { return mReal; }
    std::string_view stringValue() const { return {mStr, static_cast<size_t>(mHead >> 32)}; }
    const Table& tableValue() const { return *mTable; }

private:
    explicit Value(Kind k, uint32_t length = 0)
        : mHead(static_cast<uint64_t>(k) | static_cast<uint64_t>(length) << 32) {}

    // The kind in the low byte, a string's length in the high half: one word, so that a
    // value is built and copied as two whole words.
    uint64_t mHead;
    union {
        int64_t mInt;
        double mReal;
        const char* mStr;
        const Table* mTable;
    };
};

struct IntEntry {
    int64_t key;
    Value value;
};

// The field names of a record, shared by every record of a table that names the same fields.
class Shape {
public:
    explicit Shape(std::vector<std::string_view> names);
    size_t size() const { return mNames.size(); }
    std::string_view name(size_t i) const { return mNames[i]; }
    // The field's position, or -1.
    long find(std::string_view name) const;

private:
    std::vector<std::string_view> mNames;
    std::unordered_map<std::string_view, uint32_t> mIndex; // for records with many fields
};

class Table {
public:
    // Integer keys exactly 1..n and no named field; `{}` is an empty list.
    bool isList() const { return mIsList; }
    // Entries of every kind.
    size_t size() const { return mIntCount + (mShape ? mShape->size() : 0); }
    bool empty() const { return size() == 0; }

    const Value* find(int64_t key) const;
    const Value* find(std::string_view field) const;

    // A list's elements, position 1 first.
    std::span<const Value> list() const {
        return mIsList ? std::span<const Value>(mList, mIntCount) : std::span<const Value>();
    }
    // A map's integer entries, by ascending key.
    std::span<const IntEntry> intEntries() const {
        return mIsList ? std::span<const IntEntry>() : std::span<const IntEntry>(mInts, mIntCount);
    }
    size_t fieldCount() const { return mShape ? mShape->size() : 0; }
    std::string_view fieldName(size_t i) const { return mShape->name(i); }
    const Value& fieldValue(size_t i) const { return mFields[i]; }

private:
    friend class Document;
    bool mIsList = true;
    uint32_t mIntCount = 0;
    const Value* mList = nullptr;
    const IntEntry* mInts = nullptr;
    const Shape* mShape = nullptr;
    const Value* mFields = nullptr;
};

// One loaded table file: its text (strings point into it), the storage of its tables and the
// shapes of its records.
class Document {
public:
    explicit Document(std::string name, std::string text);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const std::string& name() const { return mName; }
    const std::string& text() const { return mText; }
    const Value& root() const { return mRoot; }

    // Building, for the parser.
    struct Named {
        std::string_view name;
        Value value;
    };
    // `ints` are the entries with integer keys (a positional one keyed by its position) and
    // `named` the fields, each in the order written; a later entry with the same key wins.
    const Table* makeTable(std::span<IntEntry> ints, std::span<const Named> named);
    void setRoot(Value v) { mRoot = v; }

private:
    template <class T>
    T* allocate(size_t n) {
        return static_cast<T*>(mArena.allocate(n * sizeof(T), alignof(T)));
    }
    struct ShapeRecord;
    const ShapeRecord& shapeOf(std::span<const Named> named);

    std::string mName;
    std::string mText;
    std::pmr::monotonic_buffer_resource mArena;
    std::vector<std::unique_ptr<Shape>> mShapes;
    // Shapes by the hash of their name sequence; each keeps how its named entries map to
    // its fields (a field named twice takes one slot).
    struct ShapeRecord {
        std::vector<std::string_view> sequence;
        std::vector<uint32_t> slots;
        const Shape* shape;
    };
    std::unordered_multimap<size_t, ShapeRecord> mShapeIndex;
    std::array<const ShapeRecord*, 4> mRecentShapes{};
    void remember(const ShapeRecord* shape);
    Value mRoot = Value::integer(0);
};

} // namespace cfg
