/*
 * Puts a desk into one kind of scene at a time and checks which auto battle strategy belongs to it
 * and how that strategy picks a target or a place to walk to. The scene record is set before the
 * start or the search. Most tests then call the strategy's search and walk methods directly, while
 * the timed wait of the three-a-side contest goes through a real start. Targets are read back from
 * the scene's selection and walks from the role's moving flag, so leftovers of both are cleared
 * between the steps of a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AutoFightDesk.h"
#include "core/global/GameManager.h"
#include "game/autoFight/ctrls/AsynOneVsOneAutoFightCtrl.h"
#include "game/autoFight/ctrls/OneVsManyAutoFightCtrl.h"
#include "game/autoFight/ctrls/ThreeVsThreeAutoFightCtrl.h"
#include "game/autoFight/ctrls/TitanDupAutoFightCtrl.h"
#include "game/autoFight/ctrls/XuanwoDupAutoFightCtrl.h"
#include "game/oneVsMany/model/ThreeVsThreeManager.h"
#include "game/role/RoleProxy.h"
#include "game/scene/PathFinder.h"

namespace {

using AutoFightRules::Strategy;
using Search = AutoFightBaseCtrl::Search;

// Every kind gets the same scene id, so only the type tells the scenes apart.
void sceneStrategiesTestInScene(AutoDesk& d, SceneConst::SceneType type) { d.scene().setCurSceneBaseVo(SceneBaseVo{1001, type, false}); }
// The contests take sides by battle camp.
Livething& side2(Livething& thing) {
    // Changes the object in place and returns the same reference, so a spawn can be wrapped in the
    // call. The tests that use it put the own role in camp 1, which makes these the other side.
    thing.getVo().setBattleCamp(2);
    return thing;
}

} // namespace

TEST(SceneStrategies, EachSceneKindRunsItsMember) {
    struct Row {
        SceneConst::SceneType type;
        std::string_view name;
    };
    using SceneConst::SceneType;
    for (const Row& r : std::vector<Row>{{SceneType::AsynOneVsOne, "AsynOneVsOneAutoFightCtrl"},
                                         {SceneType::CampMine, "AsynOneVsOneAutoFightCtrl"},
                                         {SceneType::OneVsMany, "OneVsManyAutoFightCtrl"},
                                         {SceneType::ThreeWar, "ThreeVsThreeAutoFightCtrl"},
                                         {SceneType::GrowTitanDup, "TitanDupAutoFightCtrl"},
                                         {SceneType::GrowSpiralDup, "XuanwoDupAutoFightCtrl"},
                                         {SceneType::Normal, "AutoFightBaseCtrl"}}) {
        AutoDesk d;
        sceneStrategiesTestInScene(d, r.type);
        d.start();
        // The name is worked out from the live scene flags, which covers both steps: scene type to
        // flags, and flags to strategy.
        EXPECT_EQ(AutoFightRules::strategyName(AutoFightRules::chooseStrategy(d.afc().sceneFlags())), r.name);
        d.stop();
    }
}

TEST(SceneStrategies, TheArenaSelectsTheFirstLivingRobotAtAnyDistance) {
    AutoDesk d;
    sceneStrategiesTestInScene(d, SceneConst::SceneType::AsynOneVsOne);
    d.monster(201, 50, 0); // not a robot
    Livething& dead = d.monster(202, 60, 0);
    dead.getVo().setIsRobot(true);
    dead.getVo().setDead(true);
    Livething& far = d.monster(203, 90000, 0, 1); // friendly and far: no test
    far.getVo().setIsRobot(true);
    // Fetched by its key without a start, so no timed step runs and the selection comes from the
    // one findMonster call. The nearer candidates fail for one reason each: 201 is no robot and
    // 202 is dead.
    auto& s = d.afc().strategy(Strategy::AsynOneVsOne);
    EXPECT_EQ(s.findMonster(), Search::Found);
    EXPECT_EQ(d.selected(), &far);
}

TEST(SceneStrategies, OneVsManyTakesTheNearestRobotOrPlayerAMonsterFirstOnEqualDistance) {
    AutoDesk d;
    sceneStrategiesTestInScene(d, SceneConst::SceneType::OneVsMany);
    d.monster(201, 50, 0); // not a robot
    d.own().setBattleCamp(1);
    // The robot at (0, 300) and the player at (300, 0) are equally far from the origin, which
    // makes the tie. Monster 201 is much nearer at 50 but is skipped because it is no robot.
    Livething& robot = side2(d.monster(202, 0, 300));
    robot.getVo().setIsRobot(true);
    Livething& p = side2(d.player(301, 300, 0));
    auto& s = d.afc().strategy(Strategy::OneVsMany);
    EXPECT_EQ(s.findMonster(), Search::Found);
    EXPECT_EQ(d.selected(), &robot);
    // At 200 against the robot's 300 the player is strictly nearer, so distance decides before the
    // preference for monsters does.
    d.place(p, 200, 0);
    EXPECT_EQ(s.findMonster(), Search::Found);
    EXPECT_EQ(d.selected(), &p);
}

TEST(SceneStrategies, ThreeVsThreeWaits15SecondsThenTakesTheNearestPlayer) {
    struct Case {
        int64_t since;
        bool waits;
    };
    // 14 and 15 sit on either side of the limit: the wait covers less than 15 seconds, and 15
    // itself is already past it.
    for (const Case c : std::vector<Case>{{14, true}, {15, false}, {40, false}}) {
        AutoDesk d;
        d.advance(1.0);
        sceneStrategiesTestInScene(d, SceneConst::SceneType::ThreeWar);
        GameManager& gm = d.module<GameManager>();
        // The start of the wait is set back from the client's present time, so a case needs no
        // real waiting. A value of 14 means the wait began 14 seconds ago.
        d.module<ThreeVsThreeManager>().setCurBetTime(gm.getClientTime() - c.since);
        d.own().setBattleCamp(1);
        // The nearest object of the other side, at 50, but a monster; the choice must still fall
        // on the player at 300.
        side2(d.monster(201, 50, 0));
        Livething& far = side2(d.player(301, 600, 0));
        Livething& near = side2(d.player(302, 300, 0));
        (void)far;
        d.start();
        EXPECT_EQ(d.selected(), c.waits ? nullptr : &near) << c.since;
        EXPECT_FALSE(d.module<RoleProxy>().getIsMoving()) << "no point walk while waiting, and none once found";
        d.stop();
    }
    // No player after the wait: the gathering point.
    AutoDesk d;
    sceneStrategiesTestInScene(d, SceneConst::SceneType::ThreeWar);
    d.module<ThreeVsThreeManager>().setCurBetTime(d.module<GameManager>().getClientTime() - 20);
    d.start();
    EXPECT_TRUE(d.module<RoleProxy>().getIsMoving());
    // This flag belongs to the strategy, not to the controller: the strategy looks for players
    // itself while the role walks to the gathering point.
    EXPECT_TRUE(d.afc().getSubStr()->getIsMeeting());
    d.stop();
    // The same limit on the plain rule: 114 - 100 = 14 waits, 115 - 100 = 15 does not.
    EXPECT_TRUE(AutoFightRules::threeVsThreeWaits(114, 100));
    EXPECT_FALSE(AutoFightRules::threeVsThreeWaits(115, 100));
}

TEST(SceneStrategies, TheTitanNestHuntsAroundItsStartPoint) {
    AutoDesk d;
    sceneStrategiesTestInScene(d, SceneConst::SceneType::GrowTitanDup);
    auto& s = d.afc().strategy(Strategy::TitanDup);
    const double sx = 32004, sz = 32645;
    // The player stands 3,000 from a monster that is 1,400 from the start point.
    d.place(d.role(), sx + 1400 + 3000, sz);
    Livething& hunted = d.monster(201, sx + 1400, sz);
    // The offsets 1,610 and 1,200 give about 2,008 from the start point, which is outside the
    // hunting area.
    Livething& beside = d.monster(202, sx + 1600 + 10, sz + 1200); // 2,000 from the start
    (void)beside;
    EXPECT_EQ(s.findMonster(), Search::Found);
    EXPECT_EQ(d.selected(), &hunted);

    // The old selection is cleared and the hunted monster removed, so a null selection further
    // down really means that nothing was chosen.
    d.scene().setSelectTarget(nullptr);
    d.remove(hunted);
    // The role now stands 10 units from the remaining monster. Finding nothing shows that the
    // limit is measured from the start point and not from the role.
    d.place(d.role(), sx + 1600 + 20, sz + 1200); // beside the monster 1,600+ out
    EXPECT_EQ(s.findMonster(), Search::NotFound);
    s.findMonsterPoint();
    EXPECT_TRUE(d.module<RoleProxy>().getIsMoving()) << "walks back to the start";
    EXPECT_EQ(d.selected(), nullptr) << "the meeting check looks within 1,500 of the start only";
    s.stop();

    // Only the first argument differs between the two calls: 51 against 50 walks back, 50 against
    // 50 stays, so the comparison is strict.
    EXPECT_TRUE(AutoFightRules::walksBackToStart(51, 1800, 50));
    EXPECT_FALSE(AutoFightRules::walksBackToStart(50, 1800, 50));
}

TEST(SceneStrategies, TheSpiralPalaceDoesNotWalkBackNearTheGateAndSkipsMonstersBehindBodies) {
    AutoDesk d;
    sceneStrategiesTestInScene(d, SceneConst::SceneType::GrowSpiralDup);
    // A cast to a reference throws if the strategy is of another class, so a wrong mapping fails
    // here and not in the distance below.
    auto& s = dynamic_cast<XuanwoDupAutoFightCtrl&>(d.afc().strategy(Strategy::XuanwoDup));
    EXPECT_NEAR(s.getStartToDoorDis(), 1472.02, 0.01);
    // Between the start point and the gate, nearer to the gate.
    d.place(d.role(), 242580, 170300);
    s.findMonsterPoint();
    EXPECT_FALSE(d.module<RoleProxy>().getIsMoving());
    // Farther from the gate than the start point is: walk back.
    d.place(d.role(), 242575, 168000);
    s.findMonsterPoint();
    EXPECT_TRUE(d.module<RoleProxy>().getIsMoving());
    s.stop();
    // Halts the walk so that the role stays at (242575, 168000), from which the distances below
    // are laid out.
    d.module<RoleProxy>().stopMove();

    // A monster behind a physics body is neither chosen nor met.
    Livething& walled = d.monster(201, 242575, 168300);
    // The body lies halfway between the role at z 168000 and the monster at z 168300, on the same
    // x, so it blocks the straight line between them.
    d.module<PathFinder>().addPhysicsBody({242575, 0, 168150}, 40);
    EXPECT_EQ(s.findMonster(), Search::NotFound);
    EXPECT_FALSE(s.meetCheck());
    // Stands 200 to the side on the role's own z. The line to it passes 150 from the centre of the
    // body, which has size 40, so the way is free.
    Livething& open = d.monster(202, 242775, 168000);
    EXPECT_EQ(s.findMonster(), Search::Found);
    EXPECT_EQ(d.selected(), &open);
    (void)walled;
}
