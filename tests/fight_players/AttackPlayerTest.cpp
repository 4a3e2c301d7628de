/*
 * Runs single casts through the attack side of skill playback on a simulated stage and checks what
 * the caster does: walk, turn or rotate, attack, show the cast effect, and give the player back to
 * its pool. A test sets up actors and skills, passes a result to seen(), calls playRoleAttack() or
 * drives a player itself, then lets frames run and reads counts and times from the stage's trace.
 * The trace keeps growing, so loops that count entries per pass clear it first or build a fresh
 * stage. Times are checked against a window of one frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PlayerTestSupport.h"
#include "game/pet/PetConst.h"
#include "game/pet/model/PetInfoManager.h"
#include "game/pet/model/vo/PetBaseVo.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/scene/StateConsts.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/fight/FightEvents.h"
#include "game/skill/model/SkillManager.h"
#include "game/skill/model/vo/SkillVo.h"

using LivethingConst::LivethingType;
using StateConsts::States;

namespace {

constexpr int64_t kPlain = 5001;  // the base itself
constexpr int64_t kEffect = 5002; // a setting line with cast effect 1001
constexpr int64_t kTurn = 10101;  // a skill the own role turns for

// Frames are paced at the engine's rate: a step due at t runs in the first frame at or after t.
constexpr int64_t kFrame = 40;

// SetUp gives kEffect a setting line and leaves kPlain and kTurn without one, so a cast of kEffect
// is expected to show effect 1001. Tests with other needs register further skill ids instead of
// changing these three.
struct AttackPlayers : ::testing::Test, PlayerStage {
    void SetUp() override {
        s.skill(kPlain);
        s.skill(kEffect);
        s.skill(kTurn);
        settingLine(kEffect, "BaseAttackPlayer", AttackSettings{.effectId = 1001});
    }
    // A boss monster at (1000, 1000) facing +z.
    Livething& boss(int64_t id = 250) {
        Livething& b = s.actor(id, LivethingConst::Monster, 1000, 1000);
        b.getVo().setMonsterType(LivethingConst::MonsterType::Boss);
        return b;
    }
};

} // namespace

// The attack point at x 1200 is 200 units from the caster, too far to attack from. The idle pass
// ends with the caster at 1200, so the moving pass relies on actor() putting id 101 back at 1000
// and then checks that it stays there.
TEST_F(AttackPlayers, AnIdleCasterAwayFromTheAttackPointWalksThereFirstAMovingOneDoesNot) {
    for (bool moving : {false, true}) {
        SCOPED_TRACE(moving ? "moving" : "idle");
        s.trace().clear();
        Livething& caster = s.actor(101, LivethingConst::Player, 1000, 1000);
        if (moving) {
            // A caster already on the move attacks in the call itself, from where it stands, even
            // though the result names another starting point.
            caster.setActionState(States::Move);
        }
        const int64_t t0 = s.now();
        ASSERT_TRUE(seen(s.result(kPlain, caster).from(1200, 1000).aim(1200, 1400)));
        ASSERT_TRUE(s.runUntilFree());
        if (moving) {
            EXPECT_EQ(count("action", "Player:101 movePath"), 0u);
            EXPECT_EQ(when("action", "Player:101 doAttack"), t0);
            EXPECT_DOUBLE_EQ(caster.getPosition().x, 1000);
        } else {
            EXPECT_EQ(count("action", "Player:101 movePath 4"), 1u);
            // 200 units at the walking speed of 350 a second.
            const int64_t attackAt = *when("action", "Player:101 doAttack");
            // 200 / 350 is 0.5714 s, so the arrival is due 571 ms after the call and the attack
            // falls between 571 and 610 ms, depending on where the frame boundary lies.
            EXPECT_GE(attackAt - t0, 571);
            EXPECT_LT(attackAt - t0, 571 + kFrame);
            EXPECT_DOUBLE_EQ(caster.getPosition().x, 1200);
        }
        EXPECT_TRUE(allBack());
    }
    // One cell away is near enough.
    s.trace().clear();
    Livething& caster = s.actor(102, LivethingConst::Player, 1000, 1000);
    ASSERT_TRUE(seen(s.result(kPlain, caster).from(1050, 1000).aim(1200, 1400)));
    // No frame has run since the cast, so with 50 units to go the attack has to start inside the
    // call, without any walk.
    EXPECT_EQ(count("action", "Player:102 movePath"), 0u);
    EXPECT_EQ(count("action", "Player:102 doAttack"), 1u);
}

// Each case builds its own stage, so no state or pooled player reaches the next one. The caster
// faces +z and the far aim lies at z 700, a half turn: 180 / 270 gives 667 ms and 180 / 360 gives
// 500 ms. A doAttackTurn holds the attack back for that time, while
// startProcessRotationByDirection runs for 250 ms beside an attack that starts at once, which is
// why those cases keep attackAfter at 0.
TEST(AttackTurns, TheTurnFollowsTheCasterKindAndTheAim) {
    struct Case {
        const char* name;
        // Sets the caster up; answers it.
        std::function<Livething&(PlayerStage&)> caster;
        // Takes precedence over withTarget: when it is set, the caster is its own target and the
        // second monster goes unused.
        bool targetSelf = false;
        bool withTarget = true;
        // The skill point: near the caster (within a cell) or behind it.
        bool aimNear = false;
        // The first turning action and its time in ms; none: the attack starts at once.
        std::string turn;
        int64_t attackAfter = 0;
    };
    // Makes the boss on the stage passed in. Cases further down call it and then change the state
    // or the record; they capture it by reference, so it has to outlive the list.
    auto bossAt = [](PlayerStage& p) -> Livething& {
        Livething& b = p.s.actor(250, LivethingConst::Monster, 1000, 1000);
        b.getVo().setMonsterType(LivethingConst::MonsterType::Boss);
        return b;
    };
    const std::vector<Case> cases = {
        {"a boss turns half round at 270 a second", bossAt, false, true, false, "doAttackTurn 667", 667},
        {"a monster turns at 360 when its record asks",
         [](PlayerStage& p) -> Livething& {
             Livething& m = p.s.actor(201, LivethingConst::Monster, 1000, 1000);
             m.getVo().setNeedRotaToAttacker(true);
             return m;
         },
         false, true, false, "doAttackTurn 500", 500},
        {"a monster that may not change its facing attacks at once",
         [](PlayerStage& p) -> Livething& {
             Livething& m = p.s.actor(201, LivethingConst::Monster, 1000, 1000);
             m.getVo().setNeedRotaToAttacker(true);
             m.getVo().setCanChangeDir(false);
             return m;
         },
         false, true, false, "", 0},
        {"caster and target the same: no turn", bossAt, true, true, false, "", 0},
        {"a point within a cell aims at the target", bossAt, false, true, true, "doAttackTurn 667", 667},
        {"a point within a cell and no target: no turn", bossAt, false, false, true, "", 0},
        {"a boss already turning does not turn again",
         [&](PlayerStage& p) -> Livething& {
             Livething& b = bossAt(p);
             b.setActionState(States::AttackTurn);
             return b;
         },
         false, true, false, "", 0},
        {"a boss already turning turns when its record asks",
         [&](PlayerStage& p) -> Livething& {
             Livething& b = bossAt(p);
             b.setActionState(States::AttackTurn);
             b.getVo().setNeedRotaToAttacker(true);
             return b;
         },
         false, true, false, "doAttackTurn 667", 667},
        {"a robot rotates while it attacks",
         [&](PlayerStage& p) -> Livething& {
             Livething& b = bossAt(p);
             b.getVo().setIsRobot(true);
             return b;
         },
         false, true, false, "startProcessRotationByDirection 250", 0},
        {"another player rotates while it attacks",
         [](PlayerStage& p) -> Livething& { return p.s.actor(101, LivethingConst::Player, 1000, 1000); }, false, true,
         false, "startProcessRotationByDirection 250", 0},
        {"a pet rotates while it attacks",
         [](PlayerStage& p) -> Livething& { return p.s.actor(301, LivethingConst::Pet, 1000, 1000); }, false, true,
         false, "startProcessRotationByDirection 250", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerStage p;
        p.s.skill(kPlain);
        Livething& caster = c.caster(p);
        Livething& other = p.s.actor(202, LivethingConst::Monster, 1000, 700);
        Livething* target = c.targetSelf ? &caster : c.withTarget ? &other : nullptr;
        ResultBuilder r = p.s.result(kPlain, caster);
        if (target) {
            r.target(*target);
        }
        // Behind the caster, which faces +z.
        r.aim(1000, c.aimNear ? 1010 : 700);
        const int64_t t0 = p.s.now();
        ASSERT_TRUE(p.seen(r, target));
        ASSERT_TRUE(p.s.runUntilFree());
        const std::string who = FightPlayerStage::nameOf(caster);
        if (c.turn.empty()) {
            EXPECT_EQ(p.count("action", who + " doAttackTurn"), 0u);
            EXPECT_EQ(p.count("action", who + " startProcessRotation"), 0u);
        } else {
            // The duration is part of the traced text, so this one count checks both the kind of
            // turn and its length.
            EXPECT_EQ(p.count("action", who + " " + c.turn), 1u);
        }
        // The trailing blank matters: without it the text would also match doAttackTurn, and the
        // time found would be that of the turn.
        const int64_t attackAt = *p.when("action", who + " doAttack ");
        EXPECT_GE(attackAt - t0, c.attackAfter);
        EXPECT_LT(attackAt - t0, c.attackAfter + kFrame);
        // From +z to -z in every case that turns: the aim at z 700 and the target at z 700 both
        // lie straight behind the caster.
        if (!c.turn.empty()) {
            // It ends facing the aim (the target for a point within a cell).
            EXPECT_NEAR(caster.getDirection().z, -1, 1e-9);
        }
        EXPECT_TRUE(p.allBack());
    }
}

TEST_F(AttackPlayers, TheOwnRoleTurnsOnFootOrOnALandMountButNotOnAFlyingOne) {
    for (auto [tid, type] : {std::pair{77, PetConst::MoveType::Land}, std::pair{78, PetConst::MoveType::Fly}}) {
        PetBaseVo::Data mount;
        mount.tid = tid;
        mount.moveType = type;
        s.module<PetInfoManager>().addPetBaseVo(mount);
    }
    struct Case {
        int64_t horse;
        int64_t skill;
        bool turns;
    };
    // Mount 79 has no PetBaseVo registered and still turns, like 0, which stands for being on
    // foot. Of the two registered mounts the flying 78 prevents the turn. kPlain is no turning
    // skill, so there the role rotates during the attack even on foot.
    for (const Case& c : {Case{0, kTurn, true}, Case{77, kTurn, true}, Case{78, kTurn, false}, Case{79, kTurn, true},
                          Case{0, kPlain, false}}) {
        SCOPED_TRACE("horse " + std::to_string(c.horse) + " skill " + std::to_string(c.skill));
        s.trace().clear();
        s.module<RoleManager>().getRoleBaseVo().setHorseId(c.horse);
        // A finished pass leaves the role facing its aim at z -300; without this line the next
        // pass would have nothing to turn.
        s.role().setDirection({0, 0, 1});
        int calls = 0;
        const int64_t t0 = s.now();
        ASSERT_TRUE(
            util().playRoleAttack(s.role(), nullptr, c.skill, {0, 0, -300}, {0, 0, 0}, false, [&] { ++calls; }));
        EXPECT_EQ(count("action", "Player:1 doAttackTurn 250"), c.turns ? 1u : 0u);
        EXPECT_EQ(count("action", "Player:1 startProcessRotationByDirection 250"), c.turns ? 0u : 1u);
        // Read before any frame runs. A turning role holds the callback until the turn ends, a
        // rotating one has already run it inside the call. The second check after the run shows
        // that it does not come again.
        EXPECT_EQ(calls, c.turns ? 0 : 1);
        ASSERT_TRUE(s.runUntilFree());
        EXPECT_EQ(calls, 1);
        const int64_t attackAt = *when("action", "Player:1 doAttack ");
        EXPECT_GE(attackAt - t0, c.turns ? 250 : 0);
        EXPECT_LT(attackAt - t0, (c.turns ? 250 : 0) + kFrame);
    }
}

// The first two cases need no turn, so the callback comes inside the call; the third waits for the
// half turn. The final count matters most for the first two: the rest of the attack still runs
// after their callback and must not call it a second time.
TEST_F(AttackPlayers, TheOwnRolesTurnEndCallbackRunsExactlyOnce) {
    struct Case {
        const char* name;
        bool selfTarget;
        engine::Vector3 point;
        bool atOnce;
    };
    for (const Case& c : {Case{"a self-target", true, {0, 0, -300}, true},
                          Case{"a point within a cell and no target", false, {10, 0, 10}, true},
                          Case{"a turn behind", false, {0, 0, -300}, false}}) {
        SCOPED_TRACE(c.name);
        s.role().setDirection({0, 0, 1});
        int calls = 0;
        ASSERT_TRUE(util().playRoleAttack(s.role(), c.selfTarget ? &s.role() : nullptr, kTurn, c.point, {0, 0, 0},
                                          false, [&] { ++calls; }));
        EXPECT_EQ(calls, c.atOnce ? 1 : 0);
        ASSERT_TRUE(s.runUntilFree());
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(AttackPlayers, TheCastEffectFollowsTheMountAndTheSettings) {
    struct Case {
        bool mounted;
        int64_t effectUpId;
        std::string shown;
    };
    int64_t skill = 6000;
    // The ids run from 6001 to 6004, one per case, so each setting line belongs to a skill not
    // used before. The mounted effect is shown when the caster is mounted and effectUpId is not 0:
    // mounted with 1002 shows 1002, while mounted with 0 and on foot with 1002 both fall back to
    // 1001.
    for (const Case& c :
         {Case{false, 0, "1001"}, Case{true, 0, "1001"}, Case{true, 1002, "1002"}, Case{false, 1002, "1001"}}) {
        SCOPED_TRACE(std::string(c.mounted ? "mounted" : "on foot") + " up " + std::to_string(c.effectUpId));
        s.trace().clear();
        s.skill(++skill);
        settingLine(skill, "BaseAttackPlayer", AttackSettings{.effectId = 1001, .effectUpId = c.effectUpId});
        Livething& caster = s.actor(101, LivethingConst::Player, 1000, 1000);
        caster.setUpHorse(c.mounted);
        ASSERT_TRUE(seen(s.result(skill, caster).aim(1000, 1400)));
        // Compares the whole list, so an additional effect fails the test as well as a wrong one.
        EXPECT_EQ(s.trace().texts("played"), std::vector<std::string>{c.shown + " on Root for Player:101"});
        ASSERT_TRUE(s.runUntilFree());
        EXPECT_EQ(s.openRequests(), 0u);
    }
}

// The boss needs 667 ms for its half turn, so 0.1 s leaves it in the middle when the players are
// invalidated. The turn that has begun stays in the trace, the attack and effect due after it
// never come, and the player still goes back with no effect request left open.
TEST_F(AttackPlayers, AnInvalidPlayerShowsNothingRunsNoCallbackAndStillResets) {
    Livething& b = boss();
    Livething& target = s.actor(202, LivethingConst::Monster, 1000, 700);
    ASSERT_TRUE(seen(s.result(kEffect, b).target(target), &target));
    s.advance(0.1);
    fm().clearAttackIngAndHitIngPlayer();
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_EQ(count("action", "Monster:250 doAttackTurn"), 1u);
    EXPECT_EQ(count("action", "Monster:250 doAttack "), 0u);
    EXPECT_EQ(count("played", ""), 0u);
    EXPECT_EQ(s.openRequests(), 0u);
    EXPECT_TRUE(allBack());

    // The own role's request is not sent either.
    s.role().setDirection({0, 0, 1});
    int calls = 0;
    // The role's turn has only just begun when the players are cleared, so the callback due at its
    // end is dropped and the count stays 0.
    ASSERT_TRUE(util().playRoleAttack(s.role(), nullptr, kTurn, {0, 0, -300}, {0, 0, 0}, false, [&] { ++calls; }));
    fm().clearAttackIngAndHitIngPlayer();
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(allBack());
}

TEST_F(AttackPlayers, TheResetWaitsForTheLongestTimeOfTheSkillPlus500) {
    struct Case {
        const char* name;
        bool mounted;
        SkillBaseVo::Data base;
        FightSkillVo::Data fight;
        int64_t after;
    };
    auto fight = [](int64_t pose, int64_t lock, int64_t cont, int64_t horsePose, int64_t horseCont) {
        FightSkillVo::Data d;
        d.poseTime = pose;
        d.lockTime = lock;
        d.continueTime = cont;
        d.horsePoseTime = horsePose;
        d.horseContinueTime = horseCont;
        return d;
    };
    // The expected delay is the longest time plus 500: 1500 gives 2000 and the mounted pose of
    // 2500 gives 3000. Times of 300, 200 and 100 would give 800, but 1000 is expected, so short
    // skills are held to a minimum. The last case shows that the mounted continue time of 1800
    // counts for a caster on foot too, giving 2300.
    const std::vector<Case> cases = {
        {"all under the reset time", false, {}, fight(300, 200, 100, 0, 0), 1000},
        {"the pose time", false, {}, fight(1500, 200, 100, 0, 0), 2000},
        {"the mounted pose time", true, {}, fight(100, 0, 0, 2500, 0), 3000},
        {"the mounted continue time on foot", false, {}, fight(100, 0, 0, 0, 1800), 2300},
    };
    int64_t skill = 7000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.trace().clear();
        ++skill;
        // The case's times replace the whole record, so the tid that skill() filled in is carried
        // over first; otherwise the record would lose its skill id.
        s.skill(skill, [&](SkillBaseVo::Data&, FightSkillVo::Data& f) {
            FightSkillVo::Data d = c.fight;
            d.tid = f.tid;
            f = d;
        });
        Livething& caster = s.actor(101, LivethingConst::Player, 1000, 1000);
        caster.setUpHorse(c.mounted);
        ASSERT_TRUE(seen(s.result(skill, caster).aim(1000, 1400)));
        // The delay is measured from the attack, not from the cast. No frame has run yet, so this
        // also requires the attack to start inside the call.
        const int64_t attackAt = *when("action", "Player:101 doAttack ");
        ASSERT_TRUE(s.runUntilFree());
        const int64_t backAt = *when("pool", "back attack " + std::to_string(skill));
        EXPECT_GE(backAt - attackAt, c.after);
        EXPECT_LT(backAt - attackAt, c.after + kFrame);
    }
}

// Drives the player by hand to reach reset() twice. A second return would put the same object into
// the pool again, and two later casts could then share one player; one recorded return and one
// free player rule that out.
TEST_F(AttackPlayers, ASecondResetReturnsNothingMore) {
    Livething& caster = s.actor(101, LivethingConst::Player, 1000, 1000);
    auto* p = dynamic_cast<BaseAttackPlayer*>(fm().getAttackPlayer(kEffect));
    ASSERT_NE(p, nullptr);
    p->setData(0, &caster, nullptr, {1000, 0, 1400}, {}, caster.getPosition(), false, nullptr);
    p->play();
    p->reset();
    p->reset();
    EXPECT_TRUE(p->hasReset());
    EXPECT_EQ(s.instances().at(p).backs, 1);
    EXPECT_EQ(fm().freePlayerCount(kEffect), 1u);
    EXPECT_EQ(s.openRequests(), 0u);
}

TEST_F(AttackPlayers, ARefusedAttackIsLoggedAndTheEffectStillPlays) {
    Livething& caster = s.actor(101, LivethingConst::Player, 1000, 1000);
    // In this state the caster refuses the attack. The log line then names the skill, 5002, and
    // the state's number, 3, and the effect is played regardless, so a refusal does not end the
    // playback.
    caster.setActionState(States::Sing);
    s.log().clear();
    ASSERT_TRUE(seen(s.result(kEffect, caster).aim(1000, 1400)));
    EXPECT_EQ(s.log().at(1), std::vector<std::string>{"进入攻击状态失败：5002 当前状态：3"});
    EXPECT_EQ(count("played", "1001"), 1u);
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_TRUE(allBack());
}

// With needPlayAttackAction off there is no doAttack in either pass. The area is shown in its
// place when the caster's record asks for it, and the player is freed both ways.
TEST_F(AttackPlayers, ASkillWithoutAnAttackActionShowsItsAreaWhenTheCasterAsks) {
    s.skill(5003, [](SkillBaseVo::Data&, FightSkillVo::Data& f) { f.needPlayAttackAction = false; });
    for (bool asks : {false, true}) {
        s.trace().clear();
        Livething& caster = s.actor(101, LivethingConst::Player, 1000, 1000);
        caster.getVo().setShowSkillCalcArea(asks);
        ASSERT_TRUE(seen(s.result(5003, caster).aim(1000, 1400)));
        EXPECT_EQ(count("action", "Player:101 doAttack "), 0u);
        EXPECT_EQ(count("action", "Player:101 showCalcAreaEffect 5003"), asks ? 1u : 0u);
        ASSERT_TRUE(s.runUntilFree());
    }
}

TEST_F(AttackPlayers, ACasterLeavingMidWalkStillReturnsThePlayer) {
    Livething& caster = s.actor(101, LivethingConst::Player, 1000, 1000);
    ASSERT_TRUE(seen(s.result(kEffect, caster).from(1500, 1000).aim(1500, 1400)));
    // The walk of 500 units at 350 a second takes about 1.4 s, so after 0.2 s the caster has
    // covered roughly 70 and the player is still in use. The checks after remove() run without
    // another frame: leaving the scene has to return the player straight away, without showing the
    // effect.
    s.advance(0.2);
    EXPECT_EQ(fm().inUsePlayerCount(), 1u);
    s.remove(caster);
    EXPECT_EQ(fm().inUsePlayerCount(), 0u);
    EXPECT_EQ(count("played", ""), 0u);
    EXPECT_EQ(s.openRequests(), 0u);
    EXPECT_TRUE(allBack());
}

TEST_F(AttackPlayers, AWalkStoppedByAnotherMoveGoesOnFromWhereTheCasterStands) {
    Livething& caster = s.actor(101, LivethingConst::Player, 1000, 1000);
    ASSERT_TRUE(seen(s.result(kPlain, caster).from(1500, 1000).aim(1500, 1400)));
    s.advance(0.2);
    // Stopping the walk counts as its end: the attack follows inside this call, at about x 1070,
    // and the player does not send the caster on to 1500.
    caster.stopMove();
    EXPECT_EQ(count("action", "Player:101 doAttack "), 1u);
    EXPECT_LT(caster.getPosition().x, 1500);
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_TRUE(allBack());
}

// calcSkill() is called four times, twice per caster, and exactly one event is expected: that of
// the own role before its reset. The own role must have skill 5005 in its list, which is why the
// list is set up front.
TEST_F(AttackPlayers, TheSecondSettlementGoesOutForTheOwnRoleOnlyAndNotAfterTheReset) {
    s.skill(5004, [](SkillBaseVo::Data& b, FightSkillVo::Data&) { b.calcSkill = 5005; });
    SkillVo own;
    own.tid = 5005;
    s.module<SkillManager>().setSkillVoList({own});
    Livething& other = s.actor(101, LivethingConst::Player, 1000, 1000);
    Livething& target = s.actor(201, LivethingConst::Monster, 1000, 1300);
    s.listen(Event::SEND_USE_SKILL);
    for (Livething* caster : {&other, &s.role()}) {
        auto* p = dynamic_cast<BaseAttackPlayer*>(fm().getAttackPlayer(5004));
        ASSERT_NE(p, nullptr);
        p->setData(0, caster, &target, {1000, 0, 1300}, {}, caster->getPosition(), false, nullptr);
        p->calcSkill();
        p->reset();
        p->calcSkill();
    }
    // The event carries the follow-up skill 5005 and the target's client id, not the skill 5004
    // that was cast.
    EXPECT_EQ(s.trace().texts("bus"),
              std::vector<std::string>{"SEND_USE_SKILL 5005 " + std::to_string(target.getClientID())});
}
