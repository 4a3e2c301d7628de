/*
 * Routes the ring feature's function ids to its windows. The treasure link has its own event; the
 * others open the ring window on a chosen tab, and on a chosen page for the strengthen tab.
 */
#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/ring/RingConst.h"

void registerRing(FeatureRegistry& r) {
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    links.route(F::RingGlyphsGet, Rows::plain(Event::OPEN_RING_TREASURE_VIEW));
    auto ring = [](int64_t show) {
        // The page is captured by value because the returned builder runs later, when a link is
        // followed.
        return [show](const OpenLinkUtil::Call& c) {
            TabRequest req = Rows::tabWith(RingConst::TabType::Strengthen.type, c.params);
            // Set after the request is built, so the page fixed by the route wins: 1 for the first
            // two links below, 2 for awakening.
            req.subTabType = show;
            return req;
        };
    };
    links.route(F::Ring, Rows::request(Event::OPEN_RING_VIEW, ring(RingConst::ShowType::LvUp)));
    links.route(F::RingStrengthen, Rows::request(Event::OPEN_RING_VIEW, ring(RingConst::ShowType::LvUp)));
    links.route(F::RingAwaken, Rows::request(Event::OPEN_RING_VIEW, ring(RingConst::ShowType::Awaken)));
    links.route(F::RingGem, Rows::tab(Event::OPEN_RING_VIEW, RingConst::TabType::Glyphs.type));
}
