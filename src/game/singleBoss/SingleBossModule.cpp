#include "core/global/FeatureRegistry.h"
#include "core/ui/UIDefine.h"
#include "game/boss/BossModes.h"
#include "game/boss/model/SingleBossManager.h"
#include "game/boss/model/TreasureBossManager.h"
#include "game/singleBoss/PersonalBossController.h"
#include "game/singleBoss/demons/DemonsController.h"
#include "game/singleBoss/demons/model/DemonsManager.h"
#include "game/singleBoss/view/PersonalBossPages.h"

void registerSingleBoss(FeatureRegistry& r) {
    r.protocol("SingleBossProtocol");
    r.protocol("HeartBossProtocol");
    r.model<SingleBossManager>();
    r.model<TreasureBossManager>();
    r.model<DemonsManager>();
    addBossMode<SingleBossController>(r);
    addBossMode<DemonsController>(r);
    addBossMode<TreasureBossController>(r);
    r.view<SingleBossView>(UIRow::of("game/singleBoss/view/SingleBossView", UIDefine::TAB, std::nullopt));
    r.view<DemonsView>(UIRow::of("game/singleBoss/view/DemonsView", UIDefine::TAB, std::nullopt));
    r.view<TreasureBossView>(UIRow::of("game/singleBoss/view/TreasureBossView", UIDefine::TAB, std::nullopt));
}
