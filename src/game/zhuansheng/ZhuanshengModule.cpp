/*
 * Registers the rebirth model and routes its one function id to the event that opens the rebirth
 * window, with the tab number as argument; the model is registered before the link.
 */
#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/zhuansheng/ZhuanShengConst.h"
#include "game/zhuansheng/model/ZhuanshengManager.h"

void registerZhuansheng(FeatureRegistry& r) {
    r.model<ZhuanshengManager>();
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    links.route(F::ZhuanShengLight, Rows::number(Event::OPEN_ZHUANSHENG_VIEW, ZhuanShengConst::TabType::Light.type));
}
