/*
 * Lays the server's state over a costume's config, overriding the base's answers for an unowned
 * one. Star limits are looked up in the manager's star rows.
 */
#include "game/fashion/model/vo/FashionVo.h"

#include "FashionProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "game/fashion/model/FashionManager.h"

FashionVo::FashionVo(const FashionBaseVo& base) : FashionBaseVo(base.row(), base.getTid(), base.manager()) {}

void FashionVo::parseMsgData(const FashionProtocol::pt_fashion& msg) {
    mStar = msg.star();
    mIsWearing = msg.is_wearing() == 1;
    mExpireTime = msg.expire_time();
    // 0 marks a new costume here, the reverse of is_wearing, where 1 means yes.
    mIsNew = msg.is_new() == 0;
    mFight = msg.fight();
    mNextFight = msg.fight_next_star();
}

bool FashionVo::getIsCanUpgrade() const {
    return mStar > 1 || manager().getUpgradeVo(getTid(), 2) != nullptr;
}

// With rows up to star 3, star 3 looks for 4, finds none and is the maximum.
bool FashionVo::getIsMaxStar() const { return manager().getUpgradeVo(getTid(), mStar + 1) == nullptr; }

bool FashionVo::getIsActive() const {
    return mExpireTime == 0 || mExpireTime > manager().ctx().gameManager().getClientTime();
}
