/*
 * Plays hit results and attacks for skills 3060, 4010, 602001, 602002, 602016 and 602017 on a
 * simulated fight stage and checks what appears and when. A test builds a result from live actors,
 * plays it through the stage, steps the clock until the players are free, then reads the trace and
 * the texts on the targets. Times are taken relative to a clock value read just before the play,
 * and the pool line "back hit" with the skill id marks the end of a hit. War holds the stage and
 * skill records, and Machine adds a caster and a target on top.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SkillPlayerSupport.h"
#include "engine/scene/Effect.h"
#include "game/effect/FightEffectManager.h"
#include "game/scene/GridConsts.h"
#include "game/scene/components/MakeUpMacheComponent.h"
#include "game/skill/model/SkillManager.h"

using LivethingConst::LivethingType;

namespace {

// The ids are split by how the trace reports them: the first group as "played" lines, the second
// as "projectile" lines. They pair up in the tests below: 5154 lands as 5155, 10007 as 10008 and
// 8010 as 8006.
StageOptions warStage() {
    StageOptions o;
    o.effectRows = onceEffects({4200, 5155, 10008, 8006}) + projectiles({5154, 10007, 8010});
    return o;
}

struct War : ::testing::Test {
    SkillStage s{warStage()};
    void SetUp() override {
        // Hit sounds and attack sounds get different prefixes so that a test can count one kind
        // alone, as the bullet test does with "sound/shot_". Both fields list two names, yet one
        // play is expected to give one sound.
        for (int64_t id : {3060, 4010, 602001, 602002, 602016, 602017}) {
            s.skill(id, [](SkillBaseVo::Data& base, FightSkillVo::Data&) {
                base.hitAudioName = "boom_a,boom_b";
                base.audioName = "shot_a,shot_b";
            });
        }
    }
    Livething& pet(int64_t id, double x, double z) { return s.ownedBy(id, LivethingConst::Pet, s.role(), x, z); }
};

} // namespace

TEST_F(War, TheBareHandTextShows100MsAfterTheResult) {
    Livething& caster = s.actor(101, LivethingConst::Player, 0, 0);
    Livething& t = pet(201, 0, 300);
    const int64_t t0 = s.now();
    ASSERT_TRUE(s.hit(s.result(3060, caster).target(t).hurt(t, 900, {{1, 40}}).build()));
    // No frame has run yet, so an empty list here shows that the text waits for the clock and does
    // not come with the call itself.
    EXPECT_TRUE(s.textsOn(t).empty());
    ASSERT_TRUE(s.runUntilFree());
    const std::vector<int64_t> times = s.times("text", "Pet:201", t0);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_TRUE(HitStage::near(times[0], 100)) << times[0];
    EXPECT_EQ(s.trace().count("played"), 0u) << "no hit effect";
    EXPECT_EQ(s.trace().count("sound"), 1u) << "the skill's hit sound with the text";
}

TEST_F(War, TheTransformationPlaysTheActionAndItsEffectAndShowsNoText) {
    struct Case {
        const char* name;
        bool casterThere;
    };
    for (const Case& c : {Case{"with its caster", true}, Case{"with its caster gone", false}}) {
        SCOPED_TRACE(c.name);
        Livething& caster = s.actor(101, LivethingConst::Player, 0, 0);
        // The result is built while the caster still stands in the scene, because the builder
        // reads the caster; the removal has to come after it.
        auto vo = s.result(4010, caster).build();
        if (!c.casterThere) {
            s.remove(caster);
        }
        s.trace().clear();
        const int64_t t0 = s.now();
        // After the removal find gives null, so the second case plays the hit without a caster. It
        // must still succeed and return to the pool after the same 2000 ms, with no action and no
        // effect.
        ASSERT_TRUE(s.util().playHit(s.find(101, LivethingConst::Player), vo));
        EXPECT_EQ(s.trace().count("action", "Player:101 doAttack 4010"), c.casterThere ? 1u : 0u);
        EXPECT_EQ(s.trace().count("played", "4200 on bosom Player:101"), c.casterThere ? 1u : 0u);
        ASSERT_TRUE(s.runUntilFree());
        EXPECT_EQ(s.trace().count("text"), 0u);
        EXPECT_TRUE(HitStage::near(*s.when("pool", "back hit 4010") - t0, 2000));
    }
}

namespace {
// A tower with its fire node.
Livething& tower(SkillStage& s, bool withNode = true) {
    Livething& t = s.actor(900, LivethingConst::Monster, 0, 0);
    // Without the node the tower has nowhere to shoot from, and the hit is expected at once with
    // no projectile.
    if (withNode) {
        s.node(t, "fire_node", {0, 300, 0});
    }
    return t;
}
} // namespace

TEST_F(War, TowerShotsFlyToTargetsInTheSceneAndEachArrivalShowsTheHit) {
    Livething& t = tower(s);
    Livething& a = pet(201, 0, 3000);
    Livething& b = pet(202, 0, 6000);
    Livething& gone = pet(203, 0, 900);
    auto vo = s.result(602001, t)
                  .target(a)
                  .hurt(a, 900, {{1, 10}, {FightConsts::HurtType::MISS, 0}})
                  .hurt(b, 900, {{1, 20}})
                  .hurt(gone, 900, {{1, 30}})
                  .build();
    // Removed after the build, so the result still lists this pet while the scene no longer has
    // it. Three pets are hurt, but two projectiles fly.
    s.remove(gone);
    const int64_t t0 = s.now();
    ASSERT_TRUE(s.hit(vo));
    EXPECT_EQ(s.trace().count("projectile", "5154 on Root"), 2u) << "none for the target out of the scene";
    EXPECT_TRUE(s.textsOn(a).empty());
    ASSERT_TRUE(s.runUntilFree());
    // Hit points once, at the first arrival (3,000 units at 3,000 a second). A result is shown once
    // by the base, so the miss does not show again at the second arrival.
    EXPECT_EQ(s.textsOn(a), (std::vector<int64_t>{10, 0}));
    EXPECT_EQ(s.textsOn(b), (std::vector<int64_t>{20}));
    // The text is matched with its value, 10, to leave out the miss on the same pet. A single time
    // proves that the second arrival does not show the hit points again.
    const std::vector<int64_t> times = s.times("text", "Pet:201 10", t0);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_TRUE(HitStage::near(times[0], 1000)) << times[0];
    // The farther pet is reached at 6000 / 3000 = 2 s, so the return at 3000 ms comes after the
    // last arrival.
    EXPECT_TRUE(HitStage::near(*s.when("pool", "back hit 602001") - t0, 3000));
    EXPECT_EQ(s.trace().count("played", "5155 on bosom Pet:201"), 1u);
}

TEST_F(War, ATowerResultWithNobodyToShootStillResets) {
    struct Case {
        const char* name;
        bool targetGone;
        bool node;
    };
    for (const Case& c : {Case{"an empty hurt list", false, true}, Case{"every target gone", true, true},
                          Case{"no fire node: the hit at once", false, false}}) {
        SCOPED_TRACE(c.name);
        Livething& t = tower(s, c.node);
        ResultBuilder r = s.result(602002, t);
        Livething& a = pet(201, 0, 3000);
        // The first case skips this and keeps the hurt list empty. The other two list the pet,
        // which is then either removed or hit without a shot.
        if (c.targetGone || !c.node) {
            r.hurt(a, 900, {{1, 10}});
        }
        if (c.targetGone) {
            s.remove(a);
        }
        s.trace().clear();
        const int64_t t0 = s.now();
        ASSERT_TRUE(s.hit(r.build()));
        EXPECT_EQ(s.trace().count("projectile"), 0u);
        // Checked before any frame runs, since without the node the text must already be there
        // when hit returns.
        if (!c.node) {
            EXPECT_EQ(s.textsOn(a), (std::vector<int64_t>{10}));
        }
        ASSERT_TRUE(s.runUntilFree());
        EXPECT_TRUE(HitStage::near(*s.when("pool", "back hit 602002") - t0, 2000));
    }
}

TEST_F(War, TheMachineShellFallsOnTheSkillPointAtScaleOneWithoutATarget) {
    Livething& machine = s.actor(101, LivethingConst::Player, 0, 0);
    // Fixes the one draw from 1 to 360 at 90, so the traced line is known in advance.
    s.script({90});
    s.trace().clear();
    ASSERT_TRUE(s.hit(s.result(602016, machine).noTarget().aim(500, 800).build()));
    ASSERT_EQ(s.trace().count("projectile", "10007 on Root"), 1u);
    EXPECT_EQ(s.texts("draw").front(), "R(1, 360) = 90");
    // Steps one frame at a time to stop as soon as the impact appears, while its effect can still
    // be found under the scene root. The in-use count ends the loop if the player finishes without
    // an impact.
    while (s.trace().count("played", "10008 on Root") == 0 && s.fightManager().inUsePlayerCount() > 0) {
        s.frames(1);
    }
    ASSERT_EQ(s.trace().count("played", "10008 on Root"), 1u);
    engine::Effect* impact = HitStage::lastEffectUnder(s.sceneRoot());
    ASSERT_NE(impact, nullptr);
    // aim gives x and z, 500 and 800; the height comes from the ground.
    EXPECT_EQ(impact->getWorldPosition(), (engine::Vector3{500, FightPlayerStage::kGround, 800}));
    EXPECT_DOUBLE_EQ(impact->getScale().x, 1.0);
    EXPECT_EQ(s.trace().count("sound"), 1u) << "one hit sound, on the caster";
    EXPECT_TRUE(s.runUntilFree());
}

TEST_F(War, TheMachineShellOnATargetAndARefusedShell) {
    Livething& machine = s.actor(101, LivethingConst::Player, 0, 0);
    Livething& t = pet(201, 300, 300);
    // Refusal covers just the start of the shell and is lifted right after. With no shell in
    // flight, the text shows at once, and no impact, sound or rotation draw follows.
    s.refuseEffects(true);
    ASSERT_TRUE(s.hit(s.result(602016, machine).target(t).hurt(t, 900, {{1, 10}}).build()));
    s.refuseEffects(false);
    EXPECT_EQ(s.textsOn(t), (std::vector<int64_t>{10})) << "the hit at once";
    EXPECT_EQ(s.trace().count("played", "10008"), 0u);
    EXPECT_EQ(s.trace().count("sound"), 0u);
    // The message after the check is evaluated on failure alone, when at least one draw exists, so
    // front() is not called on an empty list in a passing run.
    EXPECT_EQ(s.trace().count("draw", "R(1, 360)"), 0u) << s.texts("draw").front();
    ASSERT_TRUE(s.runUntilFree());
}

namespace {
struct Machine : War {
    Livething* caster = nullptr;
    Livething* target = nullptr;
    void SetUp() override {
        // The override replaces the base SetUp, so it has to be called here or the skills would
        // have no records.
        War::SetUp();
        caster = &s.actor(101, LivethingConst::Player, 0, 0);
        target = &pet(201, 0, 1500);
    }
    // Puts three results in one hurt entry. It reads the two pointers at the time of the call, so
    // a test may point them at new actors first.
    std::shared_ptr<FightResultVo> threeResults() {
        return s.result(602017, *caster).target(*target).hurt(*target, 700, {{1, 10}, {1, 11}, {1, 12}}).build();
    }
};
} // namespace

TEST_F(Machine, NormalAttackBulletsLeaveTheFirePointsForEachResult) {
    struct Case {
        const char* name;
        std::vector<std::string> nodes;
        size_t bulletsPerResult;
    };
    for (const Case& c :
         {Case{"both fire points: two arcs", {"fire_point_R", "fire_point_L"}, 2},
          Case{"only the left: straight", {"fire_point_L"}, 1}, Case{"no fire point: at once", {}, 0}}) {
        SCOPED_TRACE(c.name);
        // The actors are asked for again in each case so that fire points from an earlier case do
        // not count: the second case expects one bullet per result where the first expects two.
        caster = &s.actor(101, LivethingConst::Player, 0, 0);
        target = &pet(201, 0, 1500);
        for (const std::string& n : c.nodes) {
            s.node(*caster, n, {0, 200, 0});
        }
        s.trace().clear();
        const int64_t t0 = s.now();
        ASSERT_TRUE(s.hit(threeResults()));
        ASSERT_TRUE(s.runUntilFree());
        const std::vector<int64_t> shots = s.times("projectile", "8010", t0);
        ASSERT_EQ(shots.size(), 3 * c.bulletsPerResult);
        // Results start 200 ms apart, and k * bulletsPerResult is the first bullet of result k.
        // With two bullets, shots 0, 2 and 4 are expected near 0, 200 and 400 ms. The bullet check
        // keeps the loop off an empty list.
        for (size_t k = 0; k < 3 && c.bulletsPerResult > 0; ++k) {
            EXPECT_TRUE(HitStage::near(shots[k * c.bulletsPerResult], static_cast<int64_t>(200 * k)));
        }
        EXPECT_EQ(s.textsOn(*target), (std::vector<int64_t>{10, 11, 12})) << "one text per result";
        // One shot sound per result, not per bullet: the two-arc case has six bullets but three
        // sounds.
        EXPECT_EQ(s.trace().count("sound", "sound/shot_"), c.bulletsPerResult > 0 ? 3u : 0u);
        EXPECT_EQ(s.trace().count("played", "8006 on bosom Pet:201"), 3u);
        EXPECT_TRUE(HitStage::near(*s.when("pool", "back hit 602017") - t0, 3000));
    }
}

TEST_F(Machine, TheMachinesAttackAimsAnotherPlayersMachineAndSkipsTheTurn) {
    for (bool own : {false, true}) {
        SCOPED_TRACE(own ? "the own role's machine" : "another player's machine");
        Livething& who = own ? s.role() : *caster;
        MakeUpMacheComponent& m = s.machine(who);
        // Clears the target first, so that the id read below can come only from this play.
        m.setTarget(nullptr);
        int sent = 0;
        s.trace().clear();
        if (own) {
            // The own role goes through playRoleAttack and another player through seen. For the
            // own role the component's target must stay unset, and the callback must have run
            // before any frame does.
            ASSERT_TRUE(s.util().playRoleAttack(who, target, 602016, {0, 0, -900}, {}, false, [&] { ++sent; }));
            EXPECT_EQ(sent, 1) << "the turn-end callback at once";
        } else {
            ASSERT_TRUE(s.seen(s.result(602017, who).target(*target).aim(0, -900).build(), target));
        }
        EXPECT_EQ(m.getTargetClientID(), own ? 0 : target->getClientID());
        EXPECT_EQ(s.trace().count("action", FightPlayerStage::nameOf(who) + " doAttackTurn"), 0u);
        EXPECT_EQ(s.trace().count("action", FightPlayerStage::nameOf(who) + " doAttack"), 0u);
        EXPECT_EQ(who.getVo().getCurUseSkill(), own ? 602016 : 602017);
        EXPECT_EQ(s.trace().count("request"), 0u);
        ASSERT_TRUE(s.runUntilFree());
    }
}

TEST_F(War, AHundredMorePlaysOfEveryMemberMakeNoNewInstance) {
    Livething& t = tower(s);
    Livething& caster = s.actor(101, LivethingConst::Player, 0, 0);
    s.node(caster, "fire_point_R", {0, 200, 0});
    Livething& target = pet(201, 0, 600);
    // One round is ten plays: four skills both as a hit and as a seen attack, plus two tower hits.
    // Waiting until the stage is free lets the instances go back before the next round.
    auto round = [&] {
        for (int64_t skill : {3060, 4010, 602016, 602017}) {
            s.hit(s.result(skill, caster).target(target).hurt(target, 900, {{1, 10}}).build());
            s.seen(s.result(skill, caster).target(target).build(), &target);
        }
        for (int64_t skill : {602001, 602002}) {
            s.hit(s.result(skill, t).target(target).hurt(target, 900, {{1, 10}}).build());
        }
        // A failed ASSERT returns from the lambda, not from the test, so later rounds would still
        // run.
        ASSERT_TRUE(s.runUntilFree());
    };
    round();
    // The first round may create instances; this count is the baseline that the next thousand
    // plays must not raise.
    const size_t made = s.instances().size();
    for (int i = 0; i < 100; ++i) {
        round();
    }
    EXPECT_EQ(s.instances().size(), made);
}
