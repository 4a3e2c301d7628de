/*
 * Checks how the offer tabs lay out, mark, scroll and count down a list of offers. Two tests call
 * the static sizing and scrolling rules directly; the others use the fixture, which opens a host
 * view and puts a tab under it. Offers are described as Gift values, turned into a message by
 * gifts() and delivered with receive(), after which the test reads the tab's widgets or the events
 * the recorder caught. What is received before open() decides the first scroll position, while
 * later messages redraw the open tab.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "game/investmentActivity/InvestmentActivityEvents.h"
#include "game/investmentActivity/view/tab/PreferentialTabBase.h"
#include "game/tip/PropsGrid.h"
#include "game/vip/VipEvents.h"
#include "core/global/GameManager.h"
#include "investment/InvestmentWire.h"
#include "support/BusRecorder.h"

namespace {

using namespace investtest;

// An offer with its rewards: the first is the featured one.
struct Gift {
    // Also gives the goods id, which is ten times this, so a purchase request can be traced back
    // to its offer.
    int64_t id;
    // An offer is sold out once times reaches limits, so by default a single purchase is enough.
    int limits = 1;
    int times = 0;
    size_t rewards = 1;
};

// Builds the full list message of whichever kind Msg is. The sort value follows the order of the
// list, starting at 1.
template <class Msg>
Msg gifts(const std::vector<Gift>& list, const std::vector<int64_t>& newIds = {}) {
    Msg msg;
    // Not every offer message has a list of new ids. For one without it this branch is dropped at
    // compile time and newIds is ignored.
    if constexpr (requires { msg.add_charge_gift_id(0); }) {
        for (int64_t id : newIds) {
            msg.add_charge_gift_id(id);
        }
    }
    int sort = 0;
    for (const Gift& g : list) {
        auto* r = msg.add_charge_gift_info();
        r->set_id(g.id);
        r->set_sort(++sort);
        r->set_limits(g.limits);
        r->set_times(g.times);
        // The button is expected to show this amount divided by 100, so 650 reads as 6.5.
        r->set_rmb(650);
        r->set_name_id("gift" + std::to_string(g.id));
        r->set_goods_id(g.id * 10);
        for (size_t i = 0; i < g.rewards; ++i) {
            auto* a = r->add_award_list();
            a->set_tid(1011007);
            // The counts run 1, 2, 3 and so on, which tells the rewards of one offer apart
            // although they share a tid.
            a->set_count(static_cast<int64_t>(i + 1));
        }
    }
    return msg;
}

// Offers with ids 1 to count, each with a limit of one and nothing bought yet.
std::vector<Gift> plain(int64_t count, size_t rewards = 1) {
    std::vector<Gift> out;
    for (int64_t id = 1; id <= count; ++id) {
        out.push_back({id, 1, 0, rewards});
    }
    return out;
}

struct OfferTabs : InvestmentWire {
    // The base class is constructed before this member, so the bus can already be used here.
    BusRecorder events{t.bus(), Event::PREFERENTIAL_NEW_GIFT_UPDATE, Event::PREFERENTIAL_TIME_SEND,
                       Event::REQUEST_RECHARGE_MONEY};

    void SetUp() override {
        InvestmentWire::SetUp();
        host = openHost("OfferHostView");
        ASSERT_NE(host, nullptr);
    }
    // Runs one frame so the tab is drawn before it is read. The result is null if the view is not
    // a PreferentialTabBase, hence the assertions in the tests.
    PreferentialTabBase* open(const char* name) {
        auto* tab = dynamic_cast<PreferentialTabBase*>(t.ui().open(name, host));
        t.frames(1);
        return tab;
    }
    // Lets a second pass after closing, before a test counts pooled rows or opens the tab again.
    void close(const char* name) {
        t.ui().close(name);
        t.advance(1.0);
    }
    // The result is a copy of the list at this moment, so tests call it again after each message
    // instead of keeping it.
    static std::vector<engine::Widget::Ptr> rows(PreferentialTabBase& tab) {
        return tab.getWidget<engine::ListView>("lv")->getItems();
    }
    static std::vector<bool> marks(PreferentialTabBase& tab) {
        std::vector<bool> out;
        for (const auto& r : rows(tab)) {
            out.push_back(r->seekByName("imgNew")->isVisible());
        }
        return out;
    }
    static double offset(PreferentialTabBase& tab) { return tab.getWidget<engine::ListView>("lv")->getScrollOffset().x; }
    static engine::ScrollView::Direction direction(PreferentialTabBase& tab) {
        return tab.getWidget<engine::ListView>("lv")->getDirection();
    }

    View* host = nullptr;
};

// Both arguments are positions counted from 1, with 0 for none. A new offer wins and goes to the
// left edge: position 3 gives (3 - 1) * 200 = 400. Otherwise the first buyable offer counts from
// the fourth place: position 6 gives (6 - 4) * 200 = 400, and 4 or less stays at 0.
TEST(OfferRules, TheViewGoesToTheFirstNewOfferElseTheFirstBuyablePastTheFourth) {
    struct Case {
        size_t firstNew, firstBuyable;
        double offset;
    };
    for (const Case& c : {Case{3, 1, 400}, Case{1, 6, 0}, Case{0, 6, 400}, Case{0, 5, 200}, Case{0, 4, 0}, Case{0, 0, 0}}) {
        EXPECT_EQ(PreferentialTabBase::scrollOffset(c.firstNew, c.firstBuyable), c.offset)
            << c.firstNew << " " << c.firstBuyable;
    }
}

// The reward count includes the featured one. Only four rewards shrink the cells, to 70 with up to
// four offers and to 63 with five; three or five rewards keep 85.
TEST(OfferRules, FurtherRewardCellsAreSizedByRewardAndOfferCounts) {
    struct Case {
        size_t rewards, offers;
        double side;
    };
    for (const Case& c : {Case{4, 5, 63}, Case{4, 4, 70}, Case{3, 5, 85}, Case{5, 4, 85}, Case{4, 1, 70}}) {
        EXPECT_EQ(PreferentialTabBase::rewardCellSize(c.rewards, c.offers), c.side) << c.rewards << " of " << c.offers;
    }
}

TEST_F(OfferTabs, FourOffersTakeLargeRowsThatStayFiveTakeSmallRowsThatScroll) {
    receive(gifts<MP::SC_WEEK_PREFERENTIAL_INFO>(plain(4, 4)));
    PreferentialTabBase* tab = open("WeekPreferentialTab");
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(rows(*tab).size(), 4u);
    EXPECT_EQ(rows(*tab)[0]->getSize().width, tab->getWidget("item")->getSize().width);
    EXPECT_EQ(direction(*tab), engine::ScrollView::Direction::None);
    auto further = rows(*tab)[0]->seek<engine::ListView>("lvRewards")->getItems();
    // Four rewards less the featured one, which has its own cell.
    ASSERT_EQ(further.size(), 3u);
    EXPECT_EQ(further[0]->getSize().width, 70);
    EXPECT_EQ(rows(*tab)[0]->seek<engine::Label>("labBtnDesc")->getText(), "6.5" + LanguageUtil::getLanguage(201014));
    EXPECT_EQ(rows(*tab)[0]->seek<engine::Label>("labLimitDesc")->getText(), LanguageUtil::getLanguage(201019, int64_t(1)));
    // The third row is offer 3, so the request carries goods id 30.
    t.tap(*rows(*tab)[2]->seekByName("btnBuy"));
    EXPECT_EQ(events.only("REQUEST_RECHARGE_MONEY"), std::vector<std::string>{"REQUEST_RECHARGE_MONEY 30"});

    // The longer list arrives while the tab is open, so the same tab has to swap its large rows
    // for small ones.
    receive(gifts<MP::SC_WEEK_PREFERENTIAL_INFO>(plain(5, 4)));
    ASSERT_EQ(rows(*tab).size(), 5u);
    EXPECT_EQ(rows(*tab)[0]->getSize().width, tab->getWidget("smallItem")->getSize().width);
    EXPECT_EQ(direction(*tab), engine::ScrollView::Direction::Horizontal);
    EXPECT_EQ(rows(*tab)[0]->seek<engine::ListView>("lvRewards")->getItems()[0]->getSize().width, 63);
    close("WeekPreferentialTab");
    // Four large rows from the first list and five small ones from the second: both sets must be
    // back after closing.
    EXPECT_EQ(tab->spareLargeRows(), 4u) << "rows wait in their pools";
    EXPECT_EQ(tab->spareSmallRows(), 5u);
    EXPECT_EQ(tab->getRewardPool().lentCount(), 0u);
}

TEST_F(OfferTabs, NewOffersAreMarkedOnceAndTheViewMovesToTheFirst) {
    receive(gifts<MP::SC_WEEK_PREFERENTIAL_INFO>(plain(5), {3, 5}));
    ASSERT_TRUE(cardsModel().getWeekPreferentialInfoNewState());
    // Drops what the list itself sent, so the counts below belong to the opening of the tab alone.
    events.clear();
    PreferentialTabBase* tab = open("WeekPreferentialTab");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(marks(*tab), (std::vector<bool>{false, false, true, false, true}));
    // The first new offer is at position 3, and two rows of 200 lie before it.
    EXPECT_EQ(offset(*tab), 400);
    EXPECT_FALSE(cardsModel().getWeekPreferentialInfoNewState());
    EXPECT_EQ(events.only("PREFERENTIAL_NEW_GIFT_UPDATE").size(), 1u);
    EXPECT_EQ(events.only("PREFERENTIAL_TIME_SEND").size(), 1u) << "the refresh times are asked for";
    close("WeekPreferentialTab");
    // The first opening used up the new state, so now the first buyable offer, position 1, decides
    // and the view stays at the left.
    tab = open("WeekPreferentialTab");
    EXPECT_EQ(marks(*tab), (std::vector<bool>(5, false)));
    EXPECT_EQ(offset(*tab), 0);
}

TEST_F(OfferTabs, BoughtOutOffersMoveTheViewToTheFirstBuyableAndUpdatesDoNotScroll) {
    std::vector<Gift> list = plain(8);
    receive(gifts<MP::SC_MON_PREFERENTIAL_INFO>(list));
    // Offers 1 to 5 reach their limit, so the first buyable one is the sixth. An update leaves the
    // rows in place: sold-out offer 1 is still the first row.
    receive(offerUpdate<MP::SC_MON_PREFERENTIAL_UPDATE>({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
    PreferentialTabBase* tab = open("MoonPreferentialTab");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(offset(*tab), 400);
    EXPECT_FALSE(rows(*tab)[0]->seekByName("btnBuy")->isVisible());
    EXPECT_TRUE(rows(*tab)[0]->seekByName("labGetDesc")->isVisible());
    EXPECT_TRUE(rows(*tab)[0]->seekByName("itemReward")->seekByName("getArea")->isVisible());
    EXPECT_EQ(rows(*tab)[5]->seek<engine::Label>("labLimitDesc")->getText(), LanguageUtil::getLanguage(201043, int64_t(1)));
    // A value that neither scrolling rule would give here, so a redraw that scrolled would show.
    tab->getWidget<engine::ListView>("lv")->setScrollOffset({200, 0});
    receive(offerUpdate<MP::SC_MON_PREFERENTIAL_UPDATE>({{6, 1}}));
    EXPECT_EQ(offset(*tab), 200) << "a redraw keeps the view";
    EXPECT_TRUE(rows(*tab)[5]->seekByName("labGetDesc")->isVisible());
    close("MoonPreferentialTab");
    // Sent while the tab is closed. With no offer buyable and none new, both positions are 0 on
    // the next opening.
    receive(offerUpdate<MP::SC_MON_PREFERENTIAL_UPDATE>({{6, 1}, {7, 1}, {8, 1}}));
    tab = open("MoonPreferentialTab");
    EXPECT_EQ(offset(*tab), 0) << "all sold out: the left end";
}

TEST_F(OfferTabs, TheCountdownRunsFromItsOwnKindsTimeAndReadsZeroPastIt) {
    PreferentialTabBase* tab = open("WeekPreferentialTab");
    ASSERT_NE(tab, nullptr);
    auto label = tab->getWidget<engine::Label>("labTime");
    EXPECT_FALSE(label->isVisible());
    MoonCardManager& m = cardsModel();
    const auto now = [&] { return t.ctx().gameManager().getClientTime(); };
    // One day, one hour, one minute and one second, so each unit of the text has a value.
    const int64_t ahead = 86400 + 3600 + 61;
    m.parsePreferentialTime(1, now() + ahead);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getText(), LanguageUtil::getLanguage(201018, TimeUtil::secondChineseTime2(ahead)));
    t.advance(2.0);
    // The time of the other kind is only ten seconds ahead; a tab that took it would show a far
    // shorter countdown.
    m.parsePreferentialTime(2, now() + 10);
    EXPECT_EQ(tab->getSecondsLeft(), std::optional<int64_t>(*m.getPreferentialTime(1) - now()))
        << "restarted from the weekly time";

    m.parsePreferentialTime(1, now() + 1);
    // Opening the tab may have asked for the times already; only the request made on reaching zero
    // is to be counted.
    events.clear();
    t.advance(3.0);
    EXPECT_EQ(events.only("PREFERENTIAL_TIME_SEND").size(), 1u) << "asked once on passing zero";
    EXPECT_EQ(tab->getSecondsLeft(), std::nullopt);
    EXPECT_EQ(label->getText(), LanguageUtil::getLanguage(201018, TimeUtil::secondChineseTime2(0)));
    // More time past zero must neither repeat the request nor change the count.
    t.advance(3.0);
    EXPECT_EQ(events.only("PREFERENTIAL_TIME_SEND").size(), 1u);
}

TEST_F(OfferTabs, TheFlashTabNeverMarksNorScrollsAndUsesLargeRows) {
    std::vector<Gift> list = plain(6);
    // Offer 2 arrives sold out within the full list, not through an update.
    list[1].times = 1;
    receive(gifts<MP::SC_FLASH_SALE_PREFERENTIAL_INFO>(list));
    PreferentialTabBase* tab = open("FlashSaleTab");
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(rows(*tab).size(), 6u);
    EXPECT_EQ(rows(*tab)[0]->getSize().width, tab->getWidget("item")->getSize().width);
    EXPECT_EQ(direction(*tab), engine::ScrollView::Direction::Horizontal);
    EXPECT_EQ(marks(*tab), std::vector<bool>(6, false));
    // A full list puts the sold-out offer last.
    EXPECT_TRUE(rows(*tab)[5]->seekByName("labGetDesc")->isVisible());
    EXPECT_FALSE(rows(*tab)[5]->seekByName("btnBuy")->isVisible());
    // Offer 2 has left the second row to a buyable one.
    EXPECT_FALSE(rows(*tab)[1]->seekByName("labGetDesc")->isVisible());
    tab->getWidget<engine::ListView>("lv")->setScrollOffset({150, 0});
    receive(offerUpdate<MP::SC_FLASH_SALE_PREFERENTIAL_UPDATE>({{3, 1}}));
    EXPECT_EQ(offset(*tab), 150);
}

TEST_F(OfferTabs, AnOfferWithoutRewardsShowsAnEmptyFeaturedCellAndEveryItemCellGoesBackOnce) {
    std::vector<Gift> list = plain(2, 3);
    list[0].rewards = 0;
    receive(gifts<MP::SC_WEEK_PREFERENTIAL_INFO>(list));
    // Other views may hold item cells too, so the test compares with this starting count and not
    // with zero.
    const size_t before = PropsGrid::getList(t.ctx()).inUse.size();
    PreferentialTabBase* tab = open("WeekPreferentialTab");
    ASSERT_NE(tab, nullptr);
    // The featured cell is taken from the pool even without a reward and simply holds no item.
    // That is why offer 1 still adds one cell, and offer 2 adds three.
    PropsGrid* featured = PropsGrid::findItem(*rows(*tab)[0]->seekByName("itemReward")->seekByName("conItem"));
    ASSERT_NE(featured, nullptr);
    EXPECT_EQ(featured->getVo(), nullptr);
    EXPECT_TRUE(rows(*tab)[0]->seek<engine::ListView>("lvRewards")->getItems().empty());
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), before + 4) << "two featured, two further";
    receive(offerUpdate<MP::SC_WEEK_PREFERENTIAL_UPDATE>({{2, 1}}));
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), before + 4) << "a redraw gives back what it takes";
    close("WeekPreferentialTab");
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), before);
}

} // namespace
