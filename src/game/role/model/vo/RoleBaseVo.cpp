#include "game/role/model/vo/RoleBaseVo.h"

#include "game/scene/LivethingVoEvent.h"

void RoleBaseVo::setIsPickHeavyState(bool on) {
    if (on == mD.mPickHeavy) {
        return;
    }
    mD.mPickHeavy = on;
    dispatchEvent(LivethingVoEvent::PICK_HEAVY_STATE_CHANGE);
}

void RoleBaseVo::setExp(int64_t exp) {
    if (exp == mD.mExp) {
        return;
    }
    mD.mExp = exp;
    dispatchEvent(LivethingVoEvent::EXP_CHANGE);
}

void RoleBaseVo::setMaxExp(int64_t exp) {
    if (exp == mD.mMaxExp) {
        return;
    }
    mD.mMaxExp = exp;
    dispatchEvent(LivethingVoEvent::MAX_EXP_CHANGE);
}
