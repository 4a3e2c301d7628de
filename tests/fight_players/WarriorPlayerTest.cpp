/*
 * Plays the warrior's skills on a simulated stage and compares the trace of effects, sounds, texts
 * and bus events with tables of expected values. Most tests follow one path: equip and place the
 * actors, clear the trace, build a result, send it to the cast or the hit side, then run frames
 * until the players are free again. Times are game time relative to a moment noted before the
 * play. The jump and whirlwind tests also look at resets, reuse and locks, and the last ones at
 * class rows, missing records and the number of instances made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SkillPlayerSupport.h"
#include "engine/scene/Effect.h"
#include "game/effect/FightEffectManager.h"
#include "game/fight/consts/FightConsts.h"
#include "game/fight/consts/PlayerDefine.h"
#include "game/fight/players/BaseAttackPlayer.h"
#include "game/role/RoleEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"
#include "game/skill/model/SkillManager.h"
#include "game/skill/model/vo/SkillVo.h"

using LivethingConst::LivethingType;

namespace {

constexpr int kWarrior = LivethingConst::Career::Warrior;
// The combo of the stage's warriors: positions 1 to 6.
const std::vector<int64_t> kCombo{1301, 1302, 1303, 1304, 1323, 1324};
constexpr int64_t kRight = 501;
constexpr int64_t kLeft = 502;
// A weapon without effects whose sound list has a gap. Blank pieces don't count as positions:
// "e1,,e2,e3" is read as e1, e2, e3, so position 3 sounds e3.
constexpr int64_t kEmpty = 503;

// Each weapon row gives the effects on foot, the effects when riding, the hit effect, and later
// the sounds on foot, when riding and on a hit. Lists are read by combo position. The rows 100901
// and 200801 serve the left hand's second form, entry x 100 + 1, from 1009 and 2008.
StageOptions warriorStage() {
    StageOptions o;
    o.effectRows = onceEffects({1021, 1023, 1031, 1032, 1033, 1034, 1035, 1037, 1038,   1043,  1045,
                                1051, 1052, 1054, 1055, 1057, 1058, 1061, 1062, 100901, 200801});
    o.weapons = {
        {kRight,
         {1001, 1002, 1003, 1004, 1005, 1006},
         {2001, 2002, 2003, 2004, 2005, 2006},
         1009,
         0,
         "r1,r2,r3,r4,r5,r6",
         "rr1,rr2,rr3,rr4,rr5,rr6",
         "rh1,rh2,rh3,rh4,rh5,rh6"},
        {kLeft,
         {1007, 1008, 1009, 0, 1007, 1008},
         {2007, 2008, 2009, 0, 2007, 2008},
         1008,
         0,
         "l1,l2,l3,l4,l5,l6",
         "rl1,rl2,rl3,rl4,rl5,rl6",
         "lh1,lh2,lh3,lh4,lh5,lh6"},
        {kEmpty, {}, {}, 0, 0, "e1,,e2,e3", "e1,,e2,e3", ""},
    };
    return o;
}

struct Warrior : ::testing::Test {
    // Declared before the caster pointer, which refers to an actor that the stage made.
    SkillStage s{warriorStage()};
    Livething* caster = nullptr;

    void SetUp() override {
        // The order in kCombo gives a skill its position, so 1323 is the fifth and 1324 the sixth
        // although their ids don't follow on.
        s.combo(kWarrior, kCombo);
        for (int64_t id : kCombo) {
            s.skill(id);
        }
        for (int64_t id : {1022, 1024, 1031, 1032, 1042, 1043, 1044, 1045, 1052, 1053, 1054, 1055}) {
            s.skill(id);
        }
        caster = &s.actor(101, LivethingConst::Player, 1000, 1000);
        s.career(*caster, kWarrior);
        s.career(s.role(), kWarrior);
    }
    // An own-role pet: its texts show whoever strikes it.
    Livething& struck(int64_t id, double x = 1000, double z = 1400) {
        // The default place is 400 in front of the caster, which SetUp puts at z 1000.
        return s.ownedBy(id, LivethingConst::Pet, s.role(), x, z);
    }
};

} // namespace

// ---- normal attacks: the cast side by the hand table

TEST_F(Warrior, NormalAttackCastEffectsAndSoundFollowTheHandTable) {
    struct Case {
        const char* name;
        int64_t skill;
        bool riding;
        int64_t right;
        int64_t left;
        std::vector<std::string> played;
        std::vector<std::string> sounds;
    };
    // The position and the mount decide which hands show an effect. Position 3 uses the left hand
    // alone when riding but both on foot. When both strike, the left entry is changed: 1009
    // becomes 1009 x 100 + 1 = 100901. A left hand striking alone keeps its plain entry.
    const std::vector<Case> cases = {
        {"position 3 riding: the left hand only, its plain entry",
         1303,
         true,
         kRight,
         kLeft,
         {"2009 on Root"},
         {"sound/rl3.ogg"}},
        {"position 3 on foot: both hands, the left entry x 100 + 1",
         1303,
         false,
         kRight,
         kLeft,
         {"1003 on Root", "100901 on Root"},
         {"sound/r3.ogg"}},
        {"position 2 with both weapons: the right hand only",
         1302,
         false,
         kRight,
         kLeft,
         {"1002 on Root"},
         {"sound/r2.ogg"}},
        {"position 2 with a left weapon only: the left hand, plain entry",
         1302,
         false,
         0,
         kLeft,
         {"1008 on Root"},
         {"sound/l2.ogg"}},
        {"an empty effect list still gives the attack sound", 1303, false, kEmpty, 0, {}, {"sound/e3.ogg"}},
        {"a left entry of 0 gives no effect", 1304, false, kRight, kLeft, {"1004 on Root"}, {"sound/r4.ogg"}},
        {"position 6 riding: both hands, the left entry x 100 + 1",
         1324,
         true,
         kRight,
         kLeft,
         {"2006 on Root", "200801 on Root"},
         {"sound/rr6.ogg"}},
        {"outside the combo: no effect and no sound", 1022, false, kRight, kLeft, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.weapons(*caster, c.right, c.left);
        s.mount(*caster, c.riding);
        // Cleared after the setup, so that the counts below see this cast alone.
        s.trace().clear();
        ASSERT_TRUE(s.seen(s.result(c.skill, *caster).aim(1000, 1400).build()));
        std::vector<std::string> played;
        for (const std::string& t : s.texts("played")) {
            // Keeps the id and the place, such as "1002 on Root", and drops what follows " for ".
            // A text without that part stays whole.
            played.push_back(t.substr(0, t.find(" for ")));
        }
        EXPECT_EQ(played, c.played);
        EXPECT_EQ(s.texts("sound"), c.sounds);
        // Effects through the caster's request whenever it casts.
        EXPECT_EQ(s.trace().count("request"), 1u);
        EXPECT_EQ(s.trace().count("action", "Player:101 doAttack"), 1u);
        // Lets this case's players finish, so that the next case doesn't start with them still in
        // use.
        ASSERT_TRUE(s.runUntilFree());
    }
}

TEST_F(Warrior, NormalAttackEffectsStandAtTheFeetFacingAwayFromTheSkillPoint) {
    s.weapons(*caster, kRight, 0);
    // The skill point lies straight ahead in z, 1000 to 1400, so facing away from it is the
    // direction (0, -1) checked below.
    ASSERT_TRUE(s.seen(s.result(1301, *caster).aim(1000, 1400).build()));
    engine::Effect* e = HitStage::lastEffectUnder(s.sceneRoot());
    ASSERT_NE(e, nullptr);
    const engine::Vector3 at = e->getWorldPosition();
    EXPECT_DOUBLE_EQ(at.x, 1000);
    EXPECT_DOUBLE_EQ(at.z, 1000);
    const engine::Vector3 d = e->getWorldDirection();
    EXPECT_NEAR(d.x, 0, 1e-9);
    EXPECT_NEAR(d.z, -1, 1e-9);
    ASSERT_TRUE(s.runUntilFree());

    // Aimed at its own point: away from where it faces, never a direction of no length.
    caster->setDirection({1, 0, 0});
    ASSERT_TRUE(s.seen(s.result(1301, *caster).aim(1000, 1000).build()));
    e = HitStage::lastEffectUnder(s.sceneRoot());
    ASSERT_NE(e, nullptr);
    const engine::Vector3 away = e->getWorldDirection();
    // Caster and skill point coincide here, and normalising the zero vector between them would
    // give NaN. The expected direction is the reverse of the caster's own, (1, 0) turned to (-1,
    // 0).
    EXPECT_FALSE(std::isnan(away.x) || std::isnan(away.z));
    EXPECT_NEAR(away.x, -1, 1e-9);
    EXPECT_NEAR(away.z, 0, 1e-9);
    ASSERT_TRUE(s.runUntilFree());
}

// ---- normal attacks: the hit side

TEST_F(Warrior, StaggeredNormalAttacksShowTheirResultsOnTheirOwnTimes) {
    // A resetAt of -1 means that the player is left to finish; otherwise it is reset that many ms
    // after the start. The textTimes hold one entry for each result, counted from the same start.
    struct Case {
        const char* name;
        int64_t skill;
        int results;
        int64_t resetAt;
        std::vector<int64_t> textTimes;
    };
    for (const Case& c :
         {Case{"1323 with three results", 1323, 3, -1, {0, 50, 700}}, Case{"1323 with one result", 1323, 1, -1, {0}},
          Case{"1324 with three results", 1324, 3, -1, {0, 200, 400}},
          Case{"1324 reset before 400 ms shows the third then", 1324, 3, 300, {0, 200, 300}},
          Case{"another normal attack shows them at once", 1302, 3, -1, {0, 0, 0}}}) {
        SCOPED_TRACE(c.name);
        Livething& pet = struck(201);
        s.weapons(*caster, kRight, kLeft);
        std::vector<std::pair<int, double>> amounts;
        for (int k = 0; k < c.results; ++k) {
            // Every amount is different, 10, 11, 12, so the check on the values also proves the
            // order of the results.
            amounts.emplace_back(1, 10 + k);
        }
        s.trace().clear();
        const int64_t t0 = s.now();
        BaseHitPlayer& p = s.play(s.result(c.skill, *caster).target(pet).hurt(pet, 900, amounts).build());
        if (c.resetAt >= 0) {
            s.until(t0, c.resetAt);
            // At 300 ms two of the three results of 1324 have been shown, at 0 and 200. The reset
            // must show the third at once instead of losing it, hence 300 in place of 400.
            p.reset();
        }
        ASSERT_TRUE(s.runUntilFree());
        const std::vector<int64_t> times = s.times("text", "Pet:201", t0);
        // Fatal, because the loop below indexes both lists by the same i.
        ASSERT_EQ(times.size(), c.textTimes.size());
        for (size_t i = 0; i < times.size(); ++i) {
            EXPECT_TRUE(HitStage::near(times[i], c.textTimes[i])) << i << ": " << times[i];
        }
        std::vector<int64_t> values = s.textsOn(pet);
        for (int k = 0; k < c.results; ++k) {
            EXPECT_EQ(values[static_cast<size_t>(k)], 10 + k);
        }
        // The next case creates a pet with the same id 201.
        s.remove(pet);
    }
}

TEST_F(Warrior, NormalAttackHitSoundsComeFromTheStrikingWeaponOrTheMountList) {
    struct Case {
        const char* name;
        int64_t skill;
        bool riding;
        int64_t right;
        int64_t left;
        std::vector<std::string> sounds;
    };
    // All cases carry three results. Normal attacks that show them at once sound three times,
    // while 1323, which spreads them over time, sounds just once. On foot 1323 is position 5,
    // hence rh5.
    for (const Case& c : {
             Case{"mounted 1323: one sound of the mount list for the display",
                  1323,
                  true,
                  kRight,
                  kLeft,
                  {"sound/hit_mount_2.ogg"}},
             Case{"1323 on foot: the right weapon's fifth, once", 1323, false, kRight, kLeft, {"sound/rh5.ogg"}},
             Case{"position 2 with a left weapon only: the left weapon's",
                  1302,
                  false,
                  0,
                  kLeft,
                  {"sound/lh2.ogg", "sound/lh2.ogg", "sound/lh2.ogg"}},
             Case{"position 3 riding: the left weapon's",
                  1303,
                  true,
                  kRight,
                  kLeft,
                  {"sound/lh3.ogg", "sound/lh3.ogg", "sound/lh3.ogg"}},
         }) {
        SCOPED_TRACE(c.name);
        Livething& pet = struck(201);
        s.weapons(*caster, c.right, c.left);
        s.mount(*caster, c.riding);
        // Scripted anew for each case, before the play; the mounted case expects the file that
        // ends in _2.
        s.script({2});
        s.trace().clear();
        s.play(s.result(c.skill, *caster).target(pet).hurt(pet, 900, {{1, 10}, {1, 11}, {1, 12}}).build());
        ASSERT_TRUE(s.runUntilFree());
        EXPECT_EQ(s.texts("sound"), c.sounds);
        s.remove(pet);
    }
}

TEST_F(Warrior, NormalAttackHitEffectIsTheWeaponRecordsAndItsDelayTheCouples) {
    // Two couples of delays, each with the value on foot first and the mounted one second. This
    // caster, who is not the own role, is expected to take the second couple: 140 on foot and 150
    // riding.
    s.hitDelay(1301, FightPlayerParams::ByCasterAndMount{{120, 130}, {140, 150}});
    Livething& pet = struck(201);
    caster->getVo().setWeaponModeId(kRight);
    s.weapons(*caster, kRight, 0);
    struct Case {
        bool riding;
        int64_t delay;
    };
    for (const Case& c : {Case{false, 140}, Case{true, 150}}) {
        s.mount(*caster, c.riding);
        s.trace().clear();
        const int64_t t0 = s.now();
        s.play(s.result(1301, *caster).target(pet).hurt(pet, 900, {{1, 10}}).build());
        ASSERT_TRUE(s.runUntilFree());
        ASSERT_EQ(s.times("text", "Pet:201", t0).size(), 1u);
        EXPECT_TRUE(HitStage::near(s.times("text", "Pet:201", t0)[0], c.delay));
        EXPECT_EQ(s.trace().count("played", "1009 on bosom Pet:201"), 1u) << "the weapon's hit effect at the chest";
        // The space after the number keeps longer ids that begin with 16 from matching.
        EXPECT_EQ(s.trace().count("played", "16 "), 0u);
    }
}

// ---- jump slash

namespace {
// Adds what a jump needs for its second settlement: 1042 names 1043 as its follow-up, and the
// role's skill list holds 1043. Listening to the two events puts them into the trace as "bus"
// lines, which the tests read in order.
struct Jump : Warrior {
    void SetUp() override {
        Warrior::SetUp();
        s.skill(1042, [](SkillBaseVo::Data& base, FightSkillVo::Data& fight) {
            base.calcSkill = 1043;
            fight.poseTime = 1500;
        });
        s.module<SkillManager>().setSkillVoList({SkillVo{.tid = 1043}});
        s.listen(Event::WALK_START_STEP);
        s.listen(Event::SEND_USE_SKILL);
    }
    bool cast(Livething& who) {
        // The skill point is 600 ahead and the landing point 500 ahead. A role that starts at the
        // origin therefore lands at (0, 500), the path seen in the bus text.
        return s.util().playRoleAttack(who, nullptr, 1042, {who.getPosition().x, 0, who.getPosition().z + 600},
                                       {who.getPosition().x, 0, who.getPosition().z + 500}, false, [] {});
    }
};
} // namespace

TEST_F(Jump, ALandingSynchronisesTheRolesPositionBeforeTheSecondSettlement) {
    s.trace().clear();
    const int64_t t0 = s.now();
    ASSERT_TRUE(cast(s.role()));
    EXPECT_EQ(s.trace().count("played", "1054 on Root"), 1u) << "take-off";
    EXPECT_EQ(s.trace().count("played", "1051 on Root"), 1u) << "the smash where it lands";
    EXPECT_EQ(s.trace().count("played", "1052 on foot Player:1"), 1u) << "the blade at the feet";
    // The jump takes 400 ms, so 600 is past the landing.
    s.until(t0, 600);
    const std::vector<std::string> bus = s.texts("bus");
    ASSERT_EQ(bus.size(), 2u);
    // The order matters: the position goes out first, so that the settlement of 1043 is asked for
    // from the landing point. The fields are the type, the id, the path as x,z and the move type.
    EXPECT_EQ(bus[0], "WALK_START_STEP {1 1 [0,500] 5}");
    EXPECT_EQ(bus[1], "SEND_USE_SKILL 1043 nil");
    EXPECT_TRUE(s.runUntilFree());
}

TEST_F(Jump, TheOwnRoleDyingMidJumpResetsWithoutASecondSettlement) {
    const int64_t t0 = s.now();
    ASSERT_TRUE(cast(s.role()));
    // Halfway through a jump of 400 ms, so the landing is still to come when the role dies.
    s.until(t0, 200);
    s.bus().dispatchEvent(Event::ROLE_DEAD);
    // Checked without running a frame: the death event itself must free the player.
    EXPECT_EQ(s.fightManager().inUsePlayerCount(), 0u);
    // Far beyond the time of the landing, so a settlement that was merely late would show up too.
    s.until(t0, 1000);
    EXPECT_EQ(s.trace().count("bus", "SEND_USE_SKILL"), 0u);
    EXPECT_EQ(s.trace().count("bus", "WALK_START_STEP"), 0u);
    EXPECT_TRUE(s.runUntilFree());
}

TEST_F(Jump, ALandingDelayedPastAResetAndAReuseAsksForNothing) {
    // Another player's jump on the instance, cut short; the role's jump reuses it.
    Livething& other = s.actor(102, LivethingConst::Player, 3000, 3000);
    // Taken from the manager directly, because the test needs the instance itself to reset it in
    // mid-jump.
    auto* p = dynamic_cast<BaseAttackPlayer*>(s.fightManager().getAttackPlayer(1042));
    ASSERT_NE(p, nullptr);
    p->setData(0, &other, nullptr, {3000, 0, 3600}, {3000, 0, 3500}, other.getPosition(), false, nullptr);
    const int64_t t0 = s.now();
    p->play();
    ASSERT_TRUE(other.isJumpCutting());
    p->reset();
    s.until(t0, 100);
    // Cast at 100 ms, so the role's own landing comes at 100 + 400 = 500 ms.
    ASSERT_TRUE(cast(s.role()));
    ASSERT_EQ(s.instances().size(), 1u) << "the role's cast took the same instance";
    // The other's landing (at 400 ms) belongs to the first cast; the role lands at 500 ms.
    s.until(t0, 450);
    EXPECT_EQ(s.trace().count("bus", "SEND_USE_SKILL"), 0u);
    s.until(t0, 700);
    // Exactly one: the role's own landing must still work after the stale one was ignored.
    EXPECT_EQ(s.trace().count("bus", "SEND_USE_SKILL"), 1u);
    EXPECT_TRUE(s.runUntilFree());
}

TEST_F(Jump, ABrokenLandingStopsTheSmashAndARefusedTakeOffDropsIt) {
    ASSERT_TRUE(cast(s.role()));
    // Counted while the smash is playing; after the broken landing the count must be lower.
    const size_t effects = s.module<FightEffectManager>().getPlayerIngEffectCount();
    s.land(s.role(), true);
    // A stopped effect leaves the layer within the next frames.
    s.frames(3);
    EXPECT_LT(s.module<FightEffectManager>().getPlayerIngEffectCount(), effects);
    EXPECT_EQ(s.trace().count("bus", "SEND_USE_SKILL"), 0u);
    ASSERT_TRUE(s.runUntilFree());

    s.trace().clear();
    // Refusal covers the cast alone. With the take-off effect 1054 refused, the smash 1051 that
    // goes with it must not appear either.
    s.refuseEffects(true);
    ASSERT_TRUE(cast(s.role()));
    s.refuseEffects(false);
    EXPECT_EQ(s.trace().count("refused", "1054"), 1u);
    EXPECT_EQ(s.trace().count("played", "1051"), 0u);
    EXPECT_TRUE(s.runUntilFree());
}

// ---- whirlwind

TEST_F(Warrior, TheWhirlwindHoldsTheRolesLocksUntilItsStateOrItsResetEnds) {
    s.skill(1052, [](SkillBaseVo::Data&, FightSkillVo::Data& fight) { fight.continueTime = 1500; });
    RoleManager& roles = s.module<RoleManager>();
    struct Case {
        const char* name;
        int64_t stateEndsAt;
        int64_t invalidateAt;
        int64_t freeAt;
    };
    for (const Case& c : {Case{"the state ends before the reset timer", 800, -1, 800},
                          Case{"the state outlasts the reset timer", 3000, -1, 2000},
                          Case{"invalidated, then the reset timer", 3000, 300, 2000}}) {
        SCOPED_TRACE(c.name);
        // Compared again once the player is free: a listener left on the role's record would add
        // up with every cast.
        const size_t recordListeners = s.role().getVo().listenerCount();
        s.whirlwind(s.role(), true);
        const int64_t t0 = s.now();
        ASSERT_TRUE(s.util().playRoleAttack(s.role(), nullptr, 1052, {0, 0, 600}, {}, false, [] {}));
        EXPECT_FALSE(roles.getCanAttack());
        EXPECT_FALSE(roles.getCanAutoAttack());
        EXPECT_EQ(s.trace().count("action", "Player:1 doAttack"), 0u);
        // The limit of 5000 ms ends the loop if the locks are never released; the check on the
        // time then fails.
        while (s.fightManager().inUsePlayerCount() > 0 && s.now() - t0 < 5000) {
            // Frames don't fall on exact milliseconds, so the call is made within a window of 40
            // ms and may be repeated in it.
            if (c.invalidateAt >= 0 && s.now() - t0 >= c.invalidateAt && s.now() - t0 < c.invalidateAt + 40) {
                s.fightManager().clearAttackIngAndHitIngPlayer();
            }
            if (s.now() - t0 >= c.stateEndsAt) {
                s.whirlwind(s.role(), false);
            }
            // Asked again because the calls above may just have freed the player. As long as one
            // is in use, the role must not attack.
            if (s.fightManager().inUsePlayerCount() > 0) {
                EXPECT_FALSE(roles.getCanAttack());
            }
            s.frames(1);
        }
        const int64_t freed = s.now() - t0;
        EXPECT_TRUE(HitStage::near(freed, c.freeAt)) << freed;
        EXPECT_TRUE(roles.getCanAttack());
        EXPECT_TRUE(roles.getCanAutoAttack());
        EXPECT_EQ(s.role().getVo().getCurUseSkill(), std::nullopt);
        EXPECT_EQ(s.role().getVo().listenerCount(), recordListeners);
        // Switches the state off for the case where the timer won, so that the next cast starts
        // from a fresh one.
        s.whirlwind(s.role(), false);
    }
}

TEST_F(Warrior, TheWhirlwindSecondHitSoundsOncePerDisplay) {
    // The list begins with a blank piece; the sound expected is the first named one, spin_a.
    s.skill(1053, [](SkillBaseVo::Data& base, FightSkillVo::Data&) { base.hitAudioName = ",spin_a,spin_b"; });
    Livething& a = struck(201);
    Livething& b = struck(202, 1100);
    // Three results on two targets: the sound comes once for the whole display, while the effect
    // on the first pet comes once for each of its two results.
    s.play(s.result(1053, *caster).target(a).hurt(a, 900, {{1, 10}, {1, 11}}).hurt(b, 900, {{1, 12}}).build());
    EXPECT_EQ(s.texts("sound"), (std::vector<std::string>{"sound/spin_a.ogg"}));
    EXPECT_EQ(s.trace().count("played", "1043 on bosom Pet:201"), 2u);
    EXPECT_TRUE(s.runUntilFree());
}

// ---- heavy strike

TEST_F(Warrior, AHeavyStrikeShakesTheRolesScreenOncePerDamagedTarget) {
    std::vector<Livething*> t;
    for (int i = 0; i < 3; ++i) {
        t.push_back(&s.actor(201 + i, LivethingConst::Monster, 100 * i, 400));
    }
    Livething& unhurt = s.actor(210, LivethingConst::Monster, 500, 400);
    // Four targets with five results. The second target is hurt twice but shakes the screen once,
    // and the missed one not at all, which makes 3. The ground effect 1033 appears for every
    // target, the missed one included, which makes 4.
    ASSERT_TRUE(s.hit(s.result(1031, s.role())
                          .target(*t[0])
                          .hurt(*t[0], 900, {{1, 10}})
                          .hurt(*t[1], 900, {{1, 10}, {1, 20}})
                          .hurt(*t[2], 900, {{2, 30}})
                          .hurt(unhurt, 1000, {{FightConsts::HurtType::MISS, 0}})
                          .build()));
    EXPECT_EQ(s.trace().count("action", "Player:1 shakeScreen 10001"), 3u);
    // Rune 1: the hit effect at the chest and the ground effect at the feet.
    EXPECT_EQ(s.trace().count("played", "1032 on bosom Monster:201"), 1u);
    EXPECT_EQ(s.trace().count("played", "1033 on Root"), 4u);
    EXPECT_TRUE(s.runUntilFree());
}

TEST_F(Warrior, TheHeavyStrikesRuneTwoImpactFacesTheCasterAtTheHitNodeOrTheChest) {
    for (bool named : {true, false}) {
        SCOPED_TRACE(named ? "with a hit_node" : "at the chest");
        Livething& m = s.actor(201, LivethingConst::Monster, 0, 400);
        if (named) {
            // The node sits 60 above the monster's feet. Without it the chest serves, at 100, so
            // the height alone tells which of the two was used.
            s.node(m, "hit_node", {0, 60, 0});
        }
        s.trace().clear();
        ASSERT_TRUE(s.hit(s.result(1032, s.role()).target(m).hurt(m, 900, {{1, 10}}).build()));
        EXPECT_EQ(s.trace().count("played", "1035 on Root"), 1u);
        // The effects of the other rune, 1031, must stay away.
        EXPECT_EQ(s.trace().count("played", "1032"), 0u);
        EXPECT_EQ(s.trace().count("played", "1033"), 0u);
        engine::Effect* e = HitStage::lastEffectUnder(s.sceneRoot());
        ASSERT_NE(e, nullptr);
        EXPECT_DOUBLE_EQ(e->getWorldPosition().y, FightPlayerStage::kGround + (named ? 60 : 100));
        // The monster stands at z 400 in front of the role, so facing the caster means -z.
        EXPECT_NEAR(e->getWorldDirection().z, -1, 1e-9);
        EXPECT_TRUE(s.runUntilFree());
        s.remove(m);
    }
}

// ---- jump slash second hits and the fire-dragon strike

TEST_F(Warrior, SecondHitsAndTheFireDragonShowTheirEffectsWhereTheTableSays) {
    Livething& m = s.actor(201, LivethingConst::Monster, 0, 400);
    ASSERT_TRUE(s.hit(s.result(1045, s.role()).target(m).hurt(m, 900, {{1, 10}}).build()));
    EXPECT_EQ(s.trace().count("played", "1061 on Root"), 1u);
    EXPECT_EQ(s.trace().count("action", "Player:1 shakeScreen 10000"), 1u);
    ASSERT_TRUE(s.runUntilFree());

    s.trace().clear();
    // No target and no results: the strike must still play, placed by the skill point alone.
    ASSERT_TRUE(s.hit(s.result(1024, s.role()).aim(50, 800).build()));
    EXPECT_EQ(s.trace().count("played", "1023 on Root"), 1u) << "a blank shot on the ground at the skill point";
    engine::Effect* e = HitStage::lastEffectUnder(s.sceneRoot());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->getWorldPosition(), (engine::Vector3{50, FightPlayerStage::kGround, 800}));
    EXPECT_TRUE(s.runUntilFree());
}

// ---- the rows and the lookup

TEST(WarriorRows, EveryRowNamesARegisteredMemberAndEveryMemberHasARow) {
    SkillStage s;
    const auto& rows = s.module<PlayerDefine>().Players;
    FightPlayerClassRegistry& reg = s.module<FightPlayerClassRegistry>();
    std::set<std::string> named;
    for (const auto& [id, row] : rows) {
        for (const auto& [side, prefix] : {std::pair{row.attack, FightPlayerClassRegistry::AttackPrefix},
                                           std::pair{row.hit, FightPlayerClassRegistry::HitPrefix}}) {
            // Blank or "0" means that the skill has no player on that side, as with the attack
            // side of 1043.
            if (side.empty() || side == "0") {
                continue;
            }
            // The prefix and the row's text form the class name, for example AttackPlayer_101 from
            // "101".
            const std::string name = std::string(prefix) + side;
            EXPECT_NE(reg.find(name), nullptr) << id << " names " << name;
            named.insert(name);
        }
    }
    for (const auto* cls : reg.list()) {
        // Classes with neither prefix belong to no side and are passed over.
        if (cls->name.starts_with(FightPlayerClassRegistry::AttackPrefix) ||
            cls->name.starts_with(FightPlayerClassRegistry::HitPrefix)) {
            EXPECT_TRUE(named.count(cls->name)) << cls->name << " is named by no row";
        }
    }
    EXPECT_EQ(rows.at(101).attack, "101");
    EXPECT_EQ(rows.at(1043).attack, "0");
}

TEST_F(Warrior, APlayerTakenFor1323Reports1323WhileItsClassIsTheNormalAttacks) {
    FightPlayer* p = s.fightManager().getHitPlayer(1323);
    ASSERT_NE(p, nullptr);
    // Several skills share one class, so the player must carry the id it was asked for and not the
    // one in its class name.
    EXPECT_EQ(p->getSkillId(), 1323);
    EXPECT_EQ(p->getClassName(), "HitPlayer_101");
    FightPlayer* a = s.fightManager().getAttackPlayer(1301);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getClassName(), "AttackPlayer_101");
    // Both were taken but not played, so no end of a play would give them back; the reset does.
    dynamic_cast<BaseHitPlayer*>(p)->reset();
    dynamic_cast<BaseAttackPlayer*>(a)->reset();
}

TEST(WarriorRecords, AWarriorSkillWithoutARecordLogsAndPlaysItsHitOnly) {
    // A stage of its own instead of the fixture, whose SetUp would add the record for 1031.
    SkillStage s{warriorStage()};
    Livething& caster = s.actor(101, LivethingConst::Player, 1000, 1000);
    Livething& pet = s.ownedBy(201, LivethingConst::Pet, s.role(), 1000, 1400);
    auto vo = s.result(1031, caster).target(pet).hurt(pet, 900, {{1, 10}}).build();
    // The cast side gives up with a log line, but the same result still goes through the hit side
    // and shows its damage.
    EXPECT_FALSE(s.seen(vo));
    EXPECT_TRUE(s.log().contains("无法获取技能id为【1031】的攻击播放器"));
    ASSERT_TRUE(s.hit(vo));
    EXPECT_EQ(s.textsOn(pet), (std::vector<int64_t>{10}));
    EXPECT_EQ(s.trace().count("played", "1032"), 1u) << "its own hit player";
    EXPECT_TRUE(s.runUntilFree());
}

TEST_F(Warrior, AHundredMorePlaysOfEveryMemberMakeNoNewInstance) {
    s.weapons(*caster, kRight, kLeft);
    Livething& pet = struck(201);
    // A fatal failure inside a lambda leaves the lambda alone; the rounds after it would still
    // run.
    auto round = [&] {
        // The whole round starts without a frame in between, so no player can count on another to
        // finish first: 10 casts and 11 hits make the 21 instances expected below.
        for (int64_t skill : {1302, 1323, 1022, 1024, 1031, 1032, 1042, 1044, 1052, 1054}) {
            s.seen(s.result(skill, *caster).target(pet).build(), &pet);
        }
        for (int64_t skill : {1302, 1323, 1324, 1022, 1024, 1031, 1032, 1043, 1045, 1053, 1055}) {
            s.play(s.result(skill, *caster).target(pet).hurt(pet, 900, {{1, 10}, {1, 11}}).build());
        }
        ASSERT_TRUE(s.runUntilFree());
    };
    round();
    const size_t made = s.instances().size();
    EXPECT_EQ(made, 21u);
    for (int i = 0; i < 100; ++i) {
        round();
    }
    // A player that failed to return after its play would force a new instance in a later round
    // and raise this number.
    EXPECT_EQ(s.instances().size(), made);
}

TEST_F(Warrior, CastEffectsOfTheRunesStandWhereTheirTableSays) {
    struct Case {
        int64_t skill;
        bool riding;
        std::string played;
    };
    for (const Case& c :
         {Case{1031, false, "1031 on Root"}, Case{1031, true, "1037 on Root"}, Case{1032, false, "1034 on Root"},
          Case{1032, true, "1038 on Root"}, Case{1044, false, "1058 on foot Player:101"},
          Case{1044, true, "1058 on foot Player:101"}, Case{1052, false, ""}, Case{1054, false, ""}}) {
        SCOPED_TRACE(std::to_string(c.skill) + (c.riding ? " riding" : " on foot"));
        s.mount(*caster, c.riding);
        // The cast below has a landing point at z 1300, so the caster may no longer stand where it
        // started.
        s.place(*caster, 1000, 1000);
        s.trace().clear();
        ASSERT_TRUE(s.seen(s.result(c.skill, *caster).aim(1000, 1400).moveTo(1000, 1300).build()));
        std::vector<std::string> played;
        for (const std::string& t : s.texts("played")) {
            // These are effect ids, not skills. The jump and the whirlwind play them beside the
            // one under test, so they are left out by their prefix.
            if (t.rfind("1054", 0) != 0 && t.rfind("1062", 0) != 0 && t.rfind("1057", 0) != 0) {
                played.push_back(t.substr(0, t.find(" for ")));
            }
        }
        // An empty text in the table stands for no effect at all, which is an empty list and not a
        // list with one blank entry.
        EXPECT_EQ(played, c.played.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.played});
        // The whirlwind opens no request: it has no cast effect.
        EXPECT_EQ(s.trace().count("request"), c.played.empty() ? 0u : 1u);
        ASSERT_TRUE(s.runUntilFree());
    }
}

TEST_F(Warrior, HitEffectsOfTheRunesStandWhereTheirTableSays) {
    struct Case {
        int64_t skill;
        std::string played;
    };
    // "on Root" is an effect placed in the scene, "on bosom" one fixed to the struck pet's chest.
    // A single result each, so exactly one effect is due.
    for (const Case& c : {Case{1022, "1021 on Root"}, Case{1024, "1023 on Root"}, Case{1031, "1032 on bosom Pet:201"},
                          Case{1043, "1055 on Root"}, Case{1045, "1061 on Root"}, Case{1053, "1043 on bosom Pet:201"},
                          Case{1055, "1045 on bosom Pet:201"}}) {
        SCOPED_TRACE(c.skill);
        Livething& pet = struck(201);
        s.trace().clear();
        s.play(s.result(c.skill, *caster).target(pet).hurt(pet, 900, {{1, 10}}).build());
        ASSERT_TRUE(s.runUntilFree());
        EXPECT_EQ(s.trace().count("played", c.played), 1u);
        EXPECT_EQ(s.textsOn(pet), (std::vector<int64_t>{10}));
        // Frees the id 201 for the next case and takes this pet's texts out of its count.
        s.remove(pet);
    }
}
