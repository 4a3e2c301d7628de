/*
 * Answers START_DUP_PLOT by showing the plot in the tip window or, failing that, by running the
 * request's callback at once.
 */
#include "game/plot/DupPlotPresenter.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "core/utils/LogUtil.h"
#include "game/plot/DupPlotTipView.h"
#include "game/plot/PlotEvents.h"
#include "game/plot/vo/DupPlotVo.h"

void DupPlotPresenter::listNotification() {
    addGlobalEventHandler<&DupPlotPresenter::onStartDupPlot>(Event::START_DUP_PLOT);
}

void DupPlotPresenter::onStartDupPlot(const DupPlotRequest& request) {
    if (!request.plotVo) {
        return;
    }
    const DupPlotVo& vo = *request.plotVo;
    if (vo.getPlotType() == kPictureTip) {
        // A window that does not open, or is no DupPlotTipView, falls through to the log and the
        // immediate callback.
        if (auto* view = dynamic_cast<DupPlotTipView*>(ctx().game().ui().open(kTipView))) {
            // Copied because the callback runs when the tip ends, which may be after the request
            // is gone.
            OwnerCallBack back = request.callBack;
            view->showTipList(vo, [back]() mutable { back(); });
            return;
        }
    }
    if (mLogged.insert(vo.getId()).second) {
        log_info("dungeon plot", vo.getId(), "of type", vo.getPlotType(), "has no presenter window");
    }
    OwnerCallBack back = request.callBack;
    back();
}
