#include "game/campQuestion/model/CampQuestionManager.h"

#include "core/global/ModulesDefine.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/campQuestion/CampQuestionConst.h"
#include "game/scene/SceneTypeManager.h"

bool CampQuestionManager::getPartyState() const {
    const auto* sceneType = ctx().modules().find<SceneTypeManager>();
    const auto* activities = ctx().modules().find<LimitActivityManager>();
    return sceneType && activities && sceneType->isInSelfCampScene() &&
           activities->getStateById(CampQuestionConst::ACTIVITY_ID) == ActivityConst::LimitActivityState::Star;
}

void CampQuestionManager::setPartyLiving(bool living) {
    mPartyLiving = living;
    dispatchGlobalEvent(Event::CAMP_PARTY_STATE_CHANGE);
}
