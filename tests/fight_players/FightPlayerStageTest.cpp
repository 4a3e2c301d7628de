/*
 * Checks the simulated stage itself: its actors, its traced effect calls, its scripted draws and
 * the results it builds. Each test creates its own stage, acts through an actor or a module, and
 * compares the outcome with exact values or trace lines. A trace line holds a clock time, a kind
 * and a text, and calls made with no advance between them share the same time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioController.h"
#include "engine/scene/Node.h"
#include "game/base/FlyTextUtil.h"
#include "game/effect/FightEffect.h"
#include "game/effect/FightEffectManager.h"
#include "game/effect/MoveEffect.h"
#include "game/effect/vo/SkillEffectRequestVo.h"
#include "game/fight/FightEvents.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneUtil.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/skill/model/SkillManager.h"
#include "support/client/FightPlayerStage.h"

using LivethingConst::LivethingType;

// What the players' tests stand on: it must show what the players do, when they do it.

TEST(FightPlayerStage, ActorsStandOnTheGroundWithTheirShapesAndNodes) {
    FightPlayerStage s;
    EXPECT_EQ(s.role().getID(), FightPlayerStage::kRoleId);
    EXPECT_TRUE(s.role().isRole());
    // The four actors share id 7 and differ in type, so an actor is identified by id and type
    // together; the lookups further down pass both.
    for (LivethingType type :
         {LivethingConst::Player, LivethingConst::Monster, LivethingConst::Pet, LivethingConst::SummoBoss}) {
        Livething& a = s.actor(7, type, 300, -200);
        SCOPED_TRACE(FightPlayerStage::nameOf(a));
        EXPECT_TRUE(a.isActived());
        EXPECT_NE(a.getHitShapeHandle(), 0);
        EXPECT_EQ(a.getPosition(), (engine::Vector3{300, FightPlayerStage::kGround, -200}));
        EXPECT_DOUBLE_EQ(SceneUtil::getSceneHeight(s.ctx(), 300, -200), FightPlayerStage::kGround);
        ASSERT_TRUE(a.getBodyNode() && a.getBosomNode() && a.getHitNode(false));
        // The bosom node sits 100 above the ground the actor stands on.
        EXPECT_EQ(a.getBosomNode()->getWorldPosition(), (engine::Vector3{300, FightPlayerStage::kGround + 100, -200}));
        EXPECT_NE(a.getHitNode(true), a.getHitNode(false));
    }
    Livething& pet = s.ownedBy(8, LivethingConst::Pet, s.role());
    EXPECT_TRUE(pet.isOwerPet());

    // The client id is read before the removal, because afterwards there is no actor to ask. Both
    // lookups, by id with type and by client id, must then give null.
    const int64_t clientId = s.find(7, LivethingConst::Monster)->getClientID();
    s.remove(7, LivethingConst::Monster);
    EXPECT_EQ(s.find(7, LivethingConst::Monster), nullptr);
    EXPECT_EQ(s.module<SceneManager>().getLivethingByClientID(clientId), nullptr);
}

TEST(FightPlayerStage, TheRealEffectLayerIsTracedAndRefusesOnTheSwitch) {
    FightPlayerStage s;
    Livething& caster = s.actor(101, LivethingConst::Player);
    FightEffectManager& fx = s.module<FightEffectManager>();
    auto request = fx.createRequest();
    // Caster id and attack type together produce the "for Player:101" ending of the trace lines
    // below.
    request->setCasterId(101);
    request->setAttackType(LivethingConst::Player);
    // Registering the request is what makes it count as open; setIsEnd(true) brings the count back
    // to zero without any frame running.
    fx.addPlaySkillEffect(request);
    EXPECT_TRUE(fx.playEffect(request, 2001, caster.getBodyNode()));
    EXPECT_EQ(s.openRequests(), 1u);

    // The switch affects calls made while it is on: 2002 is refused between 2001 and 3001, which
    // both go through.
    s.refuseEffects(true);
    EXPECT_FALSE(fx.playEffect(request, 2002, caster.getBodyNode()));
    s.refuseEffects(false);
    EXPECT_TRUE(fx.createMoveEffect(request, 3001, caster.getBodyNode()));
    request->setIsEnd(true);
    EXPECT_EQ(s.openRequests(), 0u);

    // Read after the calls, yet valid for every line, as nothing here moves the clock. A
    // successful play leaves two lines, "effect" and "played", while a refused one leaves a single
    // "refused".
    const int64_t t = s.now();
    EXPECT_EQ(s.trace().lines(), (std::vector<TraceLine>{
                                     {t, "request", "new"},
                                     {t, "effect", "2001 on body Player:101 for Player:101"},
                                     {t, "played", "2001 on body Player:101 for Player:101"},
                                     {t, "refused", "2002 on body Player:101 for Player:101"},
                                     {t, "projectile", "3001 on body Player:101 for Player:101"},
                                 }));
}

TEST(FightPlayerStage, DrawsFollowTheScriptThenTakeTheLowestAndAreTraced) {
    FightPlayerStage s;
    // Three values serve four draws. 3 fits 1 to 4, 9 is cut to 4, and 1 fits 0 to 5; the fourth
    // draw finds the script used up and takes its lower bound, 2.
    s.script({3, 9, 1});
    FlyTextUtil& r = s.module<FlyTextUtil>();
    // A scripted value outside the range is held to it.
    EXPECT_EQ(r.random(1, 4), 3);
    EXPECT_EQ(r.random(1, 4), 4);
    EXPECT_EQ(r.random(0, 5), 1);
    EXPECT_EQ(r.random(2, 5), 2);
    EXPECT_EQ(s.trace().texts("draw"),
              (std::vector<std::string>{"R(1, 4) = 3", "R(1, 4) = 4", "R(0, 5) = 1", "R(2, 5) = 2"}));
}

TEST(FightPlayerStage, SoundsBusEventsAndActionsCarryTheClock) {
    FightPlayerStage s;
    // Names the bus event that the trace is expected to record when it is dispatched below.
    s.listen(Event::SEND_USE_SKILL);
    Livething& boss = s.actor(250, LivethingConst::Monster);
    const int64_t start = s.now();
    s.engine().audio().play3D("effect", "sound/hit.mp3", {0, 0, 0});
    // Moves the clock between the sound and the other two calls, so the trace must keep the
    // earlier time for the sound and the later one for the event and the action.
    s.advance(0.5);
    const int64_t later = s.now();
    // The empty optional is traced as "nil".
    s.bus().dispatchEvent(Event::SEND_USE_SKILL, int64_t{7}, std::optional<int64_t>{});
    // The duration is given in seconds and traced in milliseconds, 0.2 becoming 200; the 450 does
    // not appear in the line.
    boss.doAttackTurn(
        {1, 0, 0}, 0.2, 450, [] {}, &s);

    EXPECT_EQ(s.trace().only("sound"), (std::vector<TraceLine>{{start, "sound", "sound/hit.mp3"}}));
    EXPECT_EQ(s.trace().only("bus"), (std::vector<TraceLine>{{later, "bus", "SEND_USE_SKILL 7 nil"}}));
    EXPECT_EQ(s.trace().only("action"), (std::vector<TraceLine>{{later, "action", "Monster:250 doAttackTurn 200"}}));
    // A part of the text is enough for a match, here just the actor's name.
    EXPECT_EQ(s.trace().count("action", "Monster:250"), 1u);
}

TEST(FightPlayerStage, SkillRecordsServeEveryCasterAndResultsAreFilledAsTheControllerDoes) {
    FightPlayerStage s;
    s.skill(1042, [](SkillBaseVo::Data& base, FightSkillVo::Data& fight) {
        base.calcSkill = 5;
        fight.poseTime = 800;
    });
    SkillManager& skills = s.module<SkillManager>();
    ASSERT_NE(skills.getSkillBaseVoByTid(1042), nullptr);
    EXPECT_EQ(skills.getSkillBaseVoByTid(1042)->getCalcSkill(), 5);
    // One call to skill must serve both lookups, for the own role and for other casters, with the
    // same pose time.
    for (bool own : {false, true}) {
        ASSERT_NE(skills.getFightSkillVo(1042, own), nullptr);
        EXPECT_EQ(skills.getFightSkillVo(1042, own)->getPoseTime(), 800);
    }

    Livething& caster = s.actor(101, LivethingConst::Player, 100, 50);
    // Set before the build, since the result takes the weapon model from the caster at that point.
    caster.getVo().setWeaponModeId(77);
    Livething& a = s.actor(201, LivethingConst::Monster, 400, 50);
    Livething& b = s.actor(202, LivethingConst::Monster, 500, 50);
    auto vo = s.result(1042, caster).target(a).hurt(a, 750, {{1, 250}, {1, 0}}).hurt(b, 1000, {}).build();
    EXPECT_EQ(vo->attackID, 101);
    EXPECT_EQ(vo->attackType, LivethingConst::Player);
    EXPECT_EQ(vo->attackX, 100);
    EXPECT_EQ(vo->targetID, 201);
    EXPECT_EQ(vo->targetX, 400);
    // With no aim given, the attack's destination stays at the caster's own x, 100, and not at the
    // target's 400.
    EXPECT_EQ(vo->attackToX, 100);
    EXPECT_EQ(vo->weaponModelId, 77);
    ASSERT_EQ(vo->hurtList.size(), 2u);
    EXPECT_EQ(vo->hurtList[0].hp, 750);
    ASSERT_EQ(vo->hurtList[0].hurt_result_list.size(), 2u);
    // Indices count from 1 within a hurt entry, so the second result, at position 1, has index 2.
    EXPECT_EQ(vo->hurtList[0].hurt_result_list[1]->index, 2);
    EXPECT_TRUE(vo->hurtList[1].hurt_result_list.empty());
    // Nothing has been played on this stage, and runUntilFree must report success in that case
    // too.
    EXPECT_TRUE(s.runUntilFree());
}
