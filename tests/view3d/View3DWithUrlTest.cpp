/*
 * Checks the stage that shows a model named by url. An update loads only when its url differs from
 * the one held, and deactivation forgets the url, so the next update loads whatever it names. The
 * other tests cover the scene around the model: light maps, the camera fit, the reflection plane,
 * and moving nodes either directly or over time. Scene nodes are available only after active(),
 * and model state only after loads().
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/render/EndlessScene.h"
#include "engine/render/StageScene.h"
#include "engine/scene/ReflectionPlane.h"
#include "engine/scene/SectorAgent.h"
#include "game/common/view3D/View3DSimpleModelComponentWithUrl.h"
#include "game/scene/ActionConst.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "view3d/View3DRes.h"

namespace {

using UrlStage = framework::Owned<View3DSimpleModelComponentWithUrl>;
constexpr int kView3DWithUrlTestBase = ActionConst::AnimationProprity::BASE;

// Without an effect id no light is requested. The effect is tied to a node of the avatar, so it
// can only be placed once that avatar has loaded.
ModelUpdate byUrl(std::string url, std::optional<int64_t> effect = std::nullopt, bool show = true) {
    return {.modelType = ViewModelConst::ModelType::Player,
            .isPlayShowAction = show,
            .effectId = effect,
            .effectNodeType = View3DSimpleModelComponentWithUrl::EffectNodeType::Avatar,
            .effectNode = "Dummy001",
            .url = std::move(url)};
}

} // namespace

TEST(View3DWithUrl, TheSameUrlDoesNothingEvenWithAnotherEffectOrActionSwitchAndAfterDeactiveItLoadsAgain) {
    StageRig r;
    UrlStage s = r.make<View3DSimpleModelComponentWithUrl>();
    s->active();
    s->update(byUrl("weapon"));
    r.loads();
    ModelComponent& born = s->getBorn();
    EXPECT_EQ(born.getAvatar()->getPath(), "avatar/weapon.avatar");
    EXPECT_TRUE(born.getAvatar()->getCastShadows());
    ASSERT_NE(born.getAvatar()->animations().current(kView3DWithUrlTestBase), nullptr);
    EXPECT_EQ(born.getAvatar()->animations().current(kView3DWithUrlTestBase)->name, "show_warrior") << "the names as they are";
    // Runs past the end of the show action, so the idle is the current one and a restart would be
    // visible as a return to the show action.
    r.app.advance(1.1);
    EXPECT_EQ(s->getAction(), "idle_warrior");

    // The url alone decides. The whole record is dropped, so effect 9 and the changed action
    // switch have no influence either.
    s->update(byUrl("weapon", 9, false));
    r.loads();
    EXPECT_EQ(s->getAction(), "idle_warrior") << "nothing started again";
    EXPECT_FALSE(s->getModelEffect()) << "the other effect was not taken";

    // The url is taken over at once, before the load completes; the avatar path and the effect
    // follow only after loads().
    s->update(byUrl("armor_ago", 9));
    EXPECT_EQ(s->getResUrl(), "armor_ago");
    r.loads();
    EXPECT_EQ(born.getAvatar()->getPath(), "avatar/armor_ago.avatar");
    EXPECT_TRUE(s->getModelEffect());

    s->deactive();
    // Forgetting the url is what lets the update below, with the same "armor_ago", load again
    // instead of being ignored as a repeat.
    EXPECT_EQ(s->getResUrl(), std::nullopt);
    s->active();
    s->update(byUrl("armor_ago"));
    r.loads();
    EXPECT_TRUE(s->getAction().has_value()) << "loaded again after the deactivation";
}

TEST(View3DWithUrl, LightMapsAreOnOnlyForAnExplicitTrue) {
    // A new rig for each value, so the second stage inherits no scene settings from the first.
    for (bool on : {false, true}) {
        StageRig r;
        StageParams p;
        p.showLightMap = on;
        UrlStage s = r.make<View3DSimpleModelComponentWithUrl>(p);
        s->active();
        EXPECT_EQ(s->getScene()->getLightmapsEnabled(), on);
    }
}

TEST(View3DWithUrl, TheFitIsAgainst720Over1280AndTheReflectionTextureKeepsItsZoom) {
    struct Case {
        engine::Size screen;
        engine::Size design;
        double zoom;
    };
    // The zoom is the screen's aspect over 1280/720. A 1024x768 screen gives 1.3333 / 1.7778 =
    // 0.75, and the second case keeps that value under a 1024x768 design size, which shows that
    // the design size plays no part. At 1280x720 the two aspects match and give 1.
    for (const Case& c : {Case{{1024, 768}, {1280, 720}, 0.75}, Case{{1024, 768}, {1024, 768}, 0.75},
                          Case{{1280, 720}, {1280, 720}, 1.0}}) {
        SCOPED_TRACE(c.design.height);
        StageRig r;
        r.app.engine().app().setScreenSize(c.screen);
        r.app.uiSystem().setDesignSize(c.design);
        UrlStage s = r.make<View3DSimpleModelComponentWithUrl>();
        s->active();
        EXPECT_DOUBLE_EQ(s->getScene()->getMainCamera()->getZoom(), c.zoom);
        auto rp = s->getScene()
                      ->getRoot()
                      ->getChild("ReflectionPlane")
                      ->getComponent<engine::ReflectionPlane>(engine::ReflectionPlane::kComponentName);
        ASSERT_NE(rp, nullptr);
        EXPECT_EQ(rp->textureZoom, 1.0) << "not set";
        EXPECT_EQ(rp->model, "model/reflect/show_back02.mdl");
    }
}

TEST(View3DWithUrl, SceneNodesAreFoundAnywhereAndTheWingPlacementTakesTheHeightFromTheScreen) {
    StageRig r;
    UrlStage s = r.make<View3DSimpleModelComponentWithUrl>();
    s->active();
    s->setNodeToPosition("outside_node", {1, 2, 3});
    EXPECT_EQ(s->getNodePosition("outside_node"), (engine::Vector3{1, 2, 3}));
    // Moves over half a second instead of at once, so the position is read only after 0.6 s.
    s->setNodeToPosition("outside_node", {11, 2, 3}, true, 0.5);
    r.app.advance(0.6);
    EXPECT_EQ(s->getNodePosition("outside_node"), (engine::Vector3{11, 2, 3}));
    // An unknown node answers with an empty value and not with the origin, which would be a valid
    // position.
    EXPECT_EQ(s->getNodePosition("nowhere"), std::nullopt);

    engine::Vector3 before = s->getSceneRoot()->getWorldPosition();
    // The second value is the height on the screen. Here it is ignored, while the wing placement
    // below uses it to move the root up.
    s->setModelPosAdaptToScreen(0.2, 0.2);
    EXPECT_EQ(s->getSceneRoot()->getWorldPosition().y, before.y) << "the model keeps its height";
    s->setWingPosAdaptToScreen(0.5, 0.1);
    EXPECT_GT(s->getSceneRoot()->getWorldPosition().y, before.y) << "a point high on the screen lifts it";
}
