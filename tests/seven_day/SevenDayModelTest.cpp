/*
 * Tests the seven-day activity from the client's side: a test feeds in server messages with
 * receive() or dispatches bus events, then checks the red-point flags, the views, the recorded
 * events, the toasts or the requests sent. A full Record replaces what the model holds, so tests
 * send several in a row to move it from one state to the next. Event recorders have to exist
 * before the message whose events they capture. GoogleTest builds a new fixture for each test, so
 * state carries over only within a test body.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/global/CoreEvents.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/sevenDayActivity/SevenDayActivityEvents.h"
#include "game/activity/sevenDayActivity/view/SevenDayActivityView.h"
#include "game/common/HudEvents.h"
#include "game/event/Event.h"
#include "game/mainui/view/MainLeftTopIcon.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/scene/URLManager.h"
#include "seven_day/SevenDayWire.h"
#include "support/BusRecorder.h"

namespace {

using namespace seventest;
using Lines = std::vector<std::string>;
namespace Get = SevenDayActivityConst::GiftGetState;

struct SevenDayModel : SevenDayWire {
    bool hudRed() { return t.module<MainMenuManager>().getMainMenuRedPointState(Fn::SevenActivity); }
    bool flag(int64_t tab) { return model().getThingTipState(tab); }
    // Without a tab the event still carries a request argument, but an empty optional, which
    // leaves the choice of tab to the receiver. One frame runs before returning so that callers
    // can look at the window straight away.
    void openWindow(std::optional<int64_t> tab = std::nullopt) {
        std::optional<TabRequest> req;
        if (tab) {
            req.emplace().tabType = tab;
        }
        t.bus().dispatchEvent(Event::OPEN_SEVEN_ACTIVITY_VIEW, req);
        t.frames(1);
    }
    // Gives null both when nothing is open under that name and when the open view is of another
    // type, so tests use it for "is open" and "is closed" alike.
    SevenDayActivityView* window() {
        return dynamic_cast<SevenDayActivityView*>(t.ui().getOpenedUI("SevenDayActivityView"));
    }
};

// The HUD view is opened before either record arrives, and the same button is read after each one.
// That shows the picture follows the record on a live view and isn't just chosen when the view is
// created.
TEST_F(SevenDayModel, AFullRecordClosesTheOpenWindowsAndRepointsTheHudPicture) {
    auto* hud = t.ui().open<MainLeftTopIcon>();
    ASSERT_NE(hud, nullptr);
    Record first;
    first.msg.set_main_icon("first");
    receive(first.gifts(1, {{1, 0, 600}}));
    auto button = hud->getWidget<engine::Button>("btnSevenActivity");
    EXPECT_EQ(button->getTextureNormal(), URLManager::getMainMenuIconURL("first"));
    openWindow(2);
    // Indexing [0] relies on the first record carrying one gift; with an empty list it would be
    // undefined behaviour.
    t.bus().dispatchEvent(Event::OPEN_SEVEN_PROMPT_VIEW, vo().getChargeGiftInfo()[0]);
    t.frames(1);
    ASSERT_NE(window(), nullptr);
    ASSERT_NE(t.ui().getOpenedUI("SevenPromptView"), nullptr);
    Record second;
    second.msg.set_main_icon("second");
    receive(second.gifts(1, {}));
    t.advance(1.0);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(t.ui().getOpenedUI("SevenPromptView"), nullptr);
    EXPECT_EQ(button->getTextureNormal(), URLManager::getMainMenuIconURL("second"));
}

TEST_F(SevenDayModel, TheWindowOpensOnTheAskedTabOrTheFirstShown) {
    // Mode 2 tasks appear as tab 5, mode 1 gifts as tab 2 and the order as tab 4, so 2 is the
    // first tab shown. Tab 7 has no data here, which is why asking for it below falls back to 2.
    receive(Record().tasks(2, {}).gifts(1, {}).order({}));
    openWindow();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->getNowTabType(), std::optional<int64_t>(2)) << "tab 1 is not shown";
    openWindow(4);
    EXPECT_EQ(window()->getNowTabType(), std::optional<int64_t>(4)) << "the open window changes its tab";
    openWindow(7);
    EXPECT_EQ(window()->getNowTabType(), std::optional<int64_t>(2));
    t.ui().close("SevenDayActivityView");
    t.advance(1.0);
    openWindow(5);
    ASSERT_NE(window(), nullptr) << "opened again after its close";
    EXPECT_EQ(window()->getNowTabType(), std::optional<int64_t>(5));
}

TEST_F(SevenDayModel, ATaskCountsForTheTabOnlyFromItsDay) {
    // 86410 seconds have passed at kNow, which is one whole day and 10 seconds. Days count from 1,
    // so this is day 2.
    const int64_t start = kNow - 86400 - 10; // day 2
    receive(Record(7, start).tasks(1, {{1, 3, Get::canGet}}));
    EXPECT_EQ(model().getNowDay(), 2);
    EXPECT_FALSE(flag(1));
    EXPECT_TRUE(model().getSevenDayTaskRedStateByDay(3));
    EXPECT_FALSE(model().getSevenDayTaskRedStateByDay(2));
    EXPECT_EQ(model().getSevenDayTaskListByDay(3).size(), 1u);
    // 172801 seconds after the start is two whole days and a second, so day 3, the day of the
    // stored task. The flag is read only after the progress message that follows the clock change.
    serverAt(start + 2 * 86400 + 1);
    P::SC_SEVEN_DAY_PROGRESS progress;
    progress.set_progress(5);
    receive(progress);
    EXPECT_TRUE(flag(1)) << "day 3 has come";
    EXPECT_TRUE(hudRed());

    // The task list is empty, so only the progress gift can light tab 5.
    receive(Record(7, start).tasks(2, {}, {{1, Get::canGet, 10}}));
    EXPECT_TRUE(flag(5)) << "a claimable progress gift, pass task mode";

    receive(Record(7, start).tasks(1, {{1, 0, Get::canGet}, {2, -3, Get::canGet}}));
    EXPECT_FALSE(flag(1)) << "no day button shows a task of day 0 or below";
    EXPECT_FALSE(model().getSevenDayTaskRedStateByDay(0));
    EXPECT_EQ(vo().getTaskList().size(), 2u) << "stored all the same";
}

// Mode 1 gifts belong to tab 2 and mode 0 gifts to tab 6. The free-30 state counts only in mode 1:
// with the free gift used up, canGet lights tab 2 but leaves tab 6 dark. Both orders of the list
// are tried so that a later gift can't overwrite the result of an earlier one.
TEST_F(SevenDayModel, AnyFreeGiftWithSomeLeftLightsTheGiftTabWhereverItStands) {
    struct Case {
        const char* what;
        int mode;
        std::vector<Gift> gifts;
        int gift30;
        int64_t tab;
        // False and none both read back as an unlit flag; they differ in the event. False expects
        // one change event for the tab, none expects no event at all.
        std::optional<bool> red; // none: nothing written
    };
    // The third value is 0 for a free gift, and the last two are the limit and the number used: 1
    // and 0 leave one, 1 and 1 leave none.
    const Gift freeLeft{1, 0, 0, 1, 0};
    const Gift freeNone{2, 0, 0, 1, 1};
    const Gift paid{3, 0, 600, 1, 0};
    const std::vector<Case> cases = {
        {"free with one left, then paid", 1, {freeLeft, paid}, Get::notGet, 2, true},
        {"paid, then free with one left", 1, {paid, freeLeft}, Get::notGet, 2, true},
        {"none left, free-30 can be taken", 1, {freeNone, paid}, Get::canGet, 2, true},
        {"none left", 1, {freeNone, paid}, Get::notGet, 2, false},
        {"other mode, free left before used up", 0, {freeLeft, freeNone}, Get::notGet, 6, true},
        {"other mode, used up", 0, {freeNone, paid}, Get::canGet, 6, false},
        {"other mode, paid only", 0, {paid}, Get::canGet, 6, std::nullopt},
        {"an empty list", 1, {}, Get::canGet, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one model, so a flag lit by one row would leak into the next without
        // this reset. The recorder is created after it, so that events raised by the reset itself
        // are not counted.
        model().resetData();
        BusRecorder tips(model(), SevenDayActivityManager::LocalEvent::THING_TIP_CHANGE);
        Record r;
        auto* panel = r.msg.add_charge_panel();
        panel->set_mode_id(c.mode);
        panel->set_gift_30_state(c.gift30);
        for (const Gift& g : c.gifts) {
            fill(*panel->add_charge_gift_info(), g);
        }
        receive(r);
        EXPECT_EQ(flag(c.tab), c.red.value_or(false));
        EXPECT_EQ(tips.only("THING_TIP_CHANGE " + std::to_string(c.tab)).size(), c.red ? 1u : 0u);
    }
}

TEST_F(SevenDayModel, ThePassTabNeedsAStageOrTheWeaponOfABoughtPass) {
    // The second argument says whether the pass is bought and the third is the weapon's state. The
    // first two records differ only in the purchase, which isolates its effect on the flag.
    receive(Record().order({{1}}, 0, Get::canGet));
    EXPECT_FALSE(flag(4)) << "the weapon of a pass not bought";
    receive(Record().order({{1}}, 1, Get::canGet));
    EXPECT_TRUE(flag(4));
    receive(Record().order({{1, Get::canGet}}, 0, 0));
    EXPECT_TRUE(flag(4)) << "a stage to take";
    // Stage and weapon are both already taken. The flag was lit by the record before, so this also
    // proves that a new record clears it.
    receive(Record().order({{1, Get::get}}, 0, Get::get));
    EXPECT_FALSE(flag(4));
}

TEST_F(SevenDayModel, EventIdZeroKeepsTheFlagsButNeitherIconNorHudRedPoint) {
    // HUD icon events travel on the shared bus while tab changes come from the model itself, hence
    // two recorders on two sources.
    BusRecorder hud(t.bus(), Event::ADD_MAIN_UI_ICON, Event::REMOVE_MAIN_UI_ICON);
    BusRecorder tips(model(), SevenDayActivityManager::LocalEvent::THING_TIP_CHANGE);
    receive(Record(0).tasks(1, {{1, 1, Get::canGet}}));
    EXPECT_TRUE(flag(1));
    EXPECT_EQ(tips.lines, Lines{"THING_TIP_CHANGE 1"});
    EXPECT_FALSE(hudRed());
    EXPECT_EQ(hud.lines, Lines{"REMOVE_MAIN_UI_ICON 90080"});
    EXPECT_FALSE(model().getIsOpenByFuncId(Fn::SevenActivity));
    receive(Record(7).tasks(1, {{1, 1, Get::canGet}}));
    EXPECT_TRUE(hudRed());
    // The recorder was never cleared, so the list holds the removal from the first record followed
    // by the addition from this one.
    EXPECT_EQ(hud.lines, (Lines{"REMOVE_MAIN_UI_ICON 90080", "ADD_MAIN_UI_ICON 90080"}));
    t.module<ModuleOpenManager>().setModuleOpen(Fn::SevenActivity, false);
    receive(Record(7));
    EXPECT_EQ(hud.lines.back(), "REMOVE_MAIN_UI_ICON 90080") << "the feature is locked";
}

TEST_F(SevenDayModel, ATabTheNewRecordDropsLosesItsRedPoint) {
    receive(Record().recharge({{1, 1, 100}}));
    EXPECT_TRUE(flag(7));
    EXPECT_TRUE(hudRed());
    BusRecorder tips(model(), SevenDayActivityManager::LocalEvent::THING_TIP_CHANGE);
    receive(Record().tasks(1, {}));
    EXPECT_FALSE(flag(7));
    EXPECT_FALSE(hudRed());
    // The dropped tab 7 reports its change before the new tab 1 does. Tab 1 reports even though
    // its task list is empty, unlike an empty gift list.
    EXPECT_EQ(tips.lines, (Lines{"THING_TIP_CHANGE 7", "THING_TIP_CHANGE 1"}));
}

TEST_F(SevenDayModel, ATotalUpdateWithoutItsListKeepsTheRewards) {
    // Reward 2 has state 1, which can be claimed, so it is listed ahead of reward 1 with state 0.
    receive(Record().recharge({{1, 0, 600}, {2, 1, 300}}, 100));
    auto ids = [this] {
        std::vector<int64_t> out;
        for (const auto& r : vo().getActivityRechargeInfo()->getRechargeVoList()) {
            out.push_back(r.getId());
        }
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<int64_t>{2, 1}));
    P::SC_SEVEN_DAY_TOTAL_CHARGE_UPDATE total;
    total.set_total_charge(700);
    receive(total);
    // The message counts in hundredths: 700 reads back as 7.
    EXPECT_DOUBLE_EQ(vo().getActivityRechargeInfo()->getTotalRecharge(), 7);
    EXPECT_EQ(ids(), (std::vector<int64_t>{2, 1}));
    EXPECT_TRUE(flag(7));
    // With this flag set the sent list replaces the stored one instead of merging into it: reward
    // 2 disappears, and reward 1, now in state 2, no longer lights the tab.
    total.set_has_gift_info(true);
    fill(*total.add_gift_info(), Charge{1, 2, 600});
    receive(total);
    EXPECT_EQ(ids(), (std::vector<int64_t>{1}));
    EXPECT_FALSE(flag(7));
}

TEST_F(SevenDayModel, AfterAReconnectionEveryPartIsRefusedUntilTheNextRecord) {
    Record r;
    for (int64_t fn : ModuleOpenConst::SevenActivityFuncIDList) {
        r.msg.add_sub_funcid_list(fn);
    }
    receive(r);
    auto& links = t.module<OpenLinkUtil>();
    for (int64_t fn : ModuleOpenConst::SevenActivityFuncIDList) {
        EXPECT_EQ(links.open(fn), std::optional<bool>(true)) << fn;
    }
    EXPECT_TRUE(t.toasts().empty());
    t.bus().dispatchEvent(Event::RECONNECTED);
    for (int64_t fn : ModuleOpenConst::SevenActivityFuncIDList) {
        // Accepts both false and an empty optional as a refusal; the toasts checked below prove
        // that each id was turned down with the same message.
        EXPECT_NE(links.open(fn), std::optional<bool>(true)) << fn;
        t.advance(1.0); // past the toast's duplicate check
    }
    // Parentheses matter here: they build one copy of the text per id, so a missing or an extra
    // toast fails the comparison.
    EXPECT_EQ(t.toasts(), Lines(ModuleOpenConst::SevenActivityFuncIDList.size(),
                                LanguageUtil::getLanguage(OpenLinkUtil::kSevenDayRefused)));
    EXPECT_EQ(model().getSevenDayActivityInfo(), nullptr);
}

// No record is received first, so the requests go out without any activity data in the model. Each
// id is different, which would expose a payload sent in the wrong message. The size checks before
// an index are ASSERTs, since reading [0] of an empty list would be undefined.
TEST_F(SevenDayModel, EveryClaimSendsItsRequest) {
    auto& bus = t.bus();
    bus.dispatchEvent(Event::GET_SEVEN_DAY_TASK_GIFT, int64_t(11));
    bus.dispatchEvent(Event::GET_SEVEN_DAY_TASK_THIRTH_FREE_GIFT);
    bus.dispatchEvent(Event::GET_SEVEN_DAY_FREE_GIFT);
    bus.dispatchEvent(Event::GET_SEVEN_DAY_TASK_PROGRESS_GIFT, int64_t(12));
    bus.dispatchEvent(Event::GET_SEVEN_DAY_ORDER_GIFT, int64_t(13));
    bus.dispatchEvent(Event::GET_SEVEN_DAY_BUY_ORDER);
    bus.dispatchEvent(Event::GET_SEVEN_DAY_GET_WEAPON);
    model().reqGetRechargeAwardById(14);
    ASSERT_EQ(sentOf<P::CS_SEVEN_DAY_TAKE_TASK_GIFT>().size(), 1u);
    EXPECT_EQ(sentOf<P::CS_SEVEN_DAY_TAKE_TASK_GIFT>()[0].task_id(), 11);
    EXPECT_EQ(sentOf<P::CS_SEVEN_DAY_TAKE_FREE_30_GIFT>().size(), 1u);
    EXPECT_EQ(sentOf<P::CS_SEVEN_DAY_TAKE_FREE_GIFT>().size(), 1u);
    ASSERT_EQ(sentOf<P::CS_SEVEN_DAY_TAKE_PROGRESS_GIFT>().size(), 1u);
    EXPECT_EQ(sentOf<P::CS_SEVEN_DAY_TAKE_PROGRESS_GIFT>()[0].id(), 12);
    ASSERT_EQ(sentOf<P::CS_SEVEN_DAY_ORDER_TAKE>().size(), 1u);
    EXPECT_EQ(sentOf<P::CS_SEVEN_DAY_ORDER_TAKE>()[0].id(), 13);
    EXPECT_EQ(sentOf<P::CS_SEVEN_DAY_ORDER_BUY>().size(), 1u);
    EXPECT_EQ(sentOf<P::CS_SEVEN_DAY_ORDER_SPECIAL_WEAPON_TAKE>().size(), 1u);
    ASSERT_EQ(sentOf<P::CS_SEVEN_DAY_TOTAL_CHARGE_TAKE>().size(), 1u);
    EXPECT_EQ(sentOf<P::CS_SEVEN_DAY_TOTAL_CHARGE_TAKE>()[0].id(), 14);
}

TEST_F(SevenDayModel, ABoughtPrivilegeQueuesItsNotice) {
    receive(P::SC_SEVEN_DAY_ZUNXIANG_BUY());
    // The notice goes through a queue, so time has to pass before it can be found open.
    t.advance(0.6);
    View* notice = t.ui().getOpenedUI("SevenActivityPrivilegeGetView");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getWidget<engine::RichLabel>("rlblLine1")->getText(), LanguageUtil::getLanguage(170001));
    EXPECT_EQ(notice->getWidget<engine::RichLabel>("rlblLine2")->getText(), LanguageUtil::getLanguage(170002));
    EXPECT_EQ(notice->getWidget("conEffect")->getChildrenCount(), 1u) << "the effect plays";
    t.tap(*notice->getWidget("btnOk"));
    t.advance(1.0);
    // Checked before the event below, so that the second notice can't be mistaken for the first
    // one still standing.
    EXPECT_EQ(t.ui().getOpenedUI("SevenActivityPrivilegeGetView"), nullptr);
    t.bus().dispatchEvent(Event::OPEN_SEVEN_PRIVILEGE_GET_VIEW);
    t.advance(0.6);
    EXPECT_NE(t.ui().getOpenedUI("SevenActivityPrivilegeGetView"), nullptr) << "the event queues it too";
}

} // namespace
