#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "game/auction/AuctionController.h"
#include "game/auction/model/AuctionManager.h"
#include "game/auction/view/AuctionBuyView.h"
#include "game/auction/view/AuctionFocusShelfView.h"
#include "game/auction/view/AuctionView.h"
#include "game/auction/view/tab/AuctionAuctionTab.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

void registerAuction(FeatureRegistry& r) {
    r.model<AuctionManager>();
    r.controller<AuctionController>();
    r.protocol("AuctionProtocol");
    r.view<AuctionView>(UIRow::of("game/auction/view/AuctionView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    r.view<AuctionBuyView>(
        UIRow::of("game/auction/view/AuctionBuyView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    r.view<AuctionFocusShelfView>(
        UIRow::of("game/auction/view/AuctionFocusShelfView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    // One cached instance serves the world and the faction channel.
    r.view<AuctionAuctionTab>(UIRow::of("game/auction/view/tab/AuctionAuctionTab", UIDefine::TAB, std::nullopt));
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    links.route(F::Auction, Rows::params(Event::OPEN_AUCTION_VIEW));
}
