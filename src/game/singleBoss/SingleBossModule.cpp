#include "core/global/FeatureRegistry.h"

void registerSingleBoss(FeatureRegistry& r) { r.protocol("SingleBossProtocol"); }
