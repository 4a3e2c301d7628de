#pragma once
#include <cstdint>
#include <vector>

#include "core/global/ConfigView.h"

// One add-equipment requirement: an element of a forge table's `add` list, saying which spare
// pieces, and how many, a forge step takes as material.
class SynthesisEquipAddVo {
public:
    // {`pos` list, `default_color`, `zhuansheng`, `star`, `num`}; a `zhuansheng` of -1 or none
    // puts no limit on the tier.
    void parseConfigData(const cfg::View& entry);

    const std::vector<int64_t>& getPosList() const { return mPosList; }
    int64_t getColor() const { return mColor; }
    bool getHasZsLimit() const { return mZsLv >= 0; }
    int64_t getZsLv() const { return mZsLv; }
    int64_t getStar() const { return mStar; }
    int64_t getNum() const { return mNum; }
    // Where to get such a piece: 1000 + tier x 100 + the first position.
    int64_t getAccessId() const;

private:
    std::vector<int64_t> mPosList;
    int64_t mColor = 0;
    int64_t mZsLv = -1;
    int64_t mStar = 0;
    int64_t mNum = 0;
};
