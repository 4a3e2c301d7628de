#include "core/global/FeatureRegistry.h"
#include "game/campLand/model/CampLandManager.h"

void registerCampLand(FeatureRegistry& r) { r.model<CampLandManager>(); }
