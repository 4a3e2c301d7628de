#include "core/global/FeatureRegistry.h"
#include "game/vip/model/VipManager.h"

void registerVip(FeatureRegistry& r) { r.model<VipManager>(); }
