#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "game/asynOneVsOne/AsynOneVsOneController.h"
#include "game/asynOneVsOne/AsynOneVsOneEvents.h"
#include "game/asynOneVsOne/model/AsynOneVsOneManager.h"
#include "game/asynOneVsOne/view/AsynOneVsOneBuyNumView.h"
#include "game/asynOneVsOne/view/AsynOneVsOneEnterView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

void registerAsynOneVsOne(FeatureRegistry& r) {
    r.model<AsynOneVsOneManager>();
    r.controller<AsynOneVsOneController>();
    r.protocol("AsynOneVsOneProtocol");
    r.view<AsynOneVsOneEnterView>(
        UIRow::of("game/asynOneVsOne/view/AsynOneVsOneEnterView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    r.view<AsynOneVsOneBuyNumView>(
        UIRow::of("game/asynOneVsOne/view/AsynOneVsOneBuyNumView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    links.route(F::AsynOneVsOne, Rows::plain(Event::OPEN_ASYN_ONEVSONE_ENTER_VIEW));
}
