#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "game/asynOneVsOne/model/AsynOneVsOneManager.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

void registerAsynOneVsOne(FeatureRegistry& r) {
    r.model<AsynOneVsOneManager>();
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    links.route(F::AsynOneVsOne, Rows::plain(Event::OPEN_ASYN_ONEVSONE_ENTER_VIEW));
}
