#include "game/auction/AuctionController.h"

#include <vector>

#include "AuctionProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/framework/ViewArgs.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "game/auction/AuctionConst.h"
#include "game/auction/AuctionEvents.h"
#include "game/auction/model/AuctionManager.h"
#include "game/auction/view/IAuctionBuyView.h"
#include "game/base/view/BaseFullScreenViewT.h"
#include "game/event/Event.h"
#include "game/message/Message.h"
#include "game/scene/SceneEvents.h"

namespace {

namespace P = AuctionProtocol;
namespace C = AuctionConst;

constexpr std::string_view kAuctionView = "AuctionView";
constexpr std::string_view kBuyView = "AuctionBuyView";
constexpr std::string_view kFocusShelfView = "AuctionFocusShelfView";

// Put-up answers.
constexpr int kPutUpDone = 0;
constexpr int kPutUpFailed = 1;
constexpr int kPutUpChannelFull = 2;
constexpr int64_t kPutUpText = 15003;
constexpr int64_t kPutUpFailedText = 15004;
constexpr int64_t kChannelFullText = 15007;
constexpr int64_t kWorldChannelName = 60003;
constexpr int64_t kCampChannelName = 60004;
// Bid answers.
constexpr int64_t kBidPlacedText = 15010;
constexpr int64_t kBidFailedText = 15014;
constexpr int64_t kNoMoreTriesText = 15005;
constexpr int64_t kWrongPasswordText = 15006;
constexpr int64_t kGoneText = 15012;

AuctionManager& model(AppContext& ctx) { return ctx.modules().get<AuctionManager>(); }

void toast(AppContext& ctx, const std::string& text) { ctx.modules().get<Message>().show(text); }

AuctionListingRecord recordOf(const P::pt_auction_info& m) {
    AuctionListingRecord r;
    r.id = m.id();
    r.item_id = m.item_id();
    r.player_id = m.player_id();
    r.bid_player_id = m.bid_player_id();
    r.num = m.num();
    r.start_time = m.start_time();
    r.end_time = m.end_time();
    r.cur_price = m.cur_price();
    r.pass_word = m.pass_word();
    r.pw_fail_times = m.pw_fail_times();
    r.type = m.type();
    return r;
}

template <class List>
std::vector<AuctionListingRecord> recordsOf(const List& list) {
    std::vector<AuctionListingRecord> out;
    out.reserve(size_t(list.size()));
    for (const P::pt_auction_info& m : list) {
        out.push_back(recordOf(m));
    }
    return out;
}

} // namespace

void AuctionController::listNotification() {
    addGlobalEventHandler<&AuctionController::onEnterSceneSuccessHandler>(Event::ENTER_SCENE_SUCCESS);
    addGlobalEventHandler<&AuctionController::onOpenAuctionViewHandler>(Event::OPEN_AUCTION_VIEW);
    addGlobalEventHandler<&AuctionController::onOpenAuctionBuyViewHandler>(Event::OPEN_AUCTION_BUY_VIEW);
    addGlobalEventHandler<&AuctionController::onGetAuctionListHandler>(Event::GET_AUCTION_LIST);
    addGlobalEventHandler<&AuctionController::onAuctionSellHandler>(Event::AUCTION_SELL);
    addGlobalEventHandler<&AuctionController::onAuctionUnloadHandler>(Event::AUCTION_UNLOAD);
    addGlobalEventHandler<&AuctionController::onAuctionBuyHandler>(Event::AUCTION_BUY);
    addGlobalEventHandler<&AuctionController::onAuctionGetRecordHandler>(Event::AUCTION_GET_RECORD);
    addGlobalEventHandler<&AuctionController::onAuctionFocusHandler>(Event::AUCTION_FOCUS);
    addGlobalEventHandler<&AuctionController::onAuctionBuyCheckHandler>(Event::AUCTION_BUY_CHECK);
}

void AuctionController::registerMsgHandler() {
    addMsgListener<&AuctionController::onGetListHandler>();
    addMsgListener<&AuctionController::onPutWayHandler>();
    addMsgListener<&AuctionController::onUpdateOneHandler>();
    addMsgListener<&AuctionController::onDelOneHandler>();
    addMsgListener<&AuctionController::onMySaleHandler>();
    addMsgListener<&AuctionController::onMyBidHandler>();
    addMsgListener<&AuctionController::onBidHandler>();
    addMsgListener<&AuctionController::onHistoryHandler>();
    addMsgListener<&AuctionController::onFocusHandler>();
    addMsgListener<&AuctionController::onFocusNoticeHandler>();
    addMsgListener<&AuctionController::onCampNoticeHandler>();
    addMsgListener<&AuctionController::onCheckBidHandler>();
}

void AuctionController::onGameRestartedHandler() { model(ctx()).resetData(); }

AuctionController::OpenRequest AuctionController::getOpenRequest(const DynValue& params) {
    OpenRequest out{C::TabType::WorldAuction.type, std::nullopt};
    if (!params.isTable()) {
        return out;
    }
    const DynValue& tab = params.tableValue()->get("tabType");
    if (!tab.isInt()) {
        return out;
    }
    out.tab = tab.intValue();
    out.param = params.tableValue()->get("tabParam");
    return out;
}

void AuctionController::showFocusShelf() {
    if (mIsEnterWorld && !model(ctx()).getFocusShelfList().empty()) {
        ctx().game().ui().open(kFocusShelfView);
    }
}

void AuctionController::onEnterSceneSuccessHandler() {
    removeGlobalEventHandler<&AuctionController::onEnterSceneSuccessHandler>(Event::ENTER_SCENE_SUCCESS);
    mIsEnterWorld = true;
    showFocusShelf();
}

void AuctionController::onOpenAuctionViewHandler(const DynValue& params) {
    const OpenRequest request = getOpenRequest(params);
    View* view = ctx().game().ui().open(kAuctionView);
    if (auto* window = dynamic_cast<BaseFullScreenViewT*>(view)) {
        window->setTab(request.tab, request.param ? ViewArgs::of(*request.param) : ViewArgs{});
    }
}

void AuctionController::onOpenAuctionBuyViewHandler(const std::shared_ptr<AuctionVo>& listing, const int& buyType) {
    View* view = ctx().game().ui().open(kBuyView);
    if (auto* dialog = dynamic_cast<IAuctionBuyView*>(view)) {
        dialog->setData(listing, buyType);
    }
}

void AuctionController::onGetAuctionListHandler(const AuctionListQuery& query) {
    P::CS_AUCTION_GET_LIST out;
    out.set_is_new(query.isNew);
    out.set_type(query.channel);
    out.set_flag_type(query.bigType);
    out.set_flag_sub_type(query.subType);
    out.set_color(query.color);
    out.set_zhuansheng_level(query.zsLevel);
    out.set_only_pass_word(query.onlyPassword);
    out.set_sort(query.order);
    sendNetMsg(out);
}

void AuctionController::onAuctionSellHandler(const AuctionSellRequest& request) {
    P::CS_AUCTION_PUT_WAY out;
    out.set_id(request.itemId);
    out.set_num(request.count);
    out.set_type(request.channel);
    out.set_pass_word(request.password);
    out.set_sell_type(request.sellType);
    sendNetMsg(out);
}

void AuctionController::onAuctionUnloadHandler(const std::string& id) {
    P::CS_AUCTION_DOWN_WAY out;
    out.set_id(id);
    sendNetMsg(out);
}

void AuctionController::onAuctionBuyHandler(const AuctionBuyRequest& request) {
    P::CS_AUCTION_BID out;
    out.set_id(request.id);
    out.set_price(request.price);
    out.set_type(request.buyType);
    out.set_pass_word(request.password);
    sendNetMsg(out);
}

void AuctionController::onAuctionGetRecordHandler(const int& type) {
    P::CS_AUCTION_HISTORY out;
    out.set_history_type(type);
    sendNetMsg(out);
}

void AuctionController::onAuctionFocusHandler(const int64_t& tid, const bool& watch) {
    // The list changes before the server answers, and no answer changes it back.
    if (!model(ctx()).changeFocusState(tid, watch)) {
        return;
    }
    log_info("AuctionController: sent ", watch ? "watch " : "un-watch ", tid);
    P::CS_AUCTION_FOCUS out;
    out.set_type(watch ? 1 : 0);
    out.set_item_tid(tid);
    sendNetMsg(out);
}

void AuctionController::onAuctionBuyCheckHandler(const std::string& id) {
    P::CS_AUCTION_CHECK_BID out;
    out.set_id(id);
    sendNetMsg(out);
}

void AuctionController::onGetListHandler(const P::SC_AUCTION_GET_LIST& msg) {
    AuctionListReply reply;
    reply.query = {msg.is_new(), msg.type(),           msg.flag_type(),      msg.flag_sub_type(),
                   msg.color(),  msg.zhuansheng_level(), msg.only_pass_word(), msg.sort()};
    reply.list = recordsOf(msg.list());
    dispatchGlobalEvent(Event::AUCTION_LIST_BACK, reply);
}

void AuctionController::onPutWayHandler(const P::SC_AUCTION_PUT_WAY& msg) {
    switch (msg.res()) {
    case kPutUpDone:
        toast(ctx(), LanguageUtil::getLanguage(kPutUpText));
        dispatchGlobalEvent(Event::AUCTION_PUT_UP_SUCCESS, msg.id());
        break;
    case kPutUpFailed: toast(ctx(), LanguageUtil::getLanguage(kPutUpFailedText)); break;
    case kPutUpChannelFull: {
        const int64_t name = msg.type() == C::AuctionChannelType::World ? kWorldChannelName : kCampChannelName;
        toast(ctx(), LanguageUtil::getLanguage(kChannelFullText, LanguageUtil::getLanguage(name)));
        break;
    }
    default: log_warn("AuctionController: unknown put-up result ", msg.res(), " for ", msg.id());
    }
}

void AuctionController::onUpdateOneHandler(const P::SC_AUCTION_UPDATE_ONE& msg) {
    model(ctx()).parseMyListUpdateMsg(msg.type(), recordOf(msg.info()));
}

void AuctionController::onDelOneHandler(const P::SC_AUCTION_DEL_ONE& msg) {
    model(ctx()).parseMyListDeleteMsg(msg.type(), msg.id());
}

void AuctionController::onMySaleHandler(const P::SC_AUCTION_MY_SALE& msg) {
    AuctionManager& m = model(ctx());
    m.setSellMaxNum(msg.limit());
    m.parseMyDataListMsg(C::MsgMyDataType::Selling, recordsOf(msg.list()));
}

void AuctionController::onMyBidHandler(const P::SC_AUCTION_MY_BID& msg) {
    model(ctx()).parseMyDataListMsg(C::MsgMyDataType::Bidding, recordsOf(msg.list()));
}

void AuctionController::onBidHandler(const P::SC_AUCTION_BID& msg) {
    namespace R = C::BuyResult;
    switch (msg.res()) {
    case R::Success: toast(ctx(), LanguageUtil::getLanguage(kBidPlacedText)); break;
    case R::Fail: toast(ctx(), LanguageUtil::getLanguage(kBidFailedText)); break;
    case R::PasswordWrong:
        toast(ctx(), msg.price_type() > 0 ? LanguageUtil::getLanguage(kWrongPasswordText, int64_t(msg.price_type()))
                                          : LanguageUtil::getLanguage(kNoMoreTriesText));
        break;
    case R::TimeOut:
    case R::NotFound: toast(ctx(), LanguageUtil::getLanguage(kGoneText)); break;
    case R::NoPasswordTimes: toast(ctx(), LanguageUtil::getLanguage(kNoMoreTriesText)); break;
    default: break;
    }
    dispatchGlobalEvent(Event::AUCTION_BID_BACK, AuctionBidBack{msg.res(), msg.id(), msg.price(), msg.price_type()});
}

void AuctionController::onHistoryHandler(const P::SC_AUCTION_HISTORY& msg) {
    std::vector<AuctionHistoryRecord> list;
    list.reserve(size_t(msg.list().size()));
    for (const P::pt_auction_history& m : msg.list()) {
        list.push_back({m.id(), m.item_id(), m.num(), m.end_time(), m.cur_price(), m.get_price()});
    }
    model(ctx()).parseRecordListMsg(msg.history_type(), list);
}

void AuctionController::onFocusHandler(const P::SC_AUCTION_FOCUS& msg) {
    model(ctx()).parseFocusList(msg.limit(), std::vector<int64_t>(msg.list().begin(), msg.list().end()));
}

void AuctionController::onFocusNoticeHandler(const P::SC_AUCTION_FOCUS_NOTICE& msg) {
    model(ctx()).addFocusShelf(msg.type(), msg.item_tid());
    showFocusShelf();
}

void AuctionController::onCampNoticeHandler(const P::SC_AUCTION_CAMP_NOTICE&) { model(ctx()).setCampTabThingTip(true); }

void AuctionController::onCheckBidHandler(const P::SC_AUCTION_CHECK_BID& msg) {
    dispatchGlobalEvent(Event::AUCTION_BUY_CHECK_BACK, msg.type() == 0, recordOf(msg.info()));
}
