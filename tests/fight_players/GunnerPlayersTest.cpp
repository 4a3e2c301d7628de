/*
 * Plays the gunner's skills on a staged scene and checks which projectiles, effects, sounds and
 * texts the trace recorded, and when. A test places a caster and its targets, builds a result,
 * runs attack for the caster's side or hit for the target's side, and then steps frames until the
 * players are free. Times are measured from the start of the cast or hit, with up to 50 ms of
 * slack for the frame they fall on. Tests on the Gunner fixture share its skill and combo rows,
 * while the GunnerTable tests build a fresh stage for each case so that trace lines of one case do
 * not count in the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "GunMageStage.h"
#include "core/utils/MathUtil.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/scene/GridConsts.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/scene/vo/PlayerLivethingVo.h"

using LivethingConst::LivethingType;
namespace Career = LivethingConst::Career;

namespace {

constexpr int64_t kRightGun = GunMageStage::kRightGun;
constexpr int64_t kLeftGun = GunMageStage::kLeftGun;
constexpr int64_t kFlyRight = GunMageStage::kFlyRight;
constexpr int64_t kFlyLeft = GunMageStage::kFlyLeft;
// The GunnerTable tests need these free functions because they do not inherit GunMageStage; inside
// the Gunner tests the inherited near is found first.
bool near(int64_t measured, int64_t ms) { return GunMageStage::near(measured, ms); }
bool near(const engine::Vector3& a, const engine::Vector3& b, double eps = 1e-6) {
    return GunMageStage::near(a, b, eps);
}

// The normal shot is the second of the gunner's combo.
constexpr int64_t kComboFirst = 9001;

struct Gunner : ::testing::Test, GunMageStage {
    void SetUp() override {
        for (int64_t id : {2013, 2014, 2021, 2022, 2023, 2031, 2032, 2034, 2035, 2042, 2044, 2051, 2052}) {
            // A sound name per skill lets a test count the hits of one skill, for example
            // sounds("hit_2021").
            s.skill(id, [id](SkillBaseVo::Data& base, FightSkillVo::Data&) {
                base.hitAudioName = "hit_" + std::to_string(id);
            });
        }
        // Standing second in the combo picks the second entry of the weapon's lists: for the left
        // gun that is cast effect 1405 and the sounds l_atk2 and l_hit2.
        s.combo(Career::Striker, {kComboFirst, 2014, 9003});
    }
    // The own role: other casters' texts on monsters do not show.
    Livething& gunner(int64_t right, int64_t left, int64_t id = FightPlayerStage::kRoleId) {
        Livething& a = caster(id, Career::Striker, right, left);
        // An id of 0 means an empty hand, so gunner(0, kLeftGun) sets 502, while a right-hand
        // weapon wins when both hands are filled.
        a.getVo().setWeaponModeId(right > 0 ? right : left);
        return a;
    }
    Livething& monster(int64_t id = 201, double x = 1000, double z = 1500) {
        return s.actor(id, LivethingConst::Monster, x, z);
    }
};

} // namespace

// ---- the normal shot

TEST_F(Gunner, TwoWeaponsFireRightLeftRightOneProjectilePerResultEachTextOnLanding) {
    Livething& a = gunner(kRightGun, kLeftGun);
    Livething& t = monster();
    const int64_t t0 = hit(s.result(2014, a).target(t).hurt(t, 700, hpAmounts(3)));
    ASSERT_TRUE(s.runUntilFree());

    std::vector<TraceLine> shots = lines("projectile");
    ASSERT_EQ(shots.size(), 3u);
    const std::vector<int64_t> expected = {kFlyRight, kFlyLeft, kFlyRight};
    // The first shot leaves at 80 ms and the others follow 120 ms apart: 80, 200, 320.
    const std::vector<int64_t> at = {80, 200, 320};
    std::vector<TraceLine> texts = textsOn(t);
    ASSERT_EQ(texts.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Projectile lines begin with the four-digit effect id, so the first four characters name
        // the weapon that fired.
        EXPECT_EQ(shots[i].text.substr(0, 4), std::to_string(expected[i]));
        EXPECT_TRUE(near(shots[i].ms - t0, at[i])) << shots[i];
        // Each text when its own projectile lands, before the next one leaves.
        EXPECT_GT(texts[i].ms, shots[i].ms);
        if (i + 1 < 3) {
            EXPECT_LE(texts[i].ms, shots[i + 1].ms);
        }
        // The amounts differ by one, 100, 101 and 102, which proves the results are shown in their
        // order and none is shown twice.
        EXPECT_EQ(texts[i].text, FightPlayerStage::nameOf(t) + " " + std::to_string(100 + i));
    }
    // That hand's weapon sound at the combo position (2), with each text; the record's weapon impact.
    EXPECT_EQ(sounds("r_hit2").size(), 2u);
    EXPECT_EQ(sounds("l_hit2").size(), 1u);
    // The impact does not follow the hand: the middle shot flies as 1302 from the left gun, yet
    // three impacts carry the right gun's 1421.
    EXPECT_EQ(made(1421).size(), 3u);
}

// Another player's effects take the scale its own record gives.
TEST_F(Gunner, AnotherPlayersMuzzleTakesTheScaleOfItsRecord) {
    Livething& a = gunner(0, kLeftGun, 555);
    // The scale is set on the player's kind of record, so the base record has to be cast first.
    auto* player = dynamic_cast<PlayerLivethingVo*>(&a.getVo());
    ASSERT_NE(player, nullptr);
    player->setModelScale(2);
    Livething& t = monster();
    const int64_t t0 = s.now();
    ASSERT_TRUE(attack(s.result(2014, a).target(t)));
    // The limit of 1000 ms turns a missing muzzle into a failed assertion below instead of an
    // endless loop.
    while (made(1405).empty() && s.now() - t0 < 1000) {
        s.frames(1);
    }
    ASSERT_NE(effect(1405), nullptr);
    EXPECT_DOUBLE_EQ(effect(1405)->getScale().x, 2);
}

// The own role's projectiles load with the shot; another player's in the background.
TEST_F(Gunner, TheOwnRolesProjectilesLoadAtOnceAndOtherPlayersInTheBackground) {
    for (bool own : {true, false}) {
        SCOPED_TRACE(own);
        Livething& a = gunner(kRightGun, 0, own ? FightPlayerStage::kRoleId : 555);
        Livething& t = monster(own ? 201 : 202);
        // Both passes share one stage and its trace, so the second pass has to wait for one shot
        // more than the first left behind.
        const size_t before = flown(kFlyRight).size();
        hit(s.result(2014, a).target(t).hurt(t, 700, hpAmounts(1)));
        const int64_t t0 = s.now();
        while (flown(kFlyRight).size() == before && s.now() - t0 < 2000) {
            s.frames(1);
        }
        ASSERT_GT(flown(kFlyRight).size(), before);
        const engine::Effect* shot = effect(kFlyRight);
        ASSERT_NE(shot, nullptr);
        // Read on the frame the shot first appears; a few frames later a background load could
        // have finished and the two cases would look alike.
        EXPECT_EQ(shot->isLoaded(), own);
    }
}

TEST_F(Gunner, ALeftWeaponOnlyFiresOneMuzzleAt230AndEveryProjectileFromTheLeft) {
    Livething& a = gunner(0, kLeftGun);
    // The own role's scale is set on the role record of RoleManager, whereas the test above sets
    // another player's scale on its own scene record.
    s.module<RoleManager>().getRoleBaseVo().setModelScale(1.5);
    Livething& t = monster();
    const int64_t t0 = s.now();
    ASSERT_TRUE(attack(s.result(2014, a).target(t)));
    // Placed at the fire node, at the caster's scale.
    while (made(1405).empty() && s.now() - t0 < 1000) {
        s.frames(1);
    }
    const engine::Effect* muzzle = effect(1405);
    ASSERT_NE(muzzle, nullptr);
    EXPECT_TRUE(near(muzzle->getWorldPosition(), a.getFireNode(false)->getWorldPosition()));
    EXPECT_DOUBLE_EQ(muzzle->getScale().x, 1.5);
    EXPECT_FALSE(muzzle->getInheritScale());
    // The hit side is played after the muzzle was seen, so the single muzzle counted below has to
    // come from both sides together.
    hit(s.result(2014, a).target(t).hurt(t, 700, hpAmounts(2)));
    ASSERT_TRUE(s.runUntilFree());

    std::vector<TraceLine> muzzles;
    // The range spans the cast effects of both guns on foot (1401 to 1406) and riding (1411 to
    // 1416), so a muzzle from the empty right hand or a riding one would be counted too.
    for (int64_t id = 1401; id <= 1416; ++id) {
        for (const TraceLine& l : made(id)) {
            muzzles.push_back(l);
        }
    }
    ASSERT_EQ(muzzles.size(), 1u);
    EXPECT_EQ(muzzles[0].text.substr(0, 4), "1405");
    EXPECT_TRUE(near(muzzles[0].ms - t0, 230)) << muzzles[0];
    EXPECT_EQ(sounds("l_atk2").size(), 1u);
    // The cast opens no request of its own: its muzzle effect goes without one.
    EXPECT_NE(muzzles[0].text.find("no request"), std::string::npos);
    EXPECT_EQ(flown(kFlyLeft).size(), 2u);
    EXPECT_EQ(flown(kFlyRight).size(), 0u);
}

TEST_F(Gunner, AShotAtNothingFliesBlankProjectilesStraightOutOfEachMuzzleForTheGroundDistance) {
    Livething& a = gunner(kRightGun, kLeftGun);
    const engine::Vector3 aim{1000, FightPlayerStage::kGround, 1600};
    const int64_t t0 = hit(s.result(2014, a).aim(aim.x, aim.z));
    // The shots leave near 180 and 290 ms; waiting until 600 gives the later one time to land
    // while both effects are still in the scene.
    until(t0, 600);

    std::vector<TraceLine> shots = lines("projectile");
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].text.substr(0, 4), std::to_string(kFlyRight));
    EXPECT_TRUE(near(shots[0].ms - t0, 180)) << shots[0];
    EXPECT_EQ(shots[1].text.substr(0, 4), std::to_string(kFlyLeft));
    EXPECT_TRUE(near(shots[1].ms - t0, 290)) << shots[1];
    // Both have landed and linger where they ended.
    for (auto [id, right] : {std::pair{kFlyRight, true}, std::pair{kFlyLeft, false}}) {
        SCOPED_TRACE(id);
        const std::shared_ptr<engine::Node> fire = a.getFireNode(right);
        const engine::Vector3 from = fire->getWorldPosition();
        // The aim point sets the length of the flight, not its direction, and the length is
        // measured from each muzzle separately.
        const double d = ExtendMath::get_distance_by_two_point(aim, from);
        // The shot leaves against the node's world direction, hence the minus. It runs straight on
        // for d and does not turn towards the aim point, so the two shots end at different places.
        const engine::Vector3 end = from + fire->getWorldDirection().normalized() * (-d);
        const engine::Effect* e = effect(id);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(near(e->getWorldPosition(), end, 1e-3))
            << e->getWorldPosition().x << " " << e->getWorldPosition().z;
    }
    EXPECT_TRUE(lines("text").empty());
    ASSERT_TRUE(s.runUntilFree());
}

TEST(GunnerTable, WithoutProjectilesEveryTextShowsAtItsShotWithoutWaiting) {
    struct Case {
        const char* name;
        bool refuse;
        std::vector<int64_t> combo;
    };
    // Two ways to end up without projectiles: the budget refuses the effects, or the combo {9001,
    // 9002} does not hold skill 2014, so the shot has no position in it.
    for (const Case& c : {Case{"refused by the budget", true, {kComboFirst, 2014}},
                          Case{"no normal attack of the caster", false, {kComboFirst, 9002}}}) {
        SCOPED_TRACE(c.name);
        GunMageStage g;
        g.s.skill(2014);
        g.s.combo(Career::Striker, c.combo);
        Livething& a = g.caster(FightPlayerStage::kRoleId, Career::Striker, kRightGun, kLeftGun);
        a.getVo().setWeaponModeId(kRightGun);
        Livething& t = g.s.actor(201, LivethingConst::Monster, 1000, 1500);
        g.s.refuseEffects(c.refuse);
        const int64_t t0 = g.s.now();
        // The cast reports success in both cases, even when its effects were refused.
        EXPECT_TRUE(g.attack(g.s.result(2014, a).target(t)));
        g.hit(g.s.result(2014, a).target(t).hurt(t, 700, hpAmounts(3)));
        ASSERT_TRUE(g.s.runUntilFree());
        std::vector<TraceLine> texts = g.textsOn(t);
        ASSERT_EQ(texts.size(), 3u);
        // These are the times at which the projectiles would leave. With nothing in flight there
        // is no landing to wait for, so the text takes the moment of the shot.
        const std::vector<int64_t> at = {80, 200, 320};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(near(texts[i].ms - t0, at[i])) << texts[i];
        }
        EXPECT_TRUE(g.lines("projectile").empty());
        EXPECT_TRUE(g.lines("effect").empty());
        if (!c.refuse) {
            // Index 0: no muzzle, no sound, no impact.
            EXPECT_TRUE(g.lines("sound").empty());
            // No refused line means that the effects were not asked for at all, rather than asked
            // for and denied.
            EXPECT_TRUE(g.lines("refused").empty());
        }
    }
}

// ---- the laser

TEST_F(Gunner, ALaserWhoseTargetsLeftFliesToTheAimPointRaisedByEightDegrees) {
    Livething& a = gunner(kRightGun, 0);
    Livething& gone = monster();
    const engine::Vector3 aim{1300, FightPlayerStage::kGround, 1800};
    // The result has to be built while the monster is still in the scene; it is removed afterwards
    // so that the play finds nobody under the recorded target.
    ResultBuilder r = s.result(2021, a).hurt(gone, 700, hpAmounts(1)).aim(aim.x, aim.z).noTarget();
    s.remove(gone);
    const engine::Vector3 from = a.getFireNode(true)->getWorldPosition();
    const double d = ExtendMath::get_distance_by_two_point(from, aim);
    // The end lies above the aim point, at the muzzle's height plus the distance times the tangent
    // of 8 degrees. For a distance of 800 that adds about 112.
    const engine::Vector3 end{aim.x, from.y + d * std::tan(8 * std::numbers::pi / 180), aim.z};
    const int64_t t0 = hit(r);

    // The bolt lands after its flight at 2000 a second; the end impact there.
    while (made(1112).empty() && s.now() - t0 < 2000) {
        s.frames(1);
    }
    ASSERT_EQ(flown(1111).size(), 1u);
    ASSERT_EQ(made(1112).size(), 1u);
    // Milliseconds along the slanted path from muzzle to raised end: a length of 800 at 2000 a
    // second takes 400 ms.
    const double flight = (end - from).length() / 2000 * 1000;
    // A lower bound, because the landing shows on a frame at or after the end of the flight.
    EXPECT_GE(made(1112)[0].ms - t0, static_cast<int64_t>(flight));
    const int64_t landed = made(1112)[0].ms;
    ASSERT_NE(effect(1112), nullptr);
    EXPECT_TRUE(near(effect(1112)->getWorldPosition(), end, 1e-6));
    // 350 is the expected 300 ms plus the 50 ms of slack that near allows.
    until(landed, 350);
    ASSERT_EQ(made(1141).size(), 1u);
    EXPECT_TRUE(near(made(1141)[0].ms - landed, 300)) << made(1141)[0];
    // The second impact lies on the aim point itself, unlike the first one at the raised end of
    // the flight.
    EXPECT_TRUE(near(effect(1141)->getWorldPosition(), aim, 1e-6));
    EXPECT_EQ(sounds("hit_2021").size(), 1u);
    ASSERT_TRUE(s.runUntilFree());
}

TEST_F(Gunner, ALaserOfACasterThatLeftShowsItsHitAtOnceAndNothingElse) {
    Livething& a = gunner(kRightGun, 0);
    Livething& t = monster();
    ResultBuilder r = s.result(2021, a).target(t).hurt(t, 700, hpAmounts(2));
    s.remove(a);
    const int64_t t0 = s.now();
    // Calls playHit directly with a null attacker, where hit() would look the caster up by the id
    // in the result.
    util().playHit(nullptr, r.build());
    // Read before a single frame has run, so both texts must have been shown inside playHit
    // itself.
    std::vector<TraceLine> texts = textsOn(t);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].ms, t0);
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_TRUE(lines("projectile").empty());
    EXPECT_TRUE(lines("effect").empty());
    EXPECT_TRUE(lines("sound").empty());
}

// ---- the falling missile

TEST(GunnerTable, AFallingMissileWithoutATargetDropsOnTheAimPointFromItsDrawnStart) {
    for (int64_t skill : {int64_t{2034}, int64_t{2035}}) {
        SCOPED_TRACE(skill);
        GunMageStage g;
        g.s.skill(skill);
        Livething& a = g.caster(FightPlayerStage::kRoleId, Career::Striker, kRightGun, 0);
        const engine::Vector3 aim{1200, FightPlayerStage::kGround, 1300};
        // The scripted 90 stands in for the random angle, which makes the start of the fall
        // predictable; the check below also pins that one number is drawn, from 1 to 360.
        g.s.script({90});
        g.hit(g.s.result(skill, a).aim(aim.x, aim.z).noTarget());
        EXPECT_EQ(g.s.trace().texts("draw"), std::vector<std::string>{"R(1, 360) = 90"});
        const int64_t missile = skill == 2034 ? 1145 : 1127;
        const engine::Effect* m = g.effect(missile);
        ASSERT_NE(m, nullptr);
        // A quarter turn takes +z to +x: ten cells east, 1200 up.
        const engine::Vector3 start{aim.x + 10 * GridConsts::GridLength, aim.y + 1200, aim.z};
        EXPECT_TRUE(near(m->getWorldPosition(), start, 1e-6))
            << m->getWorldPosition().x << " " << m->getWorldPosition().y << " " << m->getWorldPosition().z;
        g.until(g.s.now(), 400);
        // The skills share the fall but end differently: 2034 shows one impact, 1144, and 2035
        // shows two, 1130 and 1123, on the same point.
        if (skill == 2034) {
            ASSERT_EQ(g.made(1144).size(), 1u);
            EXPECT_TRUE(near(g.effect(1144)->getWorldPosition(), aim, 1e-6));
        } else {
            EXPECT_TRUE(g.made(1124).empty());
            ASSERT_EQ(g.made(1130).size(), 1u);
            ASSERT_EQ(g.made(1123).size(), 1u);
            EXPECT_TRUE(near(g.effect(1130)->getWorldPosition(), aim, 1e-6));
            EXPECT_TRUE(near(g.effect(1123)->getWorldPosition(), aim, 1e-6));
        }
        ASSERT_TRUE(g.s.runUntilFree());
    }
}

// ---- sniping, scatter, the area part and the impact-only shot

TEST_F(Gunner, ASnipingShotStaggersEachTargetsTextsWithOneImpactAndOneSound) {
    Livething& a = gunner(kRightGun, 0);
    Livething& t1 = monster(201);
    Livething& t2 = monster(202, 1100, 1500);
    // Two results on each of two targets: the stagger starts anew for each target, so both first
    // texts come at once and both second ones 250 ms later, not four texts in a row.
    const int64_t t0 = hit(s.result(2042, a).target(t1).hurt(t1, 700, hpAmounts(2)).hurt(t2, 700, hpAmounts(2)));
    ASSERT_TRUE(s.runUntilFree());
    for (const Livething* t : {&t1, &t2}) {
        std::vector<TraceLine> texts = textsOn(*t);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].ms, t0);
        EXPECT_TRUE(near(texts[1].ms - t0, 250)) << texts[1];
    }
    // One impact for four texts, and it belongs to the recorded target 201, not to the second one
    // hit.
    std::vector<TraceLine> impacts = made(1114);
    ASSERT_EQ(impacts.size(), 1u);
    EXPECT_NE(impacts[0].text.find("Monster:201"), std::string::npos) << impacts[0];
    EXPECT_EQ(sounds("hit_2042").size(), 1u);
}

TEST(GunnerTable, MountedCastsUseTheirMountedIdsOnlyWhereTheyHaveThem) {
    struct Case {
        int64_t skill;
        std::vector<int64_t> ids;
    };
    const std::vector<Case> cases = {
        {2042, {1125, 1121}}, {2044, {1138, 1139}}, {2021, {1110}},       {2022, {1107}},
        {2031, {1142, 1143}}, {2032, {1122}},       {2051, {1119, 1118}}, {2052, {1132, 1131}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        GunMageStage g;
        g.s.skill(c.skill);
        Livething& a = g.caster(FightPlayerStage::kRoleId, Career::Striker, kRightGun, 0);
        g.s.mount(a, true);
        ASSERT_TRUE(g.attack(g.s.result(c.skill, a).aim(1000, 1500)));
        g.until(g.s.now(), 400);
        std::vector<std::string> made;
        for (const TraceLine& l : g.lines("effect")) {
            made.push_back(l.text.substr(0, 4));
        }
        std::vector<std::string> expected;
        for (int64_t id : c.ids) {
            expected.push_back(std::to_string(id));
        }
        // Comparing whole lists checks the order too and catches an extra effect, such as one for
        // walking made beside the mounted one. The ids in the table must therefore stand in the
        // order of making.
        EXPECT_EQ(made, expected);
        ASSERT_TRUE(g.s.runUntilFree());
    }
}

TEST(GunnerTable, TheAreaPartShowsItsTextsAt100WithoutAnImpact) {
    for (int64_t skill : {int64_t{2023}, int64_t{2024}}) {
        SCOPED_TRACE(skill);
        GunMageStage g;
        g.s.skill(skill, [](SkillBaseVo::Data& base, FightSkillVo::Data&) { base.hitAudioName = "area_hit"; });
        Livething& a = g.caster(FightPlayerStage::kRoleId, Career::Striker, kRightGun, 0);
        Livething& t = g.s.actor(201, LivethingConst::Monster, 1000, 1500);
        const int64_t t0 = g.hit(g.s.result(skill, a).target(t).hurt(t, 700, hpAmounts(2)));
        ASSERT_TRUE(g.s.runUntilFree());
        std::vector<TraceLine> texts = g.textsOn(t);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_TRUE(near(texts[0].ms - t0, 100)) << texts[0];
        // Both amounts come on the same frame, with no stagger between them as in the sniping
        // shot.
        EXPECT_EQ(texts[1].ms, texts[0].ms);
        EXPECT_TRUE(g.lines("effect").empty());
        // The sound goes with each text, so two amounts give two sounds, where the sniping shot
        // gives one for its four.
        EXPECT_EQ(g.sounds("area_hit").size(), 2u);
    }
}

TEST_F(Gunner, TheImpactOnlyShotOnNoKnownTargetShowsItsHitAt80AndReturns) {
    Livething& a = gunner(kRightGun, 0);
    Livething& gone = monster();
    ResultBuilder r = s.result(2013, a).target(gone).hurt(gone, 700, hpAmounts(1));
    s.remove(gone);
    const int64_t t0 = hit(r);
    ASSERT_TRUE(s.runUntilFree());
    // With the target gone there is no text to time the hit by, so the moment the player returns
    // to the pool is measured instead.
    std::vector<TraceLine> back = lines("pool", "back hit 2013");
    ASSERT_EQ(back.size(), 1u);
    // Its hit at 80, its reset 2000 later.
    EXPECT_TRUE(near(back[0].ms - t0, 2080)) << back[0];
}

TEST_F(Gunner, ABoltLandingAfterItsPlayReusedItsPlayerShowsNothingOfTheNewerPlay) {
    Livething& a = gunner(kRightGun, 0);
    Livething& far = monster(201, 1000, 7000);
    // 6,000 away at 2,000 a second: the bolt is still flying when the invalidated player resets.
    hit(s.result(2021, a).target(far).hurt(far, 700, hpAmounts(1)));
    s.advance(0.1);
    // Invalidates the running play, which then resets on its own delay while its bolt flies on.
    fm().clearAttackIngAndHitIngPlayer();
    const int64_t invalidated = s.now();
    while (lines("pool", "back hit 2021").empty()) {
        s.frames(1);
    }
    // The reset comes about 2000 ms after the invalidation, well before the roughly 3000 ms the
    // bolt needs, so the bolt is still in the air when the player is used again.
    ASSERT_LT(s.now() - invalidated, 2100);
    // The reset showed the held text; the same instance now plays a cast on a near target.
    ASSERT_EQ(textsOn(far).size(), 1u);
    // This local hides the near helpers for the rest of the test, so a time or position check
    // added below needs the qualified GunMageStage::near.
    Livething& near = monster(202, 1000, 1200);
    s.place(far, 1000, 7000);
    hit(s.result(2021, a).target(near).hurt(near, 700, hpAmounts(1)));
    // No free player is left, so the newer play has taken the one that just came back.
    EXPECT_EQ(fm().freePlayerCount(2021), 0u);
    const size_t before = made(1112).size();
    // The old bolt lands meanwhile: no hit and no impact of the newer play come with it.
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_EQ(textsOn(near).size(), 1u);
    // One more impact is the newer bolt's own; a second would come from the old bolt.
    EXPECT_EQ(made(1112).size(), before + 1);
    // A single instance proves the reuse. With two instances the old bolt could not disturb the
    // newer play and the checks above would mean nothing.
    EXPECT_EQ(s.instances().size(), 1u);
}
