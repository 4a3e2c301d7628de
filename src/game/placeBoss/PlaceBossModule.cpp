/*
 * Registers the place-boss model and routes its three function ids to global events, so that a
 * link carrying one of them opens the matching window.
 */
#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/placeBoss/model/PlaceBossManager.h"

void registerPlaceBoss(FeatureRegistry& r) {
    r.model<PlaceBossManager>();
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    links.route(F::PlaceBoss_Quick, Rows::plain(Event::OPEN_PLAYCE_BOSS_QUICK));
    links.route(F::PlaceBoss, Rows::params(Event::OPEN_PLACE_BOSS_VIEW));
    // Shares the event of PlaceBoss; only the quick link takes the plain form.
    links.route(F::PlaceBossGuide, Rows::params(Event::OPEN_PLACE_BOSS_VIEW));
}
