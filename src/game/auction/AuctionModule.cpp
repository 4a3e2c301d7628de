#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "game/auction/AuctionController.h"
#include "game/auction/model/AuctionManager.h"
#include "game/auction/view/AuctionBuyView.h"
#include "game/auction/view/AuctionFocusShelfView.h"
#include "game/auction/view/AuctionSellPanel.h"
#include "game/auction/view/AuctionView.h"
#include "game/auction/view/tab/AuctionAuctionTab.h"
#include "game/auction/view/tab/AuctionBiddingTab.h"
#include "game/auction/view/tab/AuctionFocusTab.h"
#include "game/auction/view/tab/AuctionRecordTab.h"
#include "game/auction/view/tab/AuctionSellingTab.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/tip/TipHooks.h"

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
    r.view<AuctionBiddingTab>(UIRow::of("game/auction/view/tab/AuctionBiddingTab", UIDefine::TAB, std::nullopt));
    r.view<AuctionRecordTab>(UIRow::of("game/auction/view/tab/AuctionRecordTab", UIDefine::TAB, std::nullopt));
    r.view<AuctionSellingTab>(UIRow::of("game/auction/view/tab/AuctionSellingTab", UIDefine::TAB, std::nullopt));
    r.view<AuctionFocusTab>(UIRow::of("game/auction/view/tab/AuctionFocusTab", UIDefine::TAB, std::nullopt));
    // The item tip opened from the selling tab holds the put-up panel.
    TipHooks::of(r.modules()).makeSellPanel = [](const engine::Widget::Ptr& host,
                                                 const std::shared_ptr<const PropsVo>& item) -> std::shared_ptr<void> {
        return AuctionSellPanel::create(host, item);
    };
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    links.route(F::Auction, Rows::params(Event::OPEN_AUCTION_VIEW));
}
