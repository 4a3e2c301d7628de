/*
 * Registers the activity centre's model, protocol, controller and three views with the feature
 * registry. The window and the pop-up are modal rows with an order, while the recharge view is a
 * tab that the window opens as its child.
 */
#include "core/global/FeatureRegistry.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/activitycenter/ActivityCenterController.h"
#include "game/activitycenter/model/ActivityCenterManager.h"
#include "game/activitycenter/view/ActivityCenterMainView.h"
#include "game/activitycenter/view/BestGiftShowView.h"
#include "game/activitycenter/view/tab/AccumulationRechargeView.h"

void registerActivitycenter(FeatureRegistry& r) {
    r.model<ActivityCenterManager>();
    r.protocol("ActivityCenterProtocol");
    r.controller<ActivityCenterController>();
    r.view<ActivityCenterMainView>(
        UIRow::of("game/activitycenter/view/ActivityCenterMainView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    // A tab row carries no order of its own, hence nullopt.
    r.view<AccumulationRechargeView>(
        UIRow::of("game/activitycenter/view/tab/AccumulationRechargeView", UIDefine::TAB, std::nullopt));
    r.view<BestGiftShowView>(
        UIRow::of("game/activitycenter/view/BestGiftShowView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_TIP));
}
