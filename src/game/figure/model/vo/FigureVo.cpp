/*
 * Replaces all five server-reported values together, leaving the config part untouched.
 */
#include "game/figure/model/vo/FigureVo.h"

#include "GrowWingProtocol.pb.h"

void FigureVo::parseMsgData(const GrowWingProtocol::pt_grow_skin& msg) {
    mId = msg.wing_id();
    mStar = msg.star();
    mLv = msg.level();
    mExp = msg.exp();
    mFight = msg.fight();
}
