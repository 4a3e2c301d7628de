/*
 * Registers the role info model and routes four function ids to the event that opens the role info
 * view.
 */
#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/role/RoleInfoConsts.h"

void registerRoleInfo(FeatureRegistry& r) {
    r.model<RoleInfoManager>();
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    // This link names no tab; the three after it use the same event and pass the `type` of the tab
    // they want.
    links.route(F::Role, Rows::bare(Event::OPEN_ROLE_INFO_VIEW));
    links.route(F::RoleInfo, Rows::tab(Event::OPEN_ROLE_INFO_VIEW, RoleInfoConsts::TabType::Main.type));
    links.route(F::Fashion, Rows::tab(Event::OPEN_ROLE_INFO_VIEW, RoleInfoConsts::TabType::Fashion.type));
    links.route(F::Title, Rows::tab(Event::OPEN_ROLE_INFO_VIEW, RoleInfoConsts::TabType::Title.type));
}
