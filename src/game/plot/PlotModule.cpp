#include "core/global/FeatureRegistry.h"
#include "game/plot/PlotController.h"

void registerPlot(FeatureRegistry& r) { r.controller<PlotController>(); }
