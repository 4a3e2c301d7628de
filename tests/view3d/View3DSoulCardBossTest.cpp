/*
 * Covers the showcase that presents a boss with its weapons, effect and camera preset in a scene
 * of its own. Activation builds the scene, sets up its lights and back panel and raises the
 * quality. An update then loads the body at once and, from the body's record, picks the idle
 * action, the effect and the camera position. Deactivation clears the ids and the scene and also
 * removes the handlers on the parent and its child widget. Bad input is treated in two ways: a
 * body without a record throws, while a missing camera preset or model root is logged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/common/ScriptError.h"
#include "core/utils/MathUtil.h"
#include "engine/Engine.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Effect.h"
#include "engine/scene/Light.h"
#include "engine/ui/View3D.h"
#include "engine/ui/WidgetEvent.h"
#include "game/common/view3D/View3DEvents.h"
#include "game/common/view3D/View3DSouldCardBossModelComponent.h"
#include "game/scene/ActionConst.h"
#include "game/scene/components/renderer/model/AttachPartModelComponent.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "view3d/View3DRes.h"

namespace {

using View3DSouldCardBossModelComponentShowcase = View3DSouldCardBossModelComponent;
using Lines = std::vector<std::string>;
constexpr int kView3DSoulCardBossTestBase = ActionConst::AnimationProprity::BASE;

// The boss avatar with its effect node and weapon hang nodes, the showcase scene (a back panel
// under the camera, the camera preset 2 and a per-vertex light) and the boss records: 601 with
// interface effect 9, 602 without an effect and with a camera type the scene lacks, 603 with
// effect 72, all on camera preset 2 unless said.
FixtureOptions soulCardRes() {
    FixtureOptions o = view3dRes();
    for (auto& [path, bytes] : o.files) {
        if (path == "config/body_model.tbl") {
            // This replaces the whole body table. Record 604 has a valid camera and no effect, so
            // an effect seen with it must come from the update; 601 is the one with an action
            // mapping.
            bytes = R"(return {
                [601] = { res = "soulboss", view_res = "soulboss", ui_effect = 9, ui_camera_type = 2,
                          mapping_action = { idle = "boss_idle" } },
                [602] = { res = "soulboss", view_res = "soulboss", ui_camera_type = 7 },
                [603] = { res = "soulboss", view_res = "soulboss", ui_effect = 72, ui_camera_type = 2 },
                [604] = { res = "soulboss", view_res = "soulboss", ui_camera_type = 2 },
            })";
        }
    }
    o.files.push_back({"config/weapon_model.tbl", R"(return { [1001] = { res = "weapon", view_res = "weapon" } })"});
    o.files.push_back({"avatar/soulboss.avatar", R"({"bounds": {"min": [-10, 0, -10], "max": [10, 100, 10]},
        "attachNodes": [{"name": "Effect_Node", "position": [0, 50, 0]},
                        {"name": "weapon_right_node", "position": [10, 40, 0]},
                        {"name": "weapon_left_node", "position": [-10, 40, 0]}],
        "animations": {"idle": 1, "show": 1, "boss_idle": 1}})"});
    // The two lights are the same except for their names, so the name alone decides which is lit
    // per vertex. CameraNode2 is the sole preset, which leaves type 7 of record 602 without a
    // node.
    o.files.push_back({"scene/soulcard.scene", R"({"nodes": [
        {"name": "Camera", "position": [0, 100, -400], "rotation": [10, 0, 0], "camera": {"near": 2, "far": 3000, "fov": 45},
         "children": [{"name": "show_back03", "position": [0, 0, 50]}]},
        {"name": "Node", "position": [0, 0, 0]},
        {"name": "CameraNode2", "position": [0, 80, -250], "rotation": [5, 0, 0]},
        {"name": "key_vertex", "light": {"directional": true}},
        {"name": "fill", "light": {"directional": true}}]})"});
    // Has the camera but no node called Node, which the stage needs as its model root.
    o.files.push_back({"scene/soulcard_noroot.scene", R"({"nodes": [
        {"name": "Camera", "position": [0, 100, -400], "camera": {"near": 2, "far": 3000, "fov": 45}}]})"});
    return o;
}

struct View3DSoulCardBossTestRig {
    ClientFixture app{soulCardRes(), Start::Loaded};
    engine::Widget::Ptr parent = engine::Widget::create("cardArea");
    engine::Widget::Ptr child = engine::Widget::create("button");
    BusRecorder rec{app.bus(), Event::REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY,
                    Event::REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY};
    // Declared last and so destroyed first, while the parent widget and the client it works with
    // still exist.
    std::unique_ptr<View3DSouldCardBossModelComponentShowcase> show;

    explicit View3DSoulCardBossTestRig(std::string scene = "scene/soulcard.scene") {
        // Touchable, as the stage area of a window's layout is.
        parent->setSize({600, 400});
        parent->setTouchEnabled(true);
        // The child is there to show that deactivation reaches the handlers of widgets below the
        // parent too.
        parent->addChild(child);
        app.uiSystem().getRoot()->addChild(parent);
        show = std::make_unique<View3DSouldCardBossModelComponentShowcase>(app.ctx(), View3DSouldCardBossModelComponentShowcase::Param{.parent = parent, .scene = std::move(scene)});
    }
    void touch(const char* phase, double x) { stageFinger(app.uiSystem(), *parent, phase, 0, {x, 100}); }
    // Looks in the scene of the current activation, so it must not be called before active or
    // after deactive.
    engine::Node::Ptr node(const std::string& name) const { return show->getScene()->findNode(name); }
};

} // namespace

TEST(View3DSoulCardBoss, TheSceneLightsPerVertexTheBackPanelFollowsTheCameraAndTheQualityIsRaised) {
    View3DSoulCardBossTestRig r;
    r.show->active();
    const engine::StageScene& scene = *r.show->getScene();
    EXPECT_EQ(scene.getName(), "View3DSouldCardBossModelComponent");
    auto light = [&](const char* name) {
        return r.node(name)->getComponent<engine::Light>(engine::Light::kComponentName)->perVertex;
    };
    EXPECT_TRUE(light("key_vertex"));
    EXPECT_FALSE(light("fill"));
    // In the layout the panel is a child of the Camera node; the adopter ties it to the scene's
    // main camera, so it keeps its place in front when a preset moves that camera.
    EXPECT_EQ(r.node("show_back03")->getAdopter(), scene.getMainCamera());
    EXPECT_EQ(scene.getMainCamera()->getNearClip(), 2);
    EXPECT_EQ(scene.getMainCamera()->getFarClip(), 3000);
    EXPECT_EQ(scene.getRoot()->getChild("ReflectionPlane"), nullptr);
    EXPECT_EQ(r.show->getView3D()->getParent(), r.parent.get());
    EXPECT_EQ(r.rec.lines.size(), 1u);
}

TEST(View3DSoulCardBoss, TheBodyLoadsAtOnceHangsItsWeaponsLoopsTheMappedIdleAndTakesTheCameraPreset) {
    View3DSoulCardBossTestRig r;
    r.show->active();
    r.show->update({.body = 601, .rightWeapon = 1001});
    ModelComponent& born = r.show->getBorn();
    // No frame has passed since the update, so the body must have been loaded within the call
    // itself.
    ASSERT_TRUE(born.getIsLoaded()) << "synchronously";
    EXPECT_EQ(born.getAvatar()->getPath(), "avatar/soulboss.avatar");
    EXPECT_EQ(born.getAvatar()->getNode()->getParent(), r.show->getSceneRoot().get());
    // The record maps idle to boss_idle. The avatar has both animations, so the plain name would
    // have played as well and gone unnoticed without this check.
    EXPECT_EQ(r.show->getAction(), std::optional<std::string>("boss_idle"));
    EXPECT_TRUE(r.show->getActionLoop());
    ASSERT_NE(born.getAvatar()->animations().current(kView3DSoulCardBossTestBase), nullptr);
    EXPECT_TRUE(born.getAvatar()->animations().current(kView3DSoulCardBossTestBase)->loop);
    // The weapons are looked at after two frames, unlike the body, which is checked at once.
    r.app.frames(2);
    ASSERT_TRUE(r.show->getWeapon(true).getIsLoaded());
    EXPECT_EQ(r.show->getWeapon(true).getAvatar()->getPath(), "avatar/weapon.avatar");
    EXPECT_FALSE(r.show->getWeapon(false).getIsLoaded()) << "no left weapon";
    const engine::Camera& main = *r.show->getScene()->getMainCamera();
    // Camera type 2 of record 601 leads to CameraNode2, whose position and pitch the main camera
    // takes over.
    EXPECT_EQ(main.getWorldPosition(), r.node("CameraNode2")->getWorldPosition());
    EXPECT_NEAR(main.getWorldRotation().x, r.node("CameraNode2")->getWorldRotation().x, 1e-9);
}

TEST(View3DSoulCardBoss, TheEffectComesFromTheRecordOrTheBodyRecordAndHangsWhereTheFlagSays) {
    View3DSoulCardBossTestRig r;
    r.show->active();
    r.show->update({.body = 604});
    EXPECT_FALSE(r.show->getBodyEffect()) << "interface effect 0 and none given";
    EXPECT_EQ(r.show->getEffectId(), 0);

    // The text of effectNode is not used as a node name. Its presence is what hangs the effect on
    // the body's Effect_Node.
    r.show->update({.body = 604, .effect = 72, .effectNode = "whatever"});
    ASSERT_TRUE(r.show->getBodyEffect());
    EXPECT_EQ(r.show->getBodyEffect().getEffect()->getParent(), r.show->getBorn().getAttachNode("Effect_Node").get());

    // No effect is given, so number 9 comes from the body's record. Without effectNode it hangs on
    // the scene root and follows the body through its character node.
    r.show->update({.body = 601});
    NormalEffectHandle first = r.show->getBodyEffect();
    ASSERT_TRUE(first);
    EXPECT_EQ(first.getId(), 9);
    // Keeps hold of the effect itself, so that its state can still be read after the stage has
    // replaced it.
    auto firstEffect = first.getEffect();
    EXPECT_EQ(firstEffect->getParent(), r.show->getScene()->getRoot().get()) << "in the scene";
    EXPECT_EQ(firstEffect->getCharacterNode(), r.show->getBorn().getAvatar()->getNode()) << "following the body";

    r.show->update({.body = 603});
    EXPECT_FALSE(firstEffect->isPlaying()) << "the first stopped once the new body had loaded";
    ASSERT_TRUE(r.show->getBodyEffect());
    EXPECT_EQ(r.show->getBodyEffect().getId(), 72);
}

TEST(View3DSoulCardBoss, TurnsGoThreeDegreesAndTheRevertFacesForward) {
    View3DSoulCardBossTestRig r;
    r.show->active();
    const engine::Node::Ptr& root = r.show->getSceneRoot();
    engine::Vector3 start = root->getDirection();
    // Ten steps of 3 degrees make 30; the one step back afterwards leaves 27.
    for (int i = 0; i < 10; ++i) {
        r.show->turnLeft();
    }
    engine::Vector3 expected = ExtendMath::vector3_rotateByAngle(start, 30);
    EXPECT_NEAR(root->getDirection().x, expected.x, 1e-9);
    EXPECT_NEAR(root->getDirection().z, expected.z, 1e-9);
    r.show->turnRight();
    expected = ExtendMath::vector3_rotateByAngle(start, 27);
    EXPECT_NEAR(root->getDirection().x, expected.x, 1e-9);
    // The revert faces straight along z, whatever the turns before it were, so the check is
    // against that axis and not against the start direction.
    r.show->dirRevert();
    EXPECT_NEAR(root->getDirection().x, 0, 1e-12);
    EXPECT_NEAR(root->getDirection().z, 1, 1e-12);
}

TEST(View3DSoulCardBoss, TouchesDoNothingAndDeactivationLeavesNoSubscriptionsAndNoIds) {
    View3DSoulCardBossTestRig r;
    int clicks = 0;
    // Handlers of the window itself. They tell whether a touch still arrives, and later whether
    // deactivation has removed them.
    r.parent->connect(engine::WidgetEvents::TouchEnded, [&](const engine::WidgetEvent&) { ++clicks; });
    r.child->connect(engine::WidgetEvents::TouchBegan, [&](const engine::WidgetEvent&) { ++clicks; });
    r.show->active();
    r.show->update({.body = 601, .leftWeapon = 1001, .rightWeapon = 1001});
    engine::Vector3 dir = r.show->getSceneRoot()->getDirection();
    r.touch(engine::WidgetEvents::TouchBegan, 100);
    r.touch(engine::WidgetEvents::TouchMoved, 300);
    // This stage has no drag turning, so a move of 200 units must leave the root's direction
    // unchanged.
    EXPECT_EQ(r.show->getSceneRoot()->getDirection(), dir);
    r.touch(engine::WidgetEvents::TouchEnded, 300);
    EXPECT_FALSE(r.parent->hasHandlers(engine::WidgetEvents::TouchMoved)) << "the showcase subscribes nothing";
    EXPECT_EQ(clicks, 1) << "the window's own handler";

    r.show->deactive();
    EXPECT_FALSE(r.show->isActived());
    // The window's handlers go too, not just those of the stage. A window that stays open after
    // the showcase closes must connect its own handlers again.
    EXPECT_FALSE(r.parent->hasAnyHandlers());
    EXPECT_FALSE(r.child->hasAnyHandlers());
    // An id of 0 stands for "nothing shown", the same value that the effect id has when neither
    // the update nor the record names one.
    EXPECT_EQ(r.show->getBody(), 0);
    EXPECT_EQ(r.show->getLeftWeapon(), 0);
    EXPECT_EQ(r.show->getRightWeapon(), 0);
    EXPECT_EQ(r.show->getEffectId(), 0);
    EXPECT_FALSE(r.show->getBodyEffect());
    EXPECT_EQ(r.show->getScene(), nullptr);
    EXPECT_EQ(r.rec.lines.back(), "REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY");
    r.touch(engine::WidgetEvents::TouchBegan, 300);
    r.touch(engine::WidgetEvents::TouchEnded, 300);
    // Still 1 after another full touch, which confirms that the window's handler is gone.
    EXPECT_EQ(clicks, 1);
}

TEST(View3DSoulCardBoss, ABodyWithoutARecordFailsWithItsId) {
    View3DSoulCardBossTestRig r;
    r.show->active();
    try {
        // The failure surfaces in the update call itself, and its message has to name the missing
        // id so that the faulty record can be found.
        r.show->update({.body = 777});
        ADD_FAILURE() << "a body without a record must fail";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("无法找到模型配置：777"), std::string::npos) << e.what();
    }
}

TEST(View3DSoulCardBoss, AMissingCameraPresetIsLoggedAndTheCameraStays) {
    View3DSoulCardBossTestRig r;
    r.show->active();
    const engine::Camera& main = *r.show->getScene()->getMainCamera();
    // A copy of the position, since the camera behind the reference is the one that might move.
    engine::Vector3 at = main.getWorldPosition();
    r.show->update({.body = 602});
    // The body of record 602 is valid and just its camera type is not, so the update goes on and
    // leaves the view where it was.
    EXPECT_EQ(main.getWorldPosition(), at);
    EXPECT_TRUE(r.app.log().contains("怪物展示模型使用了错误的摄像机类型 怪物模型id为:602  摄像机类型为：7"));
}

TEST(View3DSoulCardBoss, ALayoutWithoutTheModelRootIsLoggedAndLoadsNothing) {
    View3DSoulCardBossTestRig r("scene/soulcard_noroot.scene");
    r.show->active();
    EXPECT_TRUE(r.app.log().contains("View3DMonsterModelComponent 的模型节点为空拉！！"));
    // With no root to hang the body on, the update loads nothing and does not throw, although
    // record 601 exists.
    r.show->update({.body = 601});
    EXPECT_FALSE(r.show->getBorn().getIsLoaded());
    // Deactivation has to cope with a stage that never had a model root.
    r.show->deactive();
}
