#pragma once
#include <cstdint>

#include "game/figure/model/vo/FigureSoulBaseVo.h"

namespace pt {
class pt_grow_soul;
}

// An owned soul kind: its row, the uses so far and the cap on uses.
class FigureSoulVo : public FigureSoulBaseVo {
public:
    FigureSoulVo(const FigureSoulBaseVo& base, const pt::pt_grow_soul& msg) : FigureSoulBaseVo(base.getId(), base.row()) {
        parseMsgData(msg);
    }

    // Takes the uses and the cap; the id stays the row's.
    void parseMsgData(const pt::pt_grow_soul& msg);

    int64_t getSoulNum() const { return mSoulNum; }
    void setSoulNum(int64_t n) { mSoulNum = n; }
    int64_t getMaxNum() const { return mMaxNum; }
    void setMaxNum(int64_t n) { mMaxNum = n; }

private:
    int64_t mSoulNum = 0;
    int64_t mMaxNum = 0;
};
