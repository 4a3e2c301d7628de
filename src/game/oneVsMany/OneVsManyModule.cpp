#include "core/global/FeatureRegistry.h"
#include "game/oneVsMany/model/OneVsManyManager.h"

void registerOneVsMany(FeatureRegistry& r) { r.model<OneVsManyManager>(); }
