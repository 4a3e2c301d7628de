/*
 * Checks the camera's projection in both directions. World points map to a screen running from 0
 * to 1, with y downward and the centre at 0.5, 0.5. Going back needs the depth along the view axis
 * as well, because a screen point alone stands for a whole ray.
 */
#include <gtest/gtest.h>

#include "engine/scene/Camera.h"

using engine::Camera;
using engine::Vector2;
using engine::Vector3;

namespace {
void expectNear(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}
void expectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.z, b.z, 1e-9);
}
} // namespace

TEST(Camera, APerspectiveOfTheVerticalFieldOfViewDividedByTheZoom) {
    auto cam = Camera::create("cam");
    cam->setFov(90); // half-angle slope 1
    cam->setAspect(2);
    struct Case {
        double zoom;
        Vector3 world;
        Vector2 screen;
    };
    // At depth 10 and zoom 1 the view reaches 10 up and 20 sideways, so x = 20 is the right edge.
    // Zoom 0.5 doubles that to 40, giving 0.5 + 0.5 * 20 / 40 = 0.75. Zoom 2 halves the height to
    // 5, so y = -5 is the bottom edge.
    for (const Case& c :
         {Case{1, {0, 0, 10}, {0.5, 0.5}}, Case{1, {20, 0, 10}, {1, 0.5}}, Case{1, {0, 10, 10}, {0.5, 0}},
          Case{0.5, {20, 0, 10}, {0.75, 0.5}}, Case{2, {0, -5, 10}, {0.5, 1}}}) {
        SCOPED_TRACE(c.zoom);
        cam->setZoom(c.zoom);
        expectNear(cam->worldToScreen(c.world), c.screen);
    }
    EXPECT_EQ(cam->worldToScreen({0, 0, -5}), (Vector2{})) << "behind the camera";
}

TEST(Camera, ScreenToWorldAtAViewDepthInvertsTheProjectionForATurnedCamera) {
    auto cam = Camera::create("cam");
    cam->setFov(60);
    cam->setAspect(1280.0 / 720.0);
    cam->setZoom(0.75);
    cam->setPosition({100, 50, -30});
    cam->setRotation({20, 135, 0});
    Vector3 world{140, 20, -80};
    Vector2 screen = cam->worldToScreen(world);
    // This is the z in view space, not the distance to the camera.
    double depth = cam->worldToView(world).z;
    ASSERT_GT(depth, 0);
    expectNear(cam->screenToWorld(screen, depth), world);
    // The screen centre lies straight ahead, whatever the camera's turn and place.
    expectNear(cam->worldToView(cam->screenToWorld({0.5, 0.5}, 7)), Vector3{0, 0, 7});
}
