/*
 * Checks the auction controller as the link between the event bus and the wire: request events
 * must leave as packets with the right fields, and server packets must come back as events, with a
 * toast where the result has one. A recorder turns the returned events into text through the
 * busText overloads, so tests compare whole lines. Lines and toasts pile up during a test, so
 * loops over cases clear the recorder and count the toasts before each packet. The last two tests
 * cover how an open request is read and what a reconnection or a restart clears in the model.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "auction/AuctionWire.h"
#include "core/global/CoreEvents.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "game/auction/AuctionConst.h"
#include "game/auction/AuctionController.h"
#include "game/event/Event.h"

// Writes the eight query numbers in wire order, then each lot as id, item and password, for
// example "1,1,4,99,5,99,0,2 [a:601:9;]". The id comes from the overload for a single listing
// record.
std::string busText(const BusRecorder& rec, const AuctionListReply& r) {
    std::string out = std::to_string(r.query.isNew) + "," + std::to_string(r.query.channel) + "," +
                      std::to_string(r.query.bigType) + "," + std::to_string(r.query.subType) + "," +
                      std::to_string(r.query.color) + "," + std::to_string(r.query.zsLevel) + "," +
                      std::to_string(r.query.onlyPassword) + "," + std::to_string(r.query.order) + " [";
    for (const AuctionListingRecord& l : r.list) {
        out += busText(rec, l) + ":" + std::to_string(l.item_id) + ":" + l.pass_word + ";";
    }
    return out + "]";
}

// Gives result, lot id, price and price type. The bid test builds its expected lines in the same
// order, so the two must change together.
std::string busText(const BusRecorder&, const AuctionBidBack& b) {
    return std::to_string(b.res) + "," + b.id + "," + std::to_string(b.price) + "," + std::to_string(b.priceType);
}

namespace {

using namespace auctiontest;
namespace C = AuctionConst;
using Ev = AuctionManager::LocalEvent;

std::string auctionControllerTestLang(int64_t id) { return LanguageUtil::getLanguage(id); }

// The recorder is a member, so it is built after the AuctionWire part and listens before SetUp
// runs. It hears only the four answer events, so the requests a test dispatches leave no lines.
struct AuctionControl : AuctionWire {
    BusRecorder bus{t.bus(), Event::AUCTION_LIST_BACK, Event::AUCTION_PUT_UP_SUCCESS, Event::AUCTION_BID_BACK,
                    Event::AUCTION_BUY_CHECK_BACK};
};

// All six requests go out before the first check, so finding exactly one packet of each kind also
// shows that no request sends the packet of another.
TEST_F(AuctionControl, EveryRequestSendsItsPacketWithItsFields) {
    t.bus().dispatchEvent(Event::GET_AUCTION_LIST, AuctionListQuery{1, 1, 4, 99, 5, 99, 1, 3});
    t.bus().dispatchEvent(Event::AUCTION_SELL, AuctionSellRequest{"88001", 3, 1, "123456", C::SellPropsType::Normal});
    t.bus().dispatchEvent(Event::AUCTION_UNLOAD, std::string("lot-7"));
    t.bus().dispatchEvent(Event::AUCTION_BUY, AuctionBuyRequest{"lot-8", 3000, C::BuyType::BuyNow, "654321"});
    t.bus().dispatchEvent(Event::AUCTION_GET_RECORD, C::RecordType::MyBuy);
    t.bus().dispatchEvent(Event::AUCTION_BUY_CHECK, std::string("lot-9"));

    const auto list = wire.sentOf<P::CS_AUCTION_GET_LIST>();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(std::vector<int>({list[0].is_new(), list[0].type(), list[0].flag_type(), list[0].flag_sub_type(),
                                list[0].color(), list[0].zhuansheng_level(), list[0].only_pass_word(), list[0].sort()}),
              (std::vector<int>{1, 1, 4, 99, 5, 99, 1, 3}));
    const auto sell = wire.sentOf<P::CS_AUCTION_PUT_WAY>();
    ASSERT_EQ(sell.size(), 1u);
    EXPECT_EQ(sell[0].id(), "88001");
    EXPECT_EQ(sell[0].num(), 3);
    EXPECT_EQ(sell[0].type(), 1);
    EXPECT_EQ(sell[0].pass_word(), "123456");
    EXPECT_EQ(sell[0].sell_type(), 1);
    ASSERT_EQ(wire.sentOf<P::CS_AUCTION_DOWN_WAY>().size(), 1u);
    EXPECT_EQ(wire.sentOf<P::CS_AUCTION_DOWN_WAY>()[0].id(), "lot-7");
    const auto bid = wire.sentOf<P::CS_AUCTION_BID>();
    ASSERT_EQ(bid.size(), 1u);
    EXPECT_EQ(bid[0].id(), "lot-8");
    EXPECT_EQ(bid[0].price(), 3000);
    EXPECT_EQ(bid[0].type(), 1);
    EXPECT_EQ(bid[0].pass_word(), "654321");
    ASSERT_EQ(wire.sentOf<P::CS_AUCTION_HISTORY>().size(), 1u);
    EXPECT_EQ(wire.sentOf<P::CS_AUCTION_HISTORY>()[0].history_type(), 1);
    ASSERT_EQ(wire.sentOf<P::CS_AUCTION_CHECK_BID>().size(), 1u);
    EXPECT_EQ(wire.sentOf<P::CS_AUCTION_CHECK_BID>()[0].id(), "lot-9");
    // Both passwords have gone out in packets by now, so anything that logs the packet text would
    // show up here.
    EXPECT_FALSE(t.log().contains("123456")) << "no password in the log";
    EXPECT_FALSE(t.log().contains("654321"));
}

// Only result 0 raises the success event. Result 2 puts a channel's name into its text: 60003 for
// channel 0 and 60004 for the other two tried, even for 7, which belongs to no tab.
TEST_F(AuctionControl, PutUpAnswersToast) {
    struct Case {
        int res, channel;
        std::string toast;
        bool success;
    };
    const std::vector<Case> cases{
        {0, 0, auctionControllerTestLang(15003), true},
        {1, 0, auctionControllerTestLang(15004), false},
        {2, 0, LanguageUtil::getLanguage(15007, auctionControllerTestLang(60003)), false},
        {2, 1, LanguageUtil::getLanguage(15007, auctionControllerTestLang(60004)), false},
        {2, 7, LanguageUtil::getLanguage(15007, auctionControllerTestLang(60004)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.res << "/" << c.channel);
        t.advance(0.6); // past the toasts' repeat guard
        // Counted anew for each case, so the packet must add exactly one toast.
        const size_t before = t.toasts().size();
        bus.clear();
        P::SC_AUCTION_PUT_WAY m;
        m.set_id("new-1");
        m.set_res(c.res);
        m.set_type(c.channel);
        wire.receive(m);
        ASSERT_EQ(t.toasts().size(), before + 1);
        EXPECT_EQ(t.toasts().back(), c.toast);
        EXPECT_EQ(bus.lines, c.success ? std::vector<std::string>{"AUCTION_PUT_UP_SUCCESS \"new-1\""}
                                       : std::vector<std::string>{});
    }
    // Without the placeholder both channel names would lead to the same toast, and the cases above
    // could not tell them apart.
    EXPECT_NE(auctionControllerTestLang(15007).find("{0}"), std::string::npos);
}

// Every result tried here is passed on as an event, even where no toast appears. With a wrong
// password the price type serves as a number to show: 0 gives the plain text 15005, 2 gives 15006
// with the 2 filled in. TimeOut and NotFound share one text.
TEST_F(AuctionControl, BidAnswersToastByResultAndAllGoBack) {
    struct Case {
        int res, priceType;
        std::string toast; // empty: none
    };
    const std::vector<Case> cases{
        {C::BuyResult::Success, 0, auctionControllerTestLang(15010)},
        {C::BuyResult::Fail, 0, auctionControllerTestLang(15014)},
        {C::BuyResult::PasswordWrong, 0, auctionControllerTestLang(15005)},
        {C::BuyResult::PasswordWrong, 2, LanguageUtil::getLanguage(15006, int64_t(2))},
        {C::BuyResult::TimeOut, 1, auctionControllerTestLang(15012)},
        {C::BuyResult::NotFound, 0, auctionControllerTestLang(15012)},
        {C::BuyResult::NoPasswordTimes, 0, auctionControllerTestLang(15005)},
        {C::BuyResult::NotEnoughMoney, 0, ""},
        {C::BuyResult::BuySuccess, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.res << "/" << c.priceType);
        t.advance(0.6);
        const size_t before = t.toasts().size();
        bus.clear();
        P::SC_AUCTION_BID m;
        m.set_res(c.res);
        m.set_id("lot-3");
        m.set_price(1200);
        m.set_price_type(c.priceType);
        wire.receive(m);
        if (c.toast.empty()) {
            EXPECT_EQ(t.toasts().size(), before);
        } else {
            ASSERT_EQ(t.toasts().size(), before + 1);
            EXPECT_EQ(t.toasts().back(), c.toast);
        }
        EXPECT_EQ(bus.lines, std::vector<std::string>{"AUCTION_BID_BACK " + std::to_string(c.res) + ",lot-3,1200," +
                                                      std::to_string(c.priceType)});
    }
    // Makes sure the 2 really shows in the text and is not lost for want of a placeholder.
    EXPECT_NE(LanguageUtil::getLanguage(15006, int64_t(2)).find('2'), std::string::npos);
}

// The controller hands a list on without holding it against the catalogue: item 999 has no row
// there and still arrives.
TEST_F(AuctionControl, ListPagesAndChecksGoBackAsTheyCame) {
    P::SC_AUCTION_GET_LIST m;
    m.set_is_new(1);
    m.set_type(1);
    m.set_flag_type(4);
    m.set_flag_sub_type(99);
    m.set_color(5);
    m.set_zhuansheng_level(99);
    m.set_only_pass_word(0);
    m.set_sort(2);
    fill(*m.add_list(), {"a", Tid::Gem, 1, 0, 300, 1, "9"});
    fill(*m.add_list(), {"b", Tid::Unlisted, 1});
    wire.receive(m);
    P::SC_AUCTION_CHECK_BID check;
    check.set_type(0);
    fill(*check.mutable_info(), {"c"});
    wire.receive(check);
    // The same message with the same record and another type: 0 is reported as true, 3 as false,
    // and the record goes along both times.
    check.set_type(3);
    wire.receive(check);
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"AUCTION_LIST_BACK 1,1,4,99,5,99,0,2 [a:601:9;b:999:;]",
                                                   "AUCTION_BUY_CHECK_BACK true c", "AUCTION_BUY_CHECK_BACK false c"}));
}

// The parameter is an optional around a value, which keeps two cases apart. Without a tab the
// optional is empty and a given tabParam is ignored; with a tab but no tabParam it holds nil.
TEST_F(AuctionControl, OpeningTheWindowTakesTheTabParameterOnlyWithATab) {
    // Lets the caller set up a new table and reads it through getOpenRequest(), so the rule can be
    // tested without opening a window.
    auto request = [](std::function<void(DynTable&)> fill) {
        TablePtr p = DynTable::make();
        fill(*p);
        return AuctionController::getOpenRequest(DynValue(p));
    };
    const auto noTab = request([](DynTable& p) { p.set("tabParam", DynValue(int64_t(Tid::Helm))); });
    EXPECT_EQ(noTab.tab, C::TabType::WorldAuction.type);
    EXPECT_FALSE(noTab.param) << "no parameter without a tab";
    const auto bidding = request([](DynTable& p) {
        p.set("tabType", DynValue(C::TabType::Bidding.type));
        p.set("tabParam", DynValue(int64_t(Tid::Helm)));
    });
    EXPECT_EQ(bidding.tab, 4);
    ASSERT_TRUE(bidding.param);
    EXPECT_EQ(*bidding.param, DynValue(int64_t(Tid::Helm)));
    const auto bare = request([](DynTable& p) { p.set("tabType", DynValue(C::TabType::Selling.type)); });
    EXPECT_EQ(bare.tab, 5);
    ASSERT_TRUE(bare.param) << "a tab without a parameter hands on none";
    EXPECT_TRUE(bare.param->isNil());
    // An argument that is nil and not a table leads to the world tab as well.
    EXPECT_EQ(AuctionController::getOpenRequest(DynValue()).tab, 1);

    // The window itself comes later: the open is asked for by its name.
    t.standInView("AuctionView");
    t.bus().dispatchEvent(Event::OPEN_AUCTION_VIEW, DynValue());
    EXPECT_NE(t.ui().getOpenedUI("AuctionView"), nullptr);
    t.standInView("AuctionBuyView");
    t.bus().dispatchEvent(Event::OPEN_AUCTION_BUY_VIEW, model().createAuctionVo(record({"lot-1"})), C::BuyType::Bid);
    EXPECT_NE(t.ui().getOpenedUI("AuctionBuyView"), nullptr);
}

// Fills the lists, filters and the reminder first, so that each later check for empty has
// something to lose. The limits of 20 and 10 arrived along with the sale and focus data and must
// outlast it.
TEST_F(AuctionControl, AReconnectionForgetsTheLoginButKeepsTheLimits) {
    mySale(20, {{"s1"}});
    myBid({{"b1", Tid::Armour, 0, kRoleId, 900}});
    history(C::RecordType::MyBuy, 0, 3);
    focus(10, {Tid::Helm, Tid::Gem});
    model().addFocusShelf(0, Tid::Helm);
    model().setNowSelectColor(5);
    model().setNowSelectZsLv(99);
    // Another player outbids the role on "b1", which sets the reminder asserted next.
    update(C::MsgMyDataType::Bidding, {"b1", Tid::Armour, 0, kOtherId, 1080});
    ASSERT_TRUE(model().getRemindParam());

    // Attached after the filling, so its lines come from the reset alone. It listens for the list
    // events too: none is expected, although the lists are emptied.
    BusRecorder ear{model(), Ev::MY_LIST_CHANGE, Ev::RECORD_LIST_CHANGE, Ev::FOCUS_LIST_CHANGE, Ev::THING_TIP_CHANGE,
                    Ev::REMIND_PARAM_CHANGE};
    t.bus().dispatchEvent(Event::RECONNECTED);
    EXPECT_EQ(ear.lines, std::vector<std::string>{"REMIND_PARAM_CHANGE"}) << "the red point was off";
    EXPECT_FALSE(model().getRemindParam());
    EXPECT_TRUE(model().getMyDataListByType(C::MsgMyDataType::Selling).empty());
    EXPECT_TRUE(model().getMyDataListByType(C::MsgMyDataType::Bidding).empty());
    EXPECT_TRUE(model().getRecordByType(C::RecordType::MyBuy).empty());
    EXPECT_TRUE(model().getFocusList().empty());
    EXPECT_TRUE(model().getFocusShelfList().empty());
    EXPECT_FALSE(model().getNowSelectColor());
    EXPECT_FALSE(model().getNowSelectZsLv());
    EXPECT_EQ(model().getSellMaxNum(), 20);
    EXPECT_EQ(model().getFocusMaxNum(), 10);

    // With the red point on, going back to login turns it off with its event.
    model().setCampTabThingTip(true);
    ear.clear();
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    // The reminder event comes again although the reminder was already empty, while the red point
    // event comes only now that the point was on.
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"REMIND_PARAM_CHANGE", "THING_TIP_CHANGE"}));
    EXPECT_FALSE(model().getCampTabThingTip());
    // The emptied lists still take single updates.
    update(C::MsgMyDataType::Selling, {"s9"});
    EXPECT_EQ(ids(C::MsgMyDataType::Selling), std::vector<std::string>{"s9"});
}

} // namespace
