#include "core/global/FeatureRegistry.h"
#include "game/bag/model/BagManager.h"

void registerBag(FeatureRegistry& r) { r.model<BagManager>(); }
