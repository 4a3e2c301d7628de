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
    // The record of a server message with those fields (`pt_equip_enchant_attr`).
    template <class Msg>
    static Record fromMsg(const Msg& m) {
        return {m.pos(), m.type(), m.val(), m.min_val(), m.max_val(), m.up_val()};
    }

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
    // A maximum of 0 or less counts as reached.
    bool getIsMax() const { return mData.max_val <= 0 || mData.val >= mData.max_val; }

private:
    Record mData;
};
