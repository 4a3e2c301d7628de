/*
 * Registers the colosseum's manager, controller, packet module and six views, giving each view its
 * path, its window kind and its place in the layer order.
 */
#include "game/dup/colosseum/ColosseumModule.h"

#include "core/global/FeatureRegistry.h"
#include "core/ui/UIDefine.h"
#include "game/dup/colosseum/ColosseumController.h"
#include "game/dup/colosseum/model/ColosseumManager.h"
#include "game/dup/colosseum/view/ColosseumAwardShowTab.h"
#include "game/dup/colosseum/view/ColosseumAwardShowView.h"
#include "game/dup/colosseum/view/ColosseumBuyView.h"
#include "game/dup/colosseum/view/ColosseumCompleteView.h"
#include "game/dup/colosseum/view/ColosseumTraceView.h"
#include "game/dup/colosseum/view/ColosseumView.h"

void registerColosseum(FeatureRegistry& r) {
    r.model<ColosseumManager>();
    r.controller<ColosseumController>();
    r.protocol("ArenaProtocol");
    // Views of kind TAB carry no layer order of their own, unlike the windows below, which each
    // name one.
    r.view<ColosseumView>(UIRow::of("game/dup/colosseum/view/ColosseumView", UIDefine::TAB, std::nullopt));
    r.view<ColosseumAwardShowView>(
        UIRow::of("game/dup/colosseum/view/ColosseumAwardShowView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    // One registration serves three tabs: the entries of AwardShowTabType for 1, 2 and 3 stars all
    // name this view and differ in type and label.
    r.view<ColosseumAwardShowTab>(
        UIRow::of("game/dup/colosseum/view/ColosseumAwardShowTab", UIDefine::TAB, std::nullopt));
    r.view<ColosseumBuyView>(
        UIRow::of("game/dup/colosseum/view/ColosseumBuyView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    r.view<ColosseumCompleteView>(
        UIRow::of("game/dup/colosseum/view/ColosseumCompleteView", UIDefine::POP_UP, UIDefine::UI_ORDER_FRAME));
    r.view<ColosseumTraceView>(
        UIRow::of("game/dup/colosseum/view/ColosseumTraceView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
}
