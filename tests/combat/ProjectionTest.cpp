/*
 * Checks the step from world to screen and from ground position to height against hand-worked
 * tables. The projection test fixes camera and screen first, since its expected pixels hold for
 * that setup alone. The height tests install a heightfield on the scene's terrain and read it
 * through SceneUtil, or through a monster that is pushed across it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "combat/CombatSupport.h"
#include "core/global/Game.h"
#include "core/global/GameScene.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "game/scene/MoveConst.h"
#include "game/scene/SceneUtil.h"
#include "game/scene/vo/ExMoveVo.h"

// The main camera at (0, 10, 0) looking along +z, 90 degrees of vertical field of view over a
// 1280 by 720 screen: at depth d the screen spans d up and down and 16/9 d to each side.
TEST(Projection, WorldPointsAheadBesideAndBehindTheCamera) {
    CombatScene t;
    const auto& camera = t.app.game().scene().getMainCamera();
    camera->setWorldPosition({0, 10, 0});
    camera->setDirection({0, 0, 1});
    camera->setFov(90);
    camera->setZoom(1);
    camera->setAspect(1280.0 / 720.0);
    // The expected pixels are worked out for this size, so another size ends the test at once.
    ASSERT_EQ(t.app.game().getScreenSize().width, 1280);
    ASSERT_EQ(t.app.game().getScreenSize().height, 720);
    struct Case {
        const char* what;
        engine::Vector3 world;
        // Empty when the point has no place on the screen, as for one behind the camera or level
        // with it.
        std::optional<engine::Vector2> screen;
    };
    // Screen y grows downwards. Five units up at depth 10 is half of the upper half: 360 - 180 =
    // 180. At depth 20 the half width is 320/9, so -80/9 is a quarter of it: 640 - 160 = 480.
    const Case cases[] = {
        {"straight ahead", {0, 10, 100}, engine::Vector2{640, 360}},
        {"ahead, on the ground", {0, 0, 10}, engine::Vector2{640, 720}},
        {"ahead, above", {0, 15, 10}, engine::Vector2{640, 180}},
        {"right edge", {160.0 / 9.0, 10, 10}, engine::Vector2{1280, 360}},
        {"beside, a quarter left", {-80.0 / 9.0, 10, 20}, engine::Vector2{480, 360}},
        {"beside, level with the camera", {50, 10, 0}, std::nullopt},
        {"behind", {0, 10, -100}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<engine::Vector2> got = SceneUtil::worldToScreenPoint(t.app.ctx(), c.world);
        // Stops on a mismatch, so that c.screen holds a value whenever got does.
        ASSERT_EQ(got.has_value(), c.screen.has_value()) << c.what;
        if (got) {
            EXPECT_NEAR(got->x, c.screen->x, 1e-6) << c.what;
            EXPECT_NEAR(got->y, c.screen->y, 1e-6) << c.what;
        }
    }
}

TEST(Projection, SceneHeightsComeFromTheHeightfield) {
    CombatScene t;
    engine::Terrain& ground = t.app.game().getScene()->getTerrain();
    EXPECT_EQ(SceneUtil::getSceneHeight(t.app.ctx(), 123, 456), 0);
    // Corners 0, 10 along x and 20, 30 a row of 100 further in z, from (1000, 2000).
    ground.setHeightfield(1000, 2000, 100, 2, 2, {0, 10, 20, 30});
    struct Case {
        double x, z, h;
    };
    // Heights are blended between the corners: the middle is the mean of all four, 60 / 4 = 15,
    // and a quarter of the way from 0 to 10 gives 2.5.
    const Case cases[] = {
        {1000, 2000, 0},
        {1100, 2000, 10},
        {1000, 2100, 20},
        {1100, 2100, 30},
        {1050, 2050, 15},
        {1025, 2000, 2.5},
        // Outside the field the ground is flat at 0.
        {999, 2000, 0},
        {1100.5, 2050, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SceneUtil::getSceneHeight(t.app.ctx(), c.x, c.z), c.h, 1e-9) << c.x << "," << c.z;
    }
    // A field whose heights do not fill it is no field.
    ground.setHeightfield(0, 0, 100, 3, 3, {1, 2, 3});
    // Three by three needs nine heights and gets three. The earlier field doesn't stay in force
    // either: the terrain is flat again.
    EXPECT_TRUE(ground.isFlat());
    EXPECT_EQ(SceneUtil::getSceneHeight(t.app.ctx(), 50, 50), 0);
}

TEST(Projection, AForcedMoveEndsOnTheGround) {
    CombatScene t;
    t.app.game().getScene()->getTerrain().setHeightfield(0, 0, 100, 2, 2, {10, 10, 30, 30});
    Livething& m = t.add(201, LivethingConst::Monster);
    ExMoveVo move;
    move.type = MoveConst::ExMoveType::BePush;
    // Run before a target is set, the move leaves the monster at x 0.
    m.executeExMove(move);
    EXPECT_EQ(m.getPosition().x, 0);
    move.posX = 40;
    move.posZ = 50;
    m.executeExMove(move);
    EXPECT_EQ(m.getPosition().x, 40);
    EXPECT_EQ(m.getPosition().z, 50);
    // z 50 is halfway between the row at 10 and the row at 30, so the ground is at 20. The clock
    // isn't advanced: the move takes effect within the call.
    EXPECT_NEAR(m.getPosition().y, 20, 1e-9);
}
