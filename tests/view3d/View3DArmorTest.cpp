/*
 * Runs two armour stages against a hand-driven clock. The activation stage loads a "before" and an
 * "after" model in the background, shows the first, swaps to the second and then adds an effect
 * and a spin. The single stage shows one piece, fades its colour and adds the effect and spin
 * after the fade. In both, the times count from the moment the model shows, so the tests run the
 * pending loads before they advance the clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/utils/MathUtil.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Effect.h"
#include "game/common/view3D/View3DSingleArmorActiveComponent.h"
#include "game/common/view3D/View3DSingleArmorComponent.h"
#include "game/scene/ActionConst.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "view3d/View3DRes.h"

namespace {

using Lines = std::vector<std::string>;
using Active = framework::Owned<View3DSingleArmorActiveComponent>;
using Single = framework::Owned<View3DSingleArmorComponent>;
using Node = View3DSimpleModelComponent::EffectNodeType;
constexpr int kBase = ActionConst::AnimationProprity::BASE;

// Uses the pair of urls, for the models before and after; an effect id of 0 means no effect.
ModelUpdate activation(std::optional<int64_t> effect = 9) {
    return {.modelType = ViewModelConst::ModelType::Others,
            .effectId = effect,
            .effectNodeType = Node::SceneNode,
            .effectNode = "hand_node",
            .url_ago = "avatar/armor_ago.avatar",
            .url_after = "avatar/armor_after.avatar"};
}

// Fills the single url instead of the pair, with the same effect defaults.
ModelUpdate piece(std::string url, std::optional<int64_t> effect = 9) {
    return {.modelType = ViewModelConst::ModelType::Others,
            .effectId = effect,
            .effectNodeType = Node::SceneNode,
            .effectNode = "hand_node",
            .url = std::move(url)};
}

struct ArmorRig : StageRig {
    Active active() {
        Active s = make<View3DSingleArmorActiveComponent>();
        // The listener is added before the stage becomes active, so that even its first event is
        // heard.
        s->addEventListener<&StageEars::numbered>(View3DSingleArmorActiveComponent::LocalEvent::PLAY_ACTIVE_EFFECT,
                                                  &ears);
        s->active();
        return s;
    }
    Single single() {
        Single s = make<View3DSingleArmorComponent>();
        s->addEventListener<&StageEars::numbered>(
            View3DSingleArmorComponent::LocalEvent::START_PLAY_AVATAR_COLOR_CHANGE, &ears);
        s->active();
        return s;
    }
    // The clock moved to `seconds` after the moment `at` was taken.
    void until(double& at, double seconds) {
        // Moves only the difference: from 0.55 to 2.45 the clock advances 1.9 s. The times given
        // must therefore not go backwards.
        app.advance(seconds - at);
        at = seconds;
    }
};

// Needs a model on the stage, since it reads the avatar's path directly.
std::string shown(const View3DSimpleModelComponent& s) { return s.getBorn().getAvatar()->getPath(); }

} // namespace

TEST(View3DArmor, TheActivationShowsTheBeforeModelTellsAtHalfASecondSwapsAt2Point5AndSpinsFrom3) {
    ArmorRig r;
    Active s = r.active();
    s->update(activation());
    // The step is 0 while the background loads run, 1 while the "before" model has its turn and 2
    // after the swap.
    EXPECT_EQ(s->getPlayStep(), 0);
    ASSERT_NE(s->getPreloadAgo(), nullptr);
    EXPECT_FALSE(s->getBorn().getIsLoaded()) << "nothing shows while both load in the background";
    r.loads(); // both background models
    EXPECT_EQ(s->getPlayStep(), 1);
    EXPECT_TRUE(s->getPreloadAgo()->isLoaded() && s->getPreloadAfter()->isLoaded());
    r.loads(); // the "before" model on the stage's component
    EXPECT_EQ(shown(*s), "avatar/armor_ago.avatar");
    EXPECT_EQ(s->getBorn().getAvatar()->getNode()->getParent(), s->getSceneRoot().get());
    EXPECT_EQ(s->getAction(), "show");

    // Time 0 is the moment the "before" model shows. Each event is checked 0.05 s before and after
    // its mark, because the clock moves in frames and need not hit the mark exactly.
    double t = 0;
    r.until(t, 0.45);
    EXPECT_TRUE(r.ears.heard.empty());
    r.until(t, 0.55);
    EXPECT_EQ(r.ears.heard, (Lines{"event"}));
    r.until(t, 2.45);
    EXPECT_EQ(s->getPlayStep(), 1);
    r.until(t, 2.55);
    EXPECT_EQ(s->getPlayStep(), 2);
    EXPECT_EQ(shown(*s), "avatar/armor_after.avatar");
    EXPECT_EQ(s->getBorn().getAvatar()->getNode()->getParent(), s->getSceneRoot().get()) << "in the same place";
    // The swap at 2.5 s brings the model alone; the effect and the spin wait until 3 s.
    EXPECT_FALSE(s->getModelEffect());
    EXPECT_FALSE(s->isSpinning());
    r.until(t, 3.05);
    ASSERT_TRUE(s->getModelEffect());
    EXPECT_EQ(s->getModelEffect().getEffect()->getParent()->getName(), "hand_node");
    EXPECT_TRUE(s->isSpinning());
    EXPECT_EQ(r.ears.heard, (Lines{"event"})) << "once";

    // The spin turns the root half a degree each frame.
    engine::Vector3 dir = s->getSceneRoot()->getDirection();
    r.app.frames(4);
    engine::Vector3 expected = dir;
    // Turned step by step as the stage does it: four frames of 0.5 degrees make 2 degrees.
    for (int i = 0; i < 4; ++i) {
        expected = ExtendMath::vector3_rotateByAngle(expected, 0.5);
    }
    EXPECT_NEAR(s->getSceneRoot()->getDirection().x, expected.x, 1e-9);
    EXPECT_NEAR(s->getSceneRoot()->getDirection().z, expected.z, 1e-9);

    s->deactive();
    EXPECT_FALSE(s->isSpinning());
    EXPECT_EQ(s->getPreloadAgo(), nullptr) << "the background models are let go";
}

TEST(View3DArmor, AnActivationWithoutAnEffectStillSwapsButShowsNoEffectAndNoSpin) {
    ArmorRig r;
    Active s = r.active();
    s->update(activation(0));
    r.loads();
    r.loads();
    // Past both the swap at 2.5 s and the time at which an effect and spin would have started, 3
    // s.
    r.app.advance(3.5);
    EXPECT_EQ(s->getPlayStep(), 2);
    EXPECT_EQ(shown(*s), "avatar/armor_after.avatar");
    EXPECT_FALSE(s->getModelEffect());
    EXPECT_FALSE(s->isSpinning());
}

TEST(View3DArmor, AnUpdateMidSequenceCancelsTheSwapTheEffectAndTheEventAndRestartsWhileTheSpinGoesOn) {
    ArmorRig r;
    Active s = r.active();
    s->update(activation());
    r.loads();
    r.loads();
    r.app.advance(3.1);
    ASSERT_TRUE(s->isSpinning());
    NormalEffectHandle firstEffect = s->getModelEffect();
    // A weak pointer watches the background model without keeping it alive, which would defeat the
    // check below.
    std::weak_ptr<engine::Avatar> firstPreload = s->getPreloadAgo();

    // A second sequence, replaced 0.2 s after its "before" model showed.
    s->update(activation());
    EXPECT_TRUE(firstPreload.expired()) << "the earlier sequence's background models are let go";
    r.loads();
    r.loads();
    EXPECT_EQ(s->getPlayStep(), 1);
    r.ears.heard.clear();
    // Still before the 0.5 s mark, so this sequence has its event, swap and effect pending when it
    // is replaced.
    r.app.advance(0.2);
    s->update(activation());
    EXPECT_EQ(s->getPlayStep(), 0);
    EXPECT_TRUE(s->isSpinning()) << "the earlier spin goes on";
    // Now 0.6 s after the replaced model showed, past its event mark. The new sequence has started
    // but has not reached its own 0.5 s yet, so silence proves the cancellation.
    r.app.advance(0.4);
    EXPECT_TRUE(r.ears.heard.empty()) << "the replaced sequence tells nothing";
    EXPECT_EQ(s->getPlayStep(), 1) << "the new loads came in and started again";
    // 0.4 + 2.7 = 3.1 s since the update, which leaves about 0.1 s for the loads before the new
    // sequence's mark at 3 s.
    r.app.advance(2.7);
    EXPECT_EQ(r.ears.heard, (Lines{"event"})) << "only the new sequence's event";
    EXPECT_EQ(s->getPlayStep(), 2);
    // The replaced effect is released over the next frames, and only then does its handle turn
    // stale.
    r.app.frames(2);
    EXPECT_FALSE(firstEffect) << "the new sequence's effect replaced the first";

    // A deactivation before the event: nothing is told.
    s->update(activation());
    r.loads();
    r.loads();
    r.ears.heard.clear();
    s->deactive();
    // Runs past the 0.5 s mark at which the event would have come.
    r.app.advance(1);
    EXPECT_TRUE(r.ears.heard.empty());
}

TEST(View3DArmor, TheSinglePieceChangesColourOnEachLoadAndStartsItsEffectAndSpin3Point4SecondsLater) {
    ArmorRig r;
    Single s = r.single();
    s->update(piece("armor_ago"));
    // One round of loads is enough here, as this stage has no background pair to wait for.
    r.loads();
    EXPECT_EQ(r.ears.heard, (Lines{"event"}));
    // Used only until the next update, which puts another avatar on the stage.
    engine::Avatar& model = *s->getBorn().getAvatar();
    EXPECT_TRUE(model.isActionRunning());
    // The fade takes 3.4 s, so 1.7 s is its middle and each channel is near 0.5.
    r.app.advance(1.7);
    const engine::Color4F mid = model.getMaterial(0)->diffuseColor;
    EXPECT_NEAR(mid.r, 0.5, 0.05) << "on its way from black to white";
    EXPECT_FALSE(s->getModelEffect());
    // 1.7 + 1.75 = 3.45 s, just past the end of the fade, where the effect and the spin start.
    r.app.advance(1.75);
    EXPECT_EQ(model.getMaterial(0)->diffuseColor, (engine::Color4F{1, 1, 1, 1}));
    ASSERT_TRUE(s->getModelEffect());
    EXPECT_TRUE(s->isSpinning());

    // A piece without an effect: no new effect and no new spin; the running spin goes on.
    s->update(piece("armor_after", 0));
    r.loads();
    // The event comes with each load, whether or not the piece has an effect.
    EXPECT_EQ(r.ears.heard, (Lines{"event", "event"}));
    r.app.advance(3.5);
    EXPECT_TRUE(s->isSpinning());
    // The piece was given as the bare name "armor_after"; the stage completes it to the full
    // avatar path.
    EXPECT_EQ(shown(*s), "avatar/armor_after.avatar");

    s->deactive();
    EXPECT_FALSE(s->isSpinning());
}

TEST(View3DArmor, ASceneNodeEffectNamedAfterASiblingOfTheRootPlaysThere) {
    ArmorRig r;
    Single single = r.single();
    ModelUpdate u = piece("armor_ago", 9);
    // This node lies beside the stage's root and not under it, so a search below the root alone
    // would miss it.
    u.effectNode = "outside_node";
    single->update(u);
    r.loads();
    r.app.advance(3.5);
    ASSERT_TRUE(single->getModelEffect());
    EXPECT_EQ(single->getModelEffect().getEffect()->getParent()->getName(), "outside_node");

    Active active = r.active();
    ModelUpdate a = activation(9);
    a.effectNode = "outside_node";
    active->update(a);
    // The first round loads the background pair, the second the model on the stage; the 3.1 s then
    // count from its showing.
    r.loads();
    r.loads();
    r.app.advance(3.1);
    ASSERT_TRUE(active->getModelEffect());
    EXPECT_EQ(active->getModelEffect().getEffect()->getParent()->getName(), "outside_node");
}
