/*
 * Routes the ranking's function ids to the event that opens its window: one link opens it bare,
 * the other passes the dungeon tab's number.
 */
#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/rank/RankConst.h"

void registerRank(FeatureRegistry& r) {
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    links.route(F::Rank, Rows::bare(Event::OPEN_RANK_VIEW));
    links.route(F::DupRank, Rows::only(Event::OPEN_RANK_VIEW, RankConst::RankTabType::DupTab.type));
}
