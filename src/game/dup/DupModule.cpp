#include "core/global/FeatureRegistry.h"
#include "core/ui/UIDefine.h"
#include "game/dup/DupPlotCtroller.h"
#include "game/dup/TowerMainController.h"
#include "game/dup/colosseum/ColosseumModule.h"
#include "game/dup/model/TowerMainManager.h"
#include "game/dup/tower/TowersController.h"
#include "game/dup/tower/model/TowerShopRedPointManager.h"
#include "game/dup/tower/model/TowersManager.h"
#include "game/dup/tower/view/TowerAttView.h"
#include "game/dup/tower/view/TowerCompleteView.h"
#include "game/dup/tower/view/TowerLeftView.h"
#include "game/dup/tower/view/TowerOddDescView.h"
#include "game/dup/tower/view/TowerOddStarWarmingView.h"
#include "game/dup/tower/view/TowersView.h"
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
    // The tower floor's windows and notices, opened by the tower controller.
    r.view<TowerCompleteView>(UIRow::of("game/dup/tower/view/TowerCompleteView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<TowerOddDescView>(UIRow::of("game/dup/tower/view/TowerOddDescView", UIDefine::NONE, UIDefine::UI_ORDER_TIP));
    r.view<TowerOddStarWarmingView>(
        UIRow::of("game/dup/tower/view/TowerOddStarWarmingView", UIDefine::NONE, UIDefine::UI_ORDER_TIP));
    r.view<TowerAttView>(UIRow::of("game/dup/tower/view/TowerAttView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    // The trace panel stands on the HUD's layer in the tower mode.
    r.view<TowerLeftView>(UIRow::of("game/dup/tower/view/TowerLeftView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<TowersView>(UIRow::of("game/dup/tower/view/TowersView", UIDefine::TAB, std::nullopt));
    registerColosseum(r);
}
