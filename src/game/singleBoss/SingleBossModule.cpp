#include "core/global/FeatureRegistry.h"
#include "game/singleBoss/model/SingleBossManager.h"
#include "game/singleBoss/model/TreasureBossManager.h"

void registerSingleBoss(FeatureRegistry& r) {
    r.protocol("SingleBossProtocol");
    r.model<SingleBossManager>();
    r.model<TreasureBossManager>();
}
