/*
 * Drives the growth dungeon controller from outside, with bus events, scene moves and server
 * messages, and checks what comes back: opened windows, recorded bus lines, sent packets and
 * alerts. The fixture adds shortcuts for messages and events that several tests need, while each
 * test builds its own state, usually by entering a dungeon first. Delays are checked by moving the
 * test clock to just before and just after the expected moment. A recorder sees only what is
 * dispatched after its construction, so where it is created or cleared decides which lines a test
 * compares.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DupBusText.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "dup/GrowDupWire.h"
#include "game/common/CommonEvents.h"
#include "game/dup/DupEvents.h"
#include "game/dup/growDup/view/GrowDupAlertView.h"
#include "game/dup/growDup/view/GrowDupSettleView.h"
#include "game/event/Event.h"
#include "game/guide/ExitParams.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/mainui/MainuiEvents.h"
#include "game/plot/PlotEvents.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/vo/AutoFightVo.h"

// Only the time is written, so an exit request with 290 seconds is recorded as "COMMON_EXIT_INFO
// 290"; a change in another field would not show in the compared lines.
static std::string busText(const BusRecorder&, const ExitParams& p) { return p.time ? std::to_string(*p.time) : "nil"; }

namespace {

using namespace growtest;

struct GrowFlow : GrowWire {
    UI& ui() { return t.ui(); }
    bool opened(std::string_view name) { return ui().isOpened(name); }
    void mainUiFinish() { bus().dispatchEvent(Event::MAIN_UI_FINISH, std::optional<bool>(true), false); }
    // A start time of 0 stands for a fight that has not begun; otherwise it is a moment on the
    // same clock as now(), in seconds.
    void trace(int64_t startTime, int64_t dupTime = 300, int64_t dupId = kSoul1) {
        GP::SC_DUP_TRANS_TRACE m;
        m.set_start_time(startTime);
        m.set_dup_time(dupTime);
        m.set_dup_id(dupId);
        receive(m);
    }
    void skillList(std::vector<int64_t> runes) {
        GP::SC_DUP_TRANS_SKILL_LIST m;
        for (int64_t r : runes) {
            m.add_runelist(r);
        }
        receive(m);
    }
    int64_t now() { return t.ctx().gameManager().getClientTime(); }
};

// The packet count runs over the whole test: the second move must leave it at 1, and the first
// move after the reconnection must bring it to 2.
TEST_F(GrowFlow, PanelAskedOnTheFirstSceneEntryAndAgainAfterAReconnection) {
    moveTo(duptest::kOtherWorldScene, SceneType::Normal);
    moveTo(duptest::kWorldScene, SceneType::Normal);
    EXPECT_EQ(sent<GP::CS_DUP_TRANS_PANEL>(), 1u);
    bus().dispatchEvent(Event::RECONNECTED);
    moveTo(duptest::kOtherWorldScene, SceneType::Normal);
    EXPECT_EQ(sent<GP::CS_DUP_TRANS_PANEL>(), 2u);
}

// Here report(0) is a win and report(1) a loss. The two advances bracket the delay: still closed
// at 4.8 seconds, open at 5.2.
TEST_F(GrowFlow, SettlementFiveSecondsAfterAWinAtOnceAfterALossRefreshedWhileOpen) {
    panel(2, 0, {});
    enterGrow(kSoul1, kSoul1Scene, 2);
    report(0);
    t.advance(4.8);
    EXPECT_FALSE(opened(GrowDupController::kSettleView));
    t.advance(0.4);
    ASSERT_TRUE(opened(GrowDupController::kSettleView));
    auto* view = ui().getView<GrowDupSettleView>(GrowDupController::kSettleView);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->shownDupId(), kSoul1);

    // A report while it is open refreshes it at once, whatever the result.
    report(0, kSoul2);
    EXPECT_EQ(view->shownDupId(), kSoul2);
    view->close();
    // The close is given a frame before the loss is reported, so that the report meets a closed
    // window and does not take the refresh path tested above.
    t.frames(1);

    report(1, kSoul3);
    EXPECT_TRUE(opened(GrowDupController::kSettleView)) << "a loss opens it at once";
    // This reads the pointer fetched before the close, so the check relies on the window object
    // being kept and shown again.
    EXPECT_EQ(view->shownDupId(), kSoul3);
}

// After a loss the three become-stronger buttons lie over the window's modal background: a
// tap on each opens the become-stronger window (which closes the settlement).
TEST_F(GrowFlow, TheFailButtonsOfALossOpenTheBecomeStrongerWindow) {
    panel(2, 0, {});
    enterGrow(kSoul1, kSoul1Scene, 2);
    BusRecorder open{bus(), Event::OPEN_FAKE_BE_STRONG};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        report(1);
        auto* view = ui().getView<GrowDupSettleView>(GrowDupController::kSettleView);
        ASSERT_NE(view, nullptr);
        // The tap needs the button to be on screen, so the window gets a second first; the
        // assertion below stops the test if the button is still not shown.
        t.advance(1.0);
        ASSERT_TRUE(view->failButton(i)->isShownOnScreen());
        open.clear();
        t.tap(*view->failButton(i));
        EXPECT_EQ(open.lines.size(), 1u);
        // Each round must start with the settlement closed, or the next loss would only refresh
        // it.
        ui().close(GrowDupController::kSettleView);
        t.advance(1.0);
    }
}

TEST_F(GrowFlow, LeavingWithinTheDelayShowsNoSettlement) {
    panel(2, 0, {});
    enterGrow(kSoul1, kSoul1Scene, 2);
    report(0);
    t.advance(2.0);
    backToWorld();
    // This brings the total to 7 seconds after the win, well past the five-second mark, so a
    // settlement that was still pending would have opened by now.
    t.advance(5.0);
    EXPECT_FALSE(opened(GrowDupController::kSettleView));
}

TEST_F(GrowFlow, RuneListClosesTheBagAndTheChoiceOpensTwoSecondsLaterBetweenAutoBattleStops) {
    enterGrow(kTitan1, kTitan1Scene, 3);
    bus().dispatchEvent(Event::OPEN_RUNE_BAG_VIEW);
    t.frames(1);
    ASSERT_TRUE(opened(GrowDupController::kRuneBagView));
    EXPECT_EQ(sent<GP::CS_DUP_TRANS_SKILL_OWN>(), 1u) << "the bag asks for the owned runes";
    // Created after the dungeon entry and the bag, so only the auto-battle events that follow the
    // rune list are compared.
    BusRecorder fight{bus(), Event::STOP_AUTO_FIGHT, Event::START_AUTO_FIGHT};
    skillList({1, 2, 3});
    EXPECT_FALSE(opened(GrowDupController::kRuneBagView));
    t.advance(1.8);
    EXPECT_FALSE(opened(GrowDupController::kSelectRuneView));
    // The choice is still closed at 1.8 seconds and open at 2.2. By then exactly one stop has been
    // recorded, and the start must wait until the window is closed.
    t.advance(0.4);
    EXPECT_TRUE(opened(GrowDupController::kSelectRuneView));
    EXPECT_EQ(fight.lines, std::vector<std::string>{"STOP_AUTO_FIGHT"});
    ui().close(GrowDupController::kSelectRuneView);
    t.frames(1);
    EXPECT_EQ(fight.lines, (std::vector<std::string>{"STOP_AUTO_FIGHT", "START_AUTO_FIGHT nil true"}));
}

TEST_F(GrowFlow, OpeningPlotWaitsForTheHudAndThePassExplanationFollowsThreeSecondsAfterIt) {
    BusRecorder plots{bus(), Event::REQUEST_PLOT_PLAY};
    enterGrow(kTitan1, kTitan1Scene, 3);
    // Asked before the HUD exists, the plot is held back and released by mainUiFinish(); the same
    // request made later adds its line immediately, which makes two.
    bus().dispatchEvent(Event::START_GROW_DUP_PLOT, DupConst::GrowDupPlotId);
    EXPECT_TRUE(plots.lines.empty()) << "the HUD is not built yet";
    mainUiFinish();
    EXPECT_EQ(plots.lines, std::vector<std::string>{"REQUEST_PLOT_PLAY 211410"});
    bus().dispatchEvent(Event::START_GROW_DUP_PLOT, DupConst::GrowDupPlotId);
    EXPECT_EQ(plots.lines.size(), 2u) << "after the HUD it plays at once";

    // The end record carries the id of the opening plot and starts the three-second wait, checked
    // at 2.8 and 3.2 seconds.
    bus().dispatchEvent(Event::PLOT_PLAY_END, PlotPlayEndRecord{DupConst::GrowDupPlotId});
    t.advance(2.8);
    EXPECT_FALSE(opened(GrowDupController::kPassExplainView));
    t.advance(0.4);
    EXPECT_TRUE(opened(GrowDupController::kPassExplainView));

    // Outside a Titan scene the request is ignored.
    plots.clear();
    backToWorld();
    bus().dispatchEvent(Event::START_GROW_DUP_PLOT, DupConst::GrowDupPlotId);
    // Finishing the HUD again shows that the request was dropped outside the Titan scene, not
    // stored for later.
    mainUiFinish();
    EXPECT_TRUE(plots.lines.empty());
}

TEST_F(GrowFlow, GuardianCoolingAnnouncesTenDownToZeroAndIgnoresASecondStart) {
    BusRecorder cooling{bus(), Event::UPDATE_GUARDIAN_COOLING_TIME};
    bus().dispatchEvent(Event::START_GUARDIAN_COOLING_TIME, true);
    t.advance(3.1);
    // The second start arrives 3.1 seconds into the countdown. If it restarted the count, another
    // 10 would appear in the middle of the list; instead the eleven values from 10 to 0 must each
    // occur once, in order.
    bus().dispatchEvent(Event::START_GUARDIAN_COOLING_TIME, true);
    t.advance(8.0);
    std::vector<std::string> want;
    for (int s = 10; s >= 0; --s) {
        want.push_back("UPDATE_GUARDIAN_COOLING_TIME " + std::to_string(s));
    }
    EXPECT_EQ(cooling.lines, want);
    EXPECT_EQ(grow().getGuardianCoolingTime(), 0);
    EXPECT_FALSE(growCtrl().isCooling());
    bus().dispatchEvent(Event::GROW_DUP_TRANS_RETUEN);
    EXPECT_EQ(sent<GP::CS_DUP_TRANS_RETURN_EGG>(), 1u);
}

TEST_F(GrowFlow, TracesStartAutoBattleOnlyTenSecondsIntoARunningFight) {
    t.ctx().gameManager().setServerTime(1'800'000'000);
    enterGrow(kSoul1, kSoul1Scene, 2);
    BusRecorder rec{bus(), Event::START_AUTO_FIGHT, Event::COMMON_EXIT_INFO};
    trace(0);
    EXPECT_TRUE(rec.lines.empty()) << "not started: no auto-battle, no exit time";
    // The limit is exclusive: at exactly 10 seconds there is only the exit time, 300 - 10 = 290.
    // At 11 seconds auto-battle starts too, and its line comes before the exit time of 289.
    trace(now() - 10, 300);
    EXPECT_EQ(rec.lines, std::vector<std::string>{"COMMON_EXIT_INFO 290"});
    rec.clear();
    trace(now() - 11, 300);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"START_AUTO_FIGHT nil nil", "COMMON_EXIT_INFO 289"}));
    ASSERT_NE(grow().getMsgTraceData(), nullptr);
    EXPECT_EQ(grow().getMsgTraceData()->dup_id, kSoul1);
}

TEST_F(GrowFlow, CountdownOfNonTitanDungeonsEndsInBattleAndAutoBattle) {
    std::vector<OddTimeRequest> asked;
    // A recorder keeps only text, but this test has to call the request's callback, so the
    // requests themselves are collected. The pointer is needed because a local struct cannot use
    // the variables of the function around it; the vector is declared first and so outlives the
    // listener.
    struct Ear : Lifetime {
        std::vector<OddTimeRequest>* out;
        void on(const OddTimeRequest& r) { out->push_back(r); }
    } ear;
    ear.out = &asked;
    bus().addEventListener<&Ear::on>(Event::DUP_ODD_TIME_VIEW, &ear);
    enterGrow(kTitan1, kTitan1Scene, 3);
    bus().dispatchEvent(Event::DUP_CD_TIME, int64_t(3));
    // Requests made during the Titan visit serve as a baseline; the soul dungeon must then add
    // exactly one.
    size_t fromFlow = asked.size();
    backToWorld();
    enterGrow(kSoul1, kSoul1Scene, 2);
    bus().dispatchEvent(Event::DUP_CD_TIME, int64_t(3));
    ASSERT_EQ(asked.size(), fromFlow + 1) << "the Titan gets no countdown from the growth controller";
    BusRecorder fight{bus(), Event::START_AUTO_FIGHT};
    // Calls the finish callback directly instead of waiting for the countdown to run out.
    asked.back().finishCB();
    t.frames(1);
    EXPECT_EQ(fight.lines, std::vector<std::string>{"START_AUTO_FIGHT nil true"});
}

TEST_F(GrowFlow, TwoBuyRequestsOpenOneWindowFilledWithTheFirstDungeon) {
    panel(2, 5, {});
    bus().dispatchEvent(Event::OPEN_GROW_ALERT_VIEW, kSoul1, true);
    // The second request differs in both dungeon and mode, so buy mode still being on below proves
    // that the first one filled the window.
    bus().dispatchEvent(Event::OPEN_GROW_ALERT_VIEW, kTitan1, false);
    t.frames(1);
    auto* view = ui().getView<GrowDupAlertView>(GrowDupController::kAlertView);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isBuyMode());
    bus().dispatchEvent(Event::GROW_DUP_TRANS_BUY, kSoul1, int64_t(2));
    const auto buy = last<GP::CS_DUP_TRANS_BUY>();
    EXPECT_EQ(buy.dup_id(), kSoul1);
    EXPECT_EQ(buy.num(), 2);
    view->close();
    t.frames(1);
    bus().dispatchEvent(Event::OPEN_GROW_ALERT_VIEW, kTitan1, false);
    t.frames(1);
    EXPECT_FALSE(view->isBuyMode()) << "closed, the next request opens it again";
}

TEST_F(GrowFlow, LeavingReopensTheHubOnTheGrowthTabOnlyIntoTheWorldWithoutTheGrowthGuide) {
    BusRecorder hub{bus(), Event::OPEN_TOWER_VIEW, Event::CLOSE_TOWER_VIEW};
    enterGrow(kSoul1, kSoul1Scene, 2);
    EXPECT_EQ(hub.lines, std::vector<std::string>{"CLOSE_TOWER_VIEW"});
    hub.clear();

    // Into another dungeon: not a normal scene.
    moveTo(duptest::kTowerScene, SceneType::Tower);
    // The world and HUD events that could trigger the reopening are both sent, so the scene type
    // alone must hold it back.
    bus().dispatchEvent(Event::ENTER_WORLD_COMP_SERVER);
    mainUiFinish();
    EXPECT_TRUE(hub.lines.empty());

    // With the growth guide running.
    enterGrow(kSoul1, kSoul1Scene, 2);
    t.module<GuideManager>().setCurrentGuideTid(GuideConst::GuideType::GrowDup2);
    hub.clear();
    backToWorld();
    mainUiFinish();
    EXPECT_TRUE(hub.lines.empty());
    // Resets the guide, which would otherwise block the reopening in the last case as well.
    t.module<GuideManager>().setCurrentGuideTid(0);

    enterGrow(kSoul1, kSoul1Scene, 2);
    // Entering the dungeon records a CLOSE_TOWER_VIEW, which is dropped here so that only the way
    // out is compared.
    hub.clear();
    backToWorld();
    EXPECT_TRUE(hub.lines.empty()) << "only once the HUD is built";
    mainUiFinish();
    // The second finish must add nothing: one departure reopens the hub once. The recorded "2
    // auto" is tab type 2 with automatic opening set.
    mainUiFinish();
    EXPECT_EQ(hub.lines, std::vector<std::string>{"OPEN_TOWER_VIEW 2 auto"});
}

TEST_F(GrowFlow, ExitConfirmationEntryRuneChoiceAndClickStartGoOutAsPackets) {
    bus().dispatchEvent(Event::COMMON_EXIT);
    EXPECT_TRUE(t.alerts().empty()) << "outside a growth dungeon";
    bus().dispatchEvent(Event::ENTER_GROW_DUP, kSoul2);
    const auto apply = last<duptest::P::CS_DUP_APPLY>();
    EXPECT_EQ(apply.dup_id(), kSoul2);
    // The optional fields must be left unset, which differs from sending them as zero.
    EXPECT_FALSE(apply.has_apply_flag());
    EXPECT_FALSE(apply.has_enter_type());
    enterGrow(kSoul1, kSoul1Scene, 2);
    bus().dispatchEvent(Event::COMMON_EXIT);
    // The whole alert list is compared, so the single entry also confirms that the exit request
    // made outside the dungeon left nothing behind.
    EXPECT_EQ(t.alerts(), std::vector<std::string>{text(9171)});
    bus().dispatchEvent(Event::SELECTED_RUNE_UPDATE, int64_t(4));
    EXPECT_EQ(last<GP::CS_DUP_TRANS_SKILL_CHOOSE>().rune_id(), 4);
    bus().dispatchEvent(Event::START_TITAN_GROW_DUP);
    EXPECT_EQ(sent<GP::CS_DUP_TRANS_CLICK_START>(), 1u);
}

} // namespace
