/*
 * Registers the treasure map manager as a model and routes two function ids to their events, one
 * as a plain link and one through params().
 */
#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/treasureMap/model/TreasureMapManager.h"

void registerTreasureMap(FeatureRegistry& r) {
    r.model<TreasureMapManager>();
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    links.route(F::Treasure, Rows::plain(Event::OPEN_TREASURE_MAP_VIEW));
    links.route(F::TreasureMapDup, Rows::params(Event::OPEN_TREASURE_MAP_DUP_ENTER));
}
