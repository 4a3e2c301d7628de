#include "core/global/FeatureRegistry.h"
#include "game/boss/BossModes.h"
#include "game/singleBoss/PersonalBossController.h"
#include "game/singleBoss/model/DemonsManager.h"
#include "game/singleBoss/model/SingleBossManager.h"
#include "game/singleBoss/model/TreasureBossManager.h"

void registerSingleBoss(FeatureRegistry& r) {
    r.protocol("SingleBossProtocol");
    r.model<SingleBossManager>();
    r.model<TreasureBossManager>();
    r.model<DemonsManager>();
    addBossMode<SingleBossController>(r);
    addBossMode<DemonsController>(r);
    addBossMode<TreasureBossController>(r);
}
