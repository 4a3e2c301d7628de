#pragma once
#include <cstdint>

// A key and a value: an attribute id and its value in attribute lists; elsewhere a template
// id and a count, or a skill id and a level. Both are whole numbers in server units. A plain
// value: lists hold it by value, and a copy is independent.
class KeyValueVo {
public:
    // What `parseKeyValueVo` reads.
    struct Record {
        int64_t key = 0;
        int64_t value = 0;
    };

    KeyValueVo() = default;
    KeyValueVo(int64_t key, int64_t value) : mKey(key), mValue(value) {}

    void parseKeyValueVo(const Record& keyValue) {
        mKey = keyValue.key;
        mValue = keyValue.value;
    }
    int64_t getKey() const { return mKey; }
    int64_t getValue() const { return mValue; }
    void setKey(int64_t key) { mKey = key; }
    void setValue(int64_t value) { mValue = value; }
    KeyValueVo copy() const { return *this; }

    bool operator==(const KeyValueVo&) const = default;

private:
    int64_t mKey = 0;
    int64_t mValue = 0;
};
