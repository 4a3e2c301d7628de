#pragma once
#include <cstdint>

// One enchant attribute of a piece as the server reports it; every field starts at 0.
class EquipEnchantAttVo {
public:
    struct Record {
        int64_t pos = 0;
        int64_t type = 0;
        int64_t val = 0;
        int64_t min_val = 0;
        int64_t max_val = 0;
        int64_t up_val = 0;
    };

    void parseMsgData(const Record& r) { mData = r; }

    int64_t getPos() const { return mData.pos; }
    int64_t getAttType() const { return mData.type; }
    int64_t getKey() const { return mData.type; }
    int64_t getAttValue() const { return mData.val; }
    int64_t getValue() const { return mData.val; }
    int64_t getAttMinValue() const { return mData.min_val; }
    // The maximum at the piece's enchant level.
    int64_t getAttMaxValue() const { return mData.max_val; }
    // The increase a row shows beside a new or previewed value.
    int64_t getAttUpValue() const { return mData.up_val; }
    bool getIsMax() const { return mData.val >= mData.max_val; }

private:
    Record mData;
};
