/*
 * Sorts hurt type numbers by searching the lists in `FightConsts`, or by one comparison for the
 * resist type; a number outside a list simply gives false.
 */
#include "game/fight/utils/FightHurtTypeUtil.h"

#include <algorithm>

#include "game/fight/consts/FightConsts.h"

bool FightHurtTypeUtil::isHPType(int type) const {
    return std::find(FightConsts::HpType::All.begin(), FightConsts::HpType::All.end(), type) !=
           FightConsts::HpType::All.end();
}

bool FightHurtTypeUtil::isDeductHPType(int type) const {
    return std::find(FightConsts::HpType::Deduct.begin(), FightConsts::HpType::Deduct.end(), type) !=
           FightConsts::HpType::Deduct.end();
}

bool FightHurtTypeUtil::isAntiType(int type) const { return type == FightConsts::HurtType::RESIST; }
