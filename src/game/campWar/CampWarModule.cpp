#include "core/global/FeatureRegistry.h"
#include "game/campWar/model/CampWarManager.h"

void registerCampWar(FeatureRegistry& r) { r.model<CampWarManager>(); }
