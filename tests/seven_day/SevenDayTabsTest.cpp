/*
 * Drives the seven-day event window from server message to screen and back: a record is received,
 * a tab is opened, its widgets are read, and taps are checked by the events they put on the bus.
 * The record comes first, because the tab draws from it; later updates must then redraw the tab
 * while it is open. The fixture's recorder runs for the whole test, so it is cleared where earlier
 * taps or cases would mix in, and looped cases close the window between them. The last tests
 * follow the reward cells, which are borrowed from a pool and must come back once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/sevenDayActivity/SevenDayActivityEvents.h"
#include "game/activity/sevenDayActivity/view/SevenPromptView.h"
#include "game/activity/sevenDayActivity/view/tab/SevenDayDailyTaskTab.h"
#include "game/activity/sevenDayActivity/view/tab/SevenDayGiftTabBase.h"
#include "game/activity/sevenDayActivity/view/tab/WeaponTaskTab.h"
#include "game/common/ThingTipIcon.h"
#include "game/event/Event.h"
#include "game/tip/PropsGrid.h"
#include "game/vip/VipEvents.h"
#include "seven_day/SevenDayWire.h"
#include "support/BusRecorder.h"

// The prompt's argument in a recorded line: the gift's id.
std::string busText(const BusRecorder&, const SevenDayGiftRecord& g) { return "gift " + std::to_string(g.id); }

namespace {

using namespace seventest;
using Lines = std::vector<std::string>;
using Ids = std::vector<int64_t>;
namespace Get = SevenDayActivityConst::GiftGetState;
namespace Tab = SevenDayActivityConst::TabType;
// Seconds in a day. dayRecord(2) starts 2 * 86400 + 10 = 172810 seconds before kNow, and since a
// begun day counts in full that is day 3; dayRecord(n) thus stands for day n + 1.
constexpr int64_t kDay = 86400;

struct SevenDayTabs : SevenDayWire {
    // Records from the fixture's construction on, before a tab is open. The listed events are the
    // requests and window openings that taps lead to.
    BusRecorder sent{t.bus(),
                     Event::REQUEST_RECHARGE_MONEY,
                     Event::GET_SEVEN_DAY_TASK_GIFT,
                     Event::GET_SEVEN_DAY_FREE_GIFT,
                     Event::GET_SEVEN_DAY_TASK_THIRTH_FREE_GIFT,
                     Event::OPEN_SEVEN_PROMPT_VIEW,
                     Event::OPEN_SEVEN_DAY_AWARD_VIEW,
                     Event::OPEN_AUCTION_VIEW};

    void closeWindow() {
        t.ui().close("SevenDayActivityView");
        t.advance(1.0);
    }
    // An event that began `days` whole days and ten seconds ago.
    static Record dayRecord(int64_t days) { return Record(7, kNow - days * kDay - 10); }
    static Ids ids(const std::vector<SevenDayTaskRecord>& tasks) {
        Ids out;
        for (const auto& task : tasks) {
            out.push_back(task.taskId);
        }
        return out;
    }
    static Ids ids(const std::vector<SevenDayGiftRecord>& gifts) {
        Ids out;
        for (const auto& gift : gifts) {
            out.push_back(gift.id);
        }
        return out;
    }
    // The texture names tell the state of each day button: btn1 is the selected day, btn2 an open
    // day that isn't selected, btn3 a locked one.
    static std::vector<std::string> dayLooks(const SevenDayDayStrip& strip) {
        std::vector<std::string> out;
        for (const auto& b : strip.getButtons()) {
            out.push_back(b->getTextureNormal());
        }
        return out;
    }
    static bool badge(const engine::Widget& w) { return w.getChildByName(ThingTipIcon::kAreaName) != nullptr; }
    static engine::Widget::Ptr cell(View& v, const char* grid, size_t i) {
        return v.getWidget<engine::GridView>(grid)->getCell(i);
    }
    // Tries the rich label first, since some texts carry colour tags. The name must belong to a
    // label of one of the two kinds, as the second lookup's result is used directly.
    static std::string text(const engine::Widget::Ptr& w, const char* name) {
        if (auto rich = w->seek<engine::RichLabel>(name)) {
            return rich->getText();
        }
        return w->seek<engine::Label>(name)->getText();
    }
    static bool shown(const engine::Widget::Ptr& w, const char* name) { return w->seekByName(name)->isVisible(); }
    static std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }
};

const std::vector<std::string> kOpen1{"sevenDayActivity.btn1.png"};

// The daily task tab.

TEST_F(SevenDayTabs, OnTheFirstDayOnlyDayOneOpensAndALaterDayIsRefusedWithItsNumber) {
    // The task fields begin with id, day and state. Task 2 belongs to day 2 and can be claimed,
    // which gives the still locked day its red point.
    receive(dayRecord(0).tasks(1, {{1, 1, Get::notGet}, {2, 2, Get::canGet}}));
    auto* tab = openTab<SevenDayDailyTaskTab>(Tab::SevenDayDailyTask);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getSelectedDay(), std::optional<int64_t>(1));
    std::vector<std::string> looks(7, "sevenDayActivity.btn3.png");
    looks[0] = "sevenDayActivity.btn1.png";
    EXPECT_EQ(dayLooks(tab->getDayStrip()), looks);
    EXPECT_EQ(tab->getDayStrip().getButtons()[0]->seek<engine::Label>("lblName")->getText(),
              LanguageUtil::getLanguage(201032, 1));
    EXPECT_TRUE(badge(*tab->getDayStrip().getButtons()[1])) << "a locked day keeps its red point";
    t.tap(*tab->getDayStrip().getButtons()[1]);
    EXPECT_EQ(t.toasts(), Lines{LanguageUtil::getLanguage(201033, 2)});
    EXPECT_EQ(tab->getSelectedDay(), std::optional<int64_t>(1));
    EXPECT_EQ(ids(tab->getShownTasks()), Ids{1});
    EXPECT_EQ(dayLooks(tab->getDayStrip()), looks);
}

TEST_F(SevenDayTabs, AnUpdateOfAnEarlierDayRedrawsTheSelectedDayAndMovesThatDaysRedPoint) {
    // Day 3 is current, yet day 1 still has a claimable task. Claiming task 1 must clear the red
    // point of day 1, and task 4 turning claimable must set the one of day 3 and move task 4 ahead
    // of task 3, all without changing the selected day.
    receive(dayRecord(2).tasks(1, {{1, 1, Get::canGet}, {3, 3, Get::notGet}, {4, 3, Get::notGet}}));
    auto* tab = openTab<SevenDayDailyTaskTab>(Tab::SevenDayDailyTask);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getSelectedDay(), std::optional<int64_t>(3));
    const auto& days = tab->getDayStrip().getButtons();
    EXPECT_TRUE(badge(*days[0]));
    EXPECT_FALSE(badge(*days[2]));
    P::SC_SEVEN_DAY_TASK_UPDATE update;
    fill(*update.mutable_taskinfo(), Task{1, 1, Get::get});
    receive(update);
    fill(*update.mutable_taskinfo(), Task{4, 3, Get::canGet});
    receive(update);
    EXPECT_FALSE(badge(*days[0]));
    EXPECT_TRUE(badge(*days[2]));
    EXPECT_EQ(tab->getSelectedDay(), std::optional<int64_t>(3));
    EXPECT_EQ(ids(tab->getShownTasks()), (Ids{4, 3}));
    EXPECT_TRUE(shown(cell(*tab, "gvItem", 0), "imgGlow")) << "the claimable task glows";
}

TEST_F(SevenDayTabs, ADayAllClaimedShowsStampsOnlyAndNoRedPoint) {
    // The fourth field is the kind of task and decides where it is drawn: 1 in the login area, 2
    // in the recharge area, 3 as a row of the grid. Row 0 is therefore task 3.
    receive(dayRecord(0).tasks(1, {{1, 1, Get::get, 1, 0, 1, {{kGreen, 2}}},
                                   {2, 1, Get::get, 2, 300, 300, {{kBlue, 1}}},
                                   {3, 1, Get::get, 3, 1, 1, {{kGreen, 1}}}}));
    auto* tab = openTab<SevenDayDailyTaskTab>(Tab::SevenDayDailyTask);
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->getWidget("btnLoginGet")->isVisible());
    EXPECT_TRUE(tab->getWidget("imgLoginGot")->isVisible());
    EXPECT_FALSE(tab->getWidget("btnRecharge")->isVisible());
    EXPECT_TRUE(tab->getWidget("imgRechargeGot")->isVisible());
    auto row = cell(*tab, "gvItem", 0);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(shown(row, "btnGo"));
    EXPECT_TRUE(shown(row, "imgGetState"));
    auto reward = row->seek<engine::ListView>("lvReward")->getItem(0);
    EXPECT_TRUE(shown(reward, "getArea")) << "the taken overlay";
    EXPECT_FALSE(shown(reward, "imgGlow"));
    EXPECT_FALSE(badge(*tab->getDayStrip().getButtons()[0]));
}

TEST_F(SevenDayTabs, ARechargeReachedClaimsInAnyStateAndAnOrdinaryTaskNotDoneGoesToItsFeature) {
    t.module<ModuleOpenManager>().setModuleOpen(Fn::Auction, true);
    // Task 5 has 450 of 300 hundredths, shown as 4.5 of 3, and claims although its state is still
    // notGet: for a recharge the amounts decide. Task 6 stands at 5 of 3 in the same state, but
    // for an ordinary task the state decides, so its button leads to the auction.
    receive(dayRecord(0).tasks(1, {{5, 1, Get::notGet, 2, 450, 300, {{kBlue, 1}}, Fn::Auction},
                                   {6, 1, Get::notGet, 3, 5, 3, {}, Fn::Auction}}));
    auto* tab = openTab<SevenDayDailyTaskTab>(Tab::SevenDayDailyTask);
    ASSERT_NE(tab, nullptr);
    const std::string des = text(tab->getUI(), "rlblRechargeDes");
    EXPECT_NE(des.find("<font color='#74fd54'>4.5</font>"), std::string::npos) << des;
    EXPECT_NE(des.find("/3)"), std::string::npos) << des;
    auto recharge = tab->getWidget<engine::Button>("btnRecharge");
    EXPECT_EQ(recharge->getTextureNormal(), "component2.Btn_10.png");
    EXPECT_EQ(text(recharge, "lblBtn"), lang(201026));
    EXPECT_FALSE(shown(recharge, "imgGlow")) << "state 0 does not glow";
    t.tap(*recharge);
    EXPECT_EQ(sent.lines, Lines{"GET_SEVEN_DAY_TASK_GIFT 5"});

    auto row = cell(*tab, "gvItem", 0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->seek<engine::ListView>("lvReward")->getItems().empty()) << "no rewards, an empty row";
    auto go = row->seek<engine::Button>("btnGo");
    EXPECT_EQ(go->getTextureNormal(), "component2.Btn_9.png");
    EXPECT_EQ(text(go, "lblBtn"), lang(201034));
    EXPECT_NE(text(row, "labCount").find("#74fd54'>5<"), std::string::npos);
    // Drops the claim of task 5 recorded above, which would otherwise fail the check that the go
    // button sends no claim.
    sent.clear();
    t.tap(*go);
    t.frames(1);
    EXPECT_EQ(sent.only("OPEN_AUCTION_VIEW").size(), 1u);
    EXPECT_TRUE(sent.only("GET_SEVEN_DAY_TASK_GIFT").empty());
}

TEST_F(SevenDayTabs, TheTaskGridListsClaimableThenOpenThenTakenAndDropsOtherStates) {
    // States come out in the order 1, 0, 2. Task 5 has the unlisted state 7 and is dropped, and
    // task 6 belongs to day 2; tasks 1 and 4 share state 0 and keep their incoming order.
    receive(dayRecord(0).tasks(1, {{1, 1, 0}, {2, 1, 2}, {3, 1, 1}, {4, 1, 0}, {5, 1, 7}, {6, 2, 1}}));
    auto* tab = openTab<SevenDayDailyTaskTab>(Tab::SevenDayDailyTask);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(ids(tab->getShownTasks()), (Ids{3, 1, 4, 2}));
    EXPECT_EQ(orderTasksForGrid({}).size(), 0u);
}

TEST_F(SevenDayTabs, TheEndCountdownTakesASecondAtOnceAndStopsAtZero) {
    Record r = dayRecord(0);
    r.msg.set_end_time(kNow + 30);
    receive(r.tasks(1, {}));
    // Puts the clock at kNow exactly, so 30 seconds remain. The label reads 29 as soon as the tab
    // opens, because the countdown takes its first second at the start and not after one.
    serverAt(kNow);
    auto* tab = openTab<SevenDayDailyTaskTab>(Tab::SevenDayDailyTask);
    ASSERT_NE(tab, nullptr);
    auto label = tab->getWidget<engine::RichLabel>("labTime");
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getText(), "<font color='#d6d6d6'>" + lang(202005) + "</font><font color='#74fd54'>00:00:29</font>");
    t.advance(1.0);
    EXPECT_NE(label->getText().find("00:00:28"), std::string::npos);
    // Goes well past the end, 40 seconds against the 28 left: the text must stop at zero instead
    // of turning negative, and the timer must stop by itself.
    t.advance(40.0);
    EXPECT_NE(label->getText().find("00:00:00"), std::string::npos) << label->getText();
    EXPECT_FALSE(tab->getCountdown().isRunning());
    // Below a full day the clock form is used; at 86400 seconds the text comes from TimeUtil
    // instead. A negative rest reads as zero.
    EXPECT_EQ(SevenDayCountdown::timeText(86399), "23:59:59");
    EXPECT_EQ(SevenDayCountdown::timeText(86400), TimeUtil::secondChineseTime2(86400));
    EXPECT_EQ(SevenDayCountdown::timeText(-5), "00:00:00");
}

TEST_F(SevenDayTabs, PastTheSeventhDayEveryButtonOpensAndAtTheStartEveryButtonIsLocked) {
    struct Case {
        Record record;
        int64_t day;
        bool open;
    };
    // The strip has buttons for days 1 to 7, so neither day 8 nor day 0 matches one and none gets
    // the selected look. On day 8 all are open, on day 0 all are locked.
    for (Case c : {Case{dayRecord(7), 8, true}, Case{Record(7, kNow), 0, false}}) {
        SCOPED_TRACE(c.day);
        receive(c.record.tasks(1, {{1, 1, 1, 1, 0, 1, {{kGreen, 1}}}, {2, 1, 1}}));
        // Day 0 still holds at the exact start second, but one second later is already day 1, so
        // the clock is put at kNow again for each case.
        serverAt(kNow);
        auto* tab = openTab<SevenDayDailyTaskTab>(Tab::SevenDayDailyTask);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getSelectedDay(), std::optional<int64_t>(c.day));
        for (const auto& look : dayLooks(tab->getDayStrip())) {
            EXPECT_EQ(look, c.open ? "sevenDayActivity.btn2.png" : "sevenDayActivity.btn3.png");
        }
        EXPECT_TRUE(tab->getShownTasks().empty());
        EXPECT_EQ(tab->getWidget<engine::ListView>("lvLoginReward")->getItemCount(), 0u);
        closeWindow();
    }
}

// The gift tab.

TEST_F(SevenDayTabs, GiftsAreListedByPriceWithoutThePrivilege) {
    // The gift fields begin with id, kind and price in hundredths. Gift 1 is of kind 1, the
    // privilege, which is kept out of the grid; the rest sort upwards by price: 0, 300, 600.
    receive(dayRecord(0).gifts(1, {{1, 1, 3000, 1, 0}, {10, 0, 0}, {11, 0, 600}, {12, 0, 300}}));
    auto* tab = openTab<SevenDayAffordableGiftTab>(Tab::SevenDayAffordableGift);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(ids(tab->getShownGifts()), (Ids{10, 12, 11}));
    EXPECT_EQ(text(cell(*tab, "gvGift", 0), "lblBtn"), lang(201010));
    EXPECT_EQ(text(cell(*tab, "gvGift", 1), "lblBtn"), "3" + lang(201014));
    EXPECT_EQ(text(cell(*tab, "gvGift", 2), "lblBtn"), "6" + lang(201014));
    EXPECT_EQ(text(cell(*tab, "gvGift", 2), "lblLimit"), LanguageUtil::getLanguage(201030, 1));
    EXPECT_TRUE(shown(cell(*tab, "gvGift", 2), "lblLimit"));
    EXPECT_FALSE(shown(cell(*tab, "gvGift", 0), "lblLimit")) << "a free gift has no limit line";
}

TEST_F(SevenDayTabs, AUsedFreeGiftCountsDownToTheRefreshAndAFreshOneGlows) {
    Record r = dayRecord(0);
    // That is 10805 seconds to the refresh. This countdown shows the full rest when the tab opens
    // and takes its first second after one, unlike the one to the event's end.
    r.msg.set_tomorrow_refresh_time(kNow + 3 * 3600 + 5);
    // Fields four and five are the limit and the times used: gift 10 is used up at 1 of 1, gift 11
    // still has its one turn.
    receive(r.gifts(1, {{10, 0, 0, 1, 1, 0, 0, {{kGreen, 1}}}, {11, 0, 0, 1, 0, 0, 0, {{kGreen, 1}}}}));
    auto* tab = openTab<SevenDayAffordableGiftTab>(Tab::SevenDayAffordableGift);
    ASSERT_NE(tab, nullptr);
    auto used = cell(*tab, "gvGift", 0);
    EXPECT_FALSE(shown(used, "btnBuy"));
    EXPECT_TRUE(shown(used, "lblState"));
    EXPECT_EQ(text(used, "lblState"), "");
    EXPECT_FALSE(shown(used, "lblLimit"));
    EXPECT_TRUE(shown(used, "lblRefresh"));
    EXPECT_EQ(text(used, "lblRefresh"), LanguageUtil::getLanguage(201029, TimeUtil::secondChineseTime2(3 * 3600 + 5)));
    t.advance(1.0);
    EXPECT_EQ(text(used, "lblRefresh"), LanguageUtil::getLanguage(201029, TimeUtil::secondChineseTime2(3 * 3600 + 4)));
    EXPECT_TRUE(tab->getRefreshCountdown().isRunning());
    auto fresh = cell(*tab, "gvGift", 1);
    EXPECT_TRUE(shown(fresh, "btnBuy"));
    EXPECT_FALSE(shown(fresh, "lblRefresh"));
    auto glow = fresh->seekByName("btnBuy")->seekByName("imgGlow");
    EXPECT_TRUE(glow->isVisible());
    EXPECT_DOUBLE_EQ(glow->getScale().x, 1.75);
    t.tap(*fresh->seekByName("btnBuy"));
    EXPECT_EQ(sent.lines, Lines{"GET_SEVEN_DAY_FREE_GIFT"});

    // The last marked cell gone, the refresh countdown stops.
    P::SC_SEVEN_DAY_CHARGE_GIFT_UDPATE update;
    // The update lists gift 11 alone and replaces the whole list, so gift 10, whose cell showed
    // the countdown, disappears and nothing is left to count for.
    fill(*update.add_charge_gift_info(), Gift{11, 0, 0, 1, 0});
    receive(update);
    EXPECT_FALSE(tab->getRefreshCountdown().isRunning());
}

TEST_F(SevenDayTabs, ASoldOutPaidGiftShowsItsLineAndTheTakenOverlayWithoutGlowOrButton) {
    // Used 2 of 2, so sold out. The sixth field names the item to mark: it is kBlue, hence the
    // mark sits on the second reward and not on the first.
    receive(dayRecord(0).gifts(1, {{20, 0, 600, 2, 2, kBlue, 320, {{kGreen, 1}, {kBlue, 1}}}}));
    auto* tab = openTab<SevenDayAffordableGiftTab>(Tab::SevenDayAffordableGift);
    ASSERT_NE(tab, nullptr);
    auto c = cell(*tab, "gvGift", 0);
    EXPECT_TRUE(shown(c, "lblState"));
    EXPECT_EQ(text(c, "lblState"), lang(201031));
    EXPECT_FALSE(shown(c, "btnBuy"));
    auto rewards = c->seek<engine::ListView>("lvReward");
    ASSERT_EQ(rewards->getItemCount(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(shown(rewards->getItem(i), "getArea"));
        EXPECT_FALSE(shown(rewards->getItem(i), "imgGlow"));
        EXPECT_TRUE(shown(rewards->getItem(i), "imgShadow"));
    }
    EXPECT_FALSE(shown(rewards->getItem(0), "imgMark"));
    EXPECT_TRUE(shown(rewards->getItem(1), "imgMark")) << "the privilege's item";
    PropsGrid* item = RewardCellPool::itemOf(*rewards->getItem(0));
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->getVo(), nullptr);
    EXPECT_DOUBLE_EQ(item->getUI()->getScale().x, 0.7);
}

TEST_F(SevenDayTabs, PaidGiftTapsFollowTheFree30State) {
    struct Case {
        int c;
        int free30Times;
        Lines lines;
    };
    // One run per state, handed to gifts as its last argument. In state 0 both taps open the
    // prompt, in state 1 gift 2 is claimed free and gift 21 is paid, in state 2 both are paid. A
    // payment request carries the gift's seventh field, 302 or 321.
    const Case cases[] = {
        {0, 0, {"OPEN_SEVEN_PROMPT_VIEW gift 2", "OPEN_SEVEN_PROMPT_VIEW gift 21"}},
        {1, 1, {"GET_SEVEN_DAY_TASK_THIRTH_FREE_GIFT", "REQUEST_RECHARGE_MONEY 321"}},
        {2, 0, {"REQUEST_RECHARGE_MONEY 302", "REQUEST_RECHARGE_MONEY 321"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        receive(dayRecord(0).gifts(
            1, {{2, 2, 3000, 1, c.free30Times, 0, 302, {{kGreen, 1}}}, {21, 0, 600, 1, 0, 0, 321}}, c.c));
        auto* tab = openTab<SevenDayAffordableGiftTab>(Tab::SevenDayAffordableGift);
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(ids(tab->getShownGifts()), (Ids{21, 2}));
        sent.clear();
        // By price gift 21 comes first, so gift 2 sits in cell 1; it is tapped first, which fixes
        // the order of the expected lines.
        auto free30 = cell(*tab, "gvGift", 1);
        EXPECT_TRUE(shown(free30, "btnBuy"));
        EXPECT_EQ(shown(free30, "lblDes"), c.c == 0);
        t.tap(*free30->seekByName("btnBuy"));
        // The prompt covers the tab.
        t.ui().close("SevenPromptView");
        t.advance(1.0);
        t.tap(*cell(*tab, "gvGift", 0)->seekByName("btnBuy"));
        EXPECT_EQ(sent.lines, c.lines);
        if (c.c == 1) {
            EXPECT_EQ(text(free30, "lblBtn"), lang(201010)) << "claimed free even with none left";
        }
        // In state 0 the tap on gift 21 opened the prompt again, so it has to go before the window
        // does.
        t.ui().close("SevenPromptView");
        closeWindow();
    }
}

TEST_F(SevenDayTabs, ThePrivilegeStateAndTheBoxEffectFollowTheRecord) {
    // The box effect comes from the task panel's progress gift and the privilege effect from gift
    // 1, so the gift tab needs both panels in the record.
    receive(dayRecord(0)
                .tasks(1, {}, {{1, Get::canGet, 10}})
                .gifts(1, {{1, 1, 3000, 1, 0, 0, 101}, {21, 0, 600}}));
    auto* tab = openTab<SevenDayAffordableGiftTab>(Tab::SevenDayAffordableGift);
    ASSERT_NE(tab, nullptr);
    auto state = tab->getWidget<engine::Label>("lblPrivilegeState");
    EXPECT_EQ(state->getText(), lang(14264));
    EXPECT_TRUE(tab->hasPrivilegeEffect());
    EXPECT_TRUE(tab->hasBoxEffect());
    t.tap(*tab->getWidget("btnBox"));
    EXPECT_EQ(sent.only("OPEN_SEVEN_DAY_AWARD_VIEW").size(), 1u);
    t.ui().close("CumulativeAwardView");
    t.advance(1.0);

    P::SC_SEVEN_DAY_CHARGE_GIFT_UDPATE update;
    // Gift 1 now counts 1 use of 1: the privilege is bought, so its label changes and its effect
    // ends.
    fill(*update.add_charge_gift_info(), Gift{1, 1, 3000, 1, 1, 0, 101});
    fill(*update.add_charge_gift_info(), Gift{21, 0, 600});
    receive(update);
    EXPECT_EQ(state->getText(), lang(50071));
    EXPECT_FALSE(tab->hasPrivilegeEffect());
    P::SC_SEVEN_DAY_CHARGE_GIFT_UDPATE without;
    fill(*without.add_charge_gift_info(), Gift{21, 0, 600});
    receive(without);
    EXPECT_EQ(tab->getPrivilege()->id, 1) << "kept from the list before";

    // The one claimable progress gift becomes claimed, so the effect on the box must end although
    // no gift message arrives with it.
    P::SC_SEVEN_DAY_PROGRESS_UPDATE progress;
    fill(*progress.add_progress_gift(), Progress{1, Get::get, 10});
    receive(progress);
    EXPECT_FALSE(tab->hasBoxEffect());
    t.tap(*tab->getWidget("btnPrivilege"));
    t.frames(1);
    EXPECT_NE(t.ui().getOpenedUI("SevenBuyPrivilegeView"), nullptr);
}

// The pass gift tab.

TEST_F(SevenDayTabs, ThePassGiftTabBuysEveryPaidGiftAtOnce) {
    // The pass tab ignores the state that makes the affordable tab prompt in 0 and claim free in
    // 1: both taps go straight to payment. No prompt covers the tab, so nothing is closed between
    // them.
    for (int c : {0, 1}) {
        SCOPED_TRACE(c);
        receive(dayRecord(0).gifts(2, {{1, 1, 3000, 1, 0, 0, 101}, {2, 2, 3000, 1, 0, 0, 302}, {21, 0, 600, 1, 0, 0, 321}},
                                   c));
        auto* tab = openTab<SevenDayOrderGiftTab>(Tab::SevenDayOrderGift);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(ids(tab->getShownGifts()), (Ids{21, 2}));
        EXPECT_EQ(text(tab->getUI(), "labTime").find(lang(202005)), std::string::npos) << "no prefix";
        sent.clear();
        t.tap(*cell(*tab, "gvGift", 1)->seekByName("btnBuy"));
        t.tap(*cell(*tab, "gvGift", 0)->seekByName("btnBuy"));
        EXPECT_EQ(sent.lines, (Lines{"REQUEST_RECHARGE_MONEY 302", "REQUEST_RECHARGE_MONEY 321"}));
        closeWindow();
    }
}

// The pass task tab.

TEST_F(SevenDayTabs, ThePassTaskTabListsTheChosenDaysPassTasksAndKeepsTheDay) {
    // Day 3 is current. Task 1 is a login task of day 2 and so no row of this tab, while tasks 2
    // to 5 are of kind 3 and sort by state into claimable 4, open 3 and 5, claimed 2.
    receive(dayRecord(2).tasks(2, {{1, 2, Get::canGet, 1},
                                   {2, 3, Get::get, 3, 3, 3},
                                   {3, 3, Get::notGet, 3, 2, 3},
                                   {4, 3, Get::canGet, 3, 3, 3, {{kGreen, 1}}},
                                   {5, 3, Get::notGet, 3}}));
    auto* tab = openTab<WeaponTaskTab>(Tab::SevenDayOrderTask);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getSelectedDay(), std::optional<int64_t>(3));
    std::vector<std::string> looks(7, "sevenDayActivity.btn3.png");
    looks[0] = looks[1] = "sevenDayActivity.btn2.png";
    looks[2] = "sevenDayActivity.btn1.png";
    EXPECT_EQ(dayLooks(tab->getDayStrip()), looks);
    EXPECT_EQ(ids(tab->getShownTasks()), (Ids{4, 3, 5, 2}));
    auto claimable = cell(*tab, "gvItem", 0);
    EXPECT_TRUE(shown(claimable, "btnGet"));
    EXPECT_FALSE(shown(claimable, "btnGo"));
    // The count is coloured by progress: 3 of 3 is drawn in #74fd54, 2 of 3 in #ff5f5f.
    EXPECT_NE(text(claimable, "labCount").find("#74fd54'>3<"), std::string::npos);
    EXPECT_NE(text(cell(*tab, "gvItem", 1), "labCount").find("#ff5f5f'>2<"), std::string::npos);
    EXPECT_TRUE(shown(cell(*tab, "gvItem", 3), "imgGetState"));
    auto reward = claimable->seek<engine::ListView>("lvReward")->getItem(0);
    EXPECT_DOUBLE_EQ(RewardCellPool::itemOf(*reward)->getUI()->getScale().x, 0.8);
    EXPECT_DOUBLE_EQ(reward->seekByName("imgBlackBg")->getSize().width, 68);
    t.tap(*claimable->seekByName("btnGet"));
    EXPECT_EQ(sent.lines, Lines{"GET_SEVEN_DAY_TASK_GIFT 4"});

    // Button index 4 is day 5, which is still locked; index 1 is day 2, which is open and may be
    // chosen although day 3 is current.
    t.tap(*tab->getDayStrip().getButtons()[4]);
    EXPECT_EQ(t.toasts(), Lines{LanguageUtil::getLanguage(201033, 5)});
    t.tap(*tab->getDayStrip().getButtons()[1]);
    EXPECT_EQ(tab->getSelectedDay(), std::optional<int64_t>(2));
    EXPECT_TRUE(tab->getShownTasks().empty()) << "day 2 has no pass task";
    EXPECT_TRUE(badge(*tab->getDayStrip().getButtons()[1])) << "its login reward still counts";

    // The update touches day 3 while day 2 is on show: the redraw must not jump to the task's day,
    // which is also the current one.
    P::SC_SEVEN_DAY_TASK_UPDATE update;
    fill(*update.mutable_taskinfo(), Task{4, 3, Get::get, 3, 3, 3});
    receive(update);
    EXPECT_EQ(tab->getSelectedDay(), std::optional<int64_t>(2));
    closeWindow();
    tab = openTab<WeaponTaskTab>(Tab::SevenDayOrderTask);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getSelectedDay(), std::optional<int64_t>(2)) << "kept while the tab lives";
}

TEST_F(SevenDayTabs, ThePassTaskTabListsNothingPastTheSeventhDay) {
    // On day 8 the tab still opens and the claimable task of day 7 keeps its red point, but the
    // list follows the selected day 8 and stays empty.
    receive(dayRecord(7).tasks(2, {{1, 7, Get::canGet, 3}}));
    auto* tab = openTab<WeaponTaskTab>(Tab::SevenDayOrderTask);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getSelectedDay(), std::optional<int64_t>(8));
    EXPECT_TRUE(tab->getShownTasks().empty());
    EXPECT_TRUE(badge(*tab->getDayStrip().getButtons()[6]));
}

// The reward cells.

TEST_F(SevenDayTabs, AfterManyRedrawsAndAClosingEveryItemCellIsBackExactlyOnce) {
    // The three tasks carry 2 + 1 + 2 = 5 rewards and the two gifts 2 + 1 = 3; these are the
    // numbers of cells on loan below, however often a tab is redrawn.
    receive(dayRecord(0)
                .tasks(1, {{1, 1, 1, 1, 0, 1, {{kGreen, 1}, {kBlue, 2}}},
                           {2, 1, 0, 2, 0, 100, {{kBlue, 1}}},
                           {3, 1, 1, 3, 1, 1, {{kGreen, 1}, {kOrange1, 1}}}})
                .gifts(1, {{10, 0, 0, 1, 0, 0, 0, {{kGreen, 1}, {kOrange2, 1}}}, {11, 0, 600, 1, 0, 0, 0, {{kBlue, 1}}}}));
    auto* daily = openTab<SevenDayDailyTaskTab>(Tab::SevenDayDailyTask);
    ASSERT_NE(daily, nullptr);
    P::SC_SEVEN_DAY_TASK_UPDATE task;
    P::SC_SEVEN_DAY_CHARGE_GIFT_UDPATE gifts;
    fill(*gifts.add_charge_gift_info(), Gift{10, 0, 0, 1, 0, 0, 0, {{kGreen, 1}, {kOrange2, 1}}});
    fill(*gifts.add_charge_gift_info(), Gift{11, 0, 600, 1, 0, 0, 0, {{kBlue, 1}}});
    for (int i = 0; i < 100; ++i) {
        task.Clear();
        // Alternates between claimed and claimable, so that each update really changes the row.
        fill(*task.mutable_taskinfo(), Task{3, 1, i % 2 ? 1 : 2, 3, 1, 1, {{kGreen, 1}, {kOrange1, 1}}});
        receive(task);
    }
    EXPECT_EQ(daily->getRewardPool().lentCount(), 5u);
    // At most 10 copies for 5 cells leaves room for a second full set, as when new cells are taken
    // before the old ones are back; 100 redraws must not make more.
    EXPECT_LE(daily->getRewardPool().madeCount(), 10u) << "copies are reused";
    auto* gift = openTab<SevenDayAffordableGiftTab>(Tab::SevenDayAffordableGift);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(daily->getRewardPool().lentCount(), 0u) << "left, the task tab gave its cells back";
    for (int i = 0; i < 100; ++i) {
        receive(gifts);
    }
    EXPECT_EQ(gift->getRewardPool().lentCount(), 3u);
    EXPECT_LE(gift->getRewardPool().madeCount(), 6u);
    closeWindow();
    EXPECT_EQ(gift->getRewardPool().lentCount(), 0u);
    const PropsGrid::List pool = PropsGrid::getList(t.ctx());
    EXPECT_TRUE(pool.inUse.empty());
    // For each window the cells taken must equal the cells returned: a lost cell would leave the
    // second count smaller, a double return would make it larger.
    for (const auto& [window, counts] : pool.modules) {
        EXPECT_EQ(counts.get, counts.cache) << window;
    }
}

TEST_F(SevenDayTabs, ARewardCellGoesBackOnceAndASpareIsUsedBeforeANewCopy) {
    // Builds a small tree by hand, without the event window: a template that has the named holder
    // child, and a list to fill.
    auto root = engine::Widget::create("root");
    auto templ = engine::Widget::create("rewardItem");
    templ->addChild(engine::Widget::create(RewardCellPool::kHolderName));
    root->addChild(templ);
    auto list = engine::ListView::create("lvReward");
    root->addChild(list);
    RewardCellPool pool;
    pool.setTemplate(templ);
    EXPECT_FALSE(templ->isVisible());
    RewardCellPool::Group group;
    pool.fill(group, *list, {{kGreen, 1}, {999999999, 2}}, {.scale = 0.7, .glow = true, .taken = false, .markTid = 0});
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(list->getItemCount(), 2u);
    ASSERT_NE(RewardCellPool::itemOf(*group[1]), nullptr);
    EXPECT_EQ(RewardCellPool::itemOf(*group[1])->getVo(), nullptr) << "an unknown item shows an empty cell";
    // Both item cells of the fill are in this count, so the later checks for one and two fewer
    // mean that one and then both have gone back.
    const size_t inUse = PropsGrid::getList(t.ctx()).inUse.size();
    const auto first = group[0];
    // Given back twice on purpose: the second call must change nothing, or the same cell would be
    // spare twice and could serve two rewards at once.
    pool.takeBack(first);
    pool.takeBack(first);
    EXPECT_EQ(pool.lentCount(), 1u);
    EXPECT_EQ(pool.spareCount(), 1u);
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), inUse - 1) << "its item cell went back once";
    EXPECT_EQ(list->getItemCount(), 1u);
    // One reward needs no new copy, as a spare is waiting, and the group's remaining old cell goes
    // back, which leaves a single cell on loan.
    pool.fill(group, *list, {{kBlue, 1}}, {.scale = 0.7, .glow = false, .taken = true, .markTid = 0});
    EXPECT_EQ(pool.madeCount(), 2u) << "the spares served";
    EXPECT_EQ(pool.lentCount(), 1u);
    pool.fill(group, *list, {}, {.scale = 0.7, .glow = true, .taken = false, .markTid = 0});
    EXPECT_EQ(list->getItemCount(), 0u) << "no rewards, an empty list";
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), inUse - 2);
    pool.clearCache();
    EXPECT_EQ(pool.spareCount(), 0u);
}

} // namespace
