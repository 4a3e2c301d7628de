/*
 * Puts actors on a stage, moves its time on and checks what they report back to whoever gave the
 * order. Walks, rotations and attacks are cut short in several ways, and counters show whether the
 * end was told too early, twice or not at all. The later tests cover sounds, which start from the
 * actor, and the lookup of nodes by which effects find their place on a model.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/audio/AudioController.h"
#include "game/move/MoveUtil.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/MoveConst.h"
#include "game/scene/StateConsts.h"
#include "game/scene/components/Sound3dComponent.h"
#include "game/scene/vo/LivethingVo.h"
#include "support/client/FightPlayerStage.h"

using StateConsts::States;

namespace {

// Serves as the listener for turn ends and as the owner handed over with an attack. It counts
// instead of setting a flag, so that a second notice would show.
struct Ear : Lifetime {
    int turns = 0;
    void onTurnComplete() { ++turns; }
};

} // namespace

// What the attack players rely on of an actor: every walk, rotation and attack it starts ends,
// and tells of its end once.

TEST(ActorWalk, TheCompletionRunsExactlyOnceHoweverTheWalkEnds) {
    // x is the place where the walk must end. A negative value means that it is not checked,
    // because the walk was broken off on the way.
    struct Case {
        const char* how;
        std::function<void(FightPlayerStage&, Livething&)> end;
        double x;
    };
    const std::vector<Case> cases = {
        {"arrival", [](FightPlayerStage& s, Livething&) { s.advance(1.0); }, 1300},
        {"a stop", [](FightPlayerStage&, Livething& a) { a.stopMove(); }, -1},
        {"another walk", [](FightPlayerStage&, Livething& a) { a.movePath({a.getPosition()}, 1, nullptr); }, -1},
        {"leaving the scene", [](FightPlayerStage& s, Livething& a) { s.remove(a); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        FightPlayerStage s;
        Livething& a = s.actor(101, LivethingConst::Player, 1000, 1000);
        // Taken after the actor is there and before it walks, so a frame timer left over from the
        // walk shows in the comparison at the end.
        const size_t frameTimers = s.liveCounts().frameTimers;
        int done = 0;
        const int64_t t0 = s.now();
        // 300 units at 350 a second take about 0.86 s. After 0.3 s the actor is therefore still on
        // its way, and the arrival row's further second is enough to get there.
        MoveUtil::livethingMovePathByVector3(a, {a.getPosition(), {1300, 0, 1000}}, MoveConst::MoveType::Revise,
                                             [&] { ++done; });
        EXPECT_EQ(a.getActionState(), States::Move);
        EXPECT_EQ(a.getMoveType(), MoveConst::MoveType::Revise);
        s.advance(0.3);
        EXPECT_EQ(done, 0);
        // At 350 a second on the game clock (stepped once a frame), on the ground.
        EXPECT_NEAR(a.getPosition().x, 1000 + 0.35 * static_cast<double>(s.now() - t0), 0.35 * 25);
        EXPECT_DOUBLE_EQ(a.getPosition().y, FightPlayerStage::kGround);
        c.end(s, a);
        EXPECT_EQ(done, 1);
        // Runs past the time at which the walk would have arrived, so that a completion still
        // pending after the early end would be counted.
        s.advance(1.5);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(s.liveCounts().frameTimers, frameTimers);
        // The other rows must not touch the actor here, as one of them has removed it from the
        // stage.
        if (c.x > 0) {
            EXPECT_DOUBLE_EQ(a.getPosition().x, c.x);
            EXPECT_EQ(a.getActionState(), States::Idle);
        }
    }
}

TEST(ActorRotation, TurnCompleteComesOnceAtTheEndOfTheLastRotationOrWhenTheActorLeaves) {
    FightPlayerStage s;
    Ear ear;
    Livething& a = s.actor(401, LivethingConst::SummoBoss, 1000, 1000);
    a.addEventListener<&Ear::onTurnComplete>(LivethingVoEvent::TURN_COMPLETE, &ear);
    a.startProcessRotationByDirection({1, 0, 0}, 0.2, 720);
    s.advance(0.1);
    // Replaces the first rotation halfway. That one would have ended at 0.2 s and the new one ends
    // at 0.3 s, so no notice may have come at 0.25 s, and exactly one at 0.35 s.
    a.startProcessRotationByDirection({-1, 0, 0}, 0.2, 720);
    s.advance(0.15);
    EXPECT_EQ(ear.turns, 0);
    s.advance(0.1);
    EXPECT_EQ(ear.turns, 1);
    EXPECT_DOUBLE_EQ(a.getDirection().x, -1);
    // No time: at once.
    a.startProcessRotationByDirection({0, 0, 1}, 0, 720);
    EXPECT_EQ(ear.turns, 2);
    // Would take a whole second, so the third notice can come only from leaving the scene.
    a.startProcessRotationByDirection({1, 0, 0}, 1, 720);
    a.leaveScene();
    EXPECT_EQ(ear.turns, 3);
}

TEST(ActorAttack, AnAttackIsRefusedInStatesThatForbidItAndUnlocksOnce) {
    FightPlayerStage s;
    Livething& a = s.actor(101, LivethingConst::Player, 1000, 1000);
    Ear owner;
    for (States st : {States::Jump, States::Sing, States::Collect, States::Dead}) {
        a.setActionState(st);
        EXPECT_FALSE(a.doAttack(
            7, {0, 0, 0}, [] {}, &owner))
            << static_cast<int>(st);
    }
    a.setActionState(States::Idle);
    int unlocks = 0;
    ASSERT_TRUE(a.doAttack(
        7, {1000, 0, 1500}, [&] { ++unlocks; }, &owner));
    EXPECT_EQ(a.getActionState(), States::Attack);
    // A new attack unlocks the old one at once.
    ASSERT_TRUE(a.doAttack(
        8, {1000, 0, 1500}, [&] { unlocks += 10; }, &owner));
    EXPECT_EQ(unlocks, 1);
    s.advance(0.6);
    EXPECT_EQ(unlocks, 11);
    EXPECT_EQ(a.getActionState(), States::Idle);
    // Dead, or out of the scene: refused.
    a.getVo().setDead(true);
    EXPECT_FALSE(a.doAttack(
        9, {0, 0, 0}, [] {}, &owner));
}

TEST(ActorSounds, SoundsPlayAtTheActorAndStopTogether) {
    FightPlayerStage s;
    Livething& a = s.actor(101, LivethingConst::Player, 1000, 1000);
    // The component does not exist until the first sound is played.
    EXPECT_EQ(a.getSound3dComponent(), nullptr);
    a.playAudioEffect("jijia_attack02");
    ASSERT_NE(a.getSound3dComponent(), nullptr);
    const engine::PlayRecord& played = s.engine().audio().history().back();
    EXPECT_EQ(played.path, "sound/jijia_attack02.ogg");
    EXPECT_TRUE(played.is3D);
    EXPECT_EQ(s.trace().texts("sound"), std::vector<std::string>{"sound/jijia_attack02.ogg"});
    a.getSound3dComponent()->stop();
    EXPECT_EQ(a.getSound3dComponent()->playingCount(), 0u);
    // Switched off, nothing plays.
    s.game().audio().setIsOpen3DEffect(false);
    a.playAudioEffect("jijia_attack02");
    // Still the one entry from before: the refused sound leaves no trace.
    EXPECT_EQ(s.trace().count("sound"), 1u);
}

// What the hit players rely on: a named node anywhere in the actor's model, the hand's fire
// node, and nothing for a name the model does not have.
TEST(ActorNodes, ANamedNodeIsFoundAnywhereInTheModelAndAMissingOneIsNull) {
    FightPlayerStage s;
    Livething& a = s.actor(201, LivethingConst::Monster, 1000, 1000);
    const std::shared_ptr<engine::Node> hand = s.node(a, "weapon_right_node", {40, 120, 20});
    auto fire = engine::Node::create("fire_node");
    fire->setPosition({0, 10, 30});
    // Hung below the hand and not on the model directly, so the lookup has to go down more than
    // one level.
    hand->addChild(fire);
    s.node(a, "fire_point_R", {30, 100, 50});
    s.node(a, "fire_point_L", {-30, 100, 50});

    EXPECT_EQ(a.getNodeByName("weapon_right_node"), hand);
    EXPECT_EQ(a.getNodeByName("fire_node"), fire) << "below another node";
    const engine::Vector3 at = fire->getWorldPosition();
    // The offsets of actor, hand and fire node add up: x is 1000 + 40 + 0, y is the ground + 120 +
    // 10 and z is 1000 + 20 + 30.
    EXPECT_DOUBLE_EQ(at.x, 1040);
    EXPECT_DOUBLE_EQ(at.y, FightPlayerStage::kGround + 130);
    EXPECT_DOUBLE_EQ(at.z, 1050);
    // The node is chosen by hand, although the model also has one called fire_node.
    EXPECT_EQ(a.getFireNode(true)->getName(), "fire_point_R");
    EXPECT_EQ(a.getFireNode(false)->getName(), "fire_point_L");
    EXPECT_EQ(a.getFireNode(), a.getFireNode(true)) << "the right hand by default";
    EXPECT_EQ(a.getNodeByName("no_such_node"), nullptr);

    Livething& bare = s.actor(202, LivethingConst::Monster);
    EXPECT_EQ(bare.getFireNode(true), nullptr);
}
