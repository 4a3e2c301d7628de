#include "game/common/CommonController.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/common/uiAnimation/IconShakeHelper.h"

void CommonController::onGameRestartedHandler() {
    if (auto* shaker = ctx().modules().find<IconShakeHelper>()) {
        shaker->stop();
        shaker->stopAllFloat();
    }
}
