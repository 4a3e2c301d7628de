/*
 * Opens and closes the player head and the bottom bar by name, each on its own, and hands the
 * global boss-watch event to the head.
 */
#include "game/mainui/subCtr/PlayerHeadController.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "game/mainui/MainuiEvents.h"
#include "game/mainui/view/sub/PlayerHeadView.h"

void PlayerHeadController::listNotification() {
    addGlobalEventHandler<&PlayerHeadController::onWatchBossBorn>(Event::SHOW_OR_HIDE_WATCH_BOSS_BORN);
}

void PlayerHeadController::open(View* parent) { ctx().game().ui().open(kView, parent); }

void PlayerHeadController::openMainBottomView(View* parent) { ctx().game().ui().open(kBottomView, parent); }

void PlayerHeadController::closeMainBottomView() { ctx().game().ui().close(kBottomView); }

void PlayerHeadController::onWatchBossBorn(const bool& show) {
    // The value is passed on and not kept here. With the head closed the cast gives null and the
    // event is dropped.
    if (auto* head = dynamic_cast<PlayerHeadView*>(ctx().game().ui().getOpenedUI(kView))) {
        head->showOrHideWatchBossBornIcon(show);
    }
}
