#include "core/global/FeatureRegistry.h"
#include "game/plot/PlotController.h"
#include "game/plot/model/PlotManager.h"

void registerPlot(FeatureRegistry& r) {
    r.model<PlotManager>();
    r.controller<PlotController>();
}
