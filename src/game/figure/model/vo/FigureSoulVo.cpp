/*
 * Overwrites both soul counts with the message's values, without accumulating.
 */
#include "game/figure/model/vo/FigureSoulVo.h"

#include "pt.pb.h"

void FigureSoulVo::parseMsgData(const pt::pt_grow_soul& msg) {
    mSoulNum = msg.soul_num();
    mMaxNum = msg.max();
}
