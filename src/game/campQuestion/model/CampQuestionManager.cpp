#include "game/campQuestion/model/CampQuestionManager.h"

#include "core/global/ModulesDefine.h"
#include "game/campQuestion/CampQuestionConst.h"
#include "game/campQuestion/CampQuestionHooks.h"
#include "game/scene/SceneTypeManager.h"

bool CampQuestionManager::getPartyState() const {
    const auto* sceneType = ctx().modules().find<SceneTypeManager>();
    const auto* hooks = ctx().modules().find<CampQuestionHooks>();
    return sceneType && hooks && hooks->isLimitActivityStarted && sceneType->isInSelfCampScene() &&
           hooks->isLimitActivityStarted(CampQuestionConst::ACTIVITY_ID);
}

void CampQuestionManager::setPartyLiving(bool living) {
    mPartyLiving = living;
    dispatchGlobalEvent(Event::CAMP_PARTY_STATE_CHANGE);
}
