#include "core/global/FeatureRegistry.h"
#include "game/boss/BossController.h"
#include "game/boss/BossUtil.h"
#include "game/boss/model/BossManager.h"

void registerWorldBoss(FeatureRegistry& r);

void registerBoss(FeatureRegistry& r) {
    r.model<BossUtil>();
    r.model<BossManager>();
    r.controller<BossController>();
    r.protocol("BossProtocol");
    registerWorldBoss(r);
}
