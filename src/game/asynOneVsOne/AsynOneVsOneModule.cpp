#include "core/global/FeatureRegistry.h"
#include "game/asynOneVsOne/model/AsynOneVsOneManager.h"

void registerAsynOneVsOne(FeatureRegistry& r) { r.model<AsynOneVsOneManager>(); }
