/*
 * Checks the registration of the gunner and mage players, then the mage skills from two sides:
 * attack() plays a cast with its weapon and body effects, hit() plays a result with its
 * projectiles, impacts, sounds and texts. Both leave lines in the stage's trace, which the tests
 * search by id and compare with the time hit() returned. Table tests build a new GunMageStage for
 * each case, while the Mage tests share one setup of skills and combo. Where an effect object
 * itself is examined, that happens before runUntilFree, while it still lives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "GunMageStage.h"
#include "engine/scene/Terrain.h"
#include "game/fight/consts/FightPlayerParams.h"
#include "game/fight/consts/PlayerDefine.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"
#include "game/scene/GridConsts.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/scene/vo/PlayerLivethingVo.h"

using LivethingConst::LivethingType;
namespace Career = LivethingConst::Career;

namespace {

constexpr int64_t kStaff = GunMageStage::kStaff;
constexpr int64_t kPlainStaff = GunMageStage::kPlainStaff;
constexpr int64_t kLeftStaff = GunMageStage::kLeftStaff;
constexpr int64_t kFlyStaff = GunMageStage::kFlyStaff;
constexpr int64_t kFlyLeftStaff = GunMageStage::kFlyLeftStaff;
// Short names for the TEST bodies, which are not members of GunMageStage. One overload compares
// times in milliseconds, the other points within eps.
bool magePlayersTestNear(int64_t measured, int64_t ms) { return GunMageStage::near(measured, ms); }
bool magePlayersTestNear(const engine::Vector3& a, const engine::Vector3& b, double eps = 1e-6) {
    return GunMageStage::near(a, b, eps);
}

// GoogleTest builds this anew for each test, so counters, pools and trace start fresh.
struct Mage : ::testing::Test, GunMageStage {
    void SetUp() override {
        // Each skill gets a hit sound named after its id, so a sound line in the trace tells which
        // skill made it.
        for (int64_t id : {3021, 3022, 3032, 3033, 3034, 3041, 3042, 3052, 3054, 3100, 3101, 3104}) {
            s.skill(id, [id](SkillBaseVo::Data& base, FightSkillVo::Data&) {
                base.hitAudioName = "hit_" + std::to_string(id);
            });
        }
        // The magic arrows' combo positions: 3100 first, 3104 second.
        s.combo(Career::Mage, {3100, 3104, 3101});
    }
    // The own role by default: other casters' texts on monsters do not show.
    Livething& mage(int64_t right, int64_t left, int sex = LivethingConst::Sex::Man,
                    int64_t id = FightPlayerStage::kRoleId) {
        Livething& a = caster(id, Career::Mage, right, left);
        if (auto* player = dynamic_cast<PlayerLivethingVo*>(&a.getVo())) {
            player->setSex(sex);
        }
        return a;
    }
    // By default 500 straight ahead, along +z, of a caster standing at (1000, 1000).
    Livething& monster(int64_t id = 201, double x = 1000, double z = 1500) {
        return s.actor(id, LivethingConst::Monster, x, z);
    }
    // The ground everywhere at that height.
    void ground(double y) {
        s.game().getScene()->getTerrain().setHeightfield(-10000, -10000, 10000, 3, 3, std::vector<double>(9, y));
    }
};

} // namespace

// Follows the links from a skill id to its player: the registry has to know the class by name, and
// the id's row has to carry that same number. A class without a row, or a row with another number,
// fails here.
TEST(MageAndGunnerRegistry, EveryMemberIsRegisteredAndNamedByItsOwnRow) {
    GunMageStage g;
    const auto& players = g.s.module<FightPlayerClassRegistry>();
    const auto& rows = g.s.module<PlayerDefine>().Players;
    const std::vector<int64_t> attacks = {2014, 2021, 2022, 2031, 2032, 2042, 2044, 2051, 2052, 3021,
                                          3022, 3032, 3034, 3041, 3042, 3052, 3054, 3100, 3101, 3104};
    const std::vector<int64_t> hits = {2013, 2014, 2021, 2022, 2023, 2024, 2034, 2035, 2042, 2044, 2051, 2052, 3021,
                                       3022, 3032, 3033, 3034, 3035, 3041, 3042, 3053, 3055, 3100, 3101, 3104};
    // 20 attack and 25 hit players; the total catches an id dropped from either list by mistake.
    EXPECT_EQ(attacks.size() + hits.size(), 45u);
    for (int64_t id : attacks) {
        EXPECT_NE(players.find("AttackPlayer_" + std::to_string(id)), nullptr) << id;
        // Has to stop the test, because at() below throws for an id without a row.
        ASSERT_TRUE(rows.count(id)) << id;
        EXPECT_EQ(rows.at(id).attack, std::to_string(id));
    }
    for (int64_t id : hits) {
        EXPECT_NE(players.find("HitPlayer_" + std::to_string(id)), nullptr) << id;
        ASSERT_TRUE(rows.count(id)) << id;
        EXPECT_EQ(rows.at(id).hit, std::to_string(id));
    }
    // A second stage or an area part casts nothing.
    for (int64_t id : {2023, 2024, 2034, 2035, 3033, 3035, 3053, 3055}) {
        // The text 0 stands for no attack player. These ids are also in the hits list, whose loop
        // has already made sure of their rows.
        EXPECT_EQ(rows.at(id).attack, "0") << id;
    }
}

// ---- casts from the weapon

TEST(MageTable, TheWeaponHandFollowsTheSexAndTheBodyEffectNeedsNoWeapon) {
    // A woman's cast looks at the right hand and a man's at the left. The cases that expect no
    // weapon effect do hold a staff, but in the other hand.
    struct Case {
        int64_t skill;
        int64_t weaponEffect;
        int sex;
        int64_t right;
        int64_t left;
        const char* node; // where the weapon effect rides; none: it is not shown
    };
    const std::vector<Case> cases = {
        {3021, 1208, LivethingConst::Sex::Woman, 0, kStaff, nullptr},
        {3032, 1225, LivethingConst::Sex::Woman, 0, kStaff, nullptr},
        {3041, 1225, LivethingConst::Sex::Woman, 0, kStaff, nullptr},
        {3052, 1200, LivethingConst::Sex::Woman, 0, kStaff, nullptr},
        {3021, 1208, LivethingConst::Sex::Woman, kStaff, 0, "fire_point_R"},
        {3021, 1208, LivethingConst::Sex::Man, 0, kStaff, "fire_point_L"},
        {3021, 1208, LivethingConst::Sex::Man, kStaff, 0, nullptr},
        {3042, 1220, LivethingConst::Sex::Man, 0, kStaff, "fire_point_L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.skill) + (c.sex == LivethingConst::Sex::Woman ? " woman" : " man"));
        GunMageStage g;
        g.s.skill(c.skill);
        Livething& a = g.caster(FightPlayerStage::kRoleId, Career::Mage, c.right, c.left);
        dynamic_cast<PlayerLivethingVo&>(a.getVo()).setSex(c.sex);
        ASSERT_TRUE(g.attack(g.s.result(c.skill, a).aim(1000, 1500)));
        // Leaves 400 ms for the effect, so an empty result means it was not made and not that it
        // was late.
        g.until(g.s.now(), 400);
        std::vector<TraceLine> made = g.made(c.weaponEffect);
        if (c.node) {
            ASSERT_EQ(made.size(), 1u);
            EXPECT_NE(made[0].text.find(c.node), std::string::npos) << made[0];
        } else {
            EXPECT_TRUE(made.empty());
        }
        // This case has its staff in the wrong hand: the weapon effect is missing, yet the body
        // effect still shows.
        if (c.skill == 3052) {
            EXPECT_EQ(g.made(1215).size(), 1u);
        }
        ASSERT_TRUE(g.s.runUntilFree());
    }
}

// The effect points from the skill point back through the caster: cast from (1000, 1000) at (1500,
// 1000) it faces (-1, 0, 0). A skill point on the caster itself gives no such line, so the facing
// (0.6, 0, 0.8) is turned round to (-0.6, 0, -0.8).
TEST(MageTable, TheBodyEffectFacesAwayFromTheSkillPointOrFromWhereTheCasterLooks) {
    struct Case {
        int64_t skill;
        int64_t effect;
        double aimX, aimZ;
        engine::Vector3 expected;
    };
    const std::vector<Case> cases = {
        {3052, 1215, 1000, 1000, {-0.6, 0, -0.8}}, // on the start point: the facing
        {3054, 1217, 1000, 1000, {-0.6, 0, -0.8}},
        {3052, 1215, 1500, 1000, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        GunMageStage g;
        g.s.skill(c.skill);
        Livething& a = g.caster(FightPlayerStage::kRoleId, Career::Mage, kStaff, 0);
        a.setDirection({0.6, 0, 0.8});
        ASSERT_TRUE(g.attack(g.s.result(c.skill, a).aim(c.aimX, c.aimZ)));
        const engine::Effect* e = g.effect(c.effect);
        ASSERT_NE(e, nullptr);
        const engine::Vector3 d = e->getWorldDirection();
        EXPECT_TRUE(magePlayersTestNear(d.normalized(), c.expected, 1e-9)) << d.x << " " << d.y << " " << d.z;
        EXPECT_TRUE(magePlayersTestNear(e->getWorldPosition(), a.getBodyNode()->getWorldPosition()));
        ASSERT_TRUE(g.s.runUntilFree());
    }
}

// The caster holds a weapon and has a skill point, yet effect 1217 is the whole result, and the
// trace holds no request line.
TEST_F(Mage, TheHealingWaveShowsOnlyItsBodyEffectWithoutARequest) {
    Livething& a = mage(kStaff, 0);
    ASSERT_TRUE(attack(s.result(3054, a).aim(1000, 1500)));
    ASSERT_TRUE(s.runUntilFree());
    std::vector<TraceLine> all = lines("effect");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].text.substr(0, 4), "1217");
    EXPECT_NE(all[0].text.find("no request"), std::string::npos);
    EXPECT_TRUE(lines("request").empty());
}

// ---- the magic arrow

TEST_F(Mage, AMagicArrowWithoutACastEffectStillFliesTheWeaponsProjectile) {
    // The plain staff has no cast effect or cast sound, so half a second after the cast there is
    // still nothing in the trace. The projectile belongs to the hit side and flies all the same,
    // with the weapon's hit sound.
    Livething& a = mage(kPlainStaff, 0);
    a.getVo().setWeaponModeId(kPlainStaff);
    Livething& t = monster();
    ASSERT_TRUE(attack(s.result(3100, a).target(t)));
    s.advance(0.5);
    EXPECT_TRUE(lines("effect").empty());
    EXPECT_TRUE(sounds("p_atk1").empty());
    EXPECT_TRUE(lines("request").empty());
    hit(s.result(3100, a).target(t).hurt(t, 700, hpAmounts(1)));
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_EQ(flown(kFlyStaff).size(), 1u);
    EXPECT_EQ(textsOn(t).size(), 1u);
    EXPECT_EQ(sounds("p_hit1").size(), 1u);
}

// Two counters are at work: one for the own role and one shared by the other casters. That is why
// b, c, b gives RLR; with a counter for each caster, c would start at R again and the result would
// be RRL.
TEST_F(Mage, HandsInTurnAlternateForTheOwnRoleAndForEveryoneElseTogether) {
    Livething& role = mage(kStaff, kLeftStaff, LivethingConst::Sex::Man, FightPlayerStage::kRoleId);
    Livething& b = mage(kStaff, kLeftStaff, LivethingConst::Sex::Man, 102);
    Livething& c = mage(kStaff, kLeftStaff, LivethingConst::Sex::Man, 103);
    // The cast effect of the right weapon (1407) or the left (1409), in cast order.
    auto hands = [&] {
        // The first four characters of an effect line are its id. An unexpected effect becomes a
        // question mark and fails the comparison.
        std::string out;
        for (const TraceLine& l : lines("effect")) {
            out += l.text.substr(0, 4) == "1407" ? "R" : l.text.substr(0, 4) == "1409" ? "L" : "?";
        }
        return out;
    };
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(util().playRoleAttack(role, nullptr, 3104, {1000, 0, 1500}, {1000, 0, 1000}, false, [] {}));
        s.advance(1.0);
    }
    EXPECT_EQ(hands(), "RLR");
    s.trace().clear();
    for (Livething* who : {&b, &c, &b}) {
        ASSERT_TRUE(attack(s.result(3104, *who).aim(1000, 1500)));
        s.advance(1.0);
    }
    EXPECT_EQ(hands(), "RLR");
    // The hit side counts on its own, by the same rule.
    s.trace().clear();
    // After three casts the shared attack counter would give the left hand next. The first arrow
    // still comes from the right weapon, so the hit side did not use that counter.
    Livething& t = monster();
    for (Livething* who : {&b, &c}) {
        hit(s.result(3104, *who).target(t).hurt(t, 900, hpAmounts(1)));
        s.advance(3.0);
    }
    std::vector<TraceLine> arrows = lines("projectile");
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(arrows[0].text.substr(0, 4), std::to_string(kFlyStaff));
    EXPECT_EQ(arrows[1].text.substr(0, 4), std::to_string(kFlyLeftStaff));
    ASSERT_TRUE(s.runUntilFree());
}

// With one weapon there is nothing to choose, and the counter stays at 0 after two casts; with
// none it moves on to 1. Both casters here are others, so the own role's counter stays at 0.
TEST_F(Mage, HandsInTurnWithOneWeaponKeepItAndTheCountersWithNoneAdvanceThem) {
    FightManager::UseIndex& counters = fm().getUseIndex("AttackPlayer_3104");
    Livething& one = mage(0, kLeftStaff, LivethingConst::Sex::Man, 102);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(attack(s.result(3104, one).aim(1000, 1500)));
        s.advance(1.0);
    }
    EXPECT_EQ(made(1409).size(), 2u);
    EXPECT_EQ(counters.otherUseIndex, 0);
    // It stands 150 ahead of the caster, 100 above its feet.
    const engine::Effect* cast = effect(1409);
    ASSERT_NE(cast, nullptr);
    EXPECT_TRUE(magePlayersTestNear(cast->getWorldPosition(), {1000, FightPlayerStage::kGround + 100, 1150}));
    Livething& none = mage(0, 0, LivethingConst::Sex::Man, 103);
    ASSERT_TRUE(attack(s.result(3104, none).aim(1000, 1500)));
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_EQ(counters.otherUseIndex, 1);
    EXPECT_EQ(counters.roleUseIndex, 0);
}

// Ground 150 above the chest lifts the arrow's end to the ground. At 250 above it is too high and
// at 50 below it is under the flight, so in both cases the impact keeps the chest's height. The
// cases place the limit between 150 and 250 without fixing it.
TEST(MageTable, TheBlankArrowClimbsToGroundALittleAboveTheChestAndFliesLevelOtherwise) {
    struct Case {
        const char* name;
        double groundAboveChest;
        bool climbs;
    };
    for (const Case& c : {Case{"150 above", 150, true}, Case{"250 above", 250, false}, Case{"below", -50, false}}) {
        SCOPED_TRACE(c.name);
        GunMageStage g;
        g.s.skill(3100);
        g.s.combo(Career::Mage, {3100});
        Livething& a = g.caster(FightPlayerStage::kRoleId, Career::Mage, kStaff, 0);
        const double chest = a.getBosomNode()->getWorldPosition().y;
        const double groundY = chest + c.groundAboveChest;
        // Nine equal heights on a 3 by 3 grid with 10000 between points make flat ground from
        // -10000 to 10000 on both axes.
        g.s.game().getScene()->getTerrain().setHeightfield(-10000, -10000, 10000, 3, 3,
                                                           std::vector<double>(9, groundY));
        const int64_t t0 = g.hit(g.s.result(3100, a).aim(1400, 1000));
        // The weapon's impact where it landed.
        while (g.made(1423).empty() && g.s.now() - t0 < 3000) {
            g.s.frames(1);
        }
        ASSERT_EQ(g.made(1423).size(), 1u);
        EXPECT_EQ(g.s.trace().count("draw", "R(450, 1050)"), 1u);
        EXPECT_EQ(g.flown(kFlyStaff).size(), 1u);
        const engine::Effect* impact = g.effect(1423);
        ASSERT_NE(impact, nullptr);
        EXPECT_NEAR(impact->getWorldPosition().y, c.climbs ? groundY : chest, 1e-6);
        ASSERT_TRUE(g.s.runUntilFree());
    }
}

// The result is built while the monster is there and played after it left. With no arrow to wait
// for, the player still has to return to the pool, about 2000 ms after the hit.
TEST_F(Mage, AnArrowWhoseTargetsLeftFliesNothingAndResets) {
    Livething& a = mage(kStaff, 0);
    Livething& gone = monster();
    ResultBuilder r = s.result(3100, a).target(gone).hurt(gone, 700, hpAmounts(1));
    s.remove(gone);
    const int64_t t0 = hit(r);
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_TRUE(lines("projectile").empty());
    std::vector<TraceLine> back = lines("pool", "back hit 3100");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(magePlayersTestNear(back[0].ms - t0, 2000)) << back[0];
}

// The first hurt entry belongs to a monster that left, so the arrow goes to the next one. That one
// is 300 from the caster, the last two about 1082. Texts in the same millisecond show that they
// wait for the one arrow and not for flights of their own.
TEST_F(Mage, OneArrowToTheFirstTargetPresentBringsEveryText) {
    Livething& a = mage(kStaff, 0);
    Livething& gone = monster(201);
    Livething& first = monster(202, 1000, 1300);
    Livething& second = monster(203, 1600, 1900);
    Livething& third = monster(204, 400, 1900);
    ResultBuilder r = s.result(3100, a)
                          .target(first)
                          .hurt(gone, 700, hpAmounts(1))
                          .hurt(first, 700, hpAmounts(1))
                          .hurt(second, 700, hpAmounts(1))
                          .hurt(third, 700, hpAmounts(1));
    s.remove(gone);
    const int64_t t0 = hit(r);
    // Stops in the frame of the first text, so the arrow can be examined where it landed. The 5000
    // ms limit ends the loop if no text comes.
    while (textsOn(first).empty() && s.now() - t0 < 5000) {
        s.frames(1);
    }
    // It landed on the first target present, where it lingers.
    const engine::Effect* arrow = effect(kFlyStaff);
    ASSERT_NE(arrow, nullptr);
    EXPECT_LT((arrow->getWorldPosition() - first.getPosition()).length(), 150);
    ASSERT_TRUE(s.runUntilFree());
    ASSERT_EQ(flown(kFlyStaff).size(), 1u);
    ASSERT_EQ(textsOn(first).size(), 1u);
    EXPECT_EQ(textsOn(second).size(), 1u);
    EXPECT_EQ(textsOn(third).size(), 1u);
    EXPECT_EQ(textsOn(second)[0].ms, textsOn(first)[0].ms);
    EXPECT_EQ(textsOn(third)[0].ms, textsOn(first)[0].ms);
    // The text has to come after the launch, which rules out numbers shown at once with the arrow
    // trailing behind.
    EXPECT_GT(textsOn(first)[0].ms, flown(kFlyStaff)[0].ms);
}

// The first hit flies with the weapon's record. Once 3100 is out of the combo the second hit finds
// none, and what the pooled player kept from before must not launch an arrow. The text then shows
// at once, as there is no flight to wait for.
TEST_F(Mage, AReusedArrowOfACastWithoutWeaponRecordFliesNothing) {
    Livething& a = mage(kStaff, 0);
    Livething& t = monster();
    hit(s.result(3100, a).target(t).hurt(t, 800, hpAmounts(1)));
    ASSERT_TRUE(s.runUntilFree());
    ASSERT_EQ(flown(kFlyStaff).size(), 1u);
    // No longer a normal attack of the caster: the same instance looks up nothing.
    s.combo(Career::Mage, {3104});
    s.trace().clear();
    const int64_t t0 = hit(s.result(3100, a).target(t).hurt(t, 600, hpAmounts(1)));
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_TRUE(lines("projectile").empty());
    ASSERT_EQ(textsOn(t).size(), 1u);
    EXPECT_TRUE(magePlayersTestNear(textsOn(t)[0].ms - t0, 0));
    // One free player after two hits shows that the second used the same instance.
    EXPECT_EQ(fm().freePlayerCount(3100), 1u);
}

// ---- areas, the ice cone, the dispel and the impact

TEST_F(Mage, TheBlizzardShowsItsAreaOnlyWhenItStruckNobody) {
    // The area marks a cast that struck nobody and lies on the ground at the skill point. With a
    // struck target the trace holds no effect, just the text.
    Livething& a = mage(kStaff, 0);
    hit(s.result(3032, a).aim(1200, 1300));
    ASSERT_EQ(made(1223).size(), 1u);
    EXPECT_TRUE(magePlayersTestNear(effect(1223)->getWorldPosition(), {1200, FightPlayerStage::kGround, 1300}));
    ASSERT_TRUE(s.runUntilFree());
    s.trace().clear();
    Livething& t = monster();
    hit(s.result(3032, a).target(t).hurt(t, 700, hpAmounts(1)));
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_TRUE(lines("effect").empty());
    EXPECT_EQ(textsOn(t).size(), 1u);
}

// The first result names a main target but no hurt, and the rain falls on that monster's body.
// With noTarget() a skill point alone is not enough for it.
TEST_F(Mage, TheHealingRainOnNobodyFallsOnTheMainTargetAndWithoutOneNowhere) {
    Livething& a = mage(kStaff, 0);
    Livething& t = monster();
    hit(s.result(3034, a).target(t));
    ASSERT_EQ(made(1226).size(), 1u);
    EXPECT_NE(made(1226)[0].text.find("body Monster:201"), std::string::npos) << made(1226)[0];
    ASSERT_TRUE(s.runUntilFree());
    s.trace().clear();
    hit(s.result(3034, a).aim(1200, 1300).noTarget());
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_TRUE(made(1226).empty());
}

// Unlike 3032, this stage shows its area with struck targets as well, in the same millisecond as
// the hit, while the first text follows about 300 ms later. Two targets with three results between
// them still make one sound.
TEST_F(Mage, TheBlizzardsSecondStageShowsItsAreaAtOnceAndOneSoundPerRun) {
    Livething& a = mage(kStaff, 0);
    Livething& t1 = monster(201);
    Livething& t2 = monster(202, 1100, 1500);
    const int64_t t0 = hit(s.result(3033, a).aim(1000, 1500).hurt(t1, 700, hpAmounts(2)).hurt(t2, 700, hpAmounts(1)));
    ASSERT_EQ(made(1223).size(), 1u);
    EXPECT_EQ(made(1223)[0].ms, t0);
    ASSERT_TRUE(s.runUntilFree());
    ASSERT_EQ(textsOn(t1).size(), 2u);
    EXPECT_TRUE(magePlayersTestNear(textsOn(t1)[0].ms - t0, 300)) << textsOn(t1)[0];
    EXPECT_EQ(sounds("hit_3033").size(), 1u);
    // Nobody struck: the area and the sound, on the caster.
    s.trace().clear();
    hit(s.result(3033, a).aim(1000, 1500));
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_EQ(made(1223).size(), 1u);
    EXPECT_EQ(sounds("hit_3033").size(), 1u);
}

// One hit makes effect 1213 twice, at the feet first and on the chest second; the checks depend on
// that order in the trace.
TEST_F(Mage, TheDispelShowsItsEffectAtTheMainTargetsFeetAndOnItsChest) {
    Livething& a = mage(kStaff, 0);
    Livething& t = monster();
    hit(s.result(3042, a).target(t).hurt(t, 700, hpAmounts(1)));
    ASSERT_TRUE(s.runUntilFree());
    std::vector<TraceLine> made1213 = made(1213);
    ASSERT_EQ(made1213.size(), 2u);
    EXPECT_NE(made1213[0].text.find("foot Monster:201"), std::string::npos) << made1213[0];
    EXPECT_NE(made1213[1].text.find("bosom Monster:201"), std::string::npos) << made1213[1];
}

// Both skills get the same 300 ms hit delay, so the difference lies in their players: 3021 shows
// its text about 300 ms later, 3022 in the millisecond of the hit. Aimed at nobody, 3021 makes
// impact 1209 once and 3022 makes no 1211.
TEST(MageTable, TheImpactsFirstRuneWaitsTheHitDelayAndShowsItsBlankShotTheSecondDoesNeither) {
    for (int64_t skill : {int64_t{3021}, int64_t{3022}}) {
        SCOPED_TRACE(skill);
        GunMageStage g;
        g.s.skill(skill);
        g.s.hitDelay(skill, FightPlayerParams::ByCaster{300, 300});
        Livething& a = g.caster(FightPlayerStage::kRoleId, Career::Mage, kStaff, 0);
        Livething& t = g.s.actor(201, LivethingConst::Monster, 1000, 1500);
        const int64_t t0 = g.hit(g.s.result(skill, a).target(t).hurt(t, 700, hpAmounts(1)));
        ASSERT_TRUE(g.s.runUntilFree());
        ASSERT_EQ(g.textsOn(t).size(), 1u);
        if (skill == 3021) {
            EXPECT_TRUE(magePlayersTestNear(g.textsOn(t)[0].ms - t0, 300)) << g.textsOn(t)[0];
        } else {
            EXPECT_EQ(g.textsOn(t)[0].ms, t0);
        }
        g.s.trace().clear();
        g.hit(g.s.result(skill, a).aim(1200, 1300));
        ASSERT_TRUE(g.s.runUntilFree());
        const int64_t impact = skill == 3021 ? 1209 : 1211;
        EXPECT_EQ(g.made(impact).size(), skill == 3021 ? 1u : 0u);
    }
}

// Each target draws an angle from 1 to 360 and a distance from 1 to 5 grid lengths. The script
// runs in that order: 90 and 2 for the first cone, four zeros for the text's offsets, then 180 and
// 3. One more draw before the second cone would shift its values.
TEST_F(Mage, EachIceConeTargetGetsItsOwnRandomAirPoint) {
    Livething& a = mage(kStaff, 0);
    Livething& t1 = monster(201);
    Livething& t2 = monster(202, 1200, 1500);
    t1.setDirection({0, 0, 1});
    t2.setDirection({0, 0, 1});
    // No hit sound, whose pick would draw too.
    s.skill(3041);
    // The first text's own draws (its offsets) come between the two cones'.
    s.script({90, 2, 0, 0, 0, 0, 180, 3});
    hit(s.result(3041, a).target(t1).hurt(t1, 700, hpAmounts(1)).hurt(t2, 700, hpAmounts(1)));
    // Keeps the cones' own draws and drops the text offsets drawn between them.
    std::vector<std::string> coneDraws;
    for (const std::string& d : s.trace().texts("draw")) {
        if (d.starts_with("R(1, 360)") || d.starts_with("R(1, 5)")) {
            coneDraws.push_back(d);
        }
    }
    EXPECT_EQ(coneDraws, (std::vector<std::string>{"R(1, 360) = 90", "R(1, 5) = 2", "R(1, 360) = 180", "R(1, 5) = 3"}));
    std::vector<const engine::Effect*> cones = effects(1212);
    ASSERT_EQ(cones.size(), 2u);
    // Facing +z: a quarter turn points to +x, a half turn to -z; the cone comes down from there.
    const engine::Vector3 first = engine::Vector3{2 * GridConsts::GridLength, 800, 0}.normalized();
    // The air point is 800 above the target and the drawn distance to the side, here three grid
    // lengths along -z. Both sides are compared at length 1, since the direction is what counts.
    const engine::Vector3 second = engine::Vector3{0, 800, -3 * GridConsts::GridLength}.normalized();
    EXPECT_TRUE(magePlayersTestNear(cones[0]->getWorldDirection().normalized(), first, 1e-9));
    EXPECT_TRUE(magePlayersTestNear(cones[1]->getWorldDirection().normalized(), second, 1e-9));
    EXPECT_EQ(effects(1240).size(), 2u);
    ASSERT_TRUE(s.runUntilFree());
}
