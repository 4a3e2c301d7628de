#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "game/auction/AuctionController.h"
#include "game/auction/model/AuctionManager.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

void registerAuction(FeatureRegistry& r) {
    r.model<AuctionManager>();
    r.controller<AuctionController>();
    r.protocol("AuctionProtocol");
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    links.route(F::Auction, Rows::params(Event::OPEN_AUCTION_VIEW));
}
