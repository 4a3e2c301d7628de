#pragma once
#include <cstdint>

#include "game/activity/model/vo/LimitBaseVo.h"

namespace pt {
class pt_activity_state;
}

// The live state of one limited-time activity over its configuration row.
class LimitVo : public LimitBaseVo {
public:
    // A record without configuration reads `Over` until a state is set.
    LimitVo();
    // Starts as the configuration does: `NotStar`, no sub-state, no counts.
    explicit LimitVo(const LimitBaseVo& base) : LimitVo() { setBaseData(base); }

    void setBaseData(const LimitBaseVo& base) { LimitBaseVo::setBaseData(base); }
    // Another record with the same row and the same live state.
    LimitVo clone() const {
        LimitVo c;
        c.setBaseData(*this);
        c.mInfo1 = mInfo1;
        c.mLastSubState = mLastSubState;
        return c;
    }
    // Applies one state entry; the open time becomes the configured start.
    void parseActivityState(const pt::pt_activity_state& entry);
    void setInfo(int64_t info) { mInfo1 = info; }
    int64_t getInfo() const { return mInfo1; }
    bool getIsFinish() const { return mInfo1 == 1; }
    int64_t getLastSubState() const { return mLastSubState; }
    void setLastSubState(int64_t subState) { mLastSubState = subState; }

private:
    int64_t mInfo1 = 0;
    int64_t mLastSubState = 0;
};
