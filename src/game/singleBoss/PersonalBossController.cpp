#include "game/singleBoss/PersonalBossController.h"

#include "core/utils/DynTable.h"
#include "game/event/Event.h"

PersonalBossController::PersonalBossController(AppContext& ctx, SceneConst::SceneType sceneType)
    : BossModeController(ctx), mSceneType(sceneType) {
    init();
}

void PersonalBossController::openView(SceneConst::SceneType) {
    dispatchGlobalEvent(Event::REQUEST_OPEN_BOSS, mSceneType, DynValue{});
}
