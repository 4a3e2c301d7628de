/*
 * Runs a monster showcase stage inside a test client built from in-memory resource files. A
 * fixture hangs a touchable widget in the UI root, gives it to the component as parent and records
 * the two renderer quality events. The tests then go through activation, update, finger touches
 * and deactivation, and read the outcome from scene nodes, the recorded events and the log. The
 * scene exists between activation and deactivation, so a test activates the stage before it looks
 * at nodes or the camera.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/utils/MathUtil.h"
#include "engine/Engine.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Effect.h"
#include "engine/scene/ReflectionPlane.h"
#include "engine/ui/View3D.h"
#include "engine/ui/WidgetEvent.h"
#include "game/common/view3D/View3DEvents.h"
#include "game/common/view3D/View3DMonsterModelComponent.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "view3d/View3DRes.h"

namespace {

using View3DMonsterModelComponentShowcase = View3DMonsterModelComponent;

// The boss avatar with its effect node, the showcase scene (camera preset 2, no reflection
// node), one with a reflection node, and the body records: 1 with UI effect 9 on camera
// preset 2, 2 with a camera type the scene lacks.
FixtureOptions monsterRes() {
    // Starts from the shared view resources and overwrites the body table in place, so the client
    // sees one table under that path. The loop replaces an entry that is already there and adds
    // none.
    FixtureOptions o = view3dRes();
    for (auto& [path, bytes] : o.files) {
        if (path == "config/body_model.tbl") {
            bytes = R"(return {
                [1] = { res = "monster", view_res = "monster", ui_effect = 9, ui_camera_type = 2 },
                [2] = { res = "monster", view_res = "monster", ui_camera_type = 7 },
            })";
        }
    }
    o.files.push_back({"avatar/monster.avatar", R"({"bounds": {"min": [-10, 0, -10], "max": [10, 100, 10]},
        "attachNodes": [{"name": "Effect_Node", "position": [0, 50, 0]}],
        "animations": {"idle": 1, "show": 1}})"});
    // CameraNode2 stands apart from the Camera node, at (0, 80, -250) against (0, 100, -400), so a
    // position check can tell an applied preset from the camera's starting place.
    o.files.push_back({"scene/monster.scene", R"({"nodes": [
        {"name": "Camera", "position": [0, 100, -400], "camera": {"near": 2, "far": 3000, "fov": 45}},
        {"name": "Node", "position": [0, 0, 0]},
        {"name": "CameraNode2", "position": [0, 80, -250], "rotation": [5, 0, 0]}]})"});
    o.files.push_back({"scene/monster_rp.scene", R"({"nodes": [
        {"name": "Camera", "position": [0, 100, -400], "camera": {"near": 2, "far": 3000, "fov": 45}},
        {"name": "Node", "position": [0, 0, 0]},
        {"name": "ReflectNode", "position": [0, -3, 10], "scale": [2, 2, 2]}]})"});
    return o;
}

// Member order matters: the client is built first and destroyed last, so the component, declared
// at the end, goes while the bus, the recorder and the parent widget still exist.
struct Rig {
    ClientFixture app{monsterRes(), Start::Loaded};
    engine::Widget::Ptr parent = engine::Widget::create("modelArea");
    BusRecorder rec{app.bus(), Event::REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY,
                    Event::REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY};
    std::unique_ptr<View3DMonsterModelComponentShowcase> show;

    // The parent is sized and in the UI tree before the component is built. A test sets just the
    // parameters it is about; an empty scene path falls back to the scene without a reflection
    // node.
    explicit Rig(View3DMonsterModelComponentShowcase::Param p = {}) {
        // Touchable, as the stage area of a window's layout is.
        parent->setSize({600, 400});
        parent->setTouchEnabled(true);
        app.uiSystem().getRoot()->addChild(parent);
        p.parent = parent;
        if (p.scene.empty()) {
            p.scene = "scene/monster.scene";
        }
        show = std::make_unique<View3DMonsterModelComponentShowcase>(app.ctx(), std::move(p));
    }
    // The height stays at 100 for all touches, so x is the one coordinate that changes during a
    // drag.
    void touch(const char* phase, int id, double x) { stageFinger(app.uiSystem(), *parent, phase, id, {x, 100}); }
    engine::Vector3 dir() const { return show->getSceneRoot()->getDirection(); }
    size_t count(const std::string& line) const {
        size_t n = 0;
        for (const std::string& l : rec.lines) {
            // A search from the back limited to position 0 is a prefix test, so a recorded line
            // counts whatever follows the event name. The comparison adds 0 or 1.
            n += l.rfind(line, 0) == 0;
        }
        return n;
    }
};

// Compares the horizontal parts x and z, which a turn about the vertical axis changes; y is left
// unchecked.
void expectDir(const engine::Vector3& got, const engine::Vector3& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-9) << what;
    EXPECT_NEAR(got.z, want.z, 1e-9) << what;
}

} // namespace

TEST(View3DMonsterModel, AnEmptyUpdateShowsBodyOneWithItsEffectAndEffectZeroShowsNone) {
    Rig r;
    r.show->active();
    r.show->update({});
    EXPECT_EQ(r.show->getBody(), 1);
    ASSERT_TRUE(r.show->getBorn().getIsLoaded());
    ASSERT_TRUE(r.show->getBodyEffect());
    EXPECT_EQ(r.show->getBodyEffect().getId(), 9);
    EXPECT_EQ(r.show->getBodyEffect().getEffect()->getParent(), r.show->getScene()->getRoot().get());

    // Fetched before the next update, because afterwards the component no longer leads to this
    // effect.
    auto first = r.show->getBodyEffect().getEffect();
    r.show->update({.effect = 0});
    EXPECT_FALSE(r.show->getBodyEffect());
    EXPECT_FALSE(first->isPlaying()) << "the previous effect stopped";

    // The name given is not that of a node in the avatar, yet the effect lands on Effect_Node
    // instead of the scene root. Leaving the effect out brings the table's effect back: the zero
    // of the update before is not remembered.
    r.show->update({.effectNode = "any"});
    ASSERT_TRUE(r.show->getBodyEffect());
    EXPECT_EQ(r.show->getBodyEffect().getEffect()->getParent(), r.show->getBorn().getAttachNode("Effect_Node").get());
}

// The sign of the change in x decides the turn, its size does not: right gives -3 degrees, left
// gives +3, no change gives 0. From 100 the moves to 101 and 201 make -6, the repeat of 201 adds
// nothing, and 150 brings the sum to -3.
TEST(View3DMonsterModel, DragsOfTheFirstFingerTurnThreeDegreesPerMove) {
    Rig r;
    r.show->active();
    r.show->update({});
    engine::Vector3 start = r.dir();
    r.touch(engine::WidgetEvents::TouchBegan, 0, 100);
    r.touch(engine::WidgetEvents::TouchMoved, 0, 101);
    r.touch(engine::WidgetEvents::TouchMoved, 0, 201);
    expectDir(r.dir(), ExtendMath::vector3_rotateByAngle(ExtendMath::vector3_rotateByAngle(start, -3), -3),
              "two moves right, whatever the distance");
    r.touch(engine::WidgetEvents::TouchMoved, 0, 201);
    r.touch(engine::WidgetEvents::TouchMoved, 0, 150);
    engine::Vector3 afterLeft = ExtendMath::vector3_rotateByAngle(start, -3);
    expectDir(r.dir(), afterLeft, "no change, then one move left");
    r.touch(engine::WidgetEvents::TouchBegan, 1, 100);
    r.touch(engine::WidgetEvents::TouchMoved, 1, 300);
    expectDir(r.dir(), afterLeft, "a second finger");
    r.touch(engine::WidgetEvents::TouchLeaved, 1, 300);
    // Finger 0 went from 150 to 300, which would have turned by another -3 if its drag were still
    // running.
    r.touch(engine::WidgetEvents::TouchMoved, 0, 300);
    expectDir(r.dir(), afterLeft, "a leave of any finger ends the drag");

    // After a deactivation and a new activation the drag turns again.
    r.show->deactive();
    r.show->active();
    r.show->update({});
    // Read again because the scene went with the deactivation, so the earlier direction belongs to
    // a scene root that is gone.
    start = r.dir();
    r.touch(engine::WidgetEvents::TouchBegan, 0, 100);
    r.touch(engine::WidgetEvents::TouchMoved, 0, 90);
    expectDir(r.dir(), ExtendMath::vector3_rotateByAngle(start, 3), "turning left after a new activation");
}

TEST(View3DMonsterModel, WithoutTouchADragTurnsNothing) {
    Rig r(View3DMonsterModelComponentShowcase::Param{.touch = false});
    r.show->active();
    r.show->update({});
    const engine::Vector3 start = r.dir();
    r.touch(engine::WidgetEvents::TouchBegan, 0, 100);
    r.touch(engine::WidgetEvents::TouchMoved, 0, 300);
    // Exact equality is right here, since no rotation may be computed at all; the next check shows
    // that no move handler was even connected.
    EXPECT_EQ(r.dir(), start);
    EXPECT_FALSE(r.parent->hasHandlers(engine::WidgetEvents::TouchMoved));
}

TEST(View3DMonsterModel, OneOpenPerStayOnStageAndTheParentKeepsItsOwnHandlers) {
    Rig r;
    int own = 0;
    // Connected to the end of a touch and not to a move, so the later question about move handlers
    // concerns the stage's own connections.
    r.parent->connect(engine::WidgetEvents::TouchEnded, [&](const engine::WidgetEvent&) { ++own; });
    r.show->deactive();
    EXPECT_TRUE(r.rec.lines.empty()) << "an inactive stage sends no close";
    r.show->active();
    r.show->active();
    EXPECT_EQ(r.count("REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY"), 1u);
    EXPECT_EQ(r.show->getView3D()->getParent(), r.parent.get());
    r.show->deactive();
    EXPECT_EQ(r.count("REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY"), 1u);
    EXPECT_EQ(r.show->getScene(), nullptr);
    EXPECT_EQ(r.show->getView3D()->getParent(), r.parent.get()) << "the view widget stays";
    EXPECT_FALSE(r.parent->hasHandlers(engine::WidgetEvents::TouchMoved)) << "the stage's handlers went";
    r.touch(engine::WidgetEvents::TouchBegan, 0, 100);
    r.touch(engine::WidgetEvents::TouchEnded, 0, 100);
    EXPECT_EQ(own, 1) << "the parent's own handler stays";
}

TEST(View3DMonsterModel, TheReflectionPlaneStandsAtItsNodeOrBelowTheModel) {
    struct Case {
        const char* scene;
        bool showRP;
        bool plane;
        engine::Vector3 at;
    };
    // Without a ReflectNode the plane takes (0, -7, 0); with one it takes that node's (0, -3, 10).
    // No update is made, so the plane must stand as soon as the stage is active. The third case
    // has no plane and its position is not read.
    for (const Case& c : {Case{"scene/monster.scene", true, true, {0, -7, 0}},
                          Case{"scene/monster_rp.scene", true, true, {0, -3, 10}},
                          Case{"scene/monster.scene", false, false, {}}}) {
        Rig r(View3DMonsterModelComponentShowcase::Param{.scene = c.scene, .showRP = c.showRP});
        r.show->active();
        engine::Node::Ptr plane = r.show->getScene()->getRoot()->getChild("ReflectionPlane");
        ASSERT_EQ(plane != nullptr, c.plane) << c.scene << " " << c.showRP;
        if (!plane) {
            continue;
        }
        EXPECT_EQ(plane->getPosition(), c.at) << c.scene;
        auto rp = plane->getComponent<engine::ReflectionPlane>(engine::ReflectionPlane::kComponentName);
        EXPECT_EQ(rp->model, "model/reflect/show_back02.mdl");
        EXPECT_EQ(rp->noiseTexture, "model/reflect/texture/login_bg01.jpg");
    }
}

TEST(View3DMonsterModel, TheCameraZoomFitsTallerScreens) {
    struct Case {
        engine::Size screen;
        double zoom;
    };
    // The UI design size is 1280 by 720.
    for (const Case& c : {Case{{1024, 768}, 0.75}, Case{{1920, 1080}, 1.0}}) {
        Rig r;
        // Set before the activation, so the scene and its camera are made for this screen size.
        r.app.engine().app().setScreenSize(c.screen);
        r.show->active();
        EXPECT_DOUBLE_EQ(r.show->getScene()->getMainCamera()->getZoom(), c.zoom) << c.screen.width;
        auto rp = r.show->getScene()
                      ->getRoot()
                      ->getChild("ReflectionPlane")
                      ->getComponent<engine::ReflectionPlane>(engine::ReflectionPlane::kComponentName);
        // The reflection texture has to follow the camera's zoom, or the two would no longer match
        // on a taller screen.
        EXPECT_DOUBLE_EQ(rp->textureZoom, c.zoom);
    }
}

TEST(View3DMonsterModel, AMissingCameraNodeKeepsThePreviousPlacement) {
    Rig r;
    r.show->active();
    r.show->update({});
    // The reference is kept across the second update, which works because a change of body keeps
    // the same scene and camera.
    const engine::Camera& main = *r.show->getScene()->getMainCamera();
    const engine::Vector3 preset = r.show->getScene()->findNode("CameraNode2")->getWorldPosition();
    EXPECT_EQ(main.getWorldPosition(), preset);
    // Body 2 asks for camera type 7 and the scene has no CameraNode7, so the camera stays where
    // body 1 put it and the log names both the body and the type.
    r.show->update({.body = 2});
    EXPECT_EQ(main.getWorldPosition(), preset);
    EXPECT_TRUE(r.app.log().contains("怪物展示模型使用了错误的摄像机类型 怪物模型id为:2  摄像机类型为：7"));
}
