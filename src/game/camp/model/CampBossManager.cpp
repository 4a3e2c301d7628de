/*
 * Holds the boss state, and answers whether it matters here: the boss must be living and the
 * player in the own faction's scene.
 */
#include "game/camp/model/CampBossManager.h"

#include "core/global/ModulesDefine.h"
#include "game/scene/SceneTypeManager.h"

void CampBossManager::setBossState(BossState state) {
    if (state == mState) {
        return;
    }
    mState = state;
    dispatchGlobalEvent(Event::CAMP_BOSS_STATE_CHANGE);
}

bool CampBossManager::isCampBossState() const {
    // Without a scene type manager the answer is false.
    const auto* sceneType = ctx().modules().find<SceneTypeManager>();
    return mState == BossState::LIVING && sceneType && sceneType->isInSelfCampScene();
}
