/*
 * When the game restarts, ends the icon animations still running in two helper modules, skipping a
 * helper whose lookup gives null.
 */
#include "game/common/CommonController.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/common/FlyPropsIconHelper.h"
#include "game/common/uiAnimation/IconShakeHelper.h"

void CommonController::onGameRestartedHandler() {
    ModulesDefine& modules = ctx().modules();
    if (auto* shaker = modules.find<IconShakeHelper>()) {
        shaker->stop();
        shaker->stopAllFloat();
    }
    if (auto* fly = modules.find<FlyPropsIconHelper>()) {
        fly->stopAllPropsIcon();
    }
}
