/*
 * Checks the points and directions FightUtil works out for skills: check ranges, dash and aim
 * points, fling landings and the attack direction from the stick. Each test builds its own client
 * with the own role at the origin facing +z, registers skill records, places targets at known
 * distances and compares the answer with one worked out by hand. Auto-battle, counter-attack,
 * camera yaw and walls are held by other modules and change the answer, so the order of setters
 * inside a test matters. Random draws come from FlyTextUtil, whose draw function is replaced
 * before flings are computed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/ArenaSupport.h"
#include "game/base/FlyTextUtil.h"
#include "game/fight/consts/HitFlyParams.h"
#include "game/fight/model/CounterAttackManager.h"
#include "game/role/model/AutoFightManager.h"
#include "game/scene/CameraController.h"
#include "game/scene/GridConsts.h"

namespace {

using engine::Vector3;
constexpr double G = GridConsts::GridLength;

// Height is not compared. The text names the case, because a failure in here is reported at the
// helper's own lines.
void expectAt(const Vector3& a, const Vector3& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-6) << what;
    EXPECT_NEAR(a.z, b.z, 1e-6) << what;
}

struct Points : Arena {
    // Distance 400, radius 100, scout ranges 300 (outer) and 80 (inner) unless given.
    void pointSkill(int64_t id, bool moveAble, bool toTarget, std::vector<double> scout = {300, 80}) {
        SkillBaseVo::Data base;
        base.tid = id;
        base.resultType = SkillConst::ResultType::Enemy;
        FightSkillVo::Data fight;
        fight.tid = id;
        fight.distance = 400;
        fight.radius = 100;
        fight.scoutDisData = std::move(scout);
        fight.moveAble = moveAble;
        fight.needToMoveTarget = toTarget;
        skill(base, fight);
    }
    // Adds one fight record and no base record, which is enough for the knock-back checks. A ratio
    // of 0 also gives back type 0, so flingSkill(1, 0, 0) makes a skill that must be refused.
    void flingSkill(int64_t id, double ratio, int type) {
        FightSkillVo::Data fight;
        fight.tid = id;
        fight.backType = ratio > 0 ? 1 : 0;
        fight.hitFlyRatio = ratio;
        fight.hitFlyType = type;
        skills().addFightSkillVo(fight);
    }
};

} // namespace

// Skill 1 answers from its scout list, where true as second argument picks the inner entry. Skill
// 3 is not registered, and its range is 0.
TEST(AttackPoints, CheckRanges) {
    Points t;
    t.pointSkill(1, false, true);
    t.pointSkill(2, false, true, {});
    EXPECT_EQ(t.fu().getSkillCheckRange(1), 300);
    EXPECT_EQ(t.fu().getSkillCheckRange(1, true), 80);
    EXPECT_EQ(t.fu().getSkillCheckRange(2), 100) << "no scout list: the settlement radius, both ways";
    EXPECT_EQ(t.fu().getSkillCheckRange(2, true), 100);
    EXPECT_EQ(t.fu().getSkillCheckRange(3), 0);
}

// With volume 0 the monster is a bare point, 180 degrees from the facing. A fan of 359 reaches
// 179.5 degrees to each side and just misses it, while 360 ignores direction.
TEST(AttackPoints, AFullCircleAtThreeSixtyAFanBelow) {
    Points t;
    Livething& behind = t.monster(901, {0, 0, -200}, 0);
    EXPECT_TRUE(t.fu().sectorRangeHasSceneObject(nullptr, 360, 250, &behind));
    EXPECT_FALSE(t.fu().sectorRangeHasSceneObject(nullptr, 359, 250, &behind));
    EXPECT_TRUE(t.fu().sectorRangeHasSceneObject(nullptr, 359, 250, nullptr)) << "the caster's own shape counts";
    Livething& side = t.monster(902, {60, 0, 0}, 0);
    t.pointSkill(1, false, true);
    EXPECT_TRUE(t.fu().isInNearsetRange(nullptr, 1, &side)) << "inside the inner circle";
    EXPECT_FALSE(t.fu().isInNearsetRange(nullptr, 1, &behind));
    EXPECT_FALSE(t.fu().isInNearsetRange(nullptr, 1, nullptr));
}

// A manual dash follows the given direction for distance times offset, 400 * 0.5 = 200, whatever
// the target. Under auto-battle or counter-attack it heads for the target instead: 200 away less
// volume 20 leaves 180. With the last argument false the point is the target's centre.
TEST(AttackPoints, AManualDashCoversItsDistanceUnlessAssisted) {
    Points t;
    t.pointSkill(1, true, true);
    Livething& behind = t.monster(903, {0, 0, -200}, 20);
    const Vector3 east{1, 0, 0};
    expectAt(t.fu().getRoleMoveTargetPos(1, *t.role, east, 1, &behind, true), {400, 0, 0}, "manual");
    expectAt(t.fu().getRoleMoveTargetPos(1, *t.role, east, 0.5, &behind, true), {200, 0, 0}, "half the offset");
    t.app.module<AutoFightManager>().setIsAutoFight(true);
    expectAt(t.fu().getRoleMoveTargetPos(1, *t.role, east, 1, &behind, true), {0, 0, -180}, "auto-battle: the edge");
    expectAt(t.fu().getRoleMoveTargetPos(1, *t.role, east, 1, &behind, false), {0, 0, -200}, "flag clear: the target");
    t.app.module<AutoFightManager>().setIsAutoFight(false);
    t.app.module<CounterAttackManager>().setIsCounterattackIng(true);
    expectAt(t.fu().getRoleMoveTargetPos(1, *t.role, east, 1, &behind, true), {0, 0, -180}, "counter-attack");
    // A wall across the dash: the path finder stops it before the wall.
    t.app.module<CounterAttackManager>().setIsCounterattackIng(false);
    // The dash runs along row 0, so cell (5, 0) stops it at the centre of cell 4. This is why z
    // becomes G / 2 although the dash starts at z = 0.
    t.pather().setCell(5, 0, GridConsts::Layers::Walk);
    expectAt(t.fu().getRoleMoveTargetPos(1, *t.role, east, 1, &behind, true), {4 * G + G / 2, 0, G / 2}, "walled");
    // A caster that may not move stays.
    t.own().setAbilities(false, true, true);
    expectAt(t.fu().getRoleMoveTargetPos(1, *t.role, east, 1, &behind, true), {0, 0, 0}, "rooted");
}

// The first target is 10 away with volume 20, so its edge lies behind the caster (10 - 20 is
// negative) and the dash stays put rather than running backwards. An aim point closer than one
// cell is pushed out to G, along the line to the target.
TEST(AttackPoints, AnOverlappingTargetAndTheHalfCellPushOut) {
    Points t;
    t.pointSkill(1, true, true);
    t.pointSkill(2, false, true);
    Livething& overlap = t.monster(904, {0, 0, 10}, 20);
    expectAt(t.fu().getRoleMoveTargetPos(1, *t.role, std::nullopt, std::nullopt, &overlap, true), {0, 0, 0}, "stays");
    expectAt(t.fu().getRoleAttackTargetPos(1, *t.role, std::nullopt, std::nullopt, &overlap), {0, 0, G},
             "aims a cell on");
    t.scene().removeThing(overlap.getClientID());
    Livething& half = t.monster(905, {0, 0, G / 2}, 5);
    expectAt(t.fu().getRoleAttackTargetPos(2, *t.role, std::nullopt, std::nullopt, &half), {0, 0, G}, "pushed out");
    Livething& far = t.monster(906, {0, 0, 200}, 5);
    // Aiming uses the target's centre, so the volume of 5 is not taken off.
    expectAt(t.fu().getRoleAttackTargetPos(2, *t.role, std::nullopt, std::nullopt, &far), {0, 0, 200}, "in reach");
    expectAt(t.fu().getRoleAttackTargetPos(2, *t.role, Vector3{1, 0, 0}, 2, nullptr), {200, 0, 0}, "no target");
}

// Caster and target share a position, so the vector between them has length zero and normalising
// it would give NaN. The caster's facing stands in for it: +z for the role, +x for the pet.
TEST(AttackPoints, CoincidentPositionsGiveFinitePoints) {
    Points t;
    t.pointSkill(1, true, true);
    t.pointSkill(2, false, true);
    Livething& onTop = t.monster(907, {0, 0, 0}, 20);
    const Vector3 a = t.fu().getRoleAttackTargetPos(2, *t.role, std::nullopt, std::nullopt, &onTop);
    expectAt(a, {0, 0, G}, "pushed out along the facing");
    auto vo = std::make_unique<LivethingVo>(808, LivethingConst::Pet);
    Livething& pet = t.scene().addSceneObjectData(std::move(vo), LivethingConst::Pet);
    pet.setDirection({1, 0, 0});
    const Vector3 m = t.fu().getRoleMoveTargetPos(1, pet, std::nullopt, 1, &onTop, true);
    EXPECT_TRUE(std::isfinite(m.x) && std::isfinite(m.z));
    expectAt(m, {20, 0, 0}, "the target's edge along the pet's facing");
}

// A fling needs both a skill with a back type and a fling distance on the struck actor's record.
// getHitFlyPoint returns an empty result when refused, so test it before reading it.
TEST(AttackPoints, KnockBackAndFling) {
    Points t;
    t.flingSkill(1, 0, 0);
    t.flingSkill(2, 2, 7);
    EXPECT_FALSE(t.fu().checkCanPlayHitBackOrFly(1)) << "back type 0";
    EXPECT_TRUE(t.fu().checkCanPlayHitBackOrFly(2));
    EXPECT_FALSE(t.fu().checkCanPlayHitBackOrFly(99));

    Livething& wolf = t.monster(908, {100, 0, 0});
    wolf.setDirection({0, 0, 1});
    EXPECT_FALSE(t.fu().checkCanPlayHitFly(2, wolf.getVo())) << "fling distance 0";
    EXPECT_FALSE(t.fu().getHitFlyPoint(2, Vector3{0, 0, 0}, wolf));
    wolf.getVo().setHitFlyDis(1);
    EXPECT_FALSE(t.fu().checkCanPlayHitFly(1, wolf.getVo()));
    HitFlyParams& params = t.app.module<HitFlyParams>();
    params.offsets.Distance = {10, 30};
    params.offsets.Angle = {-20, 20};
    // Key 7 is the skill's hit-fly type. With ratio 2 the base distance is 2 * 50 = 100, stretched
    // by the drawn 10 to 30 percent to between 110 and 130. The height is 2 * 40 = 80 and is not
    // drawn.
    params.MonsterParams[7] = {50, 40};
    // Scripted draws: each pair is the distance percentage, then the angle.
    std::vector<int64_t> draws{10, -20, 30, 20, 20, 0};
    size_t next = 0;
    t.app.module<FlyTextUtil>().setDraw([&](int64_t a, int64_t b) {
        const int64_t v = draws[next++ % draws.size()];
        // The bounds also prove the order of the draws: were the angle drawn first, -20 would meet
        // the range 10 to 30.
        EXPECT_GE(v, a);
        EXPECT_LE(v, b);
        return v;
    });
    for (int i = 0; i < 3; ++i) {
        const auto fly = t.fu().getHitFlyPoint(2, Vector3{0, 0, 0}, wolf);
        ASSERT_TRUE(fly);
        EXPECT_GE(fly->distance, 2 * 50 * 1.1 - 1e-9);
        EXPECT_LE(fly->distance, 2 * 50 * 1.3 + 1e-9);
        EXPECT_DOUBLE_EQ(fly->height, 80);
        const double bearing = std::atan2(fly->point.x - 100, fly->point.z) * 180 / 3.14159265358979;
        EXPECT_GE(bearing, 90 - 20 - 1e-6);
        EXPECT_LE(bearing, 90 + 20 + 1e-6);
    }
    // The first draw: 110 at 20 degrees to the left of +x.
    t.app.module<FlyTextUtil>().setDraw([](int64_t a, int64_t) { return a; });
    auto low = t.fu().getHitFlyPoint(2, Vector3{0, 0, 0}, wolf);
    EXPECT_NEAR(low->point.x, 100 + 110 * std::cos(20 * 3.14159265358979 / 180), 1e-6);
    EXPECT_NEAR(low->point.z, 110 * std::sin(20 * 3.14159265358979 / 180), 1e-6);
    // Without attacker position, or with the attacker on the target: away from the facing.
    t.app.module<FlyTextUtil>().setDraw([](int64_t a, int64_t b) { return a < 0 ? 0 : b; });
    // The draw now gives angle 0 and the top percentage, 30, hence 100 * 1.3 = 130. The wolf faces
    // +z, so it lands at z = -130.
    for (std::optional<Vector3> from : {std::optional<Vector3>{}, std::optional<Vector3>{Vector3{100, 0, 0}}}) {
        auto fly = t.fu().getHitFlyPoint(2, from, wolf);
        ASSERT_TRUE(fly);
        EXPECT_TRUE(std::isfinite(fly->point.x) && std::isfinite(fly->point.z));
        expectAt(fly->point, {100, 0, -130}, "reversed facing");
    }
}

TEST(AttackPoints, FloatingTextOfAMonsterHitByAMonster) {
    Points t;
    Livething& wolf = t.monster(909, {100, 0, 0});
    EXPECT_TRUE(t.fu().checkTargetCanFlyText(LivethingConst::Monster, wolf.getVo()));
    // The robot flag is the one thing that changes between the two calls on the wolf.
    wolf.getVo().setIsRobot(true);
    EXPECT_FALSE(t.fu().checkTargetCanFlyText(LivethingConst::Monster, wolf.getVo()));
    EXPECT_TRUE(t.fu().checkTargetCanFlyText(LivethingConst::Player, t.own()));
}

TEST(AttackPoints, TheStickTurnsTheAttackWithTheCamera) {
    Points t;
    t.app.module<CameraController>().setYaw(30);
    auto yawOf = [](const engine::Quaternion& q) {
        const Vector3 d = q * Vector3{0, 0, 1};
        return std::atan2(d.x, d.z) * 180 / 3.14159265358979;
    };
    EXPECT_NEAR(yawOf(t.fu().getAttackDirBySkillIndicator(std::nullopt)), 0, 1e-9) << "the facing, no camera";
    // A zero stick has no direction, so it counts as no stick and the camera's 30 degrees are not
    // added.
    EXPECT_NEAR(yawOf(t.fu().getAttackDirBySkillIndicator(Vector3{0, 0, 0})), 0, 1e-9);
    EXPECT_NEAR(yawOf(t.fu().getAttackDirBySkillIndicator(Vector3{1, 0, 0})), 120, 1e-9);
    // The expected angles fit a stick whose z is mirrored before the yaw is added: (1, 0, 0) gives
    // 90 + 30 = 120, while (0, 0, 1) gives 180 + 30 = 210, which atan2 reports as -150.
    EXPECT_NEAR(yawOf(t.fu().getAttackDirBySkillIndicator(Vector3{0, 0, 1})), -150, 1e-9) << "screen up turned";
}
