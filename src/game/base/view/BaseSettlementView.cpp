/*
 * Makes the loaded panel modal and sets "scale_disabled" on its "bg" widget.
 */
#include "game/base/view/BaseSettlementView.h"

#include "engine/ui/Widget.h"

void BaseSettlementView::load() {
    View::load();
    setModal(true, true);
}

void BaseSettlementView::configUI() {
    mBg = getWidget("bg");
    mBg->setParam("scale_disabled", int64_t(1));
}
