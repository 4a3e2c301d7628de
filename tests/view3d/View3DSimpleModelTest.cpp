/*
 * Follows a stage that shows one model with its effects, silhouette, reflection plane and drag
 * turning, from activation through updates to deactivation and destruction. An update starts
 * loading a body; when the load completes on an active stage, the model is hung in the scene, its
 * action starts and a model effect may be played. Tests therefore activate first, update, and then
 * let the load run before looking at the result. The model component and the widgets outlive a
 * single activation, whereas the scene, its root, the touch subscriptions and the effects do not.
 * Activation and deactivation also send the paired quality requests seen by the recorder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/common/ScriptError.h"
#include "core/utils/MathUtil.h"
#include "engine/Engine.h"
#include "engine/render/EndlessScene.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Effect.h"
#include "engine/scene/ReflectionPlane.h"
#include "engine/ui/Picture.h"
#include "engine/ui/View3D.h"
#include "game/common/view3D/View3DSimpleModelComponent.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/ActionConst.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/components/renderer/model/AnimationLoadRecord.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "game/setting/SettingsManager.h"
#include "view3d/View3DRes.h"

namespace {

using Lines = std::vector<std::string>;
using SimpleStage = framework::Owned<View3DSimpleModelComponent>;
using Node = View3DSimpleModelComponent::EffectNodeType;
constexpr int kView3DSimpleModelTestBase = ActionConst::AnimationProprity::BASE;

// Gives the animation now running on the base layer, or null when none runs there. The avatar is
// dereferenced without a check, so call it after a first load.
const engine::AnimationPlayer::Play* playing(const ModelComponent& c) {
    return c.getAvatar()->animations().current(kView3DSimpleModelTestBase);
}

// The shared update most tests start from: body 501, with any effect hung on the scene's
// hand_node. Without an argument the effect id stays unset, which is not the same input as an id
// of 0.
ModelUpdate boss(std::optional<int64_t> effect = std::nullopt) {
    return {.modelType = ViewModelConst::ModelType::Monster,
            .body = 501,
            .effectId = effect,
            .effectNodeType = Node::SceneNode,
            .effectNode = "hand_node"};
}

// The angle in degrees from direction a to b about the vertical axis, positive the way a left
// turn goes.
double turned(engine::Vector3 from, engine::Vector3 to) {
    // Tries the turns in half-degree steps and returns the first one that maps one direction onto
    // the other, leaving y out of the comparison. Half degrees are exact in a double, so callers
    // can compare with a tolerance of 1e-9. A turn between two steps finds no match.
    for (double deg = -180; deg <= 180; deg += 0.5) {
        engine::Vector3 r = ExtendMath::vector3_rotateByAngle(from, deg);
        if (std::abs(r.x - to.x) < 1e-6 && std::abs(r.z - to.z) < 1e-6) {
            return deg;
        }
    }
    // NAN makes any EXPECT_NEAR fail, so a turn that was not found cannot pass for a real angle.
    return NAN;
}

// A listener an owner puts on its own parent widget.
struct OwnerBinding {
    int clicks = 0;
};

} // namespace

TEST(View3DSimpleModel, ASecondActiveAndADeactiveWhileInactiveChangeAndSendNothing) {
    StageRig r;
    SimpleStage s = r.make<View3DSimpleModelComponent>();
    // A stage that was never active has raised nothing, so this must not send a restore request.
    s->deactive();
    EXPECT_TRUE(r.rec.lines.empty());
    s->active();
    ASSERT_TRUE(s->isActived());
    auto scene = s->getScene();
    EXPECT_EQ(scene->getName(), "View3DSimpleModelComponent") << "named after the stage's class";
    EXPECT_EQ(r.rec.lines, (Lines{"REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY " +
                                  std::to_string(r.app.module<SettingsManager>().getQualityLevel() + 1000)}));
    // Counted after the first activation, which adds the stage's own widgets; a second one must
    // not add them again.
    size_t children = r.parent->getChildren().size();
    s->active();
    EXPECT_EQ(s->getScene(), scene);
    EXPECT_EQ(r.parent->getChildren().size(), children);
    EXPECT_EQ(r.rec.lines.size(), 1u);
    s->deactive();
    s->deactive();
    // The second deactive adds no line: there is one raise and one restore.
    EXPECT_EQ(r.rec.lines.size(), 2u);
    EXPECT_EQ(r.rec.lines.back(), "REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY");
}

// The zoom is the screen's ratio divided by the design ratio of 1.778, held at 1.0 at most. For
// 1024 by 768 that is 1.333 / 1.778 = 0.75; for 2340 by 1080 it would be about 1.22 and stays 1.0.
// The reflection texture has to carry the same zoom, or the mirrored image would not match the
// model's size.
TEST(View3DSimpleModel, TheSceneBuildCopiesTheCameraWithItsClipsAndZoomsTheReflectionWithTheFit) {
    struct Case {
        engine::Size screen;
        double zoom;
    };
    // The UI design size is 1280 by 720.
    for (const Case& c : {Case{{1024, 768}, 0.75}, Case{{1280, 720}, 1.0}, Case{{2340, 1080}, 1.0}}) {
        SCOPED_TRACE(c.screen.width);
        StageRig r;
        r.app.engine().app().setScreenSize(c.screen);
        SimpleStage s = r.make<View3DSimpleModelComponent>();
        s->active();
        const engine::StageScene& scene = *s->getScene();
        EXPECT_DOUBLE_EQ(scene.getMainCamera()->getZoom(), c.zoom);
        auto rp = scene.getRoot()
                      ->getChild("ReflectionPlane")
                      ->getComponent<engine::ReflectionPlane>(engine::ReflectionPlane::kComponentName);
        EXPECT_DOUBLE_EQ(rp->textureZoom, c.zoom);
        EXPECT_EQ(scene.getMainCamera()->getNearClip(), 2);
        EXPECT_EQ(scene.getMainCamera()->getFarClip(), 3000);
        EXPECT_FALSE(scene.getLightmapsEnabled());
        EXPECT_FALSE(s->getScene()->getPostEffects().bloom);
    }
}

TEST(View3DSimpleModel, TheSameUpdateAgainLoadsAgainAndPlaysTheShowActionAgainBeforeTheIdleLoop) {
    StageRig r;
    SimpleStage s = r.make<View3DSimpleModelComponent>();
    s->active();
    s->update(boss());
    // An update only starts the load; the checks on the avatar and its animation need this to
    // finish first.
    r.loads();
    ModelComponent& born = s->getBorn();
    ASSERT_TRUE(born.getIsLoaded());
    EXPECT_EQ(born.getAvatar()->getPath(), "avatar/boss.avatar");
    EXPECT_EQ(born.getAvatar()->getNode()->getParent(), s->getSceneRoot().get());
    EXPECT_TRUE(born.getAvatar()->getCastShadows());
    EXPECT_EQ(born.getViewMask(), static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething));
    ASSERT_NE(playing(born), nullptr);
    EXPECT_EQ(playing(born)->name, "boss_show") << "the body record's own name";
    EXPECT_FALSE(playing(born)->loop);
    // Past the end of the show action, which does not loop, so the idle loop must have taken over
    // by itself.
    r.app.advance(2.1);
    EXPECT_EQ(playing(born)->name, "boss_idle");
    EXPECT_TRUE(playing(born)->loop);
    EXPECT_EQ(s->getAction(), "boss_idle");

    // The record is the same as before, yet the stage does not skip it: the action is cleared, the
    // body is loaded anew and the show action runs again.
    s->update(boss());
    EXPECT_EQ(s->getAction(), std::nullopt) << "the action is forgotten at once";
    EXPECT_EQ(playing(born), nullptr) << "the base animation stops while it loads";
    r.loads();
    EXPECT_EQ(playing(born)->name, "boss_show");

    // Hung below the root on the named node.
    ModelUpdate onHand = boss();
    onHand.subNodeStr = "hand_node";
    s->update(onHand);
    r.loads();
    EXPECT_EQ(born.getAvatar()->getNode()->getParent()->getName(), "hand_node");
}

TEST(View3DSimpleModel, WithoutTheShowActionTheIdleLoopStartsAtOnceAndARecordWithoutMappingPlaysTheNames) {
    StageRig r;
    SimpleStage s = r.make<View3DSimpleModelComponent>();
    s->active();
    ModelUpdate u = boss();
    // Body 502 has no action mapping, so the plain name idle is played where body 501 would turn
    // it into boss_idle.
    u.body = 502;
    u.isPlayShowAction = false;
    s->update(u);
    r.loads();
    ASSERT_NE(playing(s->getBorn()), nullptr);
    EXPECT_EQ(playing(s->getBorn())->name, "idle");
    EXPECT_TRUE(s->getActionLoop());
}

TEST(View3DSimpleModel, ABodyWithoutARecordUnloadsTheModelAndReportsNoLoad) {
    StageRig r;
    SimpleStage s = r.make<View3DSimpleModelComponent>();
    s->active();
    s->update(boss());
    r.loads();
    int loads = 0;
    // A class declared inside a function cannot use the function's local variables, so the counter
    // is reached through a pointer.
    struct Count : Lifetime {
        int* n;
        void on(const AnimationLoadRecord&) { ++*n; }
    } count;
    count.n = &loads;
    // Subscribed after the first load has finished, so the count covers nothing but the update
    // that follows.
    s->getBorn().addEventListener<&Count::on>(Event::ANIMATION_LOAD_COMPLETE, &count);
    ModelUpdate u = boss();
    u.body = 999;
    u.imageShadowURL = "shadow.png";
    s->update(u);
    // No load is expected to finish, so a fixed number of frames passes to give a wrong one time
    // to show up.
    r.app.frames(3);
    EXPECT_FALSE(s->getBorn().getIsLoaded());
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(s->getAction(), std::nullopt) << "no action was started";
}

TEST(View3DSimpleModel, AModelEffectShowsOnlyForAPositiveIdAndAnEarlierOneStaysOtherwise) {
    StageRig r;
    SimpleStage s = r.make<View3DSimpleModelComponent>();
    s->active();
    s->update(boss(9));
    r.loads();
    NormalEffectHandle first = s->getModelEffect();
    ASSERT_TRUE(first);
    auto effect = first.getEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getParent()->getName(), "hand_node");
    // Zero, a negative id and no id at all count as "no new effect". They neither start one nor
    // stop the one that runs, even though the model itself is loaded again each time.
    for (std::optional<int64_t> id :
         {std::optional<int64_t>(0), std::optional<int64_t>(-3), std::optional<int64_t>()}) {
        s->update(boss(id));
        r.loads();
        // Comparing the handles shows that it is still the same play and not a fresh one of the
        // same effect.
        EXPECT_TRUE(s->getModelEffect() == first) << "the earlier effect stays";
        EXPECT_TRUE(first);
    }
    s->update(boss(72));
    r.app.frames(2);
    // The old handle turns false once its effect is stopped, which tells a replacement from a
    // second effect played beside it.
    EXPECT_FALSE(first) << "replaced by the new model's effect";
    EXPECT_TRUE(s->getModelEffect());
}

TEST(View3DSimpleModel, EffectsHangOnSceneNodesOrOnTheModelAndANodeTypeMustBeKnown) {
    StageRig r;
    SimpleStage s = r.make<View3DSimpleModelComponent>();
    s->active();
    s->update(boss());
    r.loads();
    // Where an effect hangs depends on two arguments. SceneNode without a name means the scene
    // root, Avatar with a name means that node of the model, and Avatar without a name means the
    // model's own node.
    NormalEffectHandle onRoot = s->playEffect(9, Node::SceneNode, std::nullopt);
    EXPECT_EQ(onRoot.getEffect()->getParent(), s->getSceneRoot().get());
    s->playOnceEffect(9, Node::Avatar, "effect_node");
    ASSERT_TRUE(s->getOnceEffect());
    EXPECT_EQ(s->getOnceEffect().getEffect()->getParent()->getName(), "effect_node");
    NormalEffectHandle onModel = s->playEffect(9, Node::Avatar, std::nullopt);
    EXPECT_EQ(onModel.getEffect()->getParent(), s->getBorn().getAvatar()->getNode().get());

    try {
        // An unknown type and a missing one fail with different messages, so each is caught and
        // matched separately. ADD_FAILURE is reached only when nothing was thrown.
        s->playEffect(9, 3, "hand_node");
        ADD_FAILURE() << "an unknown node type must fail";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("传的特效挂点的类型不存在！"), std::string::npos);
    }
    try {
        s->playEffect(9, std::nullopt, std::nullopt);
        ADD_FAILURE() << "a missing node type must fail";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("不传特效挂点的类型哦！"), std::string::npos);
    }
    // The test holds these two handles and stops them itself; the once effect is held by the
    // stage.
    onRoot.stop();
    onModel.stop();
}

TEST(View3DSimpleModel, OnlyTouchZeroDragsButAnyEndEndsTheDragAndAMoveWithTheSameXTurnsNothing) {
    StageRig r;
    SimpleStage s = r.make<View3DSimpleModelComponent>();
    s->active();
    engine::Vector3 start = s->getSceneRoot()->getDirection();

    // A finger other than 0 starts no drag, so its move must leave the root as it was.
    r.touch(engine::WidgetEvents::TouchBegan, 1, 100);
    r.touch(engine::WidgetEvents::TouchMoved, 1, 200);
    EXPECT_FALSE(s->isDragging());
    EXPECT_EQ(s->getSceneRoot()->getDirection(), start);

    r.touch(engine::WidgetEvents::TouchBegan, 0, 100);
    r.touch(engine::WidgetEvents::TouchMoved, 0, 100);
    EXPECT_EQ(s->getSceneRoot()->getDirection(), start) << "the same x turns nothing";
    // The end is not matched against the finger that began the drag, so finger 1 ends the drag of
    // finger 0. The move after it finds no drag and turns nothing.
    r.touch(engine::WidgetEvents::TouchEnded, 1, 100);
    EXPECT_FALSE(s->isDragging()) << "another touch's end ends the drag";
    r.touch(engine::WidgetEvents::TouchMoved, 0, 300);
    EXPECT_EQ(s->getSceneRoot()->getDirection(), start);

    r.touch(engine::WidgetEvents::TouchBegan, 0, 100);
    r.touch(engine::WidgetEvents::TouchMoved, 0, 500);
    // The direction of the move counts, not its length: 400 units to the right turn the model by
    // one step of -10 degrees.
    EXPECT_NEAR(turned(start, s->getSceneRoot()->getDirection()), -10, 1e-9) << "one step however far";
    // The finger slides off the area: a move on its way out, then the leave.
    r.touch(engine::WidgetEvents::TouchLeaved, 0, 500);
    // The begin and move of finger 1 are absent, as is the move that came after the drag had
    // ended. The move with the same x is reported although it turned nothing, and leaving the area
    // reports a last move before the end.
    EXPECT_EQ(r.ears.heard, (Lines{"begin 0", "move 0", "end 1", "begin 0", "move 0", "move 0", "end 0"}));
}

TEST(View3DSimpleModel, AnAngleLimitHoldsTheTurnWithinItsDegreesOfTheFirstFacing) {
    StageRig r;
    SimpleStage s = r.make<View3DSimpleModelComponent>({.angleOffsetLitmit = 30});
    s->active();
    engine::Vector3 initial = *s->getInitialDirection();
    // A step is 10 degrees, so the third turn reaches the limit of 30 and the fourth is refused.
    const std::vector<double> expected{10, 20, 30, 30};
    for (double e : expected) {
        s->turnLeft();
        EXPECT_NEAR(turned(initial, s->getSceneRoot()->getDirection()), e, 1e-9);
    }
    EXPECT_EQ(s->getOffsetAngle(), 30);
    // The refused step was not added to the offset, so one turn back gives 20 at once. Had the
    // offset run on to 40, the facing and the count would have come apart.
    s->turnRight();
    EXPECT_NEAR(turned(initial, s->getSceneRoot()->getDirection()), 20, 1e-9);
    EXPECT_EQ(s->getOffsetAngle(), 20);

    // Without a limit the offset is not counted.
    SimpleStage free = r.make<View3DSimpleModelComponent>();
    free->active();
    for (int i = 0; i < 5; ++i) {
        free->turnLeft();
    }
    // Five turns without a limit would make 50 if they were counted.
    EXPECT_EQ(free->getOffsetAngle(), 0);
}

TEST(View3DSimpleModel, DirRevertWithTheTweenReachesTheInitialYawAfterSixTenthsWithPitchAndRollZero) {
    StageRig r;
    SimpleStage s = r.make<View3DSimpleModelComponent>({.angleOffsetLitmit = 30});
    s->active();
    EXPECT_EQ(s->getInitialYaw(), 30);
    s->turnLeft();
    s->turnLeft();
    // Pitch and roll are tilted by hand, because turns change the yaw alone and the revert has to
    // bring all three back.
    s->getSceneRoot()->setRotation({5, s->getSceneRoot()->getBearing(), 7});
    s->dirRevert(true);
    // The offset is cleared when the tween starts, not when it ends, so it runs ahead of the
    // visible facing for a while.
    EXPECT_EQ(s->getOffsetAngle(), 0);
    r.app.advance(0.3);
    EXPECT_NE(s->getSceneRoot()->getRotation(), (engine::Vector3{0, 30, 0})) << "still under way";
    // 0.3 and 0.35 seconds make 0.65, just past the tween's 0.6.
    r.app.advance(0.35);
    engine::Vector3 rot = s->getSceneRoot()->getRotation();
    EXPECT_NEAR(rot.x, 0, 1e-9);
    EXPECT_NEAR(rot.y, 30, 1e-9);
    EXPECT_NEAR(rot.z, 0, 1e-9);

    s->turnRight();
    // Without the argument the root snaps back at once, so no time is advanced before the check.
    s->dirRevert();
    EXPECT_NEAR(turned(*s->getInitialDirection(), s->getSceneRoot()->getDirection()), 0, 1e-9);
}

TEST(View3DSimpleModel, RemoveListenerTakesTheOwnersOwnSubscriptionsOnTheParentToo) {
    StageRig r;
    SimpleStage s = r.make<View3DSimpleModelComponent>();
    OwnerBinding owner;
    engine::Connection mine =
        r.parent->connect(engine::WidgetEvents::TouchBegan, [&owner](const engine::WidgetEvent&) { ++owner.clicks; });
    s->active();
    r.touch(engine::WidgetEvents::TouchBegan, 0, 10);
    EXPECT_EQ(owner.clicks, 1);
    // Removal clears the parent's touch handlers as a whole rather than the stage's own
    // connections. An owner that listens on the same widget loses its subscription and has to
    // connect again.
    s->removeListener();
    EXPECT_FALSE(mine.connected());
    EXPECT_FALSE(r.parent->hasHandlers(engine::WidgetEvents::TouchBegan));
    r.touch(engine::WidgetEvents::TouchBegan, 0, 10);
    EXPECT_EQ(owner.clicks, 1);

    // A stage that cannot be touched subscribes nothing and removes nothing.
    engine::Connection again =
        r.parent->connect(engine::WidgetEvents::TouchBegan, [&owner](const engine::WidgetEvent&) { ++owner.clicks; });
    SimpleStage still = r.make<View3DSimpleModelComponent>({.touch = false});
    still->active();
    EXPECT_TRUE(again.connected());
    still->deactive();
    EXPECT_TRUE(again.connected());
}

TEST(View3DSimpleModel, TheReflectionPlaneMovesByTheGivenCoordinatesAndItsAbsenceIsLogged) {
    StageRig r;
    SimpleStage s = r.make<View3DSimpleModelComponent>();
    s->active();
    // A coordinate that is not given keeps its value, so y alone changes here.
    s->setReflectionPlanPos(std::nullopt, 4.0, std::nullopt);
    EXPECT_EQ(s->getScene()->getRoot()->getChild("ReflectionPlane")->getPosition(), (engine::Vector3{0, 4, 0}));

    SimpleStage none = r.make<View3DSimpleModelComponent>({.showRP = false});
    none->active();
    // With showRP off there is no plane to move; the call writes a log line and returns instead of
    // failing.
    none->setReflectionPlanPos(1.0, 2.0, 3.0);
    EXPECT_TRUE(r.app.log().contains("找不到反光板"));
    EXPECT_EQ(none->getScene()->findNode("ReflectionPlane"), nullptr);
}

TEST(View3DSimpleModel, BlurAndTheSmallWindowFitActOnTheSceneOnlyWhileActive) {
    StageRig r;
    SimpleStage s = r.make<View3DSimpleModelComponent>();
    // The request is not remembered: activation starts with blur off, and it has to be asked for
    // again afterwards.
    s->setIsBlurEnabled(true);
    s->active();
    EXPECT_FALSE(s->getScene()->getPostEffects().blur) << "nothing before the first activation";
    s->setIsBlurEnabled(true);
    EXPECT_TRUE(s->getScene()->getPostEffects().blur);

    r.app.engine().app().setScreenSize({1024, 768});
    s->adaptView3DToSamllWindow();
    const engine::Camera& main = *s->getScene()->getMainCamera();
    // At 1024 by 768 the normal fit would be 0.75. The small window fit sets the zoom to 1.0 and
    // takes both the aspect and the view size from the 600 by 400 parent.
    EXPECT_EQ(main.getZoom(), 1.0);
    EXPECT_DOUBLE_EQ(main.getAspect(), 600.0 / 400.0);
    EXPECT_EQ(s->getView3D()->getScreenWidth(), 600);
    EXPECT_EQ(s->getView3D()->getScreenHeight(), 400);
}

TEST(View3DSimpleModel, AfterDeactiveTheSceneRootSubscriptionsAndEffectsAreGoneAndTheWidgetsAndModelStay) {
    StageRig r;
    // Past start-up's own delayed call, so that only the stage's timers are counted.
    r.app.advance(1.0);
    SimpleStage s = r.make<View3DSimpleModelComponent>();
    // Taken after construction but before activation, so whatever the activation creates has to be
    // gone again by the last comparison.
    LiveCounts before = r.app.liveCounts();
    s->active();
    s->update(boss(9));
    r.loads();
    s->playOnceEffect(72, Node::SceneNode, std::nullopt);
    NormalEffectHandle model = s->getModelEffect();
    NormalEffectHandle once = s->getOnceEffect();
    ASSERT_TRUE(model && once);
    ModelComponent* born = &s->getBorn();
    // A weak pointer, because a strong one held by the test would keep the scene alive and hide a
    // leak.
    std::weak_ptr<engine::StageScene> scene = s->getScene();
    auto widget = s->getView3D();
    auto shadow = s->getImageShadow();
    EXPECT_EQ(shadow->getParent(), r.parent.get());
    EXPECT_EQ(shadow->getOrder(), 10000);
    EXPECT_EQ(shadow->getName(), "View3DSimpleModelComponent_ShadowImage");

    s->deactive();
    // The frames pass before the checks, so anything released with a delay is gone as well.
    r.app.frames(2);
    EXPECT_TRUE(scene.expired());
    EXPECT_EQ(s->getScene(), nullptr);
    EXPECT_EQ(s->getSceneRoot(), nullptr);
    EXPECT_FALSE(model);
    EXPECT_FALSE(once);
    EXPECT_FALSE(r.parent->hasHandlers(engine::WidgetEvents::TouchBegan));
    EXPECT_FALSE(r.parent->hasHandlers(engine::WidgetEvents::TouchMoved));
    EXPECT_EQ(s->getAction(), std::nullopt);
    EXPECT_EQ(s->getView3D(), widget);
    EXPECT_EQ(widget->getParent(), r.parent.get());
    // The view widget stays on the parent and is merely hidden, while the silhouette is taken off
    // the parent altogether.
    EXPECT_FALSE(widget->isShowing());
    EXPECT_EQ(shadow->getParent(), nullptr);
    EXPECT_EQ(&s->getBorn(), born);
    EXPECT_FALSE(born->isActive());
    EXPECT_EQ(r.app.liveCounts(), before);

    // A new activation builds a fresh scene and needs a new update.
    s->active();
    EXPECT_NE(s->getScene(), nullptr);
    // The avatar from the last activation is still loaded, but it hangs nowhere until a new update
    // places it in the new scene.
    EXPECT_EQ(born->getAvatar()->getNode()->getParent(), nullptr);
}

TEST(View3DSimpleModel, AnUpdateBeforeActiveLoadsButOnlyAnActiveStageHandlesALoadAndNoneAfterDeactive) {
    StageRig r;
    SimpleStage s = r.make<View3DSimpleModelComponent>();
    s->active();
    s->update(boss());
    // Deactivated while the load is still under way, so the load completes with nobody handling
    // it.
    s->deactive();
    r.loads();
    EXPECT_EQ(s->getAction(), std::nullopt) << "the load after the deactivation reached no handler";
    EXPECT_EQ(s->getBorn().getAvatar()->getNode()->getParent(), nullptr);

    // An inactive stage accepts the update and the model loads, yet no action starts. The update
    // is not caught up on at activation either, which is why it is given again below.
    s->update(boss());
    r.loads();
    EXPECT_EQ(s->getAction(), std::nullopt);
    s->active();
    s->update(boss());
    r.loads();
    EXPECT_EQ(s->getAction(), "boss_show");
}

TEST(View3DSimpleModel, TheSilhouetteShowsForANonZeroNameAndTheModelLoadHidesIt) {
    StageRig r;
    SimpleStage s = r.make<View3DSimpleModelComponent>();
    s->active();
    for (const char* name : {"", "0"}) {
        ModelUpdate u = boss();
        u.imageShadowURL = name;
        s->update(u);
        // The update stores the name and this call shows it, so the order matters. Neither of the
        // two names puts a texture on the widget.
        s->showImageShadow();
        EXPECT_EQ(s->getImageShadow()->getTexture(), "") << name;
    }
    ModelUpdate u = boss();
    u.imageShadowURL = "image/shadow/boss.png";
    s->update(u);
    s->showImageShadow();
    EXPECT_TRUE(s->getImageShadow()->isVisible());
    EXPECT_EQ(s->getImageShadow()->getTexture(), "image/shadow/boss.png");
    // The silhouette stands in until the model is there; the finished load hides it and clears its
    // texture.
    r.loads();
    EXPECT_FALSE(s->getImageShadow()->isVisible());
    EXPECT_EQ(s->getImageShadow()->getTexture(), "");
}

TEST(View3DSimpleModel, DestroyGivesTheModelComponentBackToThePool) {
    StageRig r;
    ObjectPool& pool = r.app.module<ObjectPool>();
    size_t freeBefore;
    {
        SimpleStage s = r.make<View3DSimpleModelComponent>();
        s->active();
        // Counted while the stage holds its model component, so giving it back must raise the
        // number by exactly one.
        freeBefore = pool.freeCount<ModelComponent>();
    }
    // The scope ended with the stage still active. Destruction alone has to return the component
    // and send the restore request, with no deactive call before it.
    EXPECT_EQ(pool.freeCount<ModelComponent>(), freeBefore + 1);
    EXPECT_EQ(r.rec.lines.back(), "REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY") << "the raise was restored";
    SimpleStage next = r.make<View3DSimpleModelComponent>();
    // The component is taken on construction; this stage has not been activated.
    EXPECT_EQ(pool.freeCount<ModelComponent>(), freeBefore) << "the next stage takes it";
}
