#include "core/global/FeatureRegistry.h"
#include "game/miniMap/model/MiniMapManager.h"

void registerMiniMap(FeatureRegistry& r) { r.model<MiniMapManager>(); }
