#include "core/global/FeatureRegistry.h"
#include "core/ui/UIDefine.h"
#include "game/campBoss/CampBossController.h"
#include "game/campBoss/view/CampBossInspireView.h"
#include "game/campBoss/view/CampBossNoticeView.h"
#include "game/campBoss/view/CampBossResultViews.h"
#include "game/campBoss/view/CampBossReturnView.h"
#include "game/campBoss/view/CampBossSceneInfo.h"

// The faction boss's controller and windows; its model is the faction's (`CampBossManager`).
void registerCampBoss(FeatureRegistry& r) {
    r.controller<CampBossController>();
    r.protocol("CampBossProtocol");
    // The HUD's boss panel, shown by the faction base's mode while the boss runs.
    r.view<CampBossSceneInfo>(UIRow::of("game/campBoss/view/CampBossSceneInfo", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    // The return button and the next-start notice, children of the HUD root; the minion warning.
    r.view<CampBossReturnView>(
        UIRow::of("game/campBoss/view/CampBossReturnView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<CampBossNoticeView>(
        UIRow::of("game/campBoss/view/CampBossNoticeView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<CampBossWarmView>(UIRow::of("game/campBoss/view/CampBossWarmView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<CampBossInspireView>(
        UIRow::of("game/campBoss/view/CampBossInspireView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    r.view<CampBossHurtRankView>(
        UIRow::of("game/campBoss/view/CampBossHurtRankView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    r.view<CampBossSuccessView>(
        UIRow::of("game/campBoss/view/CampBossSuccessView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<CampBossFailView>(UIRow::of("game/campBoss/view/CampBossFailView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
}
