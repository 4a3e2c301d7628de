/*
 * Opens the view under the HUD root, looked up afresh on each call; without a HUD controller the
 * parent is null.
 */
#include "game/mainui/subCtr/MainRightTopController.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/mainui/MainUIController.h"

void MainRightTopController::open(View* /*parent*/) {
    auto* hud = ctx().modules().find<MainUIController>();
    ctx().game().ui().open(kView, hud ? hud->getView() : nullptr);
}
