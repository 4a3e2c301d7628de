/*
 * Gives the personal boss modes a common way back to the boss hub and a common confirmation
 * prompt. Reopening passes a check that a derived mode can extend, and both prompt helpers end in
 * one alert whose confirm button runs the given callback.
 */
#include "game/singleBoss/PersonalBossController.h"

#include <utility>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/DynTable.h"
#include "core/utils/LanguageUtil.h"
#include "game/event/Event.h"
#include "game/guide/model/GuideManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/tip/Alert.h"

namespace {

using SceneConst::SceneType;

} // namespace

PersonalBossController::PersonalBossController(AppContext& ctx, SceneType sceneType, int64_t functionId)
    : BossModeController(ctx), mSceneType(sceneType), mFunctionId(functionId) {}

bool PersonalBossController::mayReopen() const {
    return !ctx().modules().get<GuideManager>().getConsistentGuide(mFunctionId);
}

void PersonalBossController::openView(SceneType) {
    // A virtual call, so a mode's stricter override applies here too.
    if (mayReopen()) {
        // The scene type passed in is unused; the one given at construction selects the tab.
        dispatchGlobalEvent(Event::REQUEST_OPEN_BOSS, mSceneType, DynValue{});
    }
}

void PersonalBossController::confirmExit(int64_t textId, std::function<void()> onConfirm) {
    confirm(LanguageUtil::getLanguage(textId), std::move(onConfirm));
}

void PersonalBossController::confirm(std::string content, std::function<void()> onConfirm) {
    AlertData data;
    data.type = 2;
    data.content = std::move(content);
    data.sender = this;
    data.yesCallback = std::move(onConfirm);
    ctx().modules().get<Alert>().show(std::move(data));
}
