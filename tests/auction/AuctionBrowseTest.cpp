/*
 * Drives the auction browse tab through its widgets while the tests play the server by hand. A
 * test opens the window by an event, reads the list requests sent over the wire, answers them and
 * checks the rows shown. Requests and replies share the same eight filter numbers: the tab takes a
 * reply only if these match its present filter, so a test echoes a request to fill the list, or an
 * outdated one to see it dropped. Reading the requests moves a cursor, so earlier ones must be
 * read or discarded before a test can expect none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "auction/AuctionWire.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "game/auction/AuctionConst.h"
#include "game/auction/view/AuctionBuyView.h"
#include "game/auction/view/AuctionView.h"
#include "game/auction/view/tab/AuctionAuctionTab.h"
#include "game/event/Event.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/guide/view/GuideView.h"
#include "game/role/model/vo/RoleVo.h"

namespace {

using namespace auctiontest;
namespace C = AuctionConst;
namespace R = AuctionConst::BuyResult;
using Fields = std::vector<int>;

std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }

struct AuctionBrowse : AuctionWire {
    // Number of list packets that requests() has already handed out. Each test gets a new fixture
    // object, so it starts at 0 again.
    size_t seen = 0;

    // The base set-up has to run first. The coins then lie far above the 750 to 1500 that single
    // lots cost in these tests.
    void SetUp() override {
        AuctionWire::SetUp();
        t.module<RoleManager>().getRoleVo().setAmount(ShopConst::CurrencyType::TavrinCoin, 100000);
    }
    // Gives null when nothing is found under the name or the view is of another class, as
    // dynamic_cast passes null through.
    AuctionView* window() { return dynamic_cast<AuctionView*>(t.ui().getOpenedUI("AuctionView")); }
    // Opens the window by the bus event, with the tab type in a table. Without a tid, tabParam is
    // left out of the table altogether, so the same helper covers a plain opening and a jump to an
    // item's type. The result is null when the tab in view is of another class, so tests that use
    // the pointer assert it first.
    AuctionAuctionTab* open(int64_t tab, std::optional<int64_t> tid = std::nullopt) {
        DynValue params = DynValue(DynTable::make());
        params.tableValue()->set("tabType", DynValue(tab));
        if (tid) {
            params.tableValue()->set("tabParam", DynValue(*tid));
        }
        t.bus().dispatchEvent(Event::OPEN_AUCTION_VIEW, params);
        return shown();
    }
    // Looks the tab up afresh. A test needs this after setTab, since a pointer taken earlier need
    // not be the tab now in view.
    AuctionAuctionTab* shown() {
        AuctionView* w = window();
        return w ? dynamic_cast<AuctionAuctionTab*>(w->getNowTabShowView()) : nullptr;
    }
    // The list requests sent since the last call, field by field.
    std::vector<Fields> requests() {
        const auto all = wire.sentOf<P::CS_AUCTION_GET_LIST>();
        std::vector<Fields> out;
        // Starts at the cursor: with three packets sent and seen at 2, only the third is returned.
        for (size_t i = seen; i < all.size(); ++i) {
            const auto& r = all[i];
            // The order is the one reply() reads back, so a request can be handed to it unchanged.
            // Tests index into it: 0 is is_new, 6 is only_pass_word.
            out.push_back({r.is_new(), r.type(), r.flag_type(), r.flag_sub_type(), r.color(), r.zhuansheng_level(),
                           r.only_pass_word(), r.sort()});
        }
        // Because the cursor moves on every call, a bare requests() serves to discard whatever was
        // sent so far.
        seen = all.size();
        return out;
    }
    // Plays the server's answer to the filter f, which must have all eight fields. The offsets are
    // seconds from the client clock and hold for all lots of the reply: by default they opened a
    // minute ago and end in an hour.
    void reply(const Fields& f, const std::vector<Lot>& lots, int64_t startOffset = -60, int64_t endOffset = 3600) {
        P::SC_AUCTION_GET_LIST m;
        m.set_is_new(f[0]);
        m.set_type(f[1]);
        m.set_flag_type(f[2]);
        m.set_flag_sub_type(f[3]);
        m.set_color(f[4]);
        m.set_zhuansheng_level(f[5]);
        m.set_only_pass_word(f[6]);
        m.set_sort(f[7]);
        for (const Lot& lot : lots) {
            auto* r = m.add_list();
            fill(*r, lot);
            // Set after fill(), so that these two times are the ones the tab receives.
            r->set_start_time(clock() + startOffset);
            r->set_end_time(clock() + endOffset);
        }
        wire.receive(m);
        // Gives the tab a moment to take in the packet before a test looks at its rows. It is
        // short enough not to use up a second of a countdown.
        t.advance(0.1);
    }
    int64_t clock() { return t.ctx().gameManager().getClientTime(); }
    // Toasts show one after another: the last one queued, once it had its turn.
    std::string lastToast() {
        // Ten seconds of game time go by here, so the countdowns of the lots run on as well.
        t.advance(10.0);
        return t.toasts().back();
    }
    std::vector<std::string> ids(const AuctionAuctionTab& tab) {
        std::vector<std::string> out;
        for (const auto& vo : tab.getShowList()) {
            out.push_back(vo->getId());
        }
        return out;
    }
    std::shared_ptr<engine::Label> label(const AuctionListRow& row, const char* name) {
        return row.getWidget()->seek<engine::Label>(name);
    }
    void tapNamed(View& v, const char* name) { t.tap(*v.getWidget(name)); }
    // Lots named by the prefix and their place: six rows are one more than the list shows.
    static std::vector<Lot> lots(const std::string& prefix, int n) {
        std::vector<Lot> out;
        for (int i = 0; i < n; ++i) {
            // Only the id is given, the other fields keep the defaults of Lot. lots("c", 6) yields
            // c0 to c5.
            out.push_back({prefix + std::to_string(i)});
        }
        return out;
    }
    static std::vector<std::string> names(const std::string& prefix, int n) {
        std::vector<std::string> out;
        // Taken from lots(), so the expected ids follow the same naming as the lots sent.
        for (const Lot& lot : lots(prefix, n)) {
            out.push_back(lot.id);
        }
        return out;
    }
    // A player's finger pulls the list up by most of its height; the list comes to its end.
    void dragToBottom(AuctionAuctionTab& tab) {
        auto grid = tab.getWidget<engine::GridView>("gvList");
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_LT(grid->getScrollOffset().y, grid->getMaxScrollOffset().y) << "more rows below";
        // A negative y moves the finger up. The 45 % of the height must cover all that is left to
        // scroll, since the next check wants the offset exactly at its maximum; a much longer list
        // would need more than one drag.
        t.drag(*grid, {0, -grid->getSize().height * 0.45});
        EXPECT_EQ(grid->getScrollOffset().y, grid->getMaxScrollOffset().y) << "the list rests at its bottom";
    }
    // The big type that a first showing without a jump is expected to select, here for career 2.
    const int mageType = C::getAuctionBtnTypeByCareer(2);
};

// Without a jump the tab starts on channel 0 with the big type of the role's career, and 99 for
// sub type, colour and level, meaning that none is chosen. Comparing the whole vector also shows
// that setting up this filter does not send a request per step.
TEST_F(AuctionBrowse, TheFirstShowingSendsOneRequest) {
    AuctionAuctionTab* tab = open(C::TabType::WorldAuction.type);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(requests(), (std::vector<Fields>{{1, 0, mageType, 99, 99, 99, 0, 1}}));
}

TEST_F(AuctionBrowse, AJumpOnAFreshShowingSendsOneRequest) {
    // The boots: big type 1, sub type 2.
    AuctionAuctionTab* tab = open(C::TabType::CampAuction.type, Tid::Boots);
    ASSERT_NE(tab, nullptr);
    // The tid is turned into its classes before anything is sent, so the default type is not
    // requested first. The second field is the channel, 1 for the faction tab.
    EXPECT_EQ(requests(), (std::vector<Fields>{{1, 1, 1, 2, 99, 99, 0, 1}}));
    EXPECT_EQ(tab->getBigType(), 1);
    EXPECT_EQ(tab->getSubType(), 2);
    // A tid without a catalogue row moves nothing.
    tab->setParam(ViewArgs::of(DynValue(int64_t(Tid::Unlisted))));
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(tab->getSubType(), 2);
}

// Follows one list through a first page, a change of order, two further pages and a change of the
// password filter. The list grows from 6 rows to 7 by paging, while the change of order throws the
// first 2 away.
TEST_F(AuctionBrowse, AFilterChangeReplacesTheListAndOnlyPagingAppends) {
    AuctionAuctionTab* tab = open(C::TabType::WorldAuction.type, Tid::Helm);
    ASSERT_NE(tab, nullptr);
    const Fields first{1, 0, 1, 1, 99, 99, 0, 1};
    ASSERT_EQ(requests(), std::vector<Fields>{first});
    reply(first, {{"a"}, {"b"}});
    EXPECT_EQ(ids(*tab), (std::vector<std::string>{"a", "b"}));
    ASSERT_NE(tab->getRowAt(0), nullptr) << "the rows in view are filled";

    // Another order: a first page again, and its reply replaces the rows of the old order.
    tapNamed(*tab, "btnOrderNowPrice");
    const Fields byPrice{1, 0, 1, 1, 99, 99, 0, C::OrderType::BidPrice.down};
    ASSERT_EQ(requests(), std::vector<Fields>{byPrice});
    reply(first, {{"stale"}});
    EXPECT_EQ(ids(*tab), (std::vector<std::string>{"a", "b"})) << "a reply for the old order is ignored";
    // Six rows, because the two of the first reply would leave nothing to scroll for the paging
    // step.
    reply(byPrice, lots("c", 6));
    EXPECT_EQ(ids(*tab), names("c", 6));

    // Paging appends, and stops after an empty page until a filter changes.
    dragToBottom(*tab);
    Fields page = byPrice;
    // The paging request repeats the current filter and differs only in is_new, which drops to 0.
    page[0] = 0;
    ASSERT_EQ(requests(), std::vector<Fields>{page});
    reply(page, {{"d"}});
    std::vector<std::string> paged = names("c", 6);
    paged.push_back("d");
    EXPECT_EQ(ids(*tab), paged);
    dragToBottom(*tab);
    // This check also moves the cursor past the page request, on which the later check for no
    // requests relies.
    ASSERT_EQ(requests().size(), 1u);
    // An empty page marks the end of the list and leaves the shown rows as they are.
    reply(page, {});
    EXPECT_TRUE(tab->getNoNewData());
    EXPECT_EQ(ids(*tab), paged);
    // Back up a little and down to the end again.
    t.drag(*tab->getWidget("gvList"), {0, 120});
    // Arrives at the same place that asked for a page twice before, so the silence is due to the
    // end mark and not to a missing scroll.
    dragToBottom(*tab);
    EXPECT_TRUE(requests().empty()) << "nothing more to page";
    tapNamed(*tab, "passwordArea");
    // The filter change asks for a first page again in spite of the end mark, and it keeps the
    // chosen order.
    EXPECT_EQ(requests(), (std::vector<Fields>{{1, 0, 1, 1, 99, 99, 1, C::OrderType::BidPrice.down}}));
}

// A click on the password area flips the switch, sets the check box and requests the
// list. The box lies inside the area, at its left: a tap on the box itself, as on the area beside
// it, flips the switch once, and the list asked and shown is the one the box shows.
TEST_F(AuctionBrowse, ATapOnThePasswordBoxOrBesideItFlipsTheSwitchOnceAndAsksTheList) {
    AuctionAuctionTab* tab = open(C::TabType::WorldAuction.type);
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(requests().size(), 1u);
    auto area = tab->getWidget("passwordArea");
    auto box = tab->getWidget<engine::CheckBox>("cbPassword");
    ASSERT_TRUE(area && box && area->isAncestorOf(box.get()));
    ASSERT_FALSE(box->isSelected());
    const std::optional<engine::Vector2> beside = t.pointBeside(*area, *box);
    ASSERT_TRUE(beside) << "the area itself takes a touch beside the box";

    // Each case builds on the switch as the one before left it, starting from off: box on, area
    // off, area on, box off. Each way of tapping is thus tried in both directions. A tap handled
    // by both the box and the area would flip twice and end at the old value.
    const struct {
        bool onBox;
        int onlyPassword;
    } cases[] = {{true, 1}, {false, 0}, {false, 1}, {true, 0}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        if (cases[i].onBox) {
            t.tap(*box);
        } else {
            t.tap(beside->x, beside->y);
        }
        const std::vector<Fields> sent = requests();
        ASSERT_EQ(sent.size(), 1u) << "one list request per tap";
        EXPECT_EQ(sent[0][6], cases[i].onlyPassword) << "only_pass_word";
        EXPECT_EQ(box->isSelected(), cases[i].onlyPassword == 1) << "the box shows the switch";
        const std::string lot = "p" + std::to_string(i);
        // The request itself serves as the reply's filter, so the lot appears only if the tab
        // still holds the filter it asked with. The ids p0 to p3 differ per round, so a row left
        // over from the last round cannot pass.
        reply(sent[0], {{lot}});
        EXPECT_EQ(ids(*tab), std::vector<std::string>{lot}) << "the reply to the box's filter is shown";
    }
}

// Both requests carry the Helm's classes, 1 and 1, and differ in the channel alone: 1 for the
// faction tab, 0 for the world tab. The late reply has to be refused on that one field.
TEST_F(AuctionBrowse, AFactionReplyAfterSwitchingToTheWorldTabIsIgnored) {
    AuctionAuctionTab* tab = open(C::TabType::CampAuction.type, Tid::Helm);
    ASSERT_NE(tab, nullptr);
    const Fields camp{1, 1, 1, 1, 99, 99, 0, 1};
    ASSERT_EQ(requests(), std::vector<Fields>{camp});
    window()->setTab(C::TabType::WorldAuction.type, ViewArgs::of(DynValue(int64_t(Tid::Helm))));
    tab = shown();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(requests(), (std::vector<Fields>{{1, 0, 1, 1, 99, 99, 0, 1}}));
    reply(camp, {{"f"}});
    // The world request was never answered, so any row here would have come from the faction
    // reply.
    EXPECT_TRUE(tab->getShowList().empty());
}

// Tapping the selected big type folds or unfolds its sub types and leaves the filter alone, so
// there is nothing new to ask the server.
TEST_F(AuctionBrowse, CollapsingAndReopeningTheSelectedBigTypeSendsNothing) {
    AuctionAuctionTab* tab = open(C::TabType::WorldAuction.type, Tid::Boots);
    ASSERT_NE(tab, nullptr);
    // Discards the request of the opening, so that the later check covers just the two taps.
    requests();
    auto big = tab->getColumn().getBigButton(1);
    ASSERT_NE(big, nullptr);
    t.tap(*big);
    EXPECT_FALSE(tab->getWidget("subTypeArea")->isVisible()) << "collapsed";
    EXPECT_EQ(tab->getBigType(), 1);
    t.tap(*big);
    EXPECT_TRUE(tab->getWidget("subTypeArea")->isVisible());
    EXPECT_EQ(tab->getSubType(), 2) << "the previous sub type stays marked";
    EXPECT_TRUE(requests().empty());
    // A new big type requests its All.
    t.tap(*tab->getColumn().getBigButton(4));
    EXPECT_EQ(requests(), (std::vector<Fields>{{1, 0, 4, 99, 99, 99, 0, 1}}));
}

// Covers a locked lot, a lot the role has bid on and a lot that is not open yet. myBid() comes
// before the opening, so the bid on "out" is known by the time its row is filled.
TEST_F(AuctionBrowse, RowsShowTheirMarksTimesAndBidState) {
    myBid({{"out", Tid::Helm, 0, kRoleId, 900}});
    AuctionAuctionTab* tab = open(C::TabType::WorldAuction.type, Tid::Helm);
    ASSERT_NE(tab, nullptr);
    const Fields q{1, 0, 1, 1, 99, 99, 0, 1};
    // 301 seconds is one above the limit. One second later the label stands at 300 and is red, so
    // 300 itself belongs to the red range.
    reply(q, {{"lock", Tid::Helm, 0, 0, 750, 1, "123456"}, {"out", Tid::Helm, 0, kRoleId, 900}}, -60, 301);
    const AuctionListRow* locked = tab->getRowAt(0);
    const AuctionListRow* out = tab->getRowAt(1);
    ASSERT_TRUE(locked && out);
    EXPECT_TRUE(locked->getWidget()->seek<engine::Widget>("imgLock")->isVisible());
    EXPECT_FALSE(locked->getWidget()->seek<engine::Widget>("bidArea")->isVisible());
    EXPECT_TRUE(locked->getWidget()->seek<engine::Widget>("cantBidArea")->isVisible());
    EXPECT_TRUE(locked->getWidget()->seek<engine::Widget>("buyNowArea")->isVisible());
    EXPECT_EQ(label(*locked, "labBuyNow")->getText(), "1500");
    EXPECT_EQ(label(*locked, "labLastTime")->getTextColor(), Color::convertToColor("#b3b2bf")) << "301 s left";
    t.advance(1.0);
    EXPECT_EQ(label(*locked, "labLastTime")->getTextColor(), Color::convertToColor("#ff3333")) << "300 s left";
    EXPECT_TRUE(out->getWidget()->seek<engine::Widget>("labWasBid")->isVisible()) << "the role leads";
    EXPECT_EQ(label(*out, "labState")->getText(), lang(60014));

    // Another player outbids the role.
    update(C::MsgMyDataType::Auction, {"out", Tid::Helm, 0, kOtherId, 1050});
    EXPECT_EQ(label(*out, "labState")->getText(), lang(60013));
    EXPECT_EQ(label(*out, "labState")->getTextColor(), Color::convertToColor("#ff5f5f"));
    EXPECT_TRUE(out->getWidget()->seek<engine::Widget>("btnBid")->isVisible());
    EXPECT_EQ(label(*out, "labNowBidPrice")->getText(), "1050");

    // Not open yet: the time until buying opens.
    reply(q, {{"soon"}}, 90, 3600);
    ASSERT_NE(tab->getRowAt(0), nullptr);
    EXPECT_EQ(label(*tab->getRowAt(0), "labLastTime")->getText(), "00:01:30" + lang(60011));
    EXPECT_EQ(label(*tab->getRowAt(0), "labLastTime")->getTextColor(), Color::convertToColor("#7febfe"));
}

// Puts the bid answers straight on the bus, so only the tab's reaction is tested here and not the
// packet behind them.
TEST_F(AuctionBrowse, BidResultsRemoveBoughtRowsAndEndTimedOutOnes) {
    AuctionAuctionTab* tab = open(C::TabType::WorldAuction.type, Tid::Helm);
    ASSERT_NE(tab, nullptr);
    reply({1, 0, 1, 1, 99, 99, 0, 1}, {{"a"}, {"b"}, {"c"}, {"d"}});
    // Each answer carries 900 as its price. The fourth value is the price type, which tells a
    // plain bid from an outright purchase when the result is Success.
    auto back = [&](int res, const std::string& id, int fourth) {
        t.bus().dispatchEvent(Event::AUCTION_BID_BACK, AuctionBidBack{res, id, 900, fourth});
    };
    back(R::Success, "a", C::BuyType::Bid);
    EXPECT_EQ(ids(*tab).size(), 4u) << "a bid keeps the row";
    back(R::Success, "a", C::BuyType::BuyNow);
    // BuySuccess drops the row although its fourth value is 0, unlike Success, which needs BuyNow
    // there.
    back(R::BuySuccess, "b", 0);
    EXPECT_EQ(ids(*tab), (std::vector<std::string>{"c", "d"}));
    // A timed-out lot stays in the list and is shown as ended. Row 0 is "c" by now, as "a" and "b"
    // are gone, and it shows the 900 that the answer carried.
    back(R::TimeOut, "c", 0);
    t.advance(1.0);
    ASSERT_NE(tab->getRowAt(0), nullptr);
    EXPECT_EQ(label(*tab->getRowAt(0), "labLastTime")->getText(), lang(60012));
    EXPECT_EQ(label(*tab->getRowAt(0), "labNowBidPrice")->getText(), "900");
}

// A buy or bid button does not open the dialog at once. The tab first asks the server with
// CS_AUCTION_CHECK_BID and acts on the answer: type 0 updates the listing and opens the dialog,
// type 1 removes the row.
TEST_F(AuctionBrowse, TheBuyCheckOpensTheDialogWithTheFreshRecordOrDropsTheRow) {
    AuctionAuctionTab* tab = open(C::TabType::WorldAuction.type, Tid::Helm);
    ASSERT_NE(tab, nullptr);
    // The kRoleId at the end makes "mine" the role's own lot, which is refused with a toast before
    // any check is sent.
    reply({1, 0, 1, 1, 99, 99, 0, 1}, {{"a"}, {"b"}, {"mine", Tid::Helm, 0, 0, 750, 1, "", kRoleId}});
    ASSERT_NE(tab->getRowAt(2), nullptr);
    t.tap(*tab->getRowAt(2)->getWidget()->seek<engine::Widget>("btnBid"));
    EXPECT_EQ(t.toasts().back(), lang(60018));
    EXPECT_TRUE(wire.sentOf<P::CS_AUCTION_CHECK_BID>().empty());

    t.tap(*tab->getRowAt(0)->getBuyNowButton());
    ASSERT_EQ(wire.sentOf<P::CS_AUCTION_CHECK_BID>().size(), 1u);
    P::SC_AUCTION_CHECK_BID check;
    check.set_type(0);
    fill(*check.mutable_info(), {"a", Tid::Helm, 0, kOtherId, 900});
    wire.receive(check);
    t.advance(0.1);
    EXPECT_EQ(lastToast(), lang(60015));
    auto* dialog = dynamic_cast<AuctionBuyView*>(t.ui().getOpenedUI("AuctionBuyView"));
    ASSERT_NE(dialog, nullptr);
    // Compares the object, not just its values: the fresh price of 900 goes into the listing the
    // tab already holds, so list and dialog cannot disagree.
    EXPECT_EQ(dialog->getData(), tab->getShowList()[0]) << "the tab's own listing";
    EXPECT_EQ(dialog->getData()->getNowPrice(), 900);
    EXPECT_EQ(dialog->getViewType(), C::BuyType::BuyNow);
    t.ui().close("AuctionBuyView");
    t.advance(1.0);

    t.tap(*tab->getRowAt(1)->getWidget()->seek<engine::Widget>("btnBid"));
    check.set_type(1);
    fill(*check.mutable_info(), {"b"});
    wire.receive(check);
    t.advance(0.1);
    EXPECT_EQ(lastToast(), lang(60016));
    EXPECT_EQ(ids(*tab), (std::vector<std::string>{"a", "mine"}));
}

TEST_F(AuctionBrowse, TheFactionTabClearsItsRedPoint) {
    model().setCampTabThingTip(true);
    open(C::TabType::WorldAuction.type);
    // Looked up on every call, because the badge is a child that comes and goes with the red
    // point.
    auto badge = [&] {
        return window()->getTabBtnByType(C::TabType::CampAuction.type)->getChildByName("thingTipIconArea");
    };
    EXPECT_NE(badge(), nullptr);
    window()->setTab(C::TabType::CampAuction.type, ViewArgs::of(DynValue()));
    EXPECT_EQ(badge(), nullptr);
    P::SC_AUCTION_CAMP_NOTICE notice;
    notice.set_item_tid(Tid::Helm);
    wire.receive(notice);
    t.advance(0.1);
    EXPECT_FALSE(model().getCampTabThingTip());
    EXPECT_EQ(badge(), nullptr) << "not raised while the faction tab is shown";
}

// The guide has to stand at step Three before the tab opens. The arrow hangs on the buy-now button
// of the first row, so it can be checked only after a reply has filled the rows.
TEST_F(AuctionBrowse, TheTutorialPointsAtTheFirstBuyNowAndMovesOnWithIt) {
    GuideManager& guide = t.module<GuideManager>();
    guide.setCurrentGuideTid(GuideConst::GuideType::Auction);
    guide.setCurrentGuideStepId(GuideConst::GuideStep::Three, true);
    // Created after the guide is set, so the step set above is not among the recorded lines.
    BusRecorder steps{t.bus(), Event::GUIDE_EVENT_GUIDE_STEP_CHANGE};
    AuctionAuctionTab* tab = open(C::TabType::WorldAuction.type, Tid::Helm);
    ASSERT_NE(tab, nullptr);
    reply({1, 0, 1, 1, 99, 99, 0, 1}, {{"a"}, {"b"}});
    ASSERT_NE(tab->getRowAt(0), nullptr);
    GuideView* arrow = t.module<Guide>().getGuideView();
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(arrow->getArrowBox(), nullptr);
    EXPECT_EQ(arrow->getArrowBox()->getParent(), tab->getRowAt(0)->getBuyNowButton().get());
    EXPECT_TRUE(tab->mGuide);
    t.tap(*tab->getRowAt(0)->getBuyNowButton());
    ASSERT_EQ(steps.lines.size(), 1u);
    // rfind() with position 0 matches only at the start of the line, so more text may follow the
    // step and the flag.
    EXPECT_EQ(steps.lines[0].rfind("GUIDE_EVENT_GUIDE_STEP_CHANGE 4 true", 0), 0u) << steps.lines[0];
    t.ui().close("AuctionView");
    t.advance(1.0);
    EXPECT_FALSE(tab->mGuide) << "hiding ends guide mode";
}

} // namespace

namespace {

// The chosen level lies in the model and so outlasts a change of the big type, unless the tab
// resets it before building the request.
TEST_F(AuctionBrowse, ALevelTheNewBigTypeLacksIsResetBeforeItsRequest) {
    AuctionAuctionTab* tab = open(C::TabType::WorldAuction.type, Tid::Helm);
    ASSERT_NE(tab, nullptr);
    requests();
    // Level 3 from the level menu under big type 1; the role (level 1) is offered 0 to 2.
    t.tap(*tab->getWidget("btnLevel"));
    ASSERT_TRUE(tab->getMenu().isOpen());
    // The menu slides down from above; a finger picks an entry once it is in.
    t.advance(AuctionConditionMenu::kSlideSeconds);
    std::vector<std::string> offered;
    for (const auto& entry : tab->getMenu().shownEntries()) {
        offered.push_back(entry->seek<engine::Label>("labName")->getText());
    }
    EXPECT_EQ(offered, (std::vector<std::string>{lang(144100), "0" + lang(60010), "1" + lang(60010),
                                                 "2" + lang(60010)}));
    // Entry 0 is All, so entry n stands for level n - 1 and index 2 picks level 1.
    t.tap(*tab->getMenu().shownEntries()[2]);
    EXPECT_EQ(model().getNowSelectZsLv(), 1);
    EXPECT_EQ(requests(), (std::vector<Fields>{{1, 0, 1, 1, 99, 1, 0, 1}}));
    EXPECT_EQ(tab->getWidget<engine::Label>("labLevel")->getText(), "1 " + lang(60010));
    t.advance(1.0);
    EXPECT_FALSE(tab->getMenu().isOpen());

    // Level 3, as a role of a higher level chose it.
    model().setNowSelectZsLv(3);
    t.tap(*tab->getColumn().getBigButton(4));
    const Fields goods{1, 0, 4, 99, 99, 99, 0, 1};
    EXPECT_EQ(requests(), std::vector<Fields>{goods}) << "level 99 for a big type without levels";
    EXPECT_FALSE(tab->getWidget("btnLevel")->isVisible());
    // The reply carries level 99, so it would be dropped if the tab still filtered by 3.
    reply(goods, {{"g", Tid::Gem}});
    EXPECT_EQ(ids(*tab), std::vector<std::string>{"g"}) << "its reply is accepted";
}

} // namespace
