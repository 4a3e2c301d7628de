#include "core/global/FeatureRegistry.h"
#include "game/dup/DupPlotCtroller.h"
#include "game/dup/model/TowerMainManager.h"
#include "game/dup/model/TowersManager.h"

void registerDup(FeatureRegistry& r) {
    r.model<TowerMainManager>();
    r.model<TowersManager>();
    r.controller<DupPlotCtroller>();
}
