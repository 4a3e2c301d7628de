#include "core/global/FeatureRegistry.h"
#include "game/oneVsMany/OneVsManyController.h"
#include "game/oneVsMany/model/OneVsManyManager.h"
#include "game/oneVsMany/model/ThreeVsThreeManager.h"

void registerOneVsMany(FeatureRegistry& r) {
    r.model<OneVsManyManager>();
    r.model<ThreeVsThreeManager>();
    r.controller<OneVsManyController>();
}
