#pragma once
#include <cstdint>
#include <vector>

#include "core/global/ConfigView.h"
#include "game/att/model/vo/KeyValueVo.h"

// One node of the wash resonance chain, from a row of `equip_wash_suit_cfg`.
class EquipWashResonanceVo {
public:
    void parseConfigData(int64_t index, const cfg::View& row);

    int64_t getIndex() const { return mIndex; }
    const std::vector<KeyValueVo>& getAttList() const { return mAttList; }
    bool getIsBig() const { return mIsBig; }
    // Steps from the top of the chart, and from the previous node.
    int64_t getColumnValue() const { return mColumnValue; }
    int64_t getLineValue() const { return mLineValue; }

private:
    int64_t mIndex = 0;
    std::vector<KeyValueVo> mAttList;
    bool mIsBig = false;
    int64_t mColumnValue = 0;
    int64_t mLineValue = 0;
};
