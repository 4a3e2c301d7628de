/*
 * Copies a buff message's fields into the record and finds attribute values by type.
 */
#include "game/buff/model/vo/BuffVo.h"

void BuffVo::setBuffMsgVo(const BuffMsgVo& msg) {
    mFromID = msg.attacker_id;
    mFromType = msg.attacker_type;
    mTargetID = msg.target_id;
    mTargetType = msg.target_type;
    mEndTime = msg.time;
    mOverlying = msg.overlying;
    mAttList = msg.attrs;
}

// The first match wins; a missing type reads the same as a stored 0.
int64_t BuffVo::getAttrValue(int64_t type) const {
    for (const BuffAttr& a : mAttList) {
        if (a.type == type) {
            return a.value;
        }
    }
    return 0;
}
