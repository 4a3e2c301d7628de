#include "core/global/FeatureRegistry.h"
#include "game/boss/BossUtil.h"

void registerBoss(FeatureRegistry& r) { r.model<BossUtil>(); }
