#include "core/global/FeatureRegistry.h"
#include "core/ui/UIDefine.h"
#include "game/dup/DupPlotCtroller.h"
#include "game/dup/TowerMainController.h"
#include "game/dup/growDup/GrowDupController.h"
#include "game/dup/growDup/model/GrowDupManager.h"
#include "game/dup/growDup/view/GrowDupAlertView.h"
#include "game/dup/growDup/view/GrowDupSettleView.h"
#include "game/dup/growDup/view/GrowDupTempBagView.h"
#include "game/dup/model/TowerMainManager.h"
#include "game/dup/tower/TowersController.h"
#include "game/dup/tower/model/TowerShopRedPointManager.h"
#include "game/dup/tower/model/TowersManager.h"
#include "game/dup/view/TowerMainView.h"

void registerDup(FeatureRegistry& r) {
    r.model<TowerMainManager>();
    r.model<TowerShopRedPointManager>();
    r.model<TowersManager>();
    r.controller<DupPlotCtroller>();
    r.controller<TowerMainController>();
    r.controller<TowersController>();
    r.model<GrowDupManager>();
    r.controller<GrowDupController>();
    r.protocol("GrowDupProtocol");
    r.view<GrowDupSettleView>(UIRow::of("game/dup/growDup/view/GrowDupSettleView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<GrowDupAlertView>(UIRow::of("game/dup/growDup/view/GrowDupAlertView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<GrowDupTempBagView>(UIRow::of("game/dup/growDup/view/GrowDupTempBagView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.protocol("TowerProtocol");
    r.view<TowerMainView>(UIRow::of("game/dup/view/TowerMainView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
}
