/*
 * Registers the single-boss features with the registry: two protocols, then three boss managers as
 * models, then their mode controllers, then the views. Each view row pairs a view class with its
 * path, a UI kind and a UI order. The three tab views give no order, while each of the other rows
 * names one. Nothing is opened or created by name here; the controllers open the views later.
 */
#include "core/global/FeatureRegistry.h"
#include "core/ui/UIDefine.h"
#include "game/boss/BossModes.h"
#include "game/boss/model/SingleBossManager.h"
#include "game/boss/model/TreasureBossManager.h"
#include "game/singleBoss/PersonalBossController.h"
#include "game/singleBoss/SingleBossController.h"
#include "game/singleBoss/TreasureBossController.h"
#include "game/singleBoss/demons/DemonsController.h"
#include "game/singleBoss/demons/model/DemonsManager.h"
#include "game/singleBoss/demons/view/DemonsCompleteView.h"
#include "game/singleBoss/demons/view/DemonsLevUpView.h"
#include "game/singleBoss/demons/view/DemonsStateView.h"
#include "game/singleBoss/demons/view/DemonsStepUpView.h"
#include "game/singleBoss/demons/view/DemonsView.h"
#include "game/singleBoss/view/SingleBossGainGiftView.h"
#include "game/singleBoss/view/SingleBossStateListView.h"
#include "game/singleBoss/view/SingleBossSweepResultView.h"
#include "game/singleBoss/view/SingleBossView.h"
#include "game/singleBoss/view/TreasureBossResultView.h"
#include "game/singleBoss/view/TreasureBossTraceView.h"
#include "game/singleBoss/view/TreasureBossView.h"

void registerSingleBoss(FeatureRegistry& r) {
    r.protocol("SingleBossProtocol");
    r.protocol("HeartBossProtocol");
    r.model<SingleBossManager>();
    r.model<TreasureBossManager>();
    r.model<DemonsManager>();
    addBossMode<SingleBossController>(r);
    addBossMode<DemonsController>(r);
    addBossMode<TreasureBossController>(r);
    // The last part of each path equals the name of the view class, so a renamed view needs both
    // changed.
    r.view<SingleBossView>(UIRow::of("game/singleBoss/view/SingleBossView", UIDefine::TAB, std::nullopt));
    r.view<DemonsView>(UIRow::of("game/singleBoss/demons/view/DemonsView", UIDefine::TAB, std::nullopt));
    r.view<TreasureBossView>(UIRow::of("game/singleBoss/view/TreasureBossView", UIDefine::TAB, std::nullopt));
    r.view<DemonsLevUpView>(
        UIRow::of("game/singleBoss/demons/view/DemonsLevUpView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    r.view<DemonsCompleteView>(
        UIRow::of("game/singleBoss/demons/view/DemonsCompleteView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    // DemonsFailView has no header of its own name among the includes; its declaration arrives
    // through one of the others.
    r.view<DemonsFailView>(
        UIRow::of("game/singleBoss/demons/view/DemonsFailView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<DemonsStateView>(
        UIRow::of("game/singleBoss/demons/view/DemonsStateView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<DemonsStepUpView>(
        UIRow::of("game/singleBoss/demons/view/DemonsStepUpView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    r.view<SingleBossGainGiftView>(
        UIRow::of("game/singleBoss/view/SingleBossGainGiftView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    // SingleBossController holds this view's name in kSweepResultView, and that of the gift view
    // in kGainGiftView.
    r.view<SingleBossSweepResultView>(
        UIRow::of("game/singleBoss/view/SingleBossSweepResultView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<SingleBossStateListView>(
        UIRow::of("game/singleBoss/view/SingleBossStateListView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    // TreasureBossController looks for this view among the opened ones and updates it through
    // ITreasureBossTraceView; without that interface the update is skipped silently.
    r.view<TreasureBossTraceView>(
        UIRow::of("game/singleBoss/view/TreasureBossTraceView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    // Receives its awards through ITreasureBossResultView::setData after it is opened.
    r.view<TreasureBossResultView>(
        UIRow::of("game/singleBoss/view/TreasureBossResultView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
}
