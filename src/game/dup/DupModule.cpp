#include "core/global/FeatureRegistry.h"
#include "core/ui/UIDefine.h"
#include "game/dup/DupPlotCtroller.h"
#include "game/dup/TowerMainController.h"
#include "game/dup/colosseum/ColosseumModule.h"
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
    r.protocol("TowerProtocol");
    r.view<TowerMainView>(UIRow::of("game/dup/view/TowerMainView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    registerColosseum(r);
}
