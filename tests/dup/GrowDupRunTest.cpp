#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DupBusText.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "dup/GrowDupWire.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/vo/AutoFightVo.h"
#include "game/common/CommonEvents.h"
#include "game/dup/growDup/view/GrowDupPlotView.h"
#include "game/dup/growDup/view/GrowDupSettleView.h"
#include "game/dup/growDup/view/GrowDupTab.h"
#include "game/dup/growDup/view/GrowDupTempBagView.h"
#include "game/dup/DupEvents.h"
#include "game/event/Event.h"
#include "game/mainui/MainuiEvents.h"
#include "game/tip/Alert.h"
#include "game/tip/PropsGrid.h"

namespace {

using namespace growtest;

struct GrowDupRun : GrowWire {};

// A growth run against the fake game server, from the panel to the hub reopened afterwards.
TEST_F(GrowDupRun, AWholeRunFromTheTabToTheHubAgain) {
    t.ctx().gameManager().setServerTime(1'800'000'000);

    // The tab's Enter applies with the id alone (before the HUD is built over it).
    panel(2, 3, {tier(0, {.today = 0})});
    auto* tab = dynamic_cast<GrowDupTab*>(t.ui().open("GrowDupTab"));
    ASSERT_NE(tab, nullptr);
    t.tap(*tab->getWidget("btnEnter"));
    const auto apply = last<duptest::P::CS_DUP_APPLY>();
    EXPECT_EQ(apply.dup_id(), kSoul1);
    EXPECT_FALSE(apply.has_apply_flag());
    tab->close();
    t.frames(1);

    // The first scene entry asks for the panel.
    const size_t asked = sent<GP::CS_DUP_TRANS_PANEL>();
    moveTo(duptest::kOtherWorldScene, SceneType::Normal);
    EXPECT_EQ(sent<GP::CS_DUP_TRANS_PANEL>(), asked + 1);
    const size_t gridsBefore = PropsGrid::getList(t.ctx()).inUse.size();

    // In the dungeon: the countdown, the battle start and auto-battle.
    BusRecorder fight{bus(), Event::START_AUTO_FIGHT, Event::OPEN_TOWER_VIEW};
    enterGrow(kSoul1, kSoul1Scene, 2);
    duptest::P::SC_DUP_CD_TIME cd;
    cd.set_time(3);
    receive(cd);
    t.advance(3.5);
    EXPECT_EQ(fight.lines, std::vector<std::string>{"START_AUTO_FIGHT nil true"});
    fight.clear();

    GP::SC_DUP_TRANS_TRACE trace;
    trace.set_dup_id(kSoul1);
    trace.set_start_time(t.ctx().gameManager().getClientTime() - 3);
    trace.set_dup_time(300);
    trace.set_max_progress(10);
    trace.set_cur_progress(4);
    receive(trace);
    ASSERT_NE(grow().getMsgTraceData(), nullptr);

    // Drops seen in the bag window.
    duptest::P::SC_DUP_TEMPORARY_PACKET bag;
    bag.set_type(1);
    auto* drop = bag.add_list();
    drop->set_tid(4001001);
    drop->set_count(1);
    receive(bag);
    bus().dispatchEvent(Event::OPEN_GROW_DUP_BAG, std::optional<int64_t>(kSoul1));
    auto* bagView = t.ui().getView<GrowDupTempBagView>("GrowDupTempBagView");
    ASSERT_NE(bagView, nullptr);
    EXPECT_EQ(bagView->shownCount(), 1u);
    bagView->close();
    t.frames(1);

    // An egg hit queues plot 42 and shows it in the warning window.
    GP::SC_DUP_TRANS_EGG_HP_SYNC egg;
    egg.set_max_hp(100);
    egg.set_hp(100);
    receive(egg);
    egg.set_hp(70);
    receive(egg);
    auto* warning = t.ui().getView<GrowDupPlotView>("GrowDupPlotView");
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(t.ui().isOpened("GrowDupPlotView"));
    t.advance(3.1);
    EXPECT_FALSE(t.ui().isOpened("GrowDupPlotView"));

    // A win: the settlement 5 s later, then the sweep after its countdown.
    GP::SC_DUP_TRANS_REPORT report;
    report.set_res(0);
    report.set_duptid(kSoul1);
    report.set_is_can_sweep(1);
    receive(report);
    t.advance(5.1);
    ASSERT_TRUE(t.ui().isOpened("GrowDupSettleView"));
    t.advance(10.1);
    const auto sweep = last<duptest::P::CS_DUP_SWEEP>();
    EXPECT_EQ(sweep.dup_id(), kSoul1);
    EXPECT_EQ(sweep.type(), 1);

    // The exit button, its confirmation, and the way out.
    t.ui().close("GrowDupSettleView");
    t.frames(1);
    bus().dispatchEvent(Event::COMMON_EXIT);
    const AlertData* shown = t.module<Alert>().shown();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->yesCallback);
    shown->yesCallback();
    EXPECT_EQ(sent<duptest::P::CS_DUP_EXIT>(), 1u);
    t.frames(2);

    grow().setLastSelectedTypeAndSubType(2, 1);
    backToWorld();
    // The hub's reopening on tab 2 is GrowFlow's: a hub opened over the HUD here leaves the
    // joystick to be deactivated at shutdown, after the models.
    EXPECT_EQ(sent<GP::CS_DUP_TRANS_PANEL>(), 1u + 1u) << "no second panel request inside";

    // Windows and cells back to where they were.
    t.advance(3.0);
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), gridsBefore);
    for (std::string_view name : {"GrowDupSettleView", "GrowDupTempBagView", "GrowDupPlotView", "GrowDupTab",
                                  "GrowDupSelectRuneView", "GrowDupPassExplainView", "TowerMainView"}) {
        EXPECT_FALSE(t.ui().isOpened(name)) << name;
    }
    EXPECT_FALSE(growCtrl().isCooling());
}

} // namespace
