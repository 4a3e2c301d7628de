/*
 * Fades the layout root to opacity 0 or stops its actions; without a layout root both calls do
 * nothing.
 */
#include "game/logoui/view/LogoView.h"

#include "engine/actions/Actions.h"

void LogoView::active(const ViewArgs& args) { View::active(args); }

bool LogoView::deactive() { return View::deactive(); }

void LogoView::runAction(double fadeTime) {
    if (getUI()) {
        getUI()->runAction(engine::act::fadeTo(fadeTime, 0));
    }
}

void LogoView::stopAction() {
    if (getUI()) {
        getUI()->stopAllActions();
    }
}
