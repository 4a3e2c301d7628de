/*
 * Checks the weapon stage: its render size and camera fit, the order of load, show action, idle
 * and light effect, reversed playback, and the handover of the UI camera. The usual path is make,
 * active(), update() with a record, then loads() to complete the load. The light is deliberately
 * later than the load, so tests step a frame further before they look for it. Several tests
 * deactivate in the middle of that path to see what is cancelled and what survives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/global/Game.h"
#include "engine/Engine.h"
#include "engine/render/EndlessScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Effect.h"
#include "engine/scene/ReflectionPlane.h"
#include "game/common/view3D/View3DWeaponModelComponent.h"
#include "game/scene/ActionConst.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "view3d/View3DRes.h"

namespace {

using WeaponStage = framework::Owned<View3DWeaponModelComponent>;
constexpr int kView3DWeaponTestBase = ActionConst::AnimationProprity::BASE;

// Effect 9 is the default that yields a light; pass 0, a negative id or nullopt for none. The
// record asks for no show action and names a scene node for the effect, and the stage is expected
// to disregard both.
ModelUpdate weapon(std::optional<int64_t> effect = 9) {
    return {.modelType = ViewModelConst::ModelType::Player,
            .isPlayShowAction = false,
            .subNodeStr = "hand_node",
            .effectId = effect,
            .effectNodeType = View3DWeaponModelComponent::EffectNodeType::SceneNode,
            .effectNode = "outside_node",
            .url = "weapon"};
}

// Gives null while nothing plays on the base track, so assert on the result before reading its
// name.
const engine::AnimationPlayer::Play* view3DWeaponTestPlaying(const ModelComponent& c) {
    return c.getAvatar()->animations().current(kView3DWeaponTestBase);
}

// Builds the stage with both options off, for the tests that are about the model and the camera.
struct WeaponRig : StageRig {
    WeaponStage stage() { return make<View3DWeaponModelComponent>({.showRP = false, .touch = false}); }
};

} // namespace

TEST(View3DWeapon, TheStageRendersAtTwiceItsSizeWithBloomNoSectorEffectsAndTheFixedFit) {
    WeaponRig r;
    // Has to precede make(), because the render resolution is checked before the stage is ever
    // activated. 1024x768 doubled is 2048x1536.
    r.app.engine().app().setScreenSize({1024, 768});
    WeaponStage s = r.make<View3DWeaponModelComponent>();
    EXPECT_EQ(s->getView3D()->getRenderResolution(), (engine::Size{2048, 1536}));
    s->active();
    engine::StageScene& scene = *s->getScene();
    EXPECT_TRUE(scene.getPostEffects().bloom);
    // The screen's aspect over 1280/720: 1.3333 / 1.7778 = 0.75.
    EXPECT_DOUBLE_EQ(scene.getMainCamera()->getZoom(), 0.75);
    auto rp = scene.getRoot()
                  ->getChild("ReflectionPlane")
                  ->getComponent<engine::ReflectionPlane>(engine::ReflectionPlane::kComponentName);
    EXPECT_EQ(rp->textureZoom, 1.0);
    // Frames are run first so that entering the sector has had its chance to start an effect;
    // checked straight after active(), an empty node would prove nothing.
    r.app.frames(3);
    EXPECT_TRUE(scene.findNode("sector_fire")->getChildren().empty()) << "entering the sector plays nothing";
}

TEST(View3DWeapon, AnUpdateWithTheShownUrlReloadsStopsTheLightAndStartsItAHundredthAfterTheLoad) {
    WeaponRig r;
    WeaponStage s = r.stage();
    s->active();
    s->update(weapon());
    r.loads();
    ModelComponent& born = s->getBorn();
    EXPECT_EQ(born.getAvatar()->getNode()->getParent()->getName(), "hand_node");
    ASSERT_NE(view3DWeaponTestPlaying(born), nullptr);
    EXPECT_EQ(view3DWeaponTestPlaying(born)->name, "show_warrior") << "the show action although isPlayShowAction is false";
    // loads() completes the model but leaves the delayed start waiting, which is why the light is
    // absent and hasPendingEffect() is true at the same moment.
    EXPECT_FALSE(s->getModelEffect()) << "not before 0.01 s";
    EXPECT_TRUE(s->hasPendingEffect());
    r.app.frames(1);
    NormalEffectHandle light = s->getModelEffect();
    ASSERT_TRUE(light);
    EXPECT_EQ(light.getEffect()->getParent()->getName(), "Dummy001") << "whatever node type the record names";

    // The url is the one already shown, yet the stage loads again and replays the show action,
    // unlike the url stage that ignores a repeat.
    s->update(weapon());
    EXPECT_FALSE(s->getModelEffect()) << "the light stops as the load begins";
    r.loads();
    EXPECT_EQ(view3DWeaponTestPlaying(born)->name, "show_warrior");
    EXPECT_FALSE(s->getModelEffect());
    r.app.frames(1);
    EXPECT_TRUE(s->getModelEffect());
    // A handle kept from before turns false once its effect is returned, so an old handle can't be
    // mistaken for the new light.
    EXPECT_FALSE(light) << "the earlier light went back to the pool";
    // Long enough for the show action to end and hand over to the looping idle.
    r.app.advance(1.1);
    EXPECT_EQ(view3DWeaponTestPlaying(born)->name, "idle_warrior");
    EXPECT_TRUE(view3DWeaponTestPlaying(born)->loop);

    // Zero, negative and absent ids each mean no light. Two frames are given, one more than a
    // valid id needed above.
    for (std::optional<int64_t> id :
         {std::optional<int64_t>(0), std::optional<int64_t>(-1), std::optional<int64_t>()}) {
        s->update(weapon(id));
        r.loads();
        r.app.frames(2);
        EXPECT_FALSE(s->getModelEffect());
    }
}

TEST(View3DWeapon, ADeactivationWithinAHundredthOfTheLoadStartsNoLight) {
    WeaponRig r;
    WeaponStage s = r.stage();
    s->active();
    s->update(weapon());
    r.loads();
    ASSERT_TRUE(s->hasPendingEffect());
    // Falls between the end of the load and the delayed start. Without the cancellation the light
    // would be started on a stage that has already been closed.
    s->deactive();
    EXPECT_FALSE(s->hasPendingEffect());
    r.app.frames(3);
    EXPECT_FALSE(s->getModelEffect());
    EXPECT_EQ(s->getResUrl(), "weapon") << "the url survives";
}

TEST(View3DWeapon, ReversedAnimationsSetBeforeAnyLoadApplyToTheFirstShowAndIdleAndSwitchBackAtOnce) {
    WeaponRig r;
    WeaponStage s = r.stage();
    // With no model loaded the flag is only remembered; the speed turns to -1 when the load begins
    // to play.
    s->setIsOppositeAnim(true);
    EXPECT_EQ(s->getBorn().getAnimationSpeed(), 1) << "nothing loaded: nothing changes now";
    s->active();
    s->update(weapon());
    r.loads();
    EXPECT_EQ(view3DWeaponTestPlaying(s->getBorn())->name, "show_warrior");
    EXPECT_EQ(s->getBorn().getAnimationSpeed(), -1);
    r.app.advance(1.1);
    EXPECT_EQ(view3DWeaponTestPlaying(s->getBorn())->name, "idle_warrior");
    EXPECT_EQ(s->getBorn().getAnimationSpeed(), -1);
    s->setIsOppositeAnim(false);
    EXPECT_EQ(s->getBorn().getAnimationSpeed(), 1) << "the loop turns forward at once";
    EXPECT_EQ(view3DWeaponTestPlaying(s->getBorn())->name, "idle_warrior");

    s->setIsOppositeAnim(true);
    s->deactive();
    s->active();
    EXPECT_TRUE(s->getIsOppositeAnim()) << "the flag survives the deactivation";
}

TEST(View3DWeapon, TheUICameraIsTheStagesWhileActiveAndComesBackUnlessItIsGone) {
    WeaponRig r;
    engine::Renderer& renderer = r.app.engine().renderer();
    // Kept to compare with after the deactivation, which must put back exactly this camera.
    engine::Camera::Ptr before = renderer.getUICamera();
    WeaponStage s = r.stage();
    s->active();
    EXPECT_EQ(renderer.getUICamera(), s->getScene()->getMainCamera());
    engine::Camera::Ptr stageCamera = renderer.getUICamera();
    // A repeated activation must not record the stage's own camera as the one to restore, or the
    // deactivation below would put back the wrong one.
    s->active();
    EXPECT_EQ(renderer.getUICamera(), stageCamera) << "a second active changes nothing";
    s->deactive();
    EXPECT_EQ(renderer.getUICamera(), before);

    // The camera recorded at the activation is gone by its deactivation: nothing is set back.
    auto own = engine::Camera::create("ownerCamera");
    r.app.ctx().game().setUISystemCamera(own);
    s->active();
    // The recorded camera ends with this reference, so the stage must not be keeping it alive
    // itself.
    own.reset();
    s->deactive();
    EXPECT_EQ(renderer.getUICamera(), nullptr) << "left as it was: the stage's camera went with its scene";
}
