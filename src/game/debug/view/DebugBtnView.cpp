#include "game/debug/view/DebugBtnView.h"

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/ui/UI.h"

void DebugBtnView::active(const ViewArgs& args) { View::active(args); }

bool DebugBtnView::deactive() { return View::deactive(); }

void DebugBtnView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&DebugBtnView::onBtnDebugClick>(getWidget("btnDebug"), engine::WidgetEvents::Clicked);
}

// The count is not reset when the log view opens: every further quick tap opens it again.
void DebugBtnView::onBtnDebugClick() {
    Game& game = theGame();
    if (mTaps.tap(game.getTimer()) >= kTapsToOpen) {
        game.ui().open("DebugLogView");
    }
}
