/*
 * Checks target search by geometry: first the bare shape tests on volumes worked out by hand, then
 * the queries an Arena answers over the hit shapes of its actors, and last the screen ray and the
 * far point. A monster brings a hit shape that follows its record and goes when it leaves. The
 * area queries overwrite the caller's list with client ids, so one list can serve several queries
 * in a row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "combat/ArenaSupport.h"
#include "core/global/Game.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "game/scene/SceneUtil.h"

namespace {

using engine::Vector3;

bool has(const std::vector<int64_t>& ids, const Livething& t) {
    return std::find(ids.begin(), ids.end(), t.getClientID()) != ids.end();
}

} // namespace

TEST(ShapeTests, CylinderAgainstTheQueryShapes) {
    using namespace engine;
    // Base point, radius, height: a circle of 100 around the origin, standing from 0 up to 500.
    const Cylinder q{{0, 0, 0}, 100, 500};
    struct Case {
        const char* name;
        Cylinder shape;
        bool cylinder;
        bool fan;
        bool box;
    };
    // The fan opens 90 degrees along +z out to 100; the box runs from the origin 100 along +z,
    // 40 wide.
    const Fan fan{{0, 0, 0}, {0, 0, 1}, 90, 100, 500};
    // Centre, half extents, rotation: x from -20 to 20, y from 0 to 500, z from 0 to 100.
    const OrientedBox box{{0, 250, 50}, {20, 250, 50}, {}};
    // What counts is the shape's edge and not its centre. At x = 105 with radius 10 it reaches in
    // to 95, inside 100; at z = 130 it stops at 120. The point (60, 40) lies about 14.1 from the
    // fan's 45 degree edge, less than its radius of 16. Beside the box, 25 - 6 = 19 is just within
    // 20.
    for (const Case& c : {Case{"at the centre", {{0, 0, 10}, 5, 200}, true, true, true},
                          Case{"beside the circle, touching it", {{105, 0, 0}, 10, 200}, true, false, false},
                          Case{"beyond both", {{0, 0, 130}, 10, 200}, false, false, false},
                          Case{"behind the apex", {{0, 0, -50}, 10, 200}, true, false, false},
                          Case{"beside the fan's edge, reaching in", {{60, 0, 40}, 16, 200}, true, true, false},
                          Case{"beside the box, reaching in", {{25, 0, 50}, 6, 200}, true, true, true},
                          Case{"above every volume", {{0, 600, 10}, 5, 200}, false, false, false}}) {
        EXPECT_EQ(shapes::intersects(c.shape, q), c.cylinder) << c.name;
        EXPECT_EQ(shapes::intersects(c.shape, fan), c.fan) << c.name;
        EXPECT_EQ(shapes::intersects(c.shape, box), c.box) << c.name;
    }
}

TEST(ShapeTests, ABoxTiltedUpASlope) {
    using namespace engine;
    // From the foot of a slope to 300 higher and 400 on: the box rises with its axis.
    const Vector3 source{0, 0, 0};
    const Vector3 target{0, 300, 400};
    const Quaternion r = shapes::rotationFromForward(target - source);
    // The slope is 500 long (300 up, 400 on), hence the half length of 250. The offset to the
    // centre is turned together with the box, so that the box starts at the source and its floor
    // lies along the slope.
    const OrientedBox box{source + r * Vector3{0, 250, 250}, {75, 250, 250}, r};
    EXPECT_TRUE(shapes::intersects(Cylinder{{0, 150, 200}, 10, 100}, box)) << "on the slope, halfway";
    // Half the width is 75: 80 - 10 = 70 reaches in, while 100 - 10 = 90 below stays apart.
    EXPECT_TRUE(shapes::intersects(Cylinder{{80, 150, 200}, 10, 100}, box)) << "beside it, reaching in";
    EXPECT_FALSE(shapes::intersects(Cylinder{{100, 150, 200}, 10, 100}, box)) << "beside it, apart";
    EXPECT_FALSE(shapes::intersects(Cylinder{{0, -400, 200}, 10, 100}, box)) << "far below the slope";
}

TEST(ShapeTests, RayAgainstAnUprightCylinder) {
    using namespace engine;
    const Cylinder c{{0, 0, 100}, 10, 50};
    // The near side of the cylinder is at z = 100 - 10 = 90, which is the distance given back. A
    // reach of 80 therefore ends before it.
    EXPECT_NEAR(*shapes::intersects(Ray{{0, 20, 0}, {0, 0, 1}}, c, 1000), 90, 1e-9);
    EXPECT_FALSE(shapes::intersects(Ray{{0, 20, 0}, {0, 0, 1}}, c, 80)) << "beyond the reach";
    EXPECT_FALSE(shapes::intersects(Ray{{0, 60, 0}, {0, 0, 1}}, c, 1000)) << "over the top";
    // Falling from 100 onto the top at 50 gives 50.
    EXPECT_NEAR(*shapes::intersects(Ray{{0, 100, 100}, {0, -1, 0}}, c, 1000), 50, 1e-9) << "onto the top cap";
    // A ray that starts inside answers 0 and not the distance to the way out.
    EXPECT_EQ(*shapes::intersects(Ray{{0, 10, 100}, {1, 0, 0}}, c, 1000), 0) << "from inside";
}

TEST(SceneQueries, HitShapesFollowTheirActorsAndLeaveWithThem) {
    Arena t;
    engine::HitShapeIndex& index = t.app.game().getScene()->getHitShapes();
    // Taken as a baseline, so that shapes the arena itself brings along do not matter.
    const size_t before = index.size();
    Livething& wolf = t.monster(601, {300, 0, 0});
    EXPECT_EQ(index.size(), before + 1);
    std::vector<int64_t> ids;
    t.select().aacQuerySceneObject({300, 0, 0}, 10, ids);
    EXPECT_TRUE(has(ids, wolf));
    wolf.getVo().setPosition({900, 0, 0});
    t.select().aacQuerySceneObject({300, 0, 0}, 10, ids);
    EXPECT_FALSE(has(ids, wolf)) << "the shape moved with the record";
    t.select().aacQuerySceneObject({900, 0, 0}, 10, ids);
    EXPECT_TRUE(has(ids, wolf));
    t.scene().removeThing(wolf.getClientID());
    EXPECT_EQ(index.size(), before);
}

TEST(SceneQueries, OneObjectWithTwoHitShapesIsListedOnce) {
    Arena t;
    Livething& giant = t.monster(602, {200, 0, 0}, 30);
    engine::Drawable second;
    second.flags = SelectTargetUtil::DRAWABLE_HITSHAPE;
    second.shape = {{230, 0, 0}, 30, 200};
    // Ties the second shape to the giant. The circle around x = 215 reaches both shapes, so the id
    // would appear twice if results were not merged.
    second.params.emplace_back(LivethingConst::FIND_TYPE_ID, giant.getClientID());
    t.app.game().getScene()->getHitShapes().add(second);
    std::vector<int64_t> ids;
    t.select().aacQuerySceneObject({215, 0, 0}, 50, ids);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), giant.getClientID()), 1);
    // A drawable without the hit-shape flag is never a candidate.
    engine::Drawable other = second;
    other.flags = 1;
    // Carries the role's id in the middle of the circle, so the role would be listed if the flag
    // were not looked at.
    other.params = {{LivethingConst::FIND_TYPE_ID, t.role->getClientID()}};
    other.shape.base = {215, 0, 0};
    t.app.game().getScene()->getHitShapes().add(other);
    t.select().aacQuerySceneObject({215, 0, 0}, 50, ids);
    EXPECT_FALSE(has(ids, *t.role));
}

TEST(SceneQueries, ABoxHitsAShapeReachingIntoIt) {
    Arena t;
    // Box from the origin 500 along +z, 150 wide: its edge is at x = 75.
    Livething& inside = t.monster(603, {0, 0, 250}, 20);
    // Reaches in to 90 - 20 = 70, within the edge at 75. The next one stops at 100 - 20 = 80, and
    // the last begins at 560 - 20 = 540, past the end at 500.
    Livething& reaching = t.monster(604, {90, 0, 250}, 20);
    Livething& outside = t.monster(605, {100, 0, 250}, 20);
    Livething& beyond = t.monster(606, {0, 0, 560}, 20);
    std::vector<int64_t> ids;
    t.select().obbQuerySceneObject({0, 0, 0}, {0, 0, 500}, 150, ids);
    EXPECT_TRUE(has(ids, inside));
    EXPECT_TRUE(has(ids, reaching)) << "its position is outside, its shape is not";
    EXPECT_FALSE(has(ids, outside));
    EXPECT_FALSE(has(ids, beyond));
    EXPECT_TRUE(has(ids, *t.role)) << "no object is left out on the caller's behalf";
    // A zero-length box is a thin slab across +z at the source.
    t.select().obbQuerySceneObject({0, 0, 250}, {0, 0, 250}, 150, ids);
    EXPECT_TRUE(has(ids, inside));
    EXPECT_FALSE(has(ids, outside));
}

TEST(SceneQueries, AFanAimedUpOrDownOpensLevel) {
    Arena t;
    Livething& ahead = t.monster(607, {0, 0, 300});
    Livething& aside = t.monster(608, {300, 0, 0});
    std::vector<int64_t> ids;
    // At 800 up or down for 100 ahead the aim is almost vertical. Only its ground part, +z, may
    // set the fan's direction: 45 degrees to either side take in the monster ahead and leave out
    // the one at 90 degrees. The reach is the 400 passed in, not the distance to the aim point.
    for (double aimY : {-800.0, 0.0, 800.0}) {
        t.select().aafQuerySceneObject({0, 0, 0}, {0, aimY, 100}, 90, 400, ids);
        EXPECT_TRUE(has(ids, ahead)) << aimY;
        EXPECT_FALSE(has(ids, aside)) << aimY;
    }
}

TEST(SceneQueries, AnEmptyAreaGivesAnEmptyList) {
    Arena t;
    t.monster(609, {0, 0, 300});
    // Begins with a leftover id, so a query that finds nothing and leaves the list untouched would
    // fail.
    std::vector<int64_t> ids{42};
    t.select().aacQuerySceneObject({5000, 0, 5000}, 300, ids);
    EXPECT_TRUE(ids.empty());
    t.select().obbQuerySceneObject({5000, 0, 5000}, {5000, 0, 5400}, 150, ids);
    EXPECT_TRUE(ids.empty());
    t.select().aafQuerySceneObject({5000, 0, 5000}, {5000, 0, 5100}, 90, 300, ids);
    EXPECT_TRUE(ids.empty());
}

TEST(SceneQueries, TheScreenRayPicksTheNearestObjectOrNone) {
    Arena t;
    // The camera at (0, 300, -600) looking along +z: the screen's centre looks straight ahead.
    std::shared_ptr<engine::Camera> camera = t.app.game().getMainCamera();
    camera->setPosition({0, 300, -600});
    camera->setRotation(engine::Vector3{0, 0, 0});
    Livething& near = t.monster(610, {0, 200, 0}, 40);
    // Behind `near` on the same line of sight, 1000 from the camera along z against 600, so it is
    // picked only once `near` has left.
    Livething& far = t.monster(611, {0, 200, 400}, 40);
    (void)far;
    // A world point projects to a pixel, and the ray through that pixel finds what stands there.
    const auto pixel = SceneUtil::worldToScreenPoint(t.app.ctx(), {0, 300, 0});
    ASSERT_TRUE(pixel);
    EXPECT_EQ(t.select().rayQuerySceneObject(pixel->x, pixel->y), &near);
    t.scene().removeThing(near.getClientID());
    EXPECT_EQ(t.select().rayQuerySceneObject(pixel->x, pixel->y), &far);
    // Toward the sky corner nothing stands.
    EXPECT_EQ(t.select().rayQuerySceneObject(0, 0), nullptr);
}

TEST(SceneQueries, TheFarPointIsMeasuredFromTheLocalPlayer) {
    Arena t;
    t.role->setPosition({100, 0, 100});
    t.role->setDirection({1, 0, 0});
    // 200 along the role's facing: x = 100 + 200 = 300, and z stays 100.
    const Vector3 p = t.select().getMaxDisPoint(200);
    EXPECT_DOUBLE_EQ(p.x, 300);
    EXPECT_DOUBLE_EQ(p.z, 100);
    // A direction passed in takes the place of the role's facing: z = 100 - 50 = 50.
    const Vector3 q = t.select().getMaxDisPoint(50, Vector3{0, 0, -1});
    EXPECT_DOUBLE_EQ(q.z, 50);
}
