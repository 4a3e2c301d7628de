#include "core/global/FeatureRegistry.h"
#include "game/warOrder/model/WarOrderManager.h"

void registerWarOrder(FeatureRegistry& r) { r.model<WarOrderManager>(); }
