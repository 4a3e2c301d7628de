#include "game/boss/model/BossBaseManager.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "game/boss/BossEvents.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampAssistManager.h"

void BossBaseManager::setTargetBossTid(int64_t tid) {
    if (mTargetBossTid == tid) {
        return;
    }
    mTargetBossTid = tid;
    if (const BossBaseVo* vo = getBossBaseVo(tid)) {
        mSelectFloor = vo->getFloor();
    }
    mCtx.globalEvents().dispatchEvent(Event::SELECT_TARGET_BOSS_CHANGE);
    if (!mCtx.modules().get<CampAssistManager>().getIsAssist()) {
        mCtx.globalEvents().dispatchEvent(Event::CAMP_ASSIST_TARGET_CHANGE, int(CampAssistManager::AssistState::Assist),
                                          tid);
    }
}

int64_t BossBaseManager::getBossStateCd(int64_t tid) const {
    auto it = mBossStateCd.find(tid);
    return it == mBossStateCd.end() ? 0 : it->second;
}

const BossBaseVo* BossBaseManager::getBossBaseVo(int64_t tid) const {
    for (const BossBaseVo& vo : mBossList) {
        if (vo.getBossTid() == tid) {
            return &vo;
        }
    }
    return nullptr;
}

std::vector<const BossBaseVo*> BossBaseManager::getBossListByFloor(int floor) const {
    std::vector<const BossBaseVo*> out;
    for (const BossBaseVo& vo : mBossList) {
        if (vo.getFloor() == floor) {
            out.push_back(&vo);
        }
    }
    return out;
}
