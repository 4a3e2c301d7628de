#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Single-bit flags kept in a whole number, by plain arithmetic (exact up to 2^53).
namespace flag {
bool test(int64_t set, int64_t f);
int64_t set(int64_t set, int64_t f);
int64_t clear(int64_t set, int64_t f);
} // namespace flag

// Whether the resource cache knows a resource at the path.
bool isFileExists(std::string_view path);

// "<font style = 'name' >text</font>".
std::string getFontStringByStyle(std::string_view style, std::string_view text);

// A nested table whose missing levels are created on first access, even by a read.
template <class V>
class AutoTable {
public:
    using Key = std::variant<int64_t, std::string>;

    AutoTable& operator[](const Key& key) {
        auto& child = mChildren[key];
        if (!child) {
            child = std::make_unique<AutoTable>();
        }
        return *child;
    }
    AutoTable& operator[](const char* key) { return (*this)[Key(std::string(key))]; }
    AutoTable& operator[](int64_t key) { return (*this)[Key(key)]; }
    AutoTable& operator[](int key) { return (*this)[Key(int64_t(key))]; }

    AutoTable& operator=(V v) {
        mValue = std::move(v);
        return *this;
    }
    const std::optional<V>& value() const { return mValue; }
    bool contains(const Key& key) const { return mChildren.count(key) != 0; }
    size_t size() const { return mChildren.size(); }
    bool empty() const { return mChildren.empty() && !mValue; }

private:
    std::map<Key, std::unique_ptr<AutoTable>> mChildren;
    std::optional<V> mValue;
};
