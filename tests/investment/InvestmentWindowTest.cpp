/*
 * Opens the investment window and its buy dialog inside a running client and checks what their
 * widgets show. The tests feed server messages and unlocks in through the inherited fixture, raise
 * the opening events on the bus, then read tabs, badges, reward rows and buttons back from the
 * live views. Taps on the buy button end in a recharge request, which the fixture records. A test
 * that opens the dialog more than once closes it in between, so that the next opening fills it
 * from the current state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "game/common/ThingTipIcon.h"
#include "game/event/Event.h"
#include "game/investmentActivity/InvestmentActivityEvents.h"
#include "game/investmentActivity/view/BuyInvestmentView.h"
#include "game/investmentActivity/view/InvestmentActivityView.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/tip/PropsGrid.h"
#include "game/vip/VipEvents.h"
#include "investment/InvestmentWire.h"
#include "support/BusRecorder.h"

namespace {

using namespace investtest;

struct InvestmentWindows : InvestmentWire {
    // The base class, and with it t, is built before this member, so the bus exists when the
    // recorder attaches. A line reads as the event name and the goods id, such as
    // "REQUEST_RECHARGE_MONEY 601".
    BusRecorder pay{t.bus(), Event::REQUEST_RECHARGE_MONEY};

    // Without a tab the event carries an empty optional, which leaves the choice of tab to the
    // window. The result is null when nothing is open under that name or the view has another
    // class, so callers assert it before use.
    InvestmentActivityView* openWindow(std::optional<int64_t> tab = std::nullopt) {
        std::optional<TabRequest> req;
        if (tab) {
            req.emplace().tabType = tab;
        }
        t.bus().dispatchEvent(Event::OPEN_INVESMENT_ACTIVITY_VIEW, req);
        t.frames(1);
        return dynamic_cast<InvestmentActivityView*>(t.ui().getOpenedUI("InvestmentActivityView"));
    }
    // This event carries a bare int, unlike the optional TabRequest that opens the window. The
    // pointer belongs to the UI and must not be used after closeDialog.
    BuyInvestmentView* openDialog(int tabType) {
        t.bus().dispatchEvent(Event::OPEN_BUY_INVEST_MENT_VIEW, tabType);
        t.frames(1);
        return dynamic_cast<BuyInvestmentView*>(t.ui().getOpenedUI("BuyInvestmentView"));
    }
    void closeDialog() {
        t.ui().close("BuyInvestmentView");
        // A second of client time passes after the close, so the next openDialog does not meet a
        // window still on its way out.
        t.advance(1.0);
    }
    // Lists the types of the visible tabs by ascending y, so a test checks placement as well as
    // visibility. Hidden buttons stay in getTabButtons and are skipped here.
    static std::vector<int64_t> shownTabs(InvestmentActivityView& w) {
        std::vector<std::pair<double, int64_t>> byY;
        for (const auto& b : w.getTabButtons()) {
            if (b->isVisible()) {
                byY.emplace_back(b->getPositionY(), b->getParamInt("type"));
            }
        }
        // Pairs compare by y first and by type second, so two buttons at the same height still
        // come out in a fixed order.
        std::sort(byY.begin(), byY.end());
        std::vector<int64_t> out;
        for (const auto& [y, type] : byY) {
            out.push_back(type);
        }
        return out;
    }
    // Finds hidden buttons too, and gives null for an unknown type. badge and the texture checks
    // dereference the result directly, so they may only be given a type that has a button.
    static engine::Button::Ptr tabButton(InvestmentActivityView& w, int64_t type) {
        for (const auto& b : w.getTabButtons()) {
            if (b->getParamInt("type") == type) {
                return b;
            }
        }
        return nullptr;
    }
    // The red point counts as shown when the icon's child node exists under the button; its
    // visibility is not looked at.
    static bool badge(InvestmentActivityView& w, int64_t type) {
        return tabButton(w, type)->getChildByName(ThingTipIcon::kAreaName) != nullptr;
    }
    // What a row shows: the dialog's list, one pooled cell per entry.
    static std::vector<RewardItem> cells(BuyInvestmentView& d, const std::string& list) {
        // Only "gv1" selects the rewards paid at once; any other name falls to the full list, so a
        // mistyped name surfaces at the widget lookup below rather than here.
        const std::vector<RewardItem>& rewards = list == "gv1" ? d.getPayRewardList() : d.getAllPayRewardList();
        size_t filled = 0;
        for (const auto& item : d.getWidget<engine::ListView>(list)->getItems()) {
            filled += PropsGrid::findItem(*item) != nullptr ? 1 : 0;
        }
        // The list may hold pooled items without a grid, so only items with a grid in them are
        // counted. A mismatch is reported but does not stop the helper, which returns a copy that
        // outlives the dialog.
        EXPECT_EQ(filled, rewards.size()) << list;
        return rewards;
    }
    // Gives the first match and does not add up repeats. That is what exposes a missing merge:
    // unmerged awards of 50 and 300 would answer 50, not 350. An absent item answers 0.
    static int64_t countOf(const std::vector<RewardItem>& items, int64_t tid) {
        for (const RewardItem& r : items) {
            if (r.tid == tid) {
                return r.count;
            }
        }
        return 0;
    }
};

TEST_F(InvestmentWindows, OnlyTheUnlockedTabsShowAndALockedRequestFallsBackToTheFirst) {
    unlock(Fn::MoonCardTab);
    // The tower function is still locked at this point, so the request names a tab that cannot be
    // shown.
    InvestmentActivityView* w = openWindow(Tab::TowerInvestMent.type);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(shownTabs(*w), (std::vector<int64_t>{1}));
    EXPECT_EQ(w->getNowTabType(), std::optional<int64_t>(1));
    EXPECT_EQ(tabButton(*w, 1)->seek<engine::Picture>("imgLabel")->getTexture(),
              "image/tabBarLabel/investmentActivity.Tab5_2.png");
    EXPECT_EQ(w->getWidget<engine::Picture>("imgTitle")->getTexture(),
              "image/baseViewTTitle/investmentActivity.png");
    const auto sounds = t.soundsPlayed();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound/ui/ui_zhankai.ogg"), sounds.end());
    unlock(Fn::LayBossInvestMent);
    t.frames(1);
    EXPECT_EQ(shownTabs(*w), (std::vector<int64_t>{1, 2})) << "an unlock shows its tab";
    EXPECT_EQ(tabButton(*w, 2)->seek<engine::Picture>("imgLabel")->getTexture(), "image/tabBarLabel/token.tab_1_1.png");
}

TEST_F(InvestmentWindows, TheTabRedPointsFollowTheFlagsOnThePlanAndMenuEvents) {
    unlock(Fn::MoonCardTab);
    unlock(Fn::LayBossInvestMent);
    unlock(Fn::TowerInvestMent);
    InvestmentActivityView* w = openWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(badge(*w, 2));
    // One row with take state 0 and no token lights the badge of type 2 only; type 3 has its own
    // flag.
    receive(planReport<IP::SC_LAY_BOSS_INVESTMENT_INFO>({{1, 0, 0}}, 0));
    EXPECT_TRUE(badge(*w, 2));
    EXPECT_FALSE(badge(*w, 3));
    // The window's own function is locked, so its menu point does not move; another
    // function's menu change reruns the tab points.
    invest().setThingTipState(Tab::TowerInvestMent.type, true);
    EXPECT_FALSE(badge(*w, 3));
    t.module<MainMenuManager>().setMainMenuRedPointState(Fn::BlessingTab, true);
    EXPECT_TRUE(badge(*w, 3));
    // An empty report replaces the earlier row, so nothing is left to take and the badge goes.
    receive(planReport<IP::SC_LAY_BOSS_INVESTMENT_INFO>({}, 1));
    EXPECT_FALSE(badge(*w, 2));
}

TEST_F(InvestmentWindows, TheDialogMergesTheGiftByItemAndTotalsThePaidRewardsOfTheShownRows) {
    // Item 10001 is named twice, 50 + 300 = 350, and 225001 once, so three awards must become two
    // cells.
    receive(directGift<IP::SC_TOWER_BOSS_GOODS_INFO>(702, {{10001, 50}, {225001, 5}, {10001, 300}}));
    BuyInvestmentView* d = openDialog(Tab::TowerInvestMent.type);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getWidget<engine::Picture>("imgTitle")->getTexture(), "image/baseViewTTitle/investMent.png");
    const auto now = cells(*d, "gv1");
    EXPECT_EQ(now.size(), 2u);
    EXPECT_EQ(countOf(now, 10001), 350) << "one cell for the item named twice";
    const size_t rows = invest().getTowerBossConfigList().size();
    EXPECT_EQ(countOf(cells(*d, "gv2"), 10001), 50 * static_cast<int64_t>(rows));
    EXPECT_LT(d->getWidget<engine::ListView>("gv1")->getSize().width, BuyInvestmentView::kScrollWidth)
        << "fewer than six cells narrow the row";
    closeDialog();
    // rows was read before the level changed. The reopened dialog is expected to total four rows
    // more, which is 200 more of item 10001.
    rebirth(1);
    d = openDialog(Tab::TowerInvestMent.type);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(countOf(cells(*d, "gv2"), 10001), 50 * static_cast<int64_t>(rows + 4)) << "filled afresh";
}

TEST_F(InvestmentWindows, AnyTypeButTheTrialTowerBuysTheExpeditionToken) {
    receive(directGift<IP::SC_LAY_BOSS_GOODS_INFO>(601, {{10001, 50}}));
    receive(directGift<IP::SC_TOWER_BOSS_GOODS_INFO>(602, {{10001, 80}}));
    // Type 5 stands for a type with no token of its own: it must buy 601 just as type 2 does,
    // while type 3 alone buys 602.
    for (const auto& [type, goods] : {std::pair{2, 601}, std::pair{5, 601}, std::pair{3, 602}}) {
        BuyInvestmentView* d = openDialog(type);
        ASSERT_NE(d, nullptr);
        // Emptied on each pass, so the comparison below sees the request of this tap alone.
        pay.clear();
        t.tap(*d->getWidget("btnBuy"));
        EXPECT_EQ(pay.lines, (std::vector<std::string>{"REQUEST_RECHARGE_MONEY " + std::to_string(goods)}))
            << "type " << type;
        closeDialog();
    }
}

TEST_F(InvestmentWindows, WithoutTheDirectGiftTheFirstRowIsEmptyAndTheButtonSendsNothing) {
    BuyInvestmentView* d = openDialog(Tab::LayBossInvestMent.type);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(cells(*d, "gv1").empty());
    const auto all = cells(*d, "gv2");
    // 16 rows of 50 and 8 rows of 300 make 800 + 2400 = 3200.
    EXPECT_EQ(countOf(all, 10001), 50 * 16 + 300 * 8) << "the 24 shipped rows";
    ASSERT_EQ(all.size(), 5u) << "five items in all";
    // Each cell takes its width of 84 plus one gap, the last cell included, so five cells give
    // five gaps and not four.
    EXPECT_EQ(d->getWidget<engine::ListView>("gv2")->getSize().width, 5 * (84 + BuyInvestmentView::kCellGap));
    t.tap(*d->getWidget("btnBuy"));
    EXPECT_TRUE(pay.lines.empty());
}

TEST_F(InvestmentWindows, OnlyTheDialogsOwnPlansTokenTurnsItToBought) {
    receive(directGift<IP::SC_LAY_BOSS_GOODS_INFO>(601, {{10001, 50}}));
    BuyInvestmentView* d = openDialog(Tab::LayBossInvestMent.type);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->getWidget("btnBuy")->isVisible());
    EXPECT_FALSE(d->getWidget("labGetState")->isVisible());
    // A token update for the tower plan reaches the open dialog of the other plan, which has to
    // ignore it.
    receive(directGift<IP::SC_TOWER_BOSS_GOODS_UPDATE>(602, {}));
    EXPECT_TRUE(d->getWidget("btnBuy")->isVisible()) << "the other plan's token";
    EXPECT_FALSE(d->getWidget("labGetState")->isVisible());
    receive(directGift<IP::SC_LAY_BOSS_GOODS_UPDATE>(601, {}));
    EXPECT_FALSE(d->getWidget("btnBuy")->isVisible());
    EXPECT_TRUE(d->getWidget("labGetState")->isVisible());
    closeDialog();
    d = openDialog(Tab::LayBossInvestMent.type);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->getWidget("btnBuy")->isVisible()) << "opened again";
}

} // namespace
