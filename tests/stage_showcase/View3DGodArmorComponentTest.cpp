/*
 * Drives the armour showcase through a started client and checks what a window would see and hear:
 * the scene and dressed figure, the turn by dragging, the star effects, the close-up of a piece
 * and the clean-up. Rig owns the client, the host widget and an event recorder, and its listeners
 * turn the showcase's events into text lines in Ears, so tests compare order as well as content. A
 * showcase is made, then activated, then given its models by update; shown does all three. Time
 * passes through the fixture's advance and frames calls, so tweens are probed at chosen moments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/TwoPhase.h"
#include "core/utils/MathUtil.h"
#include "engine/Engine.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Effect.h"
#include "engine/scene/FaceCameraCanvas.h"
#include "engine/scene/TouchShape.h"
#include "engine/ui/View3D.h"
#include "game/common/view3D/View3DEvents.h"
#include "game/common/view3D/View3DGodArmorComponent.h"
#include "game/growArmor/GrowArmorManager.h"
#include "game/growShield/GrowShieldManager.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/ActionConst.h"
#include "game/scene/components/renderer/model/AttachPartModelComponent.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "stage/StageFinger.h"
#include "stage_showcase/ShowcaseRes.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

namespace {

using Lines = std::vector<std::string>;
using Showcase = framework::Owned<View3DGodArmorComponent>;
using Part = GrowArmorManager::PartType;
using AE = View3DGodArmorComponent::ArmorEvent;

constexpr int kBase = ActionConst::AnimationProprity::BASE;

// What the owning window hears on the showcase.
struct Ears : Lifetime {
    // One line per event in order of arrival, such as "click 2" or "move 0". Showcase events and
    // touch events share the list, so a test can prove how they interleave.
    Lines heard;
    void click(int i) { heard.push_back("click " + std::to_string(i)); }
    void shield(int i) { heard.push_back("shield " + std::to_string(i)); }
    void end() { heard.push_back("end"); }
    void begin(const engine::WidgetEvent& e) { heard.push_back("begin " + std::to_string(e.touchId)); }
    void move(const engine::WidgetEvent& e) { heard.push_back("move " + std::to_string(e.touchId)); }
    void touchEnd(const engine::WidgetEvent& e) { heard.push_back("touchEnd " + std::to_string(e.touchId)); }
};

// The pieces are numbered from 1 in the order head, body, shoulders, arms, legs, so piece 1 is the
// head and piece 2 the chest that the tests look up. The six limb pieces share one avatar, so a
// path check tells pieces apart just for the head and the chest.
View3DGodArmorComponent::Models dressed() {
    return {.born = "avatar/armor_born.avatar",
            .skin = "avatar/body_1.avatar",
            .head = "avatar/head_1.avatar",
            .body = "avatar/chest.avatar",
            .leftShoulder = "avatar/leg_1.avatar",
            .rightShoulder = "avatar/leg_1.avatar",
            .leftArm = "avatar/leg_1.avatar",
            .rightArm = "avatar/leg_1.avatar",
            .leftLeg = "avatar/leg_1.avatar",
            .rightLeg = "avatar/leg_1.avatar"};
}

// A test declares its showcase after the Rig, so the showcase is destroyed first, while the
// client, the parent widget and the listening Ears still exist. Within the Rig the client is
// declared first and so goes last.
struct Rig {
    ClientFixture app{showcaseRes(), Start::Loaded};
    engine::Widget::Ptr parent = engine::Widget::create("armorArea");
    // Records both quality requests in one list: the raise on activation is the first line and the
    // restore is the second. A count of 1 therefore means raised, and 2 means raised and restored
    // once.
    BusRecorder rec{app.bus(), Event::REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY,
                    Event::REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY};
    Ears ears;

    Rig() {
        // Touchable, as the stage area of a window's layout is.
        parent->setSize({600, 400});
        parent->setTouchEnabled(true);
        app.uiSystem().getRoot()->addChild(parent);
    }
    // Makes a showcase without activating it. The listeners are attached here, before any
    // activation, so the tests hear events from the first one on.
    Showcase showcase(bool touch = true) {
        Showcase s =
            framework::make<View3DGodArmorComponent>(app.ctx(),
                                                     View3DGodArmorComponent::Params{.parent = parent,
                                                                                     .scene = "scene/god_armor.scene",
                                                                                     .node = "ArmorRoot",
                                                                                     .touch = touch});
        s->addEventListener<&Ears::click>(AE::CLICK_MODEL_BEGIN, &ears);
        s->addEventListener<&Ears::shield>(AE::SHOW_SHIELD_INFO, &ears);
        s->addEventListener<&Ears::end>(AE::DO_TWEEN_MODEL_END, &ears);
        s->addEventListener<&Ears::begin>(View3DGodArmorComponent::LocalEvent::TOUCH_BEGIN, &ears);
        s->addEventListener<&Ears::move>(View3DGodArmorComponent::LocalEvent::TOUCH_MOVE, &ears);
        s->addEventListener<&Ears::touchEnd>(View3DGodArmorComponent::LocalEvent::TOUCH_END, &ears);
        return s;
    }
    // Activation has to come before update, since it builds the scene that the loaded models are
    // hung in. The load is finished when update returns, so callers need no frames before they
    // look at the models.
    Showcase shown(bool touch = true) {
        Showcase s = showcase(touch);
        s->active();
        s->update(dressed());
        return s;
    }
    GrowArmorManager& armour() { return app.module<GrowArmorManager>(); }
    double screenWidth() { return app.engine().app().getScreenSize().width; }
    // The height stays at 100, inside the 400 high parent, because the tests drag sideways alone.
    void touch(const char* phase, int id, double x) { stageFinger(app.uiSystem(), *parent, phase, id, {x, 100}); }
};

// Looks the node up afresh at each call, because deactivation drops the scene and a later
// activation builds a new one. Call it just while the showcase is active.
engine::Node::Ptr piece(Showcase& s, int i) { return s->getSceneRoot()->getChild("Node" + std::to_string(i)); }

// The angle about the vertical axis in degrees, 0 along +z and 90 along +x: (1, 0, 0) gives
// atan2(1, 0), which is 90. The result jumps between 180 and -180, so compare directions near -z
// with care.
double yawOf(const engine::Vector3& d) { return std::atan2(d.x, d.z) * 180 / M_PI; }

} // namespace

TEST(ArmourShowcase, ActivationBuildsTheSceneAndTheLoadDressesTheFigure) {
    Rig r;
    Showcase s = r.showcase();
    engine::Size screen = r.app.engine().app().getScreenSize();
    ASSERT_TRUE(s->getView3D()->getRenderResolution().has_value());
    // Twice the screen in both directions, and already set before activation.
    EXPECT_EQ(*s->getView3D()->getRenderResolution(), (engine::Size{screen.width * 2, screen.height * 2}));
    EXPECT_TRUE(s->getView3D()->getAlphaSupport());

    s->active();
    s->active();
    ASSERT_TRUE(s->isActived());
    EXPECT_EQ(r.rec.lines.size(), 1u) << "one raise for two calls";
    engine::StageScene& scene = *s->getScene();
    EXPECT_TRUE(scene.getLightmapsEnabled());
    const engine::PostEffectSettings& fx = scene.getPostEffects();
    EXPECT_TRUE(fx.fxaa2 && fx.fxaa3 && fx.glow);
    EXPECT_FALSE(fx.noise || fx.hdr || fx.bloom);
    EXPECT_EQ(scene.findNode("ReflectionPlane"), nullptr);
    // The loader holds the node weakly, so it is locked for the comparison.
    EXPECT_EQ(scene.getLoader().eyeNode.lock(), s->getSceneRoot());
    EXPECT_EQ(s->getView3D()->getCamera(), scene.getMainCamera());

    s->update(dressed());
    EXPECT_TRUE(s->getIsLoadAlled());
    EXPECT_EQ(s->getBorn().getAvatar()->getNode()->getParent(), s->getSceneRoot().get());
    EXPECT_EQ(s->getSkinModel().getAvatar()->getPath(), "avatar/body_1.avatar");
    EXPECT_EQ(s->getPieceModel(2).getAvatar()->getPath(), "avatar/chest.avatar");
    // The head hangs from a node of the born model's skeleton and not from the scene root, so it
    // follows the born model's animation.
    EXPECT_EQ(s->getPieceModel(1).getAvatar()->getNode()->getParent(), s->getBorn().getAttachNode("head_node").get());
    auto* idle = s->getBorn().getAvatar()->animations().current(kBase);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->name, "smj_show01");
    EXPECT_TRUE(idle->loop);
    auto* head = s->getPieceModel(1).getAvatar()->animations().current(kBase);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->name, "idle");
    EXPECT_TRUE(r.app.log().contains("神魔甲界面模型 主骨骼加载完成"));

    for (int i = 1; i <= 8; ++i) {
        auto shape = s->getSceneRoot()
                         ->getChild("BodyPoint_" + std::to_string(i))
                         ->getComponent<engine::TouchShape>(engine::TouchShape::kComponentName);
        ASSERT_NE(shape, nullptr) << i;
        // The shape carries its piece number, so a touched shape can be traced back to its piece.
        EXPECT_EQ(shape->params.at("Index"), i);
        EXPECT_EQ(shape->width, 10);
        EXPECT_EQ(shape->height, 80);
        EXPECT_EQ(shape->depth, 20);
    }

    // Deactivation drops the scene but not the models. After it, getScene is null while the piece
    // models can still be asked for their avatars.
    s->deactive();
    EXPECT_FALSE(s->getIsLoadAlled());
    EXPECT_EQ(s->getScene(), nullptr);
    EXPECT_FALSE(s->getView3D()->isShowing());
    EXPECT_EQ(r.rec.lines.size(), 2u) << "one restore";
    EXPECT_EQ(s->getPieceModel(2).getAvatar()->getPath(), "avatar/chest.avatar") << "the models stay loaded";
}

// A full screen width stands for 360 degrees, so a quarter of it gives 90. The reported angle is
// positive while the root's direction turns by -90, hence the sign in the expected vector.
TEST(ArmourShowcase, AQuarterScreenDragTurnsNinetyDegreesAndBackAndOnlyTouchZeroDrags) {
    Rig r;
    Showcase s = r.shown();
    const double w = r.screenWidth();
    const engine::Vector3 start = s->getSceneRoot()->getDirection();
    r.touch("TouchBegan", 0, 100);
    r.touch("TouchMoved", 0, 100 + w / 4);
    EXPECT_NEAR(s->getRotationAngle(), 90, 1e-9);
    engine::Vector3 turned = s->getSceneRoot()->getDirection();
    engine::Vector3 expected = ExtendMath::vector3_rotateByAngle(start * (1 / start.length()), -90);
    EXPECT_NEAR(turned.x, expected.x, 1e-9);
    EXPECT_NEAR(turned.z, expected.z, 1e-9);
    r.touch("TouchMoved", 0, 100);
    EXPECT_NEAR(yawOf(s->getSceneRoot()->getDirection()), yawOf(start), 1e-6) << "the same drag back";
    // A move without distance is still reported, which is why three moves are expected below
    // although just two of them turned the figure.
    r.touch("TouchMoved", 0, 100);
    r.touch("TouchEnded", 0, 100);
    EXPECT_EQ(r.ears.heard, (Lines{"begin 0", "move 0", "move 0", "move 0", "touchEnd 0"}));

    // A second finger starts and moves nothing, but its end ends the drag of the first.
    r.ears.heard.clear();
    r.touch("TouchBegan", 0, 100);
    r.touch("TouchBegan", 1, 300);
    r.touch("TouchMoved", 1, 400);
    r.touch("TouchLeaved", 1, 400);
    // Taken after the second finger has left. The next move of finger 0 covers 400 pixels, and
    // neither a turn nor a "move" line may follow, as the drag is over until a new begin.
    engine::Vector3 before = s->getSceneRoot()->getDirection();
    r.touch("TouchMoved", 0, 500);
    EXPECT_EQ(s->getSceneRoot()->getDirection(), before);
    EXPECT_EQ(r.ears.heard, (Lines{"begin 0", "touchEnd 1"}));
}

TEST(ArmourShowcase, WithTouchOffNothingIsHeard) {
    Rig r;
    Showcase s = r.shown(false);
    engine::Vector3 before = s->getSceneRoot()->getDirection();
    r.touch("TouchBegan", 0, 100);
    r.touch("TouchMoved", 0, 400);
    r.touch("TouchEnded", 0, 400);
    EXPECT_TRUE(r.ears.heard.empty());
    EXPECT_EQ(s->getSceneRoot()->getDirection(), before);
}

// The second argument of setPart is the star and the pair is the effect id with its attach node.
// The parts are set before the load because update is what creates the effects. The head takes
// "Bip001 Head" with 71, the body at star 0 gets nothing, and the left shoulder finds its node
// taken, which leaves one effect.
TEST(ArmourShowcase, StarEffectsOnePerAttachNodeKeptUntilDeactivation) {
    Rig r;
    r.armour().setPart(Part::Head, 1, {71, "Bip001 Head"});
    r.armour().setPart(Part::Body, 0, {71, "Bip001 Spine"});
    r.armour().setPart(Part::LeftShoulder, 2, {72, "Bip001 Head"});
    Showcase s = r.shown();
    ASSERT_EQ(s->getPartEffects().size(), 1u) << "star 0 shows none; the second piece on the head node none";
    EXPECT_EQ(s->getPartEffects().at("Bip001 Head").get()->getId(), 71);
    // A copy of the handle, kept to prove two things later: that the next load leaves this same
    // effect in place, and that the handle turns false once the effect has been given back.
    NormalEffectHandle headEffect = s->getPartEffects().at("Bip001 Head");
    EXPECT_EQ(headEffect.getEffect()->getParent(), s->getBorn().getAttachNode("Bip001 Head").get());

    // The body gets a star and the head a higher one: the body shows from the next load, the
    // head keeps its effect.
    r.armour().setPart(Part::Body, 1, {72, "Bip001 Spine"});
    r.armour().setPart(Part::Head, 2, {72, "Bip001 Head"});
    s->update(dressed());
    ASSERT_EQ(s->getPartEffects().size(), 2u);
    EXPECT_EQ(s->getPartEffects().at("Bip001 Head"), headEffect);
    EXPECT_EQ(s->getPartEffects().at("Bip001 Spine").get()->getId(), 72);

    s->deactive();
    EXPECT_TRUE(s->getPartEffects().empty());
    // The handle is checked after two frames, not straight after the deactivation.
    r.app.frames(2);
    EXPECT_FALSE(headEffect) << "stopped and given back";
    s->active();
    s->update(dressed());
    EXPECT_EQ(s->getPartEffects().at("Bip001 Head").get()->getId(), 72) << "the new star after a new activation";
}

TEST(ArmourShowcase, ACloseUpSendsItsEventsInOrderAndTurnsTheCameraOrthographic) {
    Rig r;
    Showcase s = r.shown();
    // The local position before the flight, to be compared with the local position after the
    // return. The arrival point in between is checked in world coordinates.
    engine::Vector3 home = piece(s, 2)->getPosition();
    s->selectdClickModel(2);
    EXPECT_EQ(r.ears.heard, (Lines{"click 2"}));
    EXPECT_FALSE(s->getIsMoveAll());
    EXPECT_FALSE(s->getCanMove());
    const engine::Camera::Ptr camera = s->getMainCamera();
    EXPECT_TRUE(camera->isOrthographic());
    engine::Size screen = r.app.engine().app().getScreenSize();
    EXPECT_EQ(camera->getOrthoSize(), (engine::Vector2{screen.width, screen.height}));

    // Flying in, drags are ignored.
    engine::Vector3 facing = s->getSceneRoot()->getDirection();
    r.touch("TouchBegan", 0, 100);
    r.touch("TouchMoved", 0, 300);
    EXPECT_EQ(r.ears.heard, (Lines{"click 2", "begin 0"}));

    // 0.9 s and then 0.2 s bracket the arrival: nothing at 0.9, "shield 2" by 1.1.
    r.app.advance(0.9);
    EXPECT_EQ(r.ears.heard.back(), "begin 0") << "no arrival before 1 s";
    r.app.advance(0.2);
    EXPECT_EQ(r.ears.heard.back(), "shield 2");
    EXPECT_TRUE(s->getCanMove());
    EXPECT_FALSE(s->getIsMoveAll());
    engine::Vector3 at = piece(s, 2)->getWorldPosition();
    EXPECT_NEAR(at.x, -150, 1e-6);
    EXPECT_NEAR(at.y, -400, 1e-6);
    EXPECT_NEAR(at.z, 300, 1e-6);
    EXPECT_EQ(piece(s, 2)->getScale(), (engine::Vector3{3, 3, 3}));
    EXPECT_TRUE(s->getPieceModel(2).getAvatar()->isActionRunning()) << "the spin";

    // In close-up a drag is heard but turns nothing.
    r.touch("TouchMoved", 0, 500);
    // The finger has been down since the fly-in. During the flight its move was not even reported;
    // after arrival getCanMove is true, so it is reported, but getIsMoveAll is still false and the
    // figure keeps its facing.
    EXPECT_EQ(r.ears.heard.back(), "move 0");
    EXPECT_EQ(s->getSceneRoot()->getDirection(), facing);

    s->moveModelInitPosition();
    // The spin stops as soon as the return starts, not when the piece lands.
    EXPECT_FALSE(s->getPieceModel(2).getAvatar()->isActionRunning());
    // The way back takes longer than 1.0 s and is over by 1.2 s, so a caller must wait for "end"
    // before it counts on the piece being home.
    r.app.advance(1.0);
    EXPECT_EQ(r.ears.heard.back(), "move 0");
    r.app.advance(0.2);
    EXPECT_EQ(r.ears.heard.back(), "end");
    EXPECT_TRUE(s->getIsMoveAll());
    engine::Vector3 back = piece(s, 2)->getPosition();
    EXPECT_NEAR(back.x, home.x, 1e-6);
    EXPECT_NEAR(back.y, home.y, 1e-6);
    EXPECT_EQ(piece(s, 2)->getScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_TRUE(camera->isOrthographic()) << "until the scene goes";

    size_t heard = r.ears.heard.size();
    s->moveModelInitPosition();
    r.app.advance(1.5);
    EXPECT_EQ(r.ears.heard.size(), heard) << "a return while in place does nothing";
}

// One close-up runs at a time: while piece 2 is out, selecting 3 changes neither the index nor
// piece 3's position. Returning after 0.5 s frees getCanMove at once, and the 1.2 s that follow
// run past the moment of arrival, so a surviving fly-in would show up as "shield 2".
TEST(ArmourShowcase, ASecondCloseUpIsRefusedAndAReturnDuringTheFlyInEndsIt) {
    Rig r;
    Showcase s = r.shown();
    engine::Vector3 home3 = piece(s, 3)->getPosition();
    s->selectdClickModel(2);
    s->selectdClickModel(3);
    EXPECT_EQ(s->getClickIndex(), 2);
    EXPECT_EQ(piece(s, 3)->getPosition(), home3);
    r.app.advance(0.5);
    s->moveModelInitPosition();
    EXPECT_TRUE(s->getCanMove());
    r.app.advance(1.2);
    EXPECT_EQ(r.ears.heard, (Lines{"click 2", "end"})) << "no arrival for an ended fly-in";
    EXPECT_FALSE(s->getPieceModel(2).getAvatar()->isActionRunning());
}

// Deactivation resets the close-up state at once and clears the clicked index. The 2 s that follow
// outlast a return flight, so the missing "end" shows that none was started. A new activation then
// accepts another piece.
TEST(ArmourShowcase, DeactivationDuringACloseUpEndsItWithoutAnEvent) {
    Rig r;
    Showcase s = r.shown();
    s->selectdClickModel(4);
    r.app.advance(1.1);
    ASSERT_TRUE(s->getPieceModel(4).getAvatar()->isActionRunning());
    s->deactive();
    EXPECT_TRUE(s->getIsMoveAll());
    EXPECT_TRUE(s->getCanMove());
    EXPECT_FALSE(s->getClickIndex().has_value());
    EXPECT_FALSE(s->getPieceModel(4).getAvatar()->isActionRunning());
    r.app.advance(2);
    EXPECT_EQ(r.ears.heard, (Lines{"click 4", "shield 4"}));

    s->active();
    s->update(dressed());
    EXPECT_FALSE(s->getMainCamera()->isOrthographic()) << "a new scene";
    s->selectdClickModel(5);
    r.app.advance(1.1);
    EXPECT_EQ(r.ears.heard.back(), "shield 5");
}

// Clean writes "0" as the path of a piece that is not worn but keeps the born path. Feeding the
// cleaned models back through update loads the skin again and leaves all eight pieces unloaded.
TEST(ArmourShowcase, CleanThenALoadShowsNoPiecesAndTheSkinAgain) {
    Rig r;
    Showcase s = r.shown();
    s->clean();
    EXPECT_FALSE(s->getSkinModel().getIsLoaded());
    EXPECT_EQ(s->getModels().head, "0");
    EXPECT_EQ(s->getModels().born, dressed().born);
    s->update(s->getModels());
    EXPECT_EQ(s->getSkinModel().getAvatar()->getPath(), "avatar/body_1.avatar");
    for (int i = 1; i <= 8; ++i) {
        EXPECT_FALSE(s->getPieceModel(i).getIsLoaded()) << i;
    }
}

TEST(ArmourShowcase, ARevertStopsAtATouchBeginAndWithoutTweenIsAtOnce) {
    Rig r;
    Showcase s = r.shown();
    s->turnByAngle(90);
    s->dirRevert(true);
    r.app.advance(0.2);
    r.touch("TouchBegan", 0, 100);
    double stopped = s->getSceneRoot()->getBearing();
    // Proves that the tween was still under way at 0.2 s. Had it already finished, the unchanged
    // bearing after another second would say nothing about the touch.
    EXPECT_NE(stopped, s->getInitialYaw());
    r.app.advance(1);
    EXPECT_EQ(s->getSceneRoot()->getBearing(), stopped);

    // No time is advanced here: without the tween the bearing is back when the call returns.
    s->dirRevert(false);
    EXPECT_NEAR(s->getSceneRoot()->getBearing(), s->getInitialYaw(), 1e-9);
}

TEST(ArmourShowcase, GreyingAPieceAndShowingItsNames) {
    Rig r;
    Showcase s = r.shown();
    // Greying twice must add the define once, so that a single call with false clears it again.
    s->setArmorGrey(2, true);
    s->setArmorGrey(2, true);
    engine::Avatar::Material* m = s->getPieceModel(2).getAvatar()->getMaterial(0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->pixelShaderDefines, (std::vector<std::string>{"GREYON"}));
    s->setArmorGrey(2, false);
    EXPECT_TRUE(m->pixelShaderDefines.empty());
    s->clean();
    s->setArmorGrey(2, true); // no model, no material: nothing to grey

    // The canvas is hung under piece 3 by hand so that the call has something to find. The switch
    // acts on the "pb" widget inside the canvas, so that is what the test watches.
    auto canvas = engine::FaceCameraCanvas::create("NameCanvas");
    auto pb = engine::Widget::create("pb");
    canvas->getWidgetRoot()->addChild(pb);
    piece(s, 3)->addChild(canvas);
    s->setIsShowModelName(false, 3);
    EXPECT_FALSE(pb->isVisible());
    s->setIsShowModelName(true, 3);
    EXPECT_TRUE(pb->isVisible());
    s->setIsShowModelName(false, 4); // no canvas there
}

// The showcase borrows nine part components and one born component. The pool hands out free ones
// first and creates the rest: with 4 free parts it creates 5 and ends with 9, with 12 free it ends
// with 12 again, hence the maximum of the old count and the number borrowed.
TEST(ArmourShowcase, DestructionWhileActiveRestoresOnceAndGivesTheTenComponentsBack) {
    Rig r;
    ObjectPool& pool = r.app.module<ObjectPool>();
    size_t freeParts = pool.freeCount<AttachPartModelComponent>();
    size_t freeBorns = pool.freeCount<ModelComponent>();
    Showcase s = r.shown();
    s->selectdClickModel(1);
    s.reset();
    EXPECT_EQ(r.rec.lines.size(), 2u) << "the raise and its one restore";
    EXPECT_EQ(pool.freeCount<AttachPartModelComponent>(), std::max<size_t>(freeParts, 9));
    EXPECT_EQ(pool.freeCount<ModelComponent>(), std::max<size_t>(freeBorns, 1));
    // Runs past the 1 s fly-in that was under way at the destruction, so a callback left behind
    // would add "shield 1".
    r.app.advance(1.5);
    EXPECT_EQ(r.ears.heard, (Lines{"click 1"})) << "no arrival after the showcase went";
}
