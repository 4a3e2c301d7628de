/*
 * configUI fetches the video widget that bindAllEvents then uses, so it has to run first; a click
 * and the video's end share one handler.
 */
#include "game/cg/view/CgView.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "engine/ui/VideoPlayer.h"
#include "game/login/LoginController.h"

void CgView::configUI() { mVideo = getWidget<engine::VideoPlayer>("video"); }

void CgView::ctor() {
    View::ctor();
    initData();
    initView();
}

void CgView::bindAllEvents() {
    View::bindAllEvents();
    mVideo->setTouchDoubleClickEnabled(true);
    bindEvent<&CgView::onViewClicked>(mVideo, engine::WidgetEvents::Clicked);
    bindEvent<&CgView::onViewClicked>(mVideo, engine::WidgetEvents::VideoEnded);
}

void CgView::active(const ViewArgs& args) { View::active(args); }

bool CgView::deactive() { return View::deactive(); }

void CgView::onViewClicked() {
    AppContext& ctx = AppContext::current();
    // Login opens before this view is closed, so its screen is requested while the video still
    // covers the display.
    ctx.modules().get<LoginController>().openLoginView();
    ctx.game().ui().close(kModuleName);
}
