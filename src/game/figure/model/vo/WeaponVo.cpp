/*
 * Overwrites star, level and exp from a server message; the configured base part stays untouched.
 */
#include "game/figure/model/vo/WeaponVo.h"

#include "pt.pb.h"

void WeaponVo::parseMsgData(const pt::pt_grow_weapon& msg) {
    mStar = msg.star();
    mLevel = msg.level();
    mExp = msg.exp();
}
