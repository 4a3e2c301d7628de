/*
 * Registers the costume feature: its model, its controller, its protocol and its three windows.
 * The expiry window is entered as a modal pop-up and the other two as plain modals, while all
 * three share the frame order.
 */
#include "core/global/FeatureRegistry.h"
#include "core/ui/UIDefine.h"
#include "game/fashion/FashionController.h"
#include "game/fashion/model/FashionManager.h"
#include "game/fashion/view/FashionExpireView.h"
#include "game/fashion/view/FashionGetView.h"
#include "game/fashion/view/FashionMapView.h"

void registerFashion(FeatureRegistry& r) {
    r.model<FashionManager>();
    r.controller<FashionController>();
    r.protocol("FashionProtocol");
    r.view<FashionMapView>(UIRow::of("game/fashion/view/FashionMapView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<FashionGetView>(UIRow::of("game/fashion/view/FashionGetView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<FashionExpireView>(
        UIRow::of("game/fashion/view/FashionExpireView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
}
