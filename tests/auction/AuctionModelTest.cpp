/*
 * Feeds server messages and bus events to the auction model and checks both the state it ends in
 * and the exact events it raises. Helpers such as `mySale`, `myBid`, `update` and `focus` bring
 * data in, and the recorder `ear` collects the model's events as lines of text. Those lines pile
 * up over a test, so a test that is concerned with a later step clears them first. Watch requests
 * enter on the application bus instead, and the messages sent in answer are read from `wire`.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auction/AuctionWire.h"
#include "core/ui/UI.h"
#include "game/auction/AuctionConst.h"
#include "game/auction/AuctionController.h"
#include "game/auction/view/AuctionFocusShelfView.h"
#include "game/scene/SceneEvents.h"

namespace {

using namespace auctiontest;
namespace C = AuctionConst;
namespace T = AuctionConst::MsgMyDataType;
using Ev = AuctionManager::LocalEvent;

struct AuctionModel : AuctionWire {
    // Bound while the fixture is constructed, so the events of a test's very first message are
    // recorded too. An event missing from this list is not seen by the exact comparisons below.
    BusRecorder ear{model(),          Ev::MY_LIST_CHANGE,    Ev::MY_LIST_ITEM_UPDATE, Ev::MY_LIST_ITEM_DELETE,
                    Ev::RECORD_LIST_CHANGE, Ev::FOCUS_LIST_CHANGE, Ev::THING_TIP_CHANGE,   Ev::REMIND_PARAM_CHANGE};

    // `world` listings on the world channel and `camp` on faction channels (1 and 5 in turn).
    void selling(int limit, int world, int camp) {
        std::vector<Lot> lots;
        for (int i = 0; i < world; ++i) {
            lots.push_back({"w" + std::to_string(i), Tid::Helm, C::AuctionChannelType::World});
        }
        // Even indexes go to channel 1 and odd ones to 5: 19 listings make ten and nine. The
        // faction count is right only when both channels are added together.
        for (int i = 0; i < camp; ++i) {
            lots.push_back({"c" + std::to_string(i), Tid::Helm, i % 2 == 0 ? 1 : 5});
        }
        mySale(limit, lots);
    }
};

TEST_F(AuctionModel, TheSellLimitCountsEachChannel) {
    struct Case {
        int limit, world, camp;
        bool full;
    };
    // Full needs both counts at or above a limit that is not 0. 20/19 and 19/20 are one short on
    // one side, 21/25 is over on both, and limit 0 is not full even at 20/20.
    for (const Case& c : std::vector<Case>{{20, 20, 19, false}, {20, 20, 20, true}, {20, 21, 25, true},
                                           {20, 19, 20, false}, {0, 20, 20, false}}) {
        SCOPED_TRACE(testing::Message() << c.limit << " " << c.world << "/" << c.camp);
        selling(c.limit, c.world, c.camp);
        EXPECT_EQ(model().getSellMaxNum(), c.limit);
        EXPECT_EQ(model().getSellIsFull(), c.full);
    }
    // Five calls of `selling` give five list changes of type 0, one per message however many
    // listings it holds.
    EXPECT_EQ(ear.only("MY_LIST_CHANGE"), std::vector<std::string>(5, "MY_LIST_CHANGE 0"));
}

TEST_F(AuctionModel, AnOutBidUpdateSetsTheReminderOnce) {
    // The role leads both listings, so the next update of `b1` takes the lead away from it.
    myBid({{"b1", Tid::Armour, 0, kRoleId, 900}, {"b2", Tid::Helm, 0, kRoleId, 800}});
    ear.clear();
    update(T::Bidding, {"b1", Tid::Armour, 0, kOtherId, 1080});
    ASSERT_TRUE(model().getRemindParam());
    EXPECT_EQ(model().getRemindParam()->type, C::RemindType::OutBid);
    EXPECT_EQ(model().getRemindParam()->tid, Tid::Armour);
    EXPECT_EQ(model().getRemindParam()->price, 1080);
    const auto b1 = model().getMyDataListByTypeAndId(T::Bidding, "b1");
    EXPECT_EQ(b1->getBidderId(), kOtherId);
    EXPECT_EQ(b1->getNowPrice(), 1080);
    // The reminder is raised before the item update and the list change, and this comparison fixes
    // that order.
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"REMIND_PARAM_CHANGE", "MY_LIST_ITEM_UPDATE 1 b1", "MY_LIST_CHANGE 1"}));

    // Led by another already; then one still led by the role.
    ear.clear();
    // `b1` passes from one other player to another, and `b2` rises from 800 to 950 with the role
    // still leading. The role loses no lead in either, so no new reminder is due.
    update(T::Bidding, {"b1", Tid::Armour, 0, 3000, 1260});
    update(T::Bidding, {"b2", Tid::Helm, 0, kRoleId, 950});
    EXPECT_TRUE(ear.only("REMIND_PARAM_CHANGE").empty());
    EXPECT_EQ(model().getMyDataListByTypeAndId(T::Bidding, "b2")->getNowPrice(), 950);
    EXPECT_EQ(ids(T::Bidding), (std::vector<std::string>{"b1", "b2"}));
}

TEST_F(AuctionModel, SingleUpdatesAppendUnknownListingsAndKeepNoneOfOthers) {
    // Before the bidding list came, an update of its type is not kept.
    update(T::Bidding, {"early", Tid::Helm});
    // The events still go out although nothing is stored; they are the first two lines of the
    // comparison at the end.
    EXPECT_TRUE(ids(T::Bidding).empty());
    mySale(20, {{"s1"}});
    update(T::Selling, {"s2", Tid::Gem, 1});
    EXPECT_EQ(ids(T::Selling), (std::vector<std::string>{"s1", "s2"}));
    EXPECT_EQ(model().getMyDataListByTypeAndId(T::Selling, "s2")->getTid(), Tid::Gem);
    // Another player's listing, even with the id of one of the role's.
    update(T::Auction, {"s1", Tid::Gem, 0, kOtherId, 9999});
    EXPECT_TRUE(ids(T::Auction).empty());
    // 750 is the price from `mySale`. An update matched by id without regard to its type would
    // have left 9999 here.
    EXPECT_EQ(model().getMyDataListByTypeAndId(T::Selling, "s1")->getNowPrice(), 750);
    // The three updates each raise an item event and then a list change, kept or not. The third
    // line alone comes from `mySale`.
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"MY_LIST_ITEM_UPDATE 1 early", "MY_LIST_CHANGE 1", "MY_LIST_CHANGE 0",
                                                   "MY_LIST_ITEM_UPDATE 0 s2", "MY_LIST_CHANGE 0",
                                                   "MY_LIST_ITEM_UPDATE 2 s1", "MY_LIST_CHANGE 2"}));
}

TEST_F(AuctionModel, DeletionsTakeTheListingOutAndAnUnknownIdRaisesNothing) {
    // No selling list has come yet, so there is nothing to search.
    deleted(T::Selling, "s1");
    mySale(20, {{"s1"}, {"s2"}});
    ear.clear();
    deleted(T::Selling, "nope");
    // `s1` is a selling listing; under the bidding type the same id is unknown.
    deleted(T::Bidding, "s1");
    EXPECT_TRUE(ear.lines.empty());
    deleted(T::Selling, "s1");
    EXPECT_EQ(ids(T::Selling), std::vector<std::string>{"s2"});
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"MY_LIST_ITEM_DELETE 0 \"s1\"", "MY_LIST_CHANGE 0"}));
}

TEST_F(AuctionModel, RecordsOfUncataloguedItemsAreSkippedWithOneWarning) {
    mySale(20, {{"s1"}, {"x1", Tid::Unlisted}, {"x2", Tid::Unlisted}});
    update(T::Selling, {"x3", Tid::Unlisted});
    EXPECT_EQ(ids(T::Selling), std::vector<std::string>{"s1"});
    EXPECT_EQ(ear.only("MY_LIST_ITEM_UPDATE"), std::vector<std::string>{"MY_LIST_ITEM_UPDATE 0 x3"}) << "the browse tab decides";
    // Three listings in two messages share the tid, yet the warning is logged once.
    EXPECT_EQ(logCount("of item 999 has no row in auction_item_cfg"), 1u);
}

TEST_F(AuctionModel, HistoryKeepsTheLatestFiftyNewestFirst) {
    history(C::RecordType::MySell, 0, 45);
    // 45 and 10 make 55 records, so the five at the end, `h40` to `h44`, have to drop out.
    history(C::RecordType::MySell, 100, 10);
    const AuctionManager::RecordList& list = model().getRecordByType(C::RecordType::MySell);
    ASSERT_EQ(list.size(), 50u);
    std::vector<std::string> got;
    for (const AuctionRecordVo& r : list) {
        got.push_back(r.getId());
    }
    std::vector<std::string> expected;
    // The later reply goes in front as a block and keeps its own order: `h100` to `h109`, then
    // `h0` to `h39`, 50 in all.
    for (int i = 100; i < 110; ++i) {
        expected.push_back("h" + std::to_string(i));
    }
    for (int i = 0; i < 40; ++i) {
        expected.push_back("h" + std::to_string(i));
    }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(list.front().getSellingPrice(), 1000);
    EXPECT_EQ(list.front().getAftertaxPrice(), 900);
    EXPECT_TRUE(model().getRecordByType(C::RecordType::MyBuy).empty());
    EXPECT_EQ(ear.lines, std::vector<std::string>(2, "RECORD_LIST_CHANGE 2"));
}

TEST_F(AuctionModel, TheWatchListHoldsItsLimit) {
    // Before any limit nothing can be watched.
    t.bus().dispatchEvent(Event::AUCTION_FOCUS, Tid::Helm, true);
    EXPECT_EQ(t.toasts(), std::vector<std::string>{"已达关注上限"});
    EXPECT_TRUE(model().getFocusList().empty());

    focus(10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_TRUE(model().getIsFocusFull());
    t.advance(0.6);
    t.bus().dispatchEvent(Event::AUCTION_FOCUS, Tid::Helm, true);
    EXPECT_EQ(t.toasts().size(), 2u);
    EXPECT_TRUE(wire.sentOf<P::CS_AUCTION_FOCUS>().empty()) << "a refused watch sends nothing";

    // Un-watching 4 frees the one place that the helm takes in the last of these four events.
    t.bus().dispatchEvent(Event::AUCTION_FOCUS, int64_t(4), false);
    t.bus().dispatchEvent(Event::AUCTION_FOCUS, int64_t(4), false); // not watched any more: nothing
    t.bus().dispatchEvent(Event::AUCTION_FOCUS, int64_t(3), true);  // watched already: nothing
    t.bus().dispatchEvent(Event::AUCTION_FOCUS, Tid::Helm, true);
    const auto sent = wire.sentOf<P::CS_AUCTION_FOCUS>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].type(), 0);
    EXPECT_EQ(sent[0].item_tid(), 4);
    EXPECT_EQ(sent[1].type(), 1);
    EXPECT_EQ(sent[1].item_tid(), Tid::Helm);
    // The helm joins at the end; the place of 4 closes up.
    EXPECT_EQ(model().getFocusList(), (std::vector<int64_t>{1, 2, 3, 5, 6, 7, 8, 9, 10, Tid::Helm}));
    EXPECT_EQ(t.toasts().size(), 2u);
}

TEST_F(AuctionModel, AResentWatchListLeavesNoDuplicates) {
    focus(3, {11, 12});
    // 11 and 12 come again in another order: the places already held stay and 13 is appended.
    focus(3, {12, 11, 13});
    EXPECT_EQ(model().getFocusList(), (std::vector<int64_t>{11, 12, 13}));
    EXPECT_TRUE(model().getIsFocusFull());
    EXPECT_TRUE(model().changeFocusState(12, false));
    EXPECT_FALSE(model().checkPropsWasFocus(12)) << "one un-watch is enough";
    EXPECT_FALSE(model().getIsFocusFull());
    // A lowered limit under the tids held is full too.
    focus(1, {});
    // The empty list removes nothing: 11 and 13 are still held, two against a limit of 1.
    EXPECT_TRUE(model().getIsFocusFull());
    EXPECT_EQ(model().getFocusMaxNum(), 1);
    // Three messages and one un-watch make the four events.
    EXPECT_EQ(ear.only("FOCUS_LIST_CHANGE").size(), 4u);
}

TEST_F(AuctionModel, NoticesKeepOnePerTidAndWaitForTheFirstSceneEntry) {
    auto notice = [&](int channel, int64_t tid) {
        P::SC_AUCTION_FOCUS_NOTICE m;
        m.set_type(channel);
        m.set_item_tid(tid);
        wire.receive(m);
    };
    // Three notices name two tids, so two entries remain.
    notice(0, Tid::Helm);
    notice(1, Tid::Helm);
    notice(1, Tid::Gem);
    ASSERT_EQ(model().getFocusShelfList().size(), 2u);
    EXPECT_EQ(t.ui().getOpenedUI("AuctionFocusShelfView"), nullptr) << "not before the world is entered";
    t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    EXPECT_TRUE(t.module<AuctionController>().getIsEnterWorld());
    auto* shown = dynamic_cast<AuctionFocusShelfView*>(t.ui().getOpenedUI("AuctionFocusShelfView"));
    ASSERT_NE(shown, nullptr);
    // The window took the most recent notice on opening.
    ASSERT_TRUE(shown->getNowData());
    EXPECT_EQ(*shown->getNowData(), KeyValueVo(1, Tid::Gem)) << "the most recent first";
    // Reading takes the entry off the list, which is why the next read finds nothing.
    const auto second = model().getOneFocusShelf();
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, KeyValueVo(0, Tid::Helm)) << "the first notice of the tid stays";
    EXPECT_FALSE(model().getOneFocusShelf());

    // After the entry a notice opens the window at once.
    t.ui().close("AuctionFocusShelfView");
    t.advance(1.0);
    notice(0, Tid::Armour);
    EXPECT_NE(t.ui().getOpenedUI("AuctionFocusShelfView"), nullptr);
}

TEST_F(AuctionModel, TheFactionRedPointRaisesOnlyOnAChange) {
    P::SC_AUCTION_CAMP_NOTICE m;
    m.set_item_tid(Tid::Helm);
    wire.receive(m);
    wire.receive(m);
    EXPECT_TRUE(model().getCampTabThingTip());
    model().setCampTabThingTip(false);
    model().setCampTabThingTip(false);
    // Two equal notices raise one event and two equal resets raise one more.
    EXPECT_EQ(ear.only("THING_TIP_CHANGE").size(), 2u);
}

} // namespace
