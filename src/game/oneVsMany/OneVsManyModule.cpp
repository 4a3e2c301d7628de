/*
 * Registers the two contest models and the controller, then routes the one-versus-many function id
 * to the event that opens its entrance view. The link table is fetched by reference, so
 * OpenLinkUtil must be obtainable when this runs.
 */
#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/oneVsMany/OneVsManyController.h"
#include "game/oneVsMany/model/OneVsManyManager.h"
#include "game/oneVsMany/model/ThreeVsThreeManager.h"

void registerOneVsMany(FeatureRegistry& r) {
    r.model<OneVsManyManager>();
    r.model<ThreeVsThreeManager>();
    r.controller<OneVsManyController>();
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    links.route(F::OneVsMany, Rows::plain(Event::OPEN_ONE_VS_MANY_ENTER_VIEW));
}
