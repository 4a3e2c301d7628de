/*
 * Sends the role walking with roleMoveTo, pushes the app's clock forward with advance, then reads
 * position, state and arrival calls back. Nothing here waits in real time, so a walk's progress
 * follows from the seconds passed to advance. Arrival actions are tied to an owner object, and
 * several cases turn on a walk or its owner ending before the arrival. The last test covers small
 * services next to walking: steering, automatic path finding, plot and NPC state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/CombatSupport.h"
#include "core/common/Lifetime.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "engine/scene/Scene.h"
#include "game/findPath/FindPathManager.h"
#include "game/move/MoveUtil.h"
#include "game/move/RoleMoveOperateManager.h"
#include "game/npc/NpcInteractiveManager.h"
#include "game/plot/PlotController.h"
#include "game/role/RoleProxy.h"
#include "game/scene/MoveConst.h"
#include "game/scene/vo/PlayerLivethingVo.h"

namespace {

// Deriving from Lifetime lets roleMoveTo take this object as the owner of the arrival action. A
// counter rather than a flag shows a second arrival as well as a missing one.
struct Arrival : Lifetime {
    int calls = 0;
    void arrived() { ++calls; }
};

// Distance on the ground plane; the height is left out.
double distanceTo(const engine::Vector3& p, double x, double z) { return std::hypot(p.x - x, p.z - z); }

} // namespace

TEST(RoleWalk, WalksStraightAtItsSpeedAndArrivesOnce) {
    CombatScene t;
    t.app.module<RoleManager>().getRoleBaseVo().setSpeed(200);
    RoleProxy& proxy = t.app.module<RoleProxy>();
    Timer& timer = t.app.game().timer();
    // Taken before the walk, so the checks measure the one frame timer a walk adds and gives back,
    // whatever else is already running.
    const size_t frameTimers = timer.frameTimerCount();
    Arrival a;
    // (600, 800) lies 1,000 units from the origin, so at speed 200 the walk takes 5 seconds.
    ASSERT_TRUE(MoveUtil::roleMoveTo(t.app.ctx(), {600, 0, 800}, 0, MoveConst::MoveType::Move, &Arrival::arrived, &a));
    EXPECT_TRUE(proxy.getIsMoving());
    EXPECT_EQ(proxy.getActionState(), StateConsts::States::Move);
    EXPECT_EQ(timer.frameTimerCount(), frameTimers + 1);

    t.app.advance(2);
    // 400 of the 1,000 units, on the line to the point.
    const engine::Vector3 p = proxy.getPosition3D();
    EXPECT_NEAR(std::hypot(p.x, p.z), 400, 30);
    // This is zero for a point on the line from the origin to the target, such as (240, 320): 240
    // x 800 = 320 x 600. Unlike the distance above, it doesn't depend on how far the last frame
    // got.
    EXPECT_NEAR(p.x * 800 - p.z * 600, 0, 1e-6);
    EXPECT_NEAR(proxy.getDirection().x, 0.6, 1e-9);
    EXPECT_EQ(a.calls, 0);

    // Six seconds in all, one more than the walk needs.
    t.app.advance(4);
    EXPECT_EQ(a.calls, 1);
    EXPECT_FALSE(proxy.getIsMoving());
    EXPECT_EQ(proxy.getActionState(), StateConsts::States::Idle);
    EXPECT_NEAR(distanceTo(proxy.getPosition3D(), 600, 800), 0, 1e-9);
    EXPECT_EQ(timer.frameTimerCount(), frameTimers);
    t.app.advance(1);
    EXPECT_EQ(a.calls, 1);
}

TEST(RoleWalk, StopsAtTheEdgeOfItsRangeOnTheGround) {
    CombatScene t;
    // Two by two heights, 1,000 apart: 0 along z = 0 and 100 along z = 1000, so the ground rises
    // one unit in ten.
    t.app.game().getScene()->getTerrain().setHeightfield(0, 0, 1000, 2, 2, {0, 0, 100, 100});
    Arrival a;
    // A range of 2 ends the walk 100 units short, at z 900, where the slope is 90 high.
    ASSERT_TRUE(MoveUtil::roleMoveTo(t.app.ctx(), {0, 0, 1000}, 2, MoveConst::MoveType::Move, &Arrival::arrived, &a));
    t.app.advance(10);
    EXPECT_EQ(a.calls, 1);
    const engine::Vector3 p = t.app.module<RoleProxy>().getPosition3D();
    EXPECT_NEAR(p.z, 900, 1e-9);
    EXPECT_NEAR(p.y, 90, 1e-9);
}

TEST(RoleWalk, ANewWalkOrAStopDropsTheArrivalAction) {
    CombatScene t;
    RoleProxy& proxy = t.app.module<RoleProxy>();
    Arrival first;
    Arrival second;
    MoveUtil::roleMoveTo(t.app.ctx(), {1000, 0, 0}, 0, MoveConst::MoveType::Move, &Arrival::arrived, &first);
    t.app.advance(0.5);
    // Replaces a walk that is still under way; its owner must hear nothing, neither now nor when
    // the new walk is stopped.
    MoveUtil::roleMoveTo(t.app.ctx(), {-100, 0, 0}, 0, MoveConst::MoveType::Move, &Arrival::arrived, &second);
    t.app.advance(0.1);
    proxy.stopMove();
    EXPECT_FALSE(proxy.getIsMoving());
    EXPECT_EQ(proxy.getActionState(), StateConsts::States::Idle);
    // Long enough for a walk that was wrongly kept to show itself by arriving.
    t.app.advance(10);
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(second.calls, 0);
}

TEST(RoleWalk, DoesNothingForAnOwnerThatWentOrWithoutTheRole) {
    CombatScene t;
    int calls = 0;
    {
        // The owner dies at the end of this block, before the clock moves. The count lives outside
        // it so it can still be read.
        Arrival gone;
        MoveUtil::roleMoveTo(
            t.app.ctx(), {100, 0, 0}, 0, MoveConst::MoveType::Move, [&calls](Arrival&) { ++calls; }, &gone);
    }
    t.app.advance(5);
    EXPECT_EQ(calls, 0);
    // Losing the owner drops the action but not the walk: the role still reaches the point.
    EXPECT_NEAR(t.app.module<RoleProxy>().getPosition3D().x, 100, 1e-9);

    // Other kinds of move are not walks.
    EXPECT_FALSE(MoveUtil::roleMoveTo(t.app.ctx(), {0, 0, 0}, 0, MoveConst::MoveType::JumpUp, [] {}));

    Arrival a;
    MoveUtil::roleMoveTo(t.app.ctx(), {1000, 0, 0}, 0, MoveConst::MoveType::Move, &Arrival::arrived, &a);
    // Here the role itself leaves the scene in mid-walk, which ends the walk without an arrival; a
    // new walk is then refused with false.
    t.scene().removeThing(t.role->getClientID());
    t.app.advance(5);
    EXPECT_EQ(a.calls, 0);
    EXPECT_FALSE(t.app.module<RoleProxy>().getIsMoving());
    EXPECT_FALSE(MoveUtil::roleMoveTo(t.app.ctx(), {0, 0, 0}, 0, MoveConst::MoveType::Move, &Arrival::arrived, &a));
}

TEST(MoveServices, SteeringPathFindingPlotAndNpcStates) {
    CombatScene t;
    auto& steer = t.app.module<RoleMoveOperateManager>();
    EXPECT_FALSE(steer.getIsJoystickMove());
    steer.setIsJoystickMove(true);
    // The direction is present only between save and clear, so it is tested before it is read.
    steer.save2DMoveDirection(0.5, 0, -0.5);
    ASSERT_TRUE(steer.get2DMoveDirection());
    EXPECT_EQ(steer.get2DMoveDirection()->z, -0.5);
    steer.clear2DMoveDirection();
    EXPECT_FALSE(steer.get2DMoveDirection());

    auto& path = t.app.module<FindPathManager>();
    struct Ear : Lifetime {
        int cancels = 0;
        void onCancel() { ++cancels; }
    } ear;
    path.addEventListener<&Ear::onCancel>(FindPathManager::LocalEvent::FIND_PATH_CANCEL, &ear);
    EXPECT_FALSE(path.getIsAutoFindPath());
    // Cancelling with no automatic path under way sends no event. Of the two cancels after the
    // flag is set, just the first finds something to cancel, hence one event.
    path.cancelAutoPath();
    EXPECT_EQ(ear.cancels, 0);
    path.setIsAutoFindPath(true);
    path.cancelAutoPath();
    path.cancelAutoPath();
    EXPECT_FALSE(path.getIsAutoFindPath());
    EXPECT_EQ(ear.cancels, 1);

    EXPECT_FALSE(t.app.module<PlotController>().isPlaying());
    EXPECT_FALSE(t.app.module<NpcInteractiveManager>().getIsInteractiveNpc());
}
