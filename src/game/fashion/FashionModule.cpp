#include "core/global/FeatureRegistry.h"
#include "game/fashion/model/FashionManager.h"

void registerFashion(FeatureRegistry& r) { r.model<FashionManager>(); }
