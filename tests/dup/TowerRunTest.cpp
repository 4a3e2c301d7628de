/*
 * Plays one long session against the fake server: from the hub's tower tab into floor 1, through
 * its countdown, traces, star warning and settlement, on to floor 2 and back out to the hub. Each
 * stage starts from the state the one before left, so the order of the steps and the sums of the
 * time advances matter. Server messages are fed in by helpers, the client's answers are read from
 * what it sent, and a watcher on the global bus counts auto-battle starts and exit times.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DupBusText.h"
#include "TowerWindowsSupport.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/guide/ExitParams.h"
#include "game/guide/GuideEvents.h"
#include "game/role/AutoFightEvents.h"
#include "game/common/CommonEvents.h"
#include "game/dup/tower/view/TowerCompleteView.h"
#include "game/dup/tower/view/TowerLeftView.h"
#include "game/dup/tower/view/TowerOddDescView.h"
#include "game/dup/tower/view/TowersView.h"
#include "game/dup/TowerMainController.h"
#include "game/dup/view/TowerMainView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/event/Event.h"
#include "game/role/model/RoleManager.h"

namespace {

using namespace towertest;

struct Watch : Lifetime {
    int autoFights = 0;
    std::vector<int64_t> exitTimes;
    void onAuto(const std::optional<AutoFightVo>&, const std::optional<bool>&) { ++autoFights; }
    // Events without parameters or without a time are passed over, so the size of exitTimes is the
    // number of timed updates.
    void onExit(const std::optional<ExitParams>& p) {
        if (p && p->time) {
            exitTimes.push_back(*p->time);
        }
    }
};

// The watcher is a member of this fixture and is destroyed before the client in the base, so its
// listeners are removed in TearDown, while both still exist.
struct TowerRun : TowerWire {
    Watch watch;
    void SetUp() override {
        TowerWire::SetUp();
        bus().addEventListener<&Watch::onAuto>(Event::START_AUTO_FIGHT, &watch);
        bus().addEventListener<&Watch::onExit>(Event::COMMON_EXIT_INFO, &watch);
    }
    void TearDown() override {
        bus().removeEventListener<&Watch::onAuto>(Event::START_AUTO_FIGHT, &watch);
        bus().removeEventListener<&Watch::onExit>(Event::COMMON_EXIT_INFO, &watch);
    }
    void countdown(int64_t seconds) {
        P::SC_DUP_CD_TIME cd;
        cd.set_time(seconds);
        receive(cd);
    }
    bool locked() { return t.module<RoleManager>().isLocked(); }
    bool opened(std::string_view name) { return ui().isOpened(name); }
};

// One floor from the tab's enter button to the next floor, and out through the settlement.
TEST_F(TowerRun, AWholeFloorOnTheFakeServer) {
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::Tower, true);
    // Max floor 0 makes floor 1 the next playable floor, which the tab selects below.
    towerList(0);
    TabRequest onTower;
    onTower.tabType = 1;
    bus().dispatchEvent(Event::OPEN_TOWER_VIEW, std::optional<TabRequest>(onTower));
    t.frames(1);
    TowerMainView* hubView = t.module<TowerMainController>().getView();
    ASSERT_NE(hubView, nullptr);
    // Gives null if the hub shows a tab other than the tower's.
    auto* tab = dynamic_cast<TowersView*>(hubView->getNowTabShowView());
    ASSERT_NE(tab, nullptr);
    t.advance(0.4); // the tab selects the next playable floor
    EXPECT_EQ(towers().getSelectFloor(), 1);
    // The number of pooled award cells held by the tab alone; the end of the test must come back
    // to exactly this.
    const size_t tabCells = pooledInUse();
    EXPECT_GT(tabCells, 0u) << "the floor's awards";
    // Created after the first opening, so the one line expected at the end can only be the
    // reopening.
    BusRecorder hub{bus(), Event::OPEN_TOWER_VIEW};
    t.tap(*tab->getWidget("btnEnter"));
    EXPECT_EQ(last<P::CS_DUP_APPLY>().dup_id(), kTowerDup);

    // Into the floor: the start countdown holds the role, then auto-battle.
    enterTower();
    ASSERT_NE(view<TowerLeftView>(TowerLeftView::kModuleName), nullptr) << "the HUD's tower mode";
    countdown(3);
    EXPECT_TRUE(locked());
    t.advance(3.1);
    EXPECT_FALSE(locked());
    EXPECT_EQ(watch.autoFights, 1);

    // Two traces: the panel and the exit button's time follow.
    trace(1, 3, now() + 30);
    auto* panel = view<TowerLeftView>(TowerLeftView::kModuleName);
    // Reads the label anew on each call, so texts from before and after the second trace can be
    // compared.
    auto time = [&] { return panel->getWidget<engine::Label>("labTime")->getText(); };
    const std::string first = time();
    ASSERT_EQ(watch.exitTimes.size(), 1u);
    // The trace helper sets the end time 600 seconds ahead, and that is the time the exit button
    // receives.
    EXPECT_EQ(watch.exitTimes[0], 600);
    t.advance(1.0);
    trace(1, 2, now() + 12);
    EXPECT_NE(time(), first);
    // The second trace reports 2 stars, so the third picture has to be the unlit one.
    EXPECT_EQ(panel->getWidget<engine::Picture>("star3")->getTexture(), TowerLeftView::kUnlitStar);
    EXPECT_EQ(watch.exitTimes.size(), 2u);

    // Ten seconds before the star goes, the warning.
    t.advance(2.1);
    // The star time was 12 seconds ahead at the second trace; 2.1 seconds later 9.9 remain, which
    // is inside the warning's ten.
    EXPECT_TRUE(opened(TowersController::kStarWarmingView));

    // Won: the warning closes, the settlement comes after the pick-up.
    report(0, {1, 2, 3});
    EXPECT_FALSE(opened(TowersController::kStarWarmingView));
    EXPECT_FALSE(opened(TowersController::kCompleteView));
    bus().dispatchEvent(Event::REQUEST_PICK_UP_FINISH);
    auto* settlement = view<TowerCompleteView>(TowersController::kCompleteView);
    ASSERT_NE(settlement, nullptr);
    // This panel shows because the report lists all three star types as met.
    EXPECT_TRUE(settlement->getWidget("maxStarPanel")->isVisible());
    t.advance(10.1);
    // Nobody presses a button: after ten seconds the settlement asks for the next floor by itself,
    // once.
    EXPECT_EQ(sent<TP::CS_DUP_NEXT>(), 1u);
    EXPECT_FALSE(opened(TowersController::kCompleteView));

    // The next floor: its notice in place of the countdown, then auto-battle.
    trace(2, 3, 0);
    countdown(2);
    // The trace for floor 2 came before the countdown, and so the tower's own notice takes the
    // place of the usual countdown window.
    EXPECT_FALSE(opened("DupOddTimeNotifiView"));
    auto* notice = view<TowerOddDescView>(TowersController::kOddDescView);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(locked());
    t.advance(1.05);
    // With a count of 2 the picture stands for one second and the floor number for the next. The
    // role is released and auto-battle starts at second 2, and the notice closes at 3.
    EXPECT_EQ(notice->getWidget<engine::Label>("labLvl")->getText(), "2");
    t.advance(1.0);
    EXPECT_FALSE(locked());
    EXPECT_EQ(watch.autoFights, 2);
    t.advance(1.0);
    EXPECT_FALSE(opened(TowersController::kOddDescView));

    // Out through the settlement's exit button; the hub reopens on the tower tab.
    report(0, {1});
    bus().dispatchEvent(Event::REQUEST_PICK_UP_FINISH);
    // Fetched again, because the earlier settlement was closed and this is a new opening.
    settlement = view<TowerCompleteView>(TowersController::kCompleteView);
    ASSERT_NE(settlement, nullptr);
    t.tap(*settlement->getWidget("btnExit1"));
    EXPECT_EQ(sent<P::CS_DUP_EXIT>(), 1u);
    EXPECT_FALSE(opened(TowersController::kCompleteView));
    // The exit button only sends the request; the move to a normal scene is what brings the hub
    // back.
    moveTo(kWorldScene, SceneConst::SceneType::Normal);
    EXPECT_EQ(hub.lines, (std::vector<std::string>{"OPEN_TOWER_VIEW 1"}));
    // Gives closing windows and the reopened tab time to return and take their cells before these
    // are counted.
    t.advance(1.0);
    for (std::string_view name : {TowerLeftView::kModuleName, TowersController::kCompleteView,
                                  TowersController::kOddDescView, TowersController::kStarWarmingView}) {
        EXPECT_FALSE(opened(name)) << name;
    }
    // The floor's windows gave their cells back; the reopened tab holds its award cells again.
    EXPECT_EQ(pooledInUse(), tabCells);
    EXPECT_FALSE(locked());
}

} // namespace
