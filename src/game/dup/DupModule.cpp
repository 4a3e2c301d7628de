#include "core/global/FeatureRegistry.h"
#include "game/dup/DupPlotCtroller.h"

void registerDup(FeatureRegistry& r) { r.controller<DupPlotCtroller>(); }
