/*
 * Drives path finding in a windowless client: a FIND_ELEMENT event on the bus starts a travel, and
 * advancing the clock lets the role walk it. The fixture stands one role at (25, 0, 25) in scene
 * 1001 and listens to the manager's local events, so the cases can compare what was published with
 * the manager's own state. They cover a walk within the scene, a target off the grid and a target
 * in another scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/global/GlobalEventSet.h"
#include "game/findPath/FindPathEvents.h"
#include "game/findPath/FindPathManager.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/PathFinder.h"
#include "game/scene/SceneManager.h"
#include "support/client/ClientFixture.h"

namespace {

struct PathEar : Lifetime {
    std::vector<engine::Vector3> steps;
    int pointChanges = 0;
    int stateChanges = 0;
    int arrivals = 0;
    void onStep(const engine::Vector3& p) { steps.push_back(p); }
    void onPoints() { ++pointChanges; }
    void onState() { ++stateChanges; }
    // Reached through the FindVo callback that to() binds, not through a manager event like the
    // other handlers.
    void onArrive() { ++arrivals; }
};

struct FindPathTest : ::testing::Test {
    FindPathTest() : t(Start::NoWindows) {
        t.advance(1.0);
        auto& roles = t.module<RoleManager>();
        roles.getRoleBaseVo().setID(1);
        t.module<SceneManager>().setCurSceneBaseVo(SceneBaseVo{1001});
        role = &t.module<SceneManager>().addThing(std::make_shared<Livething>(roles.getRoleBaseVoPtr()));
        role->setPosition({25, 0, 25});
        auto& path = paths();
        path.addEventListener<&PathEar::onStep>(FindPathManager::LocalEvent::MOVE_STEP_COMPLETE, &ear);
        path.addEventListener<&PathEar::onPoints>(FindPathManager::LocalEvent::FIND_PATH_POINTS_CHANGE, &ear);
        path.addEventListener<&PathEar::onState>(FindPathManager::LocalEvent::FIND_PATH_STATE_CHAGNE, &ear);
    }
    FindPathManager& paths() { return t.module<FindPathManager>(); }
    FindVo to(int64_t scene, engine::Vector3 target) {
        FindVo vo;
        vo.sceneTid = scene;
        vo.targetPos = target;
        vo.callBack = OwnerCallBack([](PathEar& e) { e.onArrive(); }, &ear);
        return vo;
    }

    ClientFixture t;
    Livething* role = nullptr;
    // Declared after t, so it is destroyed first, while the manager it listens to still exists.
    PathEar ear;
};

TEST_F(FindPathTest, ATravelWalksThePathPointByPointAndArrivesOnce) {
    t.bus().dispatchEvent(Event::FIND_ELEMENT, to(1001, {325, 0, 25}));
    ASSERT_TRUE(paths().getIsAutoFindPath());
    // A copy, since the manager's list is empty once the role has arrived and the steps are
    // compared after that.
    const std::vector<engine::Vector3> points = paths().getFindPathPoints();
    ASSERT_GE(points.size(), 3u);
    EXPECT_EQ(points.front(), (engine::Vector3{25, 0, 25}));
    EXPECT_EQ(points.back(), (engine::Vector3{325, 0, 25}));
    EXPECT_EQ(ear.pointChanges, 1);
    // Switching on is the first state change; the arrival adds the second, checked below.
    EXPECT_EQ(ear.stateChanges, 1);
    t.advance(10.0);
    // One step per point after the one the role stood on, in path order.
    EXPECT_EQ(ear.steps, std::vector<engine::Vector3>(points.begin() + 1, points.end()));
    EXPECT_EQ(ear.arrivals, 1);
    EXPECT_FALSE(paths().getIsAutoFindPath());
    EXPECT_TRUE(paths().getFindPathPoints().empty());
    EXPECT_EQ(ear.stateChanges, 2);
    EXPECT_NEAR(role->getPosition().x, 325, 1e-6);
}

TEST_F(FindPathTest, ATargetNoPathReachesSwitchesNothingOn) {
    // A walk grid of two rows around the role: the target lies off it.
    t.module<PathFinder>().loadRows(0, 0, {"....", "...."});
    t.bus().dispatchEvent(Event::FIND_ELEMENT, to(1001, {5000, 0, 5000}));
    EXPECT_FALSE(paths().getIsAutoFindPath());
    EXPECT_FALSE(paths().findVo().has_value());
    // Neither counter goes down, so a sum of 0 means neither event was published.
    EXPECT_EQ(ear.pointChanges + ear.stateChanges, 0);
    t.advance(2.0);
    EXPECT_EQ(role->getPosition(), (engine::Vector3{25, 0, 25}));
}

TEST_F(FindPathTest, ATravelToAnotherSceneIsKeptAndLogged) {
    t.bus().dispatchEvent(Event::FIND_ELEMENT, to(2002, {100, 0, 100}));
    EXPECT_TRUE(paths().getIsAutoFindPath());
    ASSERT_TRUE(paths().findVo().has_value());
    EXPECT_EQ(paths().findVo()->sceneTid, 2002);
    EXPECT_TRUE(paths().getFindPathPoints().empty());
    EXPECT_TRUE(t.log().contains("travel to another scene recorded: 2002"));
    // The current scene is 1001 and the travel has no points, so time passing brings no arrival;
    // it stays on until cancelAutoPath ends it.
    t.advance(2.0);
    EXPECT_EQ(ear.arrivals, 0);
    paths().cancelAutoPath();
    EXPECT_FALSE(paths().getIsAutoFindPath());
}

} // namespace
