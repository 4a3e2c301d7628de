/*
 * Drives the activity centre through a client fixture and a wire that hands it server messages,
 * then checks the model, the widgets and the messages the client sent. A test that needs rows sets
 * the gift config, and where it matters the paid sum and the claim states, before it opens the
 * window. Requests for the VIP window are caught by a listener and compared as a list of tabs, so
 * their order counts. The claim states used throughout are -1 for no record, 1 for claimable and 0
 * for claimed. The last test covers the separate best-gift view and its countdown.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ActivityCenterProtocol.pb.h"
#include "core/global/CoreEvents.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "game/activitycenter/ActivityCenterEvents.h"
#include "game/activitycenter/consts/ActivityCenterConst.h"
#include "game/activitycenter/model/ActivityCenterManager.h"
#include "game/activitycenter/view/ActivityCenterMainView.h"
#include "game/activitycenter/view/BestGiftShowView.h"
#include "game/activitycenter/view/tab/AccumulationRechargeView.h"
#include "game/common/ThingTipIcon.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/tip/PropsGrid.h"
#include "game/vip/VipConst.h"
#include "game/vip/model/VipManager.h"
#include "support/client/ClientFixture.h"
#include "support/client/ServerWire.h"

namespace {

namespace ActivityCenterP = ActivityCenterProtocol;
using Manager = ActivityCenterManager;
constexpr int64_t kItemA = 100001;  // "经验药水": four characters
constexpr int64_t kItemB = 1011010; // six characters

// The default kind 6 is one the list accepts. An award is item id, amount and job, where job 0
// suits any career.
Manager::GiftRow gift(int64_t tid, int64_t money, int64_t type = 6,
                      std::vector<Manager::Award> reward = {{kItemA, 1, 0}}) {
    return Manager::GiftRow{tid, type, "gift " + std::to_string(tid), money, std::move(reward)};
}

struct ActivityCenter : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    ServerWire wire{t};
    int vipOpens = 0;
    std::optional<int64_t> vipTab;

    // The tabs the VIP window was asked to open on.
    struct VipEar : Lifetime {
        // In order of arrival; a request that names no tab is kept as an empty entry, so it still
        // counts.
        std::vector<std::optional<int64_t>> tabs;
        void on(const std::optional<TabRequest>& r) { tabs.push_back(r ? r->tabType : std::nullopt); }
    } vip;

    void SetUp() override {
        ASSERT_TRUE(wire.connect());
        // Career 2 decides which awards a row shows, so the award counts below depend on it.
        t.module<RoleManager>().getRoleBaseVo().setCareer(2);
        t.bus().addEventListener<&VipEar::on>(Event::OPEN_VIP_VIEW, &vip);
    }
    void TearDown() override { t.bus().removeEventListener<&VipEar::on>(Event::OPEN_VIP_VIEW, &vip); }
    Manager& model() { return t.module<Manager>(); }
    // One packet of gift id and state pairs. Ids left out keep what they had, and an empty list is
    // still a packet that makes the model sort again.
    void states(const std::vector<std::pair<int64_t, int>>& list) {
        ActivityCenterP::SC_PAY_MONEY_GIFT_INFO msg;
        for (const auto& [id, state] : list) {
            auto* kv = msg.add_list();
            kv->set_key(static_cast<int32_t>(id));
            kv->set_value(state);
        }
        wire.receive(msg);
    }
    void paid(int64_t money) {
        ActivityCenterP::SC_PAY_MONEY msg;
        msg.set_money(money);
        wire.receive(msg);
    }
    // The gift ids as the model lists them now, which is the order of the rows.
    std::vector<int64_t> order() {
        std::vector<int64_t> ids;
        for (const auto& e : model().getRewardLst()) {
            ids.push_back(e.row.tid);
        }
        return ids;
    }
    // Goes through the global event as the game does, then runs a frame before looking for the
    // page. Null if the page did not open, so callers assert on it first.
    AccumulationRechargeView* openCenter() {
        t.bus().dispatchEvent(Event::OPEN_ACTIVITY_CENTER, std::optional<TabDescriptor>());
        t.frames(1);
        return dynamic_cast<AccumulationRechargeView*>(t.ui().getOpenedUI("AccumulationRechargeView"));
    }
    static bool shown(const engine::Widget::Ptr& row, const char* name) { return row->seekByName(name)->isVisible(); }
    // A red point is recognised by the child of this name that it adds to its widget.
    static bool badge(const engine::Widget::Ptr& w) { return w->getChildByName(ThingTipIcon::kAreaName) != nullptr; }
};

TEST_F(ActivityCenter, StatesComeFromTheServerAndClaimedGiftsGoToTheEnd) {
    EXPECT_FALSE(model().showRedPoint()) << "an empty list";
    EXPECT_FALSE(model().showActivityCenter());
    // Gift 5 is of kind 3 and must drop out, while the others are of kind 6. No state has arrived
    // yet, so the window may be shown but has no red point.
    model().setDirectPurchaseConfig({gift(1, 100), gift(2, 200), gift(3, 300), gift(4, 400), gift(5, 500, 3)});
    EXPECT_EQ(order(), (std::vector<int64_t>{1, 2, 3, 4})) << "only kinds 6 and 7";
    for (const auto& e : model().getRewardLst()) {
        EXPECT_EQ(e.state, -1);
    }
    EXPECT_FALSE(model().showRedPoint());
    EXPECT_TRUE(model().showActivityCenter());

    // Gift 99 is not in the config: its state is kept, but no row appears and the others stay at
    // -1.
    states({{99, 1}});
    EXPECT_TRUE(model().getGiftDataLst(99).has_value()) << "stored";
    EXPECT_EQ(model().getRewardLst()[0].state, -1);
    states({{1, 0}, {2, 1}});
    // Claimed gifts go to the end in reverse. The first packet turns 1, 2, 3, 4 into 2, 3, 4, 1;
    // in the second, 3 and 1 are the claimed ones and come out as 1, 3.
    states({{3, 0}, {4, 1}});
    EXPECT_EQ(model().getRewardLst()[0].row.tid, 2) << "a partial packet keeps the other states";
    EXPECT_EQ(order(), (std::vector<int64_t>{2, 4, 1, 3}));
    // A, B, C, D in 0, 1, 0, 1 come out B, D, C, A; every packet turns the claimed ones round.
    model().setDirectPurchaseConfig({gift(1, 100), gift(2, 200), gift(3, 300), gift(4, 400)});
    // Setting the config again put the gifts back in its own order, so the turn starts from 1, 2,
    // 3, 4 and the claimed 1 and 3 come out as 3, 1. The empty packet after it swaps them once
    // more.
    states({{1, 0}, {2, 1}, {3, 0}, {4, 1}});
    EXPECT_EQ(order(), (std::vector<int64_t>{2, 4, 3, 1}));
    states({});
    EXPECT_EQ(order(), (std::vector<int64_t>{2, 4, 1, 3}));
    EXPECT_TRUE(model().showRedPoint());

    paid(5000);
    // A reconnect must drop what the old connection told: the paid sum and the states, even those
    // just received. The gifts themselves stay, at -1.
    t.bus().dispatchEvent(Event::RECONNECTED);
    for (const auto& e : model().getRewardLst()) {
        EXPECT_EQ(e.state, -1);
    }
    EXPECT_EQ(model().getPayMoney(), 0);
    EXPECT_FALSE(model().getGiftDataLst(2).has_value());
}

TEST_F(ActivityCenter, EachRowShowsWhatIsLeftToPayAndItsClaimState) {
    // With 6000 paid, gift 1 is short of its sum, gift 2 is past it and gift 3 meets it exactly.
    // Being claimed, gift 3 sorts last, so the rows keep the order 1, 2, 3.
    model().setDirectPurchaseConfig({gift(1, 10000), gift(2, 5000, 6, {{kItemA, 1, 0}, {kItemB, 2, 1}, {kItemB, 3, 2}}),
                                     gift(3, 6000)});
    paid(6000);
    states({{2, 1}, {3, 0}});
    AccumulationRechargeView* tab = openCenter();
    ASSERT_NE(tab, nullptr);
    const auto& rows = tab->getItemList();
    ASSERT_EQ(rows.size(), 3u);
    // No record: neither claim nor claimed; below the threshold the recharge button.
    EXPECT_FALSE(shown(rows[0], "btnGet"));
    EXPECT_FALSE(shown(rows[0], "imgGot"));
    EXPECT_TRUE(shown(rows[0], "btnRecharge"));
    // 10000 less the 6000 paid leaves 4000, shown as 40: the text counts in hundreds of the
    // server's unit.
    EXPECT_EQ(rows[0]->seek<engine::Label>("labNeed")->getText(), LanguageUtil::getLanguage(22002, std::string("40")));
    // Reached and not claimed: the claim button with its red point, no recharge.
    EXPECT_TRUE(shown(rows[1], "btnGet"));
    EXPECT_TRUE(badge(rows[1]->seekByName("btnGet")));
    EXPECT_FALSE(shown(rows[1], "btnRecharge"));
    EXPECT_EQ(rows[1]->seek<engine::Label>("labNeed")->getText(), LanguageUtil::getLanguage(22003));
    // Another career's award is left out, job 0 kept.
    const auto awards = rows[1]->seek<engine::ListView>("awardListView")->getItems();
    ASSERT_EQ(awards.size(), 2u);
    EXPECT_EQ(PropsGrid::findItem(*awards[1]->seekByName("iconArea"))->getVo()->getTid(), kItemB);
    EXPECT_EQ(PropsGrid::findItem(*awards[1]->seekByName("iconArea"))->getLblNum()->getText(), "3");
    // Claimed: the picture and the cover.
    EXPECT_TRUE(shown(rows[2], "imgGot"));
    EXPECT_TRUE(shown(rows[2], "imgMask"));
    EXPECT_FALSE(shown(rows[2], "btnGet"));

    t.tap(*rows[1]->seekByName("btnGet"));
    // The claim names the gift's id, not its row: row index 1 holds gift 2.
    const auto sent = wire.sentOf<ActivityCenterP::CS_PAY_MONEY_GIFT>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id(), 2);
    auto* main = dynamic_cast<ActivityCenterMainView*>(t.ui().getOpenedUI("ActivityCenterMainView"));
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(badge(main->getWidget("btnTab1")));
    EXPECT_FALSE(main->getWidget("btnTab2")->isVisible());
}

TEST_F(ActivityCenter, AnEmptyListShowsNoRowsAndTheTabOpensOnce) {
    AccumulationRechargeView* tab = openCenter();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->getItemList().empty());
    auto* main = dynamic_cast<ActivityCenterMainView*>(t.ui().getOpenedUI("ActivityCenterMainView"));
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(badge(main->getWidget("btnTab1")));
    EXPECT_EQ(main->getShowType(), std::optional<std::string>("AccumulationRechargeView"));
    // The opening above has already logged this line, so the log is emptied to catch only a second
    // one.
    t.log().clear();
    t.tap(*main->getWidget("btnTab1"));
    // Tab two's button is hidden with one page; the controller's open route still names it.
    main->onClickOpen(ActivityCenterConst::TabType::Two);
    EXPECT_FALSE(t.log().contains("open UI : AccumulationRechargeView")) << "the same view is not opened again";
    EXPECT_EQ(t.ui().getOpenedUI("AccumulationRechargeView"), tab);
}

// The same button leads to two places. While the daily deal can't be bought it asks for the month
// card's tab; once it can, for the daily gift's. Both taps are compared at the end, in order.
TEST_F(ActivityCenter, RechargeLeadsToTheDailyGiftOrTheMonthCard) {
    model().setDirectPurchaseConfig({gift(1, 10000)});
    AccumulationRechargeView* tab = openCenter();
    ASSERT_NE(tab, nullptr);
    t.tap(*tab->getItemList()[0]->seekByName("btnRecharge"));
    t.module<VipManager>().setDailyDealIsCanBuy(true);
    t.tap(*tab->getItemList()[0]->seekByName("btnRecharge"));
    EXPECT_EQ(vip.tabs, (std::vector<std::optional<int64_t>>{VipConst::TabType::MoonCard.type,
                                                             VipConst::TabType::DailyLuxuryGift.type}));
}

// The page stands in its place inside the window: the window's close button, its currency add
// buttons and its tab stay pressable beside it, and the page's own buttons work.
TEST_F(ActivityCenter, TheWindowsButtonsBesideThePageStayPressable) {
    auto& unlock = t.module<ModuleOpenManager>();
    // Both functions are opened before the window, for the two currency add buttons tapped further
    // down.
    unlock.setModuleOpen(ModuleOpenConst::FunctionId::Recharge, true);
    unlock.setModuleOpen(ModuleOpenConst::FunctionId::ExchangeTavrinCoin, true);
    model().setDirectPurchaseConfig({gift(1, 100), gift(2, 10000)});
    // Paying 100 meets gift 1 exactly, and its state 1 gives that row a claim button; gift 2 stays
    // short and gives the other row a recharge button. So one page offers both to press.
    paid(100);
    states({{1, 1}});
    AccumulationRechargeView* tab = openCenter();
    ASSERT_NE(tab, nullptr);
    auto* main = dynamic_cast<ActivityCenterMainView*>(t.ui().getOpenedUI("ActivityCenterMainView"));
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->getStyle(), UIDefine::MODAL) << "nothing but its close button closes it";

    t.tap(*main->getWidget("btnTab1"));
    EXPECT_EQ(t.ui().getOpenedUI("AccumulationRechargeView"), tab) << "its page stays open";
    const auto currencies = main->getWidget<engine::ListView>("listCurrency")->getItems();
    ASSERT_EQ(currencies.size(), 2u);
    t.tap(*currencies[0]->seekByName("btnAdd"));
    EXPECT_EQ(vip.tabs, (std::vector<std::optional<int64_t>>{VipConst::TabType::DailyLuxuryGift.type})) << "gold";
    t.tap(*currencies[1]->seekByName("btnAdd"));
    EXPECT_NE(t.ui().getOpenedUI("ExchangeTavrinCoinView"), nullptr) << "tavrin coin";
    t.ui().close("ExchangeTavrinCoinView");

    const auto& rows = tab->getItemList();
    ASSERT_EQ(rows.size(), 2u);
    t.tap(*rows[0]->seekByName("btnGet"));
    const auto sent = wire.sentOf<ActivityCenterP::CS_PAY_MONEY_GIFT>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id(), 1);
    t.tap(*rows[1]->seekByName("btnRecharge"));
    // The two requests are the gold button's and this one; the tavrin coin button opened a view of
    // its own and added none.
    EXPECT_EQ(vip.tabs.size(), 2u) << "the row's recharge button";

    // One tap must take both away: the page is a view of its own, but it goes with the window that
    // holds it.
    t.tap(*main->getWidget("btnCloseUI"));
    EXPECT_EQ(t.ui().getOpenedUI("ActivityCenterMainView"), nullptr);
    EXPECT_EQ(t.ui().getOpenedUI("AccumulationRechargeView"), nullptr);
}

TEST_F(ActivityCenter, TheBestGiftShowsTheFirstLargeAndClosesAfterTenSeconds) {
    auto* view = dynamic_cast<BestGiftShowView*>(t.ui().open("BestGiftShowView"));
    ASSERT_NE(view, nullptr);
    // The first item is the large one and the rest fill the list, so a single item leaves the list
    // empty.
    view->setData({{kItemA, 2}});
    EXPECT_EQ(view->getWidget<engine::Label>("labName")->getText(), "经验药水") << "short names whole";
    EXPECT_EQ(view->getWidget<engine::ListView>("lvReward")->getItems().size(), 0u);
    EXPECT_EQ(view->getWidget("rewardIcon")->getChildren().size(), 1u);
    view->setData({{kItemB, 1}, {kItemA, 3}, {kItemA, 4}});
    // Six characters are cut to five and three dots, while the four of item A fit whole. The cut
    // counts characters, not bytes, as each of these takes three bytes in UTF-8.
    EXPECT_EQ(view->getWidget<engine::Label>("labName")->getText(), "宠物学院秘...");
    EXPECT_EQ(view->getWidget<engine::ListView>("lvReward")->getItems().size(), 2u);
    EXPECT_EQ(view->getWidget("rewardIcon")->getChildren().size(), 1u) << "the earlier large item went";
    const auto label = [&] { return view->getWidget("btnOK")->seek<engine::Label>("lab1")->getText(); };
    // The button shows ten less the whole seconds gone: 9 after 1.2, 1 after 9.2, and 0 after
    // 10.2, when the view has closed. The extra 0.2 keeps the checks clear of the moment the
    // number changes.
    t.advance(1.2);
    EXPECT_EQ(label(), LanguageUtil::getLanguage(202015) + "(9)");
    t.advance(8.0);
    EXPECT_EQ(label(), LanguageUtil::getLanguage(202015) + "(1)");
    EXPECT_NE(t.ui().getOpenedUI("BestGiftShowView"), nullptr);
    t.advance(1.0);
    EXPECT_EQ(label(), LanguageUtil::getLanguage(202015) + "(0)");
    EXPECT_EQ(t.ui().getOpenedUI("BestGiftShowView"), nullptr);
}

} // namespace
