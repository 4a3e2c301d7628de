#include "core/global/FeatureRegistry.h"
#include "game/placeBoss/model/PlaceBossManager.h"

void registerPlaceBoss(FeatureRegistry& r) { r.model<PlaceBossManager>(); }
