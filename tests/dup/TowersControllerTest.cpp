/*
 * Drives the tower dungeon's controller from outside: server messages, bus events and scene moves
 * go in, and the tests read back the messages sent, toasts, alerts and opened windows. TowerFlow's
 * helpers build the incoming messages, and waiting is done by advancing the fixture's clock. Many
 * cases enter the tower first and then report a result or start a countdown. Message counts and
 * toasts add up over one test, so later expectations are running totals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "DupBusText.h"
#include "TowerProtocol.pb.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "duplicate/DupWire.h"
#include "game/role/AutoFightEvents.h"
#include "game/common/CommonEvents.h"
#include "game/dup/DupEvents.h"
#include "game/dup/tower/TowersController.h"
#include "game/dup/tower/model/TowersManager.h"
#include "game/event/Event.h"
#include "game/fight/FightEvents.h"
#include "game/plot/PlotController.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneEvents.h"
#include "game/shop/ShopConst.h"
#include "game/tip/Alert.h"
#include "game/shop/ShopEvents.h"

// The hub's tab of an opening request.

namespace {

using namespace duptest;
namespace TP = TowerProtocol;
using SceneType = SceneConst::SceneType;
using LE = TowersManager::LocalEvent;

struct TowerFlow : DupWire {
    TowersManager& towers() { return t.module<TowersManager>(); }
    void towerList(int64_t maxFloor, std::vector<TP::pt_tower_floor> floors = {}) {
        TP::SC_DUP_TOWER m;
        m.set_max_floor(maxFloor);
        for (auto& f : floors) {
            *m.add_list() = f;
        }
        receive(m);
    }
    void enterTower() {
        moveTo(kTowerScene, SceneType::Tower);
        dupInfo(kTowerDup, 2);
    }
    void countdown(int64_t seconds) {
        P::SC_DUP_CD_TIME cd;
        cd.set_time(seconds);
        receive(cd);
    }
    void report(int64_t res) {
        TP::SC_DUP_TOWER_REPORT m;
        m.set_res(res);
        receive(m);
    }
    // Openings of the settlement window: each one seen is counted and closed, so that a second
    // opening shows at the next look.
    int completeOpenings() {
        UI& ui = t.ctx().game().ui();
        // At most one opening is counted per look, so two openings between looks would show as
        // one.
        if (ui.isOpened(TowersController::kCompleteView)) {
            ++mCompleteOpenings;
            ui.close(TowersController::kCompleteView);
        }
        return mCompleteOpenings;
    }
    int mCompleteOpenings = 0;
};

TEST_F(TowerFlow, EntryChecksTheSelectedFloor) {
    towerList(3, {[] {
                  TP::pt_tower_floor f;
                  f.set_floor(2);
                  return f;
              }()});
    // Floor 6 lies past the next playable floor, 3 + 1 = 4, so it gives toast 11308 and no
    // application.
    towers().setSelectFloor(6);
    towers().dispatchEvent(LE::CS_REQUEST_ENTER);
    t.advance(0.6);
    towers().setSelectFloor(2); // cleared, no star records: three stars
    towers().dispatchEvent(LE::CS_REQUEST_ENTER);
    t.advance(0.6);
    EXPECT_EQ(t.toasts(),
              (std::vector<std::string>{LanguageUtil::getLanguage(11308), LanguageUtil::getLanguage(11309)}));
    EXPECT_EQ(sent<P::CS_DUP_APPLY>(), 0u);
    // Floor 4 directly follows the highest cleared floor 3, so the request goes out with its
    // dungeon id 3104.
    towers().setSelectFloor(4);
    towers().dispatchEvent(LE::CS_REQUEST_ENTER);
    EXPECT_EQ(last<P::CS_DUP_APPLY>().dup_id(), 3104);
}

TEST_F(TowerFlow, FailureOpensTheSettlementAtOnceSuccessAtPickUpOrNineSecondsOnce) {
    enterTower();
    // Result 1 is a defeat: the window is there without any advance of the clock, and the later
    // pick-up adds no second one.
    report(1);
    EXPECT_EQ(completeOpenings(), 1);
    bus().dispatchEvent(Event::REQUEST_PICK_UP_FINISH);
    EXPECT_EQ(completeOpenings(), 1);

    // Result 0 is a win, which waits. At 8.5 s nothing has opened, the pick-up opens the window,
    // and at 9.5 s the nine-second timer must stay silent.
    report(0);
    t.advance(8.5);
    EXPECT_EQ(completeOpenings(), 1);
    bus().dispatchEvent(Event::REQUEST_PICK_UP_FINISH);
    EXPECT_EQ(completeOpenings(), 2);
    t.advance(1.0);
    EXPECT_EQ(completeOpenings(), 2) << "the timer does nothing after the pick-up";

    // A second win takes the other route: no pick-up by 9.1 s, so the timer opens the window, and
    // the late pick-up finds nothing left to open.
    report(0);
    t.advance(9.1);
    EXPECT_EQ(completeOpenings(), 3);
    bus().dispatchEvent(Event::REQUEST_PICK_UP_FINISH);
    EXPECT_EQ(completeOpenings(), 3);
}

TEST_F(TowerFlow, TracesAfterTheSettlementAreDropped) {
    enterTower();
    TP::SC_DUP_TOWER_TRACE trace;
    trace.set_floor(1);
    trace.set_end_time(t.ctx().gameManager().getClientTime() + 100);
    receive(trace);
    ASSERT_TRUE(towers().getTraceSceneInfo());
    report(0); // won: the settlement window is still to come
    EXPECT_TRUE(towers().getTraceSceneInfo()->isFinish);
    // The late trace names another floor, so accepting it would turn the stored 1 into 5.
    trace.set_floor(5);
    receive(trace);
    EXPECT_EQ(towers().getTraceSceneInfo()->floor, 1);
}

TEST_F(TowerFlow, CountdownHoldsTheRoleAndTheEndActionLetsGo) {
    enterTower();
    // Declared before the listener that points to it, so it outlives that listener.
    std::vector<OddTimeRequest> asked;
    // Keeps the whole request, since the test later calls its finishCB, which a recorded text line
    // could not carry.
    struct Ear : Lifetime {
        std::vector<OddTimeRequest>* out;
        void on(const OddTimeRequest& r) { out->push_back(r); }
    } ear;
    ear.out = &asked;
    bus().addEventListener<&Ear::on>(Event::DUP_ODD_TIME_VIEW, &ear);
    BusRecorder fight{bus(), Event::STOP_FIGHT, Event::STOP_AUTO_FIGHT};
    countdown(3);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].oddTime, 3);
    EXPECT_TRUE(t.module<RoleManager>().isLocked());
    for (const char* stop : {"STOP_FIGHT", "STOP_AUTO_FIGHT"}) {
        EXPECT_NE(std::find(fight.lines.begin(), fight.lines.end(), stop), fight.lines.end()) << stop;
    }
    // Calling finishCB by hand stands for the countdown's end, so the clock need not move.
    asked[0].finishCB();
    EXPECT_FALSE(t.module<RoleManager>().isLocked());
    EXPECT_TRUE(t.ctx().game().ui().isOpened(TowersController::kStartBattleView));

    // Next floor: the notice instead of the countdown window.
    towers().dispatchEvent(LE::CS_REQUEST_NEXT);
    countdown(3);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_TRUE(t.ctx().game().ui().isOpened(TowersController::kOddDescView));
    // Replay: the countdown window again.
    towers().dispatchEvent(LE::CS_REQUEST_REPLAY);
    EXPECT_EQ(sent<TP::CS_DUP_RETRY>(), 1u);
    countdown(3);
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(TowerFlow, LeavingDuringTheCountdownLetsTheRoleGo) {
    enterTower();
    countdown(3);
    ASSERT_TRUE(t.module<RoleManager>().isLocked());
    // finishCB is not called here, so the scene change alone has to release the role.
    moveTo(kWorldScene, SceneType::Normal);
    EXPECT_FALSE(t.module<RoleManager>().isLocked());
    EXPECT_FALSE(t.module<TowersController>().isHoldingRole());
}

TEST_F(TowerFlow, NextFloorAngles) {
    const struct {
        // Angles run from +z towards +x in degrees from 0 up to 360: (1, 0) gives 90, and (-1, 0)
        // gives 270 instead of -90. The zero vector has no direction and counts as 0.
        double x, z;
        int64_t want;
    } cases[] = {{1, 0, 90}, {0, -1, 180}, {0, 1, 0}, {-1, 0, 270}, {0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(TowersController::facingAngle(c.x, 0, c.z), c.want) << c.x << "," << c.z;
    }
    enterTower();
    report(1); // no monster in the scene: boss angle 0
    towers().dispatchEvent(LE::CS_REQUEST_NEXT);
    EXPECT_EQ(last<TP::CS_DUP_NEXT>().boss_angle(), 0);
}

TEST_F(TowerFlow, ListRequestedOncePerLoginAndAgainAfterARestart) {
    bus().dispatchEvent(Event::ENTER_WORLD_COMP_SERVER);
    // The repeat falls in the same login and must add no request; the restart lets the next entry
    // ask again.
    bus().dispatchEvent(Event::ENTER_WORLD_COMP_SERVER);
    EXPECT_EQ(sent<TP::CS_DUP_TOWER>(), 1u);
    bus().dispatchEvent(Event::GAME_RESTARTED);
    bus().dispatchEvent(Event::ENTER_WORLD_COMP_SERVER);
    EXPECT_EQ(sent<TP::CS_DUP_TOWER>(), 2u);
}

TEST_F(TowerFlow, BackToTheWorldReopensTheHubOnTheTowerTab) {
    BusRecorder opens{bus(), Event::OPEN_TOWER_VIEW};
    enterTower();
    moveTo(kTaskScene, SceneType::TaskDup);
    EXPECT_TRUE(opens.lines.empty()) << "into another dungeon";
    enterTower();
    // The recorder holds nothing from the first departure, so the one line belongs to this return
    // to a normal scene.
    moveTo(kWorldScene, SceneType::Normal);
    EXPECT_EQ(opens.lines, (std::vector<std::string>{"OPEN_TOWER_VIEW 1"}));
}

TEST_F(TowerFlow, OnlyTheTowerShopsUpdatesRecomputeTheRedPoint) {
    const TowerVo* floor = towers().getFloorData(1);
    // The role's own value equals floor 1's recommendation, so the flag can turn true once it is
    // computed.
    t.module<RoleManager>().setRoleAtt(floor->getRecommendType(), floor->getRecommendValue());
    bus().dispatchEvent(Event::SHOP_ITEM_UPDATE, int(ShopConst::ShopType::BOSS_SCORE));
    // No value means not yet computed, which differs from a computed false; the other shop's
    // update must leave it so.
    EXPECT_EQ(towers().getFlagState(), std::nullopt);
    bus().dispatchEvent(Event::SHOP_ITEM_UPDATE, int(ShopConst::ShopType::TOWER));
    EXPECT_EQ(towers().getFlagState(), true);
}

TEST_F(TowerFlow, TheExitAsksFirstInsideTheTowerOnly) {
    bus().dispatchEvent(Event::COMMON_EXIT);
    EXPECT_TRUE(t.alerts().empty()) << "outside the tower";
    enterTower();
    bus().dispatchEvent(Event::COMMON_EXIT);
    EXPECT_EQ(t.alerts(), (std::vector<std::string>{LanguageUtil::getLanguage(11483)}));
    const AlertData* shown = t.module<Alert>().shown();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->yesCallback);
    shown->yesCallback();
    EXPECT_EQ(sent<P::CS_DUP_EXIT>(), 1u);
}

TEST_F(TowerFlow, AttributeLevelUpNeedsTheStars) {
    TP::SC_DUP_TOWER m;
    // Two stars against a need of three: the first request stays on the client and gives toast
    // 11310.
    m.set_cur_star(2);
    m.set_max_floor(5);
    auto* a = m.add_attr_list();
    a->set_attr_key(102);
    a->set_level(3);
    a->set_need_star(3);
    receive(m);
    towers().dispatchEvent(LE::ATT_LEV_UP);
    EXPECT_EQ(sent<TP::CS_DUP_TOWER_ATTR_LV_UP>(), 0u);
    // This update carries the star count alone; key and level must survive from the earlier list.
    TP::SC_DUP_TOWER_STAR_UPDATE stars;
    stars.set_cur_star(3);
    receive(stars);
    towers().dispatchEvent(LE::ATT_LEV_UP);
    auto out = last<TP::CS_DUP_TOWER_ATTR_LV_UP>();
    EXPECT_EQ(out.attr_key(), 102);
    EXPECT_EQ(out.level(), 3);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{LanguageUtil::getLanguage(11310)}));
}

} // namespace
