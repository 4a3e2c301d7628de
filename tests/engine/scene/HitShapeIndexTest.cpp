/*
 * Puts shapes into a spatial index by handle, moves and removes them, and checks which drawables
 * box queries and ray casts give back. The two helpers share 16 as their default flag and mask, so
 * a test passes 1 only where it wants a shape or query that does not match the rest. The last test
 * leaves the index aside and checks that a camera's screen rays and its projection undo each
 * other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Camera.h"
#include "engine/scene/HitShapeIndex.h"

using engine::Bounds;
using engine::Cylinder;
using engine::Drawable;
using engine::HitShapeIndex;
using engine::Vector3;

namespace {

Drawable drawable(Vector3 at, double radius, uint32_t flags = 16) {
    Drawable d;
    d.flags = flags;
    d.shape = Cylinder{at, radius, 100};
    return d;
}

// The box reaches half to each side in x and z but runs from at.y to 200 above it, so with
// everything placed at y 0 only x and z decide a match.
std::vector<const Drawable*> around(const HitShapeIndex& index, Vector3 at, double half, uint32_t mask = 16) {
    std::vector<const Drawable*> out;
    index.query(Bounds{at - Vector3{half, 0, half}, at + Vector3{half, 200, half}}, mask, out);
    return out;
}

} // namespace

TEST(HitShapeIndex, ALargeShapeOverManyBucketsIsDeliveredOnce) {
    HitShapeIndex index;
    const auto big = index.add(drawable({0, 0, 0}, 700));
    const auto out = around(index, {0, 0, 0}, 1000);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], index.get(big));
}

TEST(HitShapeIndex, MovesAcrossBucketsAndRemovals) {
    HitShapeIndex index;
    const auto h = index.add(drawable({50, 0, 50}, 10));
    EXPECT_EQ(around(index, {50, 0, 50}, 20).size(), 1u);
    index.setShape(h, Cylinder{{1050, 0, -950}, 10, 100});
    EXPECT_TRUE(around(index, {50, 0, 50}, 20).empty());
    EXPECT_EQ(around(index, {1050, 0, -950}, 20).size(), 1u);
    index.setShape(h, Cylinder{{1060, 0, -940}, 10, 100});
    EXPECT_EQ(around(index, {1060, 0, -940}, 5).size(), 1u) << "a move within its buckets";
    EXPECT_TRUE(index.remove(h));
    EXPECT_FALSE(index.remove(h));
    EXPECT_TRUE(around(index, {1060, 0, -940}, 20).empty());
    EXPECT_EQ(index.size(), 0u);
}

TEST(HitShapeIndex, TheMaskAndTheBoundsLimitTheCandidates) {
    HitShapeIndex index;
    index.add(drawable({0, 0, 0}, 10, 1));
    index.add(drawable({0, 0, 150}, 10));
    EXPECT_TRUE(around(index, {0, 0, 0}, 20).empty()) << "another flag";
    EXPECT_EQ(around(index, {0, 0, 0}, 20, 1).size(), 1u);
    // The box spans z 80 to 120, while the shapes end at z 10 and begin at z 140, so sharing a
    // bucket must not be enough to be returned.
    EXPECT_TRUE(around(index, {0, 0, 100}, 20).empty()) << "same bucket, bounds apart";
}

TEST(HitShapeIndex, TheRayFindsTheNearestHitFarAlong) {
    HitShapeIndex index;
    const auto far = index.add(drawable({0, 0, 5000}, 30));
    const auto nearer = index.add(drawable({10, 0, 4000}, 30));
    index.add(drawable({0, 0, -500}, 30));
    // Nearest of all along the ray, but its flag 1 fails the mask 16; the one before it lies
    // behind the origin.
    index.add(drawable({0, 0, 3000}, 30, 1));
    auto hit = index.raycastSingle(engine::Ray{{0, 50, 0}, {0, 0, 1}}, 10000, 16);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->drawable, index.get(nearer));
    // The ray passes 10 beside the axis of a cylinder of radius 30, so it enters sqrt(900 - 100),
    // about 28.3, before the centre, near 3971.7.
    EXPECT_NEAR(hit->distance, 4000 - std::sqrt(30.0 * 30 - 100), 1e-6);
    index.remove(nearer);
    hit = index.raycastSingle(engine::Ray{{0, 50, 0}, {0, 0, 1}}, 10000, 16);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->drawable, index.get(far));
    // The remaining shape's near face is at 4970.
    EXPECT_FALSE(index.raycastSingle(engine::Ray{{0, 50, 0}, {0, 0, 1}}, 4000, 16)) << "beyond the reach";
    EXPECT_FALSE(index.raycastSingle(engine::Ray{{0, 50, 0}, {1, 0, 0}}, 10000, 16));
}

TEST(CameraRay, PointsOnTheRayProjectBackOntoItsScreenPoint) {
    auto camera = engine::Camera::create();
    camera->setAspect(16.0 / 9);
    camera->setPosition({100, 400, -300});
    camera->setRotation(Vector3{30, 20, 0});
    for (engine::Vector2 s : {engine::Vector2{0.5, 0.5}, engine::Vector2{0.1, 0.9}, engine::Vector2{0.8, 0.25}}) {
        const engine::Ray ray = camera->getScreenRay(s);
        EXPECT_NEAR(ray.direction.length(), 1, 1e-12);
        for (double t : {10.0, 500.0, 3000.0}) {
            const engine::Vector2 back = camera->worldToScreen(ray.origin + ray.direction * t);
            EXPECT_NEAR(back.x, s.x, 1e-9);
            EXPECT_NEAR(back.y, s.y, 1e-9);
        }
    }
}
