/*
 * Drives the seven-day event's windows through a fake client: a test feeds a server record in,
 * opens a view by bus event or by name, and reads widget state back. Data goes from a Record
 * through receive into the model, and the views draw from it; later update messages check that
 * open views follow. Taps are judged by what leaves the client, either recharge lines in the pay
 * recorder or protocol messages from sentOf. A frame has to run after a view is opened before its
 * widgets are read, and time is advanced after a close before the result is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/sevenDayActivity/SevenDayActivityEvents.h"
#include "game/activity/sevenDayActivity/view/CumulativeAwardView.h"
#include "game/activity/sevenDayActivity/view/SevenBuyOrderView.h"
#include "game/activity/sevenDayActivity/view/SevenDayActivityView.h"
#include "game/activity/sevenDayActivity/view/SevenPromptView.h"
#include "game/common/ThingTipIcon.h"
#include "game/event/Event.h"
#include "game/role/model/RoleManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/tip/PropsGrid.h"
#include "game/vip/VipEvents.h"
#include "seven_day/SevenDayWire.h"
#include "support/BusRecorder.h"

namespace {

using namespace seventest;
using Lines = std::vector<std::string>;
namespace Get = SevenDayActivityConst::GiftGetState;
using ShopConst::CurrencyType;

// Adds window helpers to the wire fixture. The recorder is built after the base class's t, whose
// bus it listens on, and its lines pile up for the whole test, so a later check must list the
// earlier requests too.
struct SevenDayWindows : SevenDayWire {
    BusRecorder pay{t.bus(), Event::REQUEST_RECHARGE_MONEY};

    // Without a tab the event carries an empty optional, which leaves the choice of tab to the
    // window. The result is null when the window is not open or has another type, so callers
    // assert on it first.
    SevenDayActivityView* openWindow(std::optional<int64_t> tab = std::nullopt) {
        std::optional<TabRequest> req;
        if (tab) {
            req.emplace().tabType = tab;
        }
        t.bus().dispatchEvent(Event::OPEN_SEVEN_ACTIVITY_VIEW, req);
        t.frames(1);
        return dynamic_cast<SevenDayActivityView*>(t.ui().getOpenedUI("SevenDayActivityView"));
    }
    // Looks the view up by its own kModuleName and gives null when it is not open, which is how
    // the tests check that a button closed its view.
    template <class T>
    T* opened() {
        return dynamic_cast<T*>(t.ui().getOpenedUI(T::kModuleName));
    }
    // Closes the named view, then lets a second pass so that work spread over the closing is done
    // before the caller looks at caches, cells or a reopened window.
    void closeAll(std::string_view name) {
        t.ui().close(name);
        t.advance(1.0);
    }
    // Lists the types of the visible tab buttons by position on screen instead of by their order
    // in the button list, so a wrong layout fails the test as well as a wrong set of tabs.
    static std::vector<int64_t> shownTabs(SevenDayActivityView& w) {
        std::vector<std::pair<double, int64_t>> byY;
        for (const auto& b : w.getTabButtons()) {
            if (b->isVisible()) {
                byY.emplace_back(b->getPositionY(), b->getParamInt("type"));
            }
        }
        // Pairs compare by Y first and by type when two Y values are equal, so the result is the
        // same on every run.
        std::sort(byY.begin(), byY.end());
        std::vector<int64_t> out;
        for (const auto& [y, type] : byY) {
            out.push_back(type);
        }
        return out;
    }
    // Finds a button by its type parameter whether or not it is visible. It gives null for an
    // unknown type, and label and badge use the result unchecked, so their callers must name a
    // type the window has a button for.
    static engine::Button::Ptr tabButton(SevenDayActivityView& w, int64_t type) {
        for (const auto& b : w.getTabButtons()) {
            if (b->getParamInt("type") == type) {
                return b;
            }
        }
        return nullptr;
    }
    static std::string label(SevenDayActivityView& w, int64_t type) {
        return tabButton(w, type)->seek<engine::Picture>("imgLabel")->getTexture();
    }
    // A badge counts as present when a child with the tip icon's area name hangs on the button;
    // the child's visibility is not looked at.
    static bool badge(SevenDayActivityView& w, int64_t type) {
        return tabButton(w, type)->getChildByName(ThingTipIcon::kAreaName) != nullptr;
    }
    static std::string shown(const engine::RichLabel& l) { return l.getText(); }
};

// With these panels the gift tab is type 2, the pass tab type 4 and the mode 2 task tab type 5. No
// tab is asked for, so the first one, 2, is selected and takes the picture ending in _2, while the
// others end in _1.
TEST_F(SevenDayWindows, TheWindowShowsTheRecordsTabsInOrderWithItsPicturesAndTitle) {
    receive(Record().tasks(2, {}).gifts(1, {}).order({}));
    SevenDayActivityView* w = openWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(shownTabs(*w), (std::vector<int64_t>{2, 4, 5}));
    EXPECT_EQ(label(*w, 2), "image/tabBarLabel/giftTab_2.png");
    EXPECT_EQ(label(*w, 4), "image/tabBarLabel/orderTab_1.png");
    EXPECT_EQ(label(*w, 5), "image/tabBarLabel/taskTab_1.png");
    EXPECT_EQ(w->getWidget<engine::Picture>("imgTitle")->getTexture(), "image/baseViewTTitle/sevenTitle.png");
    EXPECT_EQ(w->getTabRes(7), "");
    // SetUp empties the log before the test body, so a match here could come from nothing but this
    // test's own opening of the window.
    EXPECT_FALSE(t.log().contains("ui is not exists : SevenDayAffordableGiftTab"));
    EXPECT_NE(t.ui().getOpenedUI("SevenDayAffordableGiftTab"), nullptr) << "the selected tab's view is shown";
}

// The same instance comes back on the second opening, so tab pictures left over from the first
// showing must be set again: the selected tab 4 gets the _2 picture and tab 2 the _1 picture.
TEST_F(SevenDayWindows, ReopenedFromTheCacheTheSelectedTabShowsItsSelectedPicture) {
    receive(Record().tasks(2, {}).gifts(1, {}).order({}));
    SevenDayActivityView* w = openWindow(4);
    ASSERT_NE(w, nullptr);
    closeAll("SevenDayActivityView");
    SevenDayActivityView* again = openWindow(4);
    ASSERT_EQ(again, w) << "the cached instance";
    EXPECT_EQ(again->getNowTabType(), std::optional<int64_t>(4));
    EXPECT_EQ(label(*again, 4), "image/tabBarLabel/orderTab_2.png");
    EXPECT_EQ(label(*again, 2), "image/tabBarLabel/giftTab_1.png");
}

// Follows one task through its states with the window open: not claimable gives no badge,
// claimable gives one, claimed removes it again.
TEST_F(SevenDayWindows, ABadgeFollowsItsTabsFlagWhileTheWindowIsOpen) {
    receive(Record().tasks(1, {{1, 1, Get::notGet}}).weapon());
    SevenDayActivityView* w = openWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(badge(*w, 1));
    P::SC_SEVEN_DAY_TASK_UPDATE update;
    fill(*update.mutable_taskinfo(), Task{1, 1, Get::canGet});
    receive(update);
    EXPECT_TRUE(badge(*w, 1));
    // The message is reused. The plain fields are overwritten, and as this task has no awards,
    // nothing is appended to the award list by the second fill.
    fill(*update.mutable_taskinfo(), Task{1, 1, Get::get});
    receive(update);
    EXPECT_FALSE(badge(*w, 1));
    // Sets the flag on the model directly, so the missing badge comes from the view's treatment of
    // tab 3 and not from a flag that was never raised.
    model().setThingTipState(3, true);
    EXPECT_FALSE(badge(*w, 3)) << "the showcase never has one";
}

// The amounts set before opening check the first drawing, and those set afterwards check that the
// open window follows the role's changes. Gold falls and the coin rises, so both directions are
// covered.
TEST_F(SevenDayWindows, TheCurrencyBarFollowsTheCounts) {
    receive(Record().tasks(1, {}));
    auto& role = t.module<RoleManager>().getRoleVo();
    role.setAmount(CurrencyType::Gold, 120);
    role.setAmount(CurrencyType::TavrinCoin, 30);
    SevenDayActivityView* w = openWindow();
    ASSERT_NE(w, nullptr);
    // Looks the label up again on each call, so the text read is the current one.
    auto count = [w](CurrencyType type) {
        return w->getCurrencyItems().at(type)->seek<engine::Label>("txtMoney")->getText();
    };
    EXPECT_EQ(count(CurrencyType::Gold), "120");
    EXPECT_EQ(count(CurrencyType::TavrinCoin), "30");
    role.setAmount(CurrencyType::Gold, 80);
    role.setAmount(CurrencyType::TavrinCoin, 45);
    EXPECT_EQ(count(CurrencyType::Gold), "80");
    EXPECT_EQ(count(CurrencyType::TavrinCoin), "45");
}

// With no record received the window still opens. No tab is selected, and the title path is built
// around an empty name, leaving just the folder and the extension.
TEST_F(SevenDayWindows, WithoutARecordTheWindowShowsNoTabAndNoTitle) {
    SevenDayActivityView* w = openWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(shownTabs(*w).empty());
    EXPECT_EQ(w->getNowTabType(), std::nullopt);
    EXPECT_EQ(w->getWidget<engine::Picture>("imgTitle")->getTexture(), "image/baseViewTTitle/.png");
}

// The purchase prompt.

TEST_F(SevenDayWindows, ThePromptShowsThePrivilegeItemOfTheCurrentRecordAndOffersThePrivilege) {
    // In field order: id 3, interId 0, price 600, limit 1, bought 0 times, privilege item kBlue,
    // goods id 301.
    const Gift paid{3, 0, 600, 1, 0, kBlue, 301};
    receive(Record().gifts(1, {paid}));
    // A copy, so changing its item to kGreen leaves the model's record at kBlue. The cell then
    // tells which of the two the prompt has read.
    SevenDayGiftRecord handed = vo().getChargeGiftInfo()[0];
    handed.doubleTid = kGreen;
    t.bus().dispatchEvent(Event::OPEN_SEVEN_PROMPT_VIEW, handed);
    t.frames(1);
    auto* prompt = opened<SevenPromptView>();
    ASSERT_NE(prompt, nullptr);
    PropsGrid* cell = PropsGrid::findItem(*prompt->getWidget("conItem"));
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getVo(), nullptr);
    EXPECT_EQ(cell->getVo()->getTid(), kBlue) << "the list's record, not the one handed over";
    EXPECT_FALSE(cell->getLblNum()->isVisible());
    EXPECT_EQ(shown(*prompt->getWidget<engine::RichLabel>("rlblLine1")), LanguageUtil::getLanguage(170001));
    // The record holds no gift with interId 1, so there is no privilege to buy: OK sends no
    // request and leaves the prompt open, while Continue buys the gift itself with goods id 301.
    t.tap(*prompt->getWidget("btnOk"));
    EXPECT_NE(opened<SevenPromptView>(), nullptr) << "no privilege: OK stays";
    EXPECT_TRUE(pay.lines.empty());
    t.tap(*prompt->getWidget("btnContinue"));
    t.advance(1.0);
    EXPECT_EQ(pay.lines, Lines{"REQUEST_RECHARGE_MONEY 301"});
    EXPECT_EQ(opened<SevenPromptView>(), nullptr);

    // The new record adds the privilege gift, with interId 1 and goods id 101. OK now requests 101
    // instead of the paid gift's 301, and closes the prompt.
    receive(Record().gifts(1, {paid, {1, 1, 3000, 1, 0, 0, 101}}));
    t.bus().dispatchEvent(Event::OPEN_SEVEN_PROMPT_VIEW, vo().getChargeGiftInfo()[0]);
    t.frames(1);
    ASSERT_NE(opened<SevenPromptView>(), nullptr);
    t.tap(*opened<SevenPromptView>()->getWidget("btnOk"));
    t.advance(1.0);
    EXPECT_EQ(pay.lines, (Lines{"REQUEST_RECHARGE_MONEY 301", "REQUEST_RECHARGE_MONEY 101"}));
    EXPECT_EQ(opened<SevenPromptView>(), nullptr);
}

// The award list.

TEST_F(SevenDayWindows, TheAwardListPutsClaimedGiftsLastAndClaimsOnlyWithEnoughProgress) {
    // Each gift is id, state, need. State 2 means claimed, so gifts 1 and 4 go behind 2 and 3, and
    // within both groups the ids rise: 2, 3, 1, 4.
    receive(Record().progress(80).tasks(1, {}, {{1, 2, 50}, {2, 1, 100}, {3, 0, 100}, {4, 2, 60}}));
    t.bus().dispatchEvent(Event::OPEN_SEVEN_DAY_AWARD_VIEW);
    t.frames(1);
    auto* view = opened<CumulativeAwardView>();
    ASSERT_NE(view, nullptr);
    std::vector<int64_t> ids;
    for (const auto& g : view->getShownList()) {
        ids.push_back(g.id);
    }
    EXPECT_EQ(ids, (std::vector<int64_t>{2, 3, 1, 4}));
    auto grid = view->getWidget<engine::GridView>("gvList");
    auto cell = grid->getCell(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->seek<engine::RichLabel>("rlblProgress")->getText(),
              CumulativeAwardView::progressText("星币", "star", 80, 100));
    // The current count is coloured by comparison with the need: 80 of 100 falls short and gets
    // #ff5f5f, and 120 of 100 later gets #74fd55.
    EXPECT_NE(cell->seek<engine::RichLabel>("rlblProgress")->getText().find("#ff5f5f'>80<"), std::string::npos);
    EXPECT_EQ(cell->seek<engine::Button>("btnGet")->getTextureNormal(), "component2.Btn_22.png");
    EXPECT_EQ(view->getWidget<engine::Label>("lblHeader")->getText(), LanguageUtil::getLanguage(82020) + "星币");
    // Gift 2 has state 1, yet the progress of 80 is below its need of 100, so the tap ends in a
    // toast and no claim message is sent.
    t.tap(*cell->seekByName("btnGet"));
    EXPECT_EQ(t.toasts(), Lines{"星币" + LanguageUtil::getLanguage(200010)});
    EXPECT_TRUE(sentOf<P::CS_SEVEN_DAY_TAKE_PROGRESS_GIFT>().empty());
    EXPECT_FALSE(grid->getCell(2)->seekByName("btnGet")->isVisible()) << "a claimed gift shows its stamp";
    EXPECT_TRUE(grid->getCell(2)->seekByName("imgGot")->isVisible());

    // Nothing is reopened here: the list must redraw on the progress message, and the same button
    // then sends the claim for gift 2.
    P::SC_SEVEN_DAY_PROGRESS progress;
    progress.set_progress(120);
    receive(progress);
    EXPECT_NE(cell->seek<engine::RichLabel>("rlblProgress")->getText().find("#74fd55'>120<"), std::string::npos);
    t.tap(*grid->getCell(0)->seekByName("btnGet"));
    ASSERT_EQ(sentOf<P::CS_SEVEN_DAY_TAKE_PROGRESS_GIFT>().size(), 1u);
    EXPECT_EQ(sentOf<P::CS_SEVEN_DAY_TAKE_PROGRESS_GIFT>()[0].id(), 2);

    // The update names gifts 2 and 3 alone. Gifts 1 and 4 were claimed from the start, so
    // afterwards none of the four cells may show a button.
    P::SC_SEVEN_DAY_PROGRESS_UPDATE claimed;
    fill(*claimed.add_progress_gift(), Progress{2, 2, 100});
    fill(*claimed.add_progress_gift(), Progress{3, 2, 100});
    receive(claimed);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(grid->getCell(i)->seekByName("btnGet")->isVisible()) << i;
    }
    closeAll("CumulativeAwardView");
    // The item cells come from a shared list, and one still marked in use after the close would
    // mean the view kept it.
    EXPECT_TRUE(PropsGrid::getList(t.ctx()).inUse.empty()) << "the item cells went back";
}

// The pass purchase.

TEST_F(SevenDayWindows, ThePassViewMergesSortsAndSizesItsRows) {
    // The last argument is what buying the pass gives at once; the stages hold the special gifts
    // that make up the total. Repeated items are there on purpose, to be merged.
    receive(Record().order({{1, 0, {{kGreen, 100}}}, {2, 0, {{kGreen, 100}, {kOrange1, 2}}}, {3, 0, {{kGreen, 100}}}},
                           0, 0, {{kBlue, 5}, {kOrange1, 2}, {kBlue, 3}, {kOrange2, 10}}));
    t.bus().dispatchEvent(Event::OPEN_SEVEN_BUY_ORDER_VIEW);
    t.frames(1);
    auto* view = opened<SevenBuyOrderView>();
    ASSERT_NE(view, nullptr);
    // The two kBlue entries merge to 5 + 3 = 8. Higher quality comes first, and of the two quality
    // 5 items kOrange2 leads.
    EXPECT_EQ(view->getNowRewards(), (std::vector<RewardItem>{{kOrange2, 10}, {kOrange1, 2}, {kBlue, 8}}));
    // The total adds the special gifts of all three stages: kGreen is 100 + 100 + 100 = 300, and
    // kOrange1 comes before it by quality.
    EXPECT_EQ(view->getTotalRewards(), (std::vector<RewardItem>{{kOrange1, 2}, {kGreen, 300}}));
    auto now = view->getWidget<engine::ListView>("listNow");
    EXPECT_EQ(now->getItemCount(), 3u);
    // Three items at 84 plus a gap of 7 make a width of 273, so a short row is as wide as its
    // content.
    EXPECT_DOUBLE_EQ(now->getSize().width, 3 * (84 + 7));
    EXPECT_DOUBLE_EQ(now->getSize().height, 100);
    EXPECT_DOUBLE_EQ(view->getWidget("listTotal")->getSize().height, 115);

    EXPECT_TRUE(view->getWidget("btnBuy")->isVisible());
    t.tap(*view->getWidget("btnBuy"));
    t.advance(1.0);
    EXPECT_EQ(pay.lines, Lines{"REQUEST_RECHARGE_MONEY 9001"});
    EXPECT_EQ(opened<SevenBuyOrderView>(), nullptr) << "the buy button closes it";
}

// Four items fit exactly at 4 * 91 = 364 and cannot scroll. Seven would need 637, so the row stays
// at 543 and scrolls, starting from offset 0.
TEST_F(SevenDayWindows, ThePassRowsAreExactBelowSixRewardsAndScrollFromSix) {
    struct Case {
        size_t rewards;
        double width;
        bool scrolls;
    };
    for (const Case& c : {Case{4, 4 * 91.0, false}, Case{7, 543, true}}) {
        SCOPED_TRACE(c.rewards);
        std::vector<std::pair<int64_t, int64_t>> awards;
        for (size_t i = 0; i < c.rewards; ++i) {
            // Adding i gives every reward its own item id; equal ids would be merged and the item
            // count would no longer match c.rewards.
            awards.emplace_back(i % 2 ? kBlue + static_cast<int64_t>(i) : kGreen + static_cast<int64_t>(i), 1);
        }
        receive(Record().order({}, 0, 0, awards));
        t.bus().dispatchEvent(Event::OPEN_SEVEN_BUY_ORDER_VIEW);
        t.frames(1);
        auto* view = opened<SevenBuyOrderView>();
        ASSERT_NE(view, nullptr);
        auto row = view->getWidget<engine::ListView>("listNow");
        EXPECT_EQ(row->getItemCount(), c.rewards);
        EXPECT_DOUBLE_EQ(row->getSize().width, c.width);
        EXPECT_EQ(row->getMaxScrollOffset().x > 0, c.scrolls);
        EXPECT_DOUBLE_EQ(row->getScrollOffset().x, 0);
        // The view must be closed before the next case, so that its opening builds the row from
        // the new record.
        closeAll("SevenBuyOrderView");
    }
}

TEST_F(SevenDayWindows, ThePassViewTurnsToBoughtWhenThePassStateChanges) {
    receive(Record().order({}, 0, 0, {{kBlue, 1}}));
    t.bus().dispatchEvent(Event::OPEN_SEVEN_BUY_ORDER_VIEW);
    t.frames(1);
    auto* view = opened<SevenBuyOrderView>();
    ASSERT_NE(view, nullptr);
    // The order state is left unset and reads as 0, the state the record already has, so the buy
    // button has to stay.
    P::SC_SEVEN_DAY_ORDER_UPDATE same;
    receive(same);
    EXPECT_TRUE(view->getWidget("btnBuy")->isVisible()) << "the state did not change";
    P::SC_SEVEN_DAY_ORDER_UPDATE bought;
    bought.set_order_state(1);
    receive(bought);
    EXPECT_FALSE(view->getWidget("btnBuy")->isVisible());
    EXPECT_TRUE(view->getWidget("lblBought")->isVisible());
}

// The privilege purchase.

TEST_F(SevenDayWindows, ThePrivilegeViewShowsTheOwnedAreaOnceTheGiftUpdateSaysSo) {
    // The free gift has interId 2 and kBlue as its privilege item, which is also its second award;
    // the privilege has interId 1 and goods id 101.
    const Gift free30{2, 2, 0, 1, 0, kBlue, 0, {{kGreen, 5}, {kBlue, 1}}};
    const Gift privilege{1, 1, 3000, 1, 0, 0, 101};
    receive(Record().gifts(1, {free30, privilege}));
    View* view = t.ui().open("SevenBuyPrivilegeView");
    t.frames(1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getWidget<engine::Label>("lblName")->getText(), "gift 2");
    auto rewards = view->getWidget<engine::ListView>("listReward");
    ASSERT_EQ(rewards->getItemCount(), 2u);
    // Here the awards keep the record's order: kGreen is item 0 and unmarked, and kBlue is item 1
    // and marked because it equals the gift's privilege item.
    EXPECT_FALSE(rewards->getItem(0)->seekByName("imgMark")->isVisible());
    EXPECT_TRUE(rewards->getItem(1)->seekByName("imgMark")->isVisible()) << "the privilege's item";
    EXPECT_TRUE(rewards->getItem(0)->seekByName("imgGlow")->isVisible());
    EXPECT_TRUE(view->getWidget("btnBuy")->isVisible());
    EXPECT_FALSE(view->getWidget("conOwned")->isVisible());
    t.tap(*view->getWidget("btnBuy"));
    EXPECT_EQ(pay.lines, Lines{"REQUEST_RECHARGE_MONEY 101"});
    EXPECT_NE(t.ui().getOpenedUI("SevenBuyPrivilegeView"), nullptr) << "it stays open";

    P::SC_SEVEN_DAY_CHARGE_GIFT_UDPATE update;
    fill(*update.add_charge_gift_info(), free30);
    // Bought once with a limit of 1 is what makes the privilege owned. The free gift is sent
    // unchanged, so its rewards must keep the glow and show no taken mark.
    Gift owned = privilege;
    owned.times = 1;
    fill(*update.add_charge_gift_info(), owned);
    receive(update);
    EXPECT_FALSE(view->getWidget("btnBuy")->isVisible());
    EXPECT_FALSE(view->getWidget("lblNotOwned")->isVisible());
    EXPECT_TRUE(view->getWidget("conOwned")->isVisible());
    EXPECT_TRUE(rewards->getItem(0)->seekByName("imgGlow")->isVisible()) << "the free-30 gift is not taken";
    EXPECT_FALSE(rewards->getItem(0)->seekByName("imgTaken")->isVisible());
}

// Opens six views together and closes them, twice, comparing listeners, timers and item cells with
// what was there before.
TEST_F(SevenDayWindows, ClosedOrCachedTheWindowsLeaveNoListenerTimerOrItemCell) {
    const Gift free30{2, 2, 0, 1, 0, kBlue, 0, {{kGreen, 5}}};
    receive(Record()
                .progress(10)
                .tasks(1, {{1}}, {{1, 0, 100}})
                .gifts(1, {free30, {1, 1, 3000, 1, 0, 0, 101}})
                .order({{1, 0, {{kGreen, 1}}}}, 0, 0, {{kBlue, 1}}));
    // Taken after the record has arrived and before the first window opens, so listeners held by
    // the model or the recorder are part of the baseline.
    const LiveCounts before = t.liveCounts();
    size_t cachedTimers = 0;
    const std::vector<std::string_view> names = {"SevenDayActivityView",  "CumulativeAwardView",
                                                 "SevenPromptView",       "SevenBuyOrderView",
                                                 "SevenBuyPrivilegeView", "SevenActivityPrivilegeGetView"};
    for (int round = 0; round < 2; ++round) { // the second time from the cache
        SCOPED_TRACE(round);
        ASSERT_NE(openWindow(), nullptr);
        t.bus().dispatchEvent(Event::OPEN_SEVEN_DAY_AWARD_VIEW);
        t.bus().dispatchEvent(Event::OPEN_SEVEN_PROMPT_VIEW, vo().getChargeGiftInfo()[0]);
        t.bus().dispatchEvent(Event::OPEN_SEVEN_BUY_ORDER_VIEW);
        t.ui().open("SevenBuyPrivilegeView");
        t.bus().dispatchEvent(Event::OPEN_SEVEN_PRIVILEGE_GET_VIEW);
        t.advance(0.6);
        for (std::string_view name : names) {
            EXPECT_NE(t.ui().getOpenedUI(name), nullptr) << name;
        }
        // Makes sure the open views really hold listeners and cells; otherwise the checks after
        // closing would pass without proving anything.
        EXPECT_GT(t.liveCounts().listeners, before.listeners);
        EXPECT_FALSE(PropsGrid::getList(t.ctx()).inUse.empty());
        for (std::string_view name : names) {
            t.ui().close(name);
        }
        t.advance(1.0);
        EXPECT_EQ(t.liveCounts().listeners, before.listeners);
        // The window manager's cache sweep runs from the first cached window on.
        if (round == 0) {
            // The first round sets the timer count and the second has to match it, so a timer left
            // behind by reopening a cached view shows up there.
            cachedTimers = t.liveCounts().timers;
        }
        EXPECT_EQ(t.liveCounts().timers, cachedTimers);
        EXPECT_TRUE(PropsGrid::getList(t.ctx()).inUse.empty());
    }
}

} // namespace
