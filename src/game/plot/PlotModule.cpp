/*
 * Registers the plot feature's model, its two controllers and the dialog window, which is placed
 * in the frame order of the UI.
 */
#include "core/global/FeatureRegistry.h"
#include "core/ui/UIDefine.h"
#include "game/plot/DupPlotPresenter.h"
#include "game/plot/PlotController.h"
#include "game/plot/model/PlotManager.h"
#include "game/plot/view/MiddleDialogView.h"

void registerPlot(FeatureRegistry& r) {
    r.model<PlotManager>();
    r.controller<PlotController>();
    r.controller<DupPlotPresenter>();
    r.view<MiddleDialogView>(UIRow::of("game/plot/view/MiddleDialogView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
}
