#include "core/global/FeatureRegistry.h"
#include "game/treasureMap/model/TreasureMapManager.h"

void registerTreasureMap(FeatureRegistry& r) { r.model<TreasureMapManager>(); }
