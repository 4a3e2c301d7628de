/*
 * Checks the camp war strategy in two layers. The rules that choose an armour point or a war goal
 * are pure functions, tested with tables of plain values. The strategy itself runs on a desk whose
 * scene, camp and stage are set before it is used, and the result shows in the selection, the
 * role's movement and the bus. Camp 4 defends the gates, while the other camps attack.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "AutoFightDesk.h"
#include "game/autoFight/ctrls/CampWarAutoFightCtr.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/CampWarEvents.h"
#include "game/campWar/model/CampWarManager.h"
#include "game/role/RoleProxy.h"
#include "game/scene/GridConsts.h"
#include "game/scene/PathFinder.h"

namespace {

using AutoFightRules::Strategy;
using Search = AutoFightBaseCtrl::Search;
using engine::Vector2;
namespace CampWarState = CampWarConst::State;

struct WarDesk : AutoDesk {
    // Camp and stage are in place before a test first asks for the strategy. The defaults give an
    // attacker in the first stage.
    WarDesk(int64_t camp = 1, int stage = CampWarState::Step_1) {
        scene().setCurSceneBaseVo(SceneBaseVo{1001, SceneConst::SceneType::CampWar, false});
        own().setBattleCamp(int(camp));
        war().setState(stage);
    }
    CampWarManager& war() { return module<CampWarManager>(); }
    // The cast to a reference throws if the desk hands out another type, so a wrong strategy fails
    // at once instead of passing a null along.
    CampWarAutoFightCtr& s() { return dynamic_cast<CampWarAutoFightCtr&>(afc().strategy(Strategy::CampWar)); }
    // Camp 2 is hostile to the default own camp 1. A desk built for camp 2 would need another
    // value here.
    Livething& enemy(Livething& t) {
        t.getVo().setBattleCamp(2);
        return t;
    }
};

} // namespace

TEST(CampWarStrategy, TheArmourPointFollowsStageCampAndRefresh) {
    struct Row {
        int stage;
        int64_t camp;
        bool refreshed;
        Vector2 from;
        std::optional<Vector2> point;
    };
    // In stage one a camp has its own point and camp 4 has none. In stage two, refreshed points
    // count for their own camp: from 117000, 89000 the point at 117401, 89359 is about 538 away
    // and camp 1 takes it, but camp 2 goes about 7615 to 116005, 81450.
    for (const Row& r : std::vector<Row>{
             {CampWarState::Step_1, 1, false, {0, 0}, Vector2{105844, 88086}},
             {CampWarState::Step_1, 3, true, {0, 0}, Vector2{124847, 89834}},
             {CampWarState::Step_1, 4, false, {0, 0}, std::nullopt},
             {CampWarState::Step_2, 4, false, {0, 0}, Vector2{112968, 100200}},
             // The nearest stage-one point of any camp.
             {CampWarState::Step_2, 1, false, {124000, 89000}, Vector2{124847, 89834}},
             // Refreshed: the own stage-two points compete and win only when strictly nearer.
             {CampWarState::Step_2, 1, true, {117000, 89000}, Vector2{117401, 89359}},
             {CampWarState::Step_2, 1, true, {105844, 88086}, Vector2{105844, 88086}},
             {CampWarState::Step_2, 2, true, {117000, 89000}, Vector2{116005, 81450}},
         }) {
        const auto p = AutoFightRules::collectPoint(r.stage, r.camp, r.refreshed, r.from);
        // The assert leaves the test on a mismatch, so the expected point is not read when it is
        // empty.
        ASSERT_EQ(p.has_value(), r.point.has_value()) << r.stage << " " << r.camp;
        if (p) {
            EXPECT_EQ(p->x, r.point->x);
            EXPECT_EQ(p->y, r.point->y);
        }
    }
}

TEST(CampWarStrategy, DefendersGoToTheirFirstStandingGateAttackersToTheTower) {
    const Vector2 g4{10, 0}, g5{20, 0}, tower{30, 0};
    struct Row {
        int64_t camp;
        AutoFightRules::WarGoals goals;
        std::optional<double> x;
    };
    // The x values 10, 20 and 30 tell which goal was taken. For camp 4 a gate without a position
    // is passed over like a fallen one, and with both gates down there is no goal. An attacker
    // without a tower position does not fall back to a gate.
    for (const Row& r : std::vector<Row>{
             {4, {g4, g5, tower, true, true}, 10},
             {4, {g4, g5, tower, false, true}, 20},
             {4, {g4, g5, tower, false, false}, std::nullopt},
             {4, {std::nullopt, g5, tower, true, true}, 20},
             {2, {g4, g5, tower, true, true}, 30},
             {2, {g4, g5, std::nullopt, true, true}, std::nullopt},
         }) {
        const auto goal = AutoFightRules::warGoal(r.camp, r.goals);
        EXPECT_EQ(goal ? std::optional<double>(goal->x) : std::nullopt, r.x);
    }
}

TEST(CampWarStrategy, NothingHappensInThePreparation) {
    WarDesk d(1, CampWarState::Ready);
    // A hostile player and a hostile monster are both near, so an empty selection can only come
    // from the stage.
    d.enemy(d.player(301, 100, 0));
    d.enemy(d.monster(201, 50, 0));
    d.start();
    d.advance(0.3);
    EXPECT_EQ(d.selected(), nullptr);
    EXPECT_FALSE(d.module<RoleProxy>().getIsMoving());
    d.stop();
}

TEST(CampWarStrategy, PlayersComeBeforeMonstersAndNothingBehindABodyIsChosen) {
    WarDesk d;
    Livething& m = d.enemy(d.monster(201, 300, 0));
    Livething& p = d.enemy(d.player(301, 0, 300));
    EXPECT_EQ(d.s().findMonster(), Search::Found);
    EXPECT_EQ(d.selected(), &p);
    // The body lies on the z axis halfway to the player, while the monster on the x axis keeps a
    // free line. Both stand 300 out, so the first choice was made by kind and not by distance.
    d.module<PathFinder>().addPhysicsBody({0, 0, 150}, 40);
    EXPECT_EQ(d.s().findMonster(), Search::Found);
    EXPECT_EQ(d.selected(), &m) << "the walled player is dropped";
}

TEST(CampWarStrategy, AnAttackerNeverSearchesAGatherable) {
    WarDesk d;
    Livething& g = d.enemy(d.monster(201, 100, 0));
    // It is hostile and near like any other target; the Collect type alone keeps it out of the
    // search.
    g.getVo().setMonsterType(LivethingConst::MonsterType::Collect);
    EXPECT_EQ(d.s().findMonster(), Search::NotFound);
    EXPECT_EQ(d.selected(), nullptr);
}

TEST(CampWarStrategy, AutoArmourWalksToTheCollectPointAndSaysSo) {
    WarDesk d;
    d.war().setAutoMakeUp(true);
    // The enemy gives the step something to attack, which proves that the armour walk comes first.
    d.enemy(d.player(301, 100, 0));
    BusRecorder rec(d.bus(), Event::READY_TO_MAKE_UP);
    d.s().step();
    EXPECT_EQ(rec.lines, std::vector<std::string>{"READY_TO_MAKE_UP"});
    EXPECT_TRUE(d.module<RoleProxy>().getIsMoving());
    EXPECT_EQ(d.selected(), nullptr) << "the armour walk takes the step";
}

TEST(CampWarStrategy, ADefenderWalksToAStandingGateButNotWhenAlreadyThere) {
    struct Row {
        bool gate4Alive;
        double standX;
        bool walks;
    };
    // Gate 4 is at 5000 and gate 5 at 9000. One unit inside two grid lengths of gate 4 counts as
    // having arrived. Once gate 4 has fallen, standing on its place no longer counts, and the role
    // walks on to gate 5.
    for (const Row& r : std::vector<Row>{{true, 0, true},
                                         {false, 0, true},
                                         {true, 5000 + 2 * GridConsts::GridLength - 1, false},
                                         {false, 5000, true}}) {
        WarDesk d(4, CampWarState::Step_2);
        d.war().setDoorVo({CampWarConst::DoorID::ID_4, 0, 5000, 0, r.gate4Alive});
        d.war().setDoorVo({CampWarConst::DoorID::ID_5, 0, 9000, 0, true});
        d.place(d.role(), r.standX, 0);
        d.s().findMonsterPoint();
        EXPECT_EQ(d.module<RoleProxy>().getIsMoving(), r.walks) << r.gate4Alive << " " << r.standX;
        d.s().stop();
    }
}
