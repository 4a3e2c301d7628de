/*
 * Checks what the place-boss map sets up, shows and gives back: the scene and UI camera, fort
 * canvases, lines between forts, far and near effects, the boss model, the light, labels and guide
 * canvases. Tests take a map from a MapRig, mostly through shown(), call it and read the nodes,
 * handles and records it leaves. Effects and models load over frames, so tests run a frame or two
 * before they look at loaded children. The click index, 1 at the start, ties much together: boss,
 * light, label and guide go to its fort. The last tests compare deactivation with destruction,
 * which clean up differently.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/common/ScriptError.h"
#include "engine/scene/BakedModel.h"
#include "engine/scene/FaceCameraCanvas.h"
#include "engine/scene/Light.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SectorAgent.h"
#include "engine/scene/TouchShape.h"
#include "engine/ui/View3D.h"
#include "game/common/view3D/ThingModelComponent.h"
#include "game/model/ViewModelConst.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/ActionConst.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneManager.h"
#include "stage_showcase/MapRig.h"

using namespace maptest;

namespace {

constexpr int kView3DMapComponentTestBase = ActionConst::AnimationProprity::BASE;

// Takes the index counted from 1, as in the click index and the shapes' Index parameter, while the
// list counts from 0. at() throws once the list is empty, so call it before clearCanvasList() or a
// deactivation.
engine::Widget::Ptr fortOf(const View3DMapComponent& m, int index) {
    return m.getCanvasList().at(index - 1)->getWidgetRoot()->getChildByName("fort");
}

// Gives null while the boss has no avatar, or when nothing plays on the base layer. Assert on the
// result before reading its name or elapsed time.
const engine::AnimationPlayer::Play* bossIdle(View3DMapComponent& m) {
    return m.getBorn().getAvatar() ? m.getBorn().getAvatar()->animations().current(kView3DMapComponentTestBase) : nullptr;
}

// Monster templates: 501 and 502 share body 1 (no weapons), 503 carries both weapons on body
// 3, 504 names a weapon without a record.
void addBosses(ClientFixture& app) {
    // The records have to be in place before a test calls addModel() with one of these template
    // ids.
    SceneManager& scenes = app.module<SceneManager>();
    scenes.addMonsterBaseData({.tid = 501, .modelId = 1});
    scenes.addMonsterBaseData({.tid = 502, .modelId = 1});
    scenes.addMonsterBaseData({.tid = 503, .modelId = 3, .rightWeapon = 1001, .leftWeapon = 2002});
    scenes.addMonsterBaseData({.tid = 504, .modelId = 3, .rightWeapon = 3003});
}

} // namespace

TEST(PlaceBossMap, ActivationBuildsTheSceneTakesTheUICameraAndASecondOneDoesNothing) {
    MapRig r;
    // Kept to compare with later: the map puts its own camera in the UI system's place and has to
    // give back this very one.
    engine::Camera::Ptr before = r.uiCamera();
    ASSERT_NE(before, nullptr);
    Map m = r.map();
    EXPECT_EQ(m->getView3D()->getViewport()->getRenderPath().path, "RenderPaths/Forward.rp");
    EXPECT_EQ(m->getView3D()->getParent(), r.parent.get());

    m->active();
    // The second call must not raise again: a second raise would be left over after the single
    // restore further down.
    m->active();
    ASSERT_TRUE(m->isActived());
    EXPECT_EQ(r.rec.lines.size(), 1u) << "one raise for two calls";
    engine::StageScene& scene = *m->getScene();
    EXPECT_TRUE(scene.getLightmapsEnabled());
    const engine::PostEffectSettings& fx = scene.getPostEffects();
    EXPECT_TRUE(fx.noise && fx.glow);
    EXPECT_FALSE(fx.fxaa2 || fx.fxaa3);
    EXPECT_EQ(scene.findNode("ReflectionPlane"), nullptr);
    EXPECT_TRUE(scene.getRoot()->hasComponent(engine::SectorAgent::kComponentName)) << "sectors on the scene itself";
    // The same camera draws the 3D view and serves the UI system, so touches and drawing agree on
    // what lies under a screen point.
    EXPECT_EQ(m->getView3D()->getCamera(), m->getMainCamera());
    EXPECT_EQ(r.uiCamera(), m->getMainCamera());
    EXPECT_FALSE(
        scene.findNode("map")->getComponent<engine::BakedModel>(engine::BakedModel::kComponentName)->isVisible());
    engine::Node::Ptr light = scene.findNode("HolyLight");
    EXPECT_EQ(light->getPosition(), (engine::Vector3{0, -100, 0}));
    EXPECT_FALSE(light->getComponent<engine::Light>(engine::Light::kComponentName)->enabled);

    m->deactive();
    // The recorder counts one line for the raise and one for the restore. A repeated deactivation
    // may not add a third.
    m->deactive();
    EXPECT_EQ(r.rec.lines.size(), 2u) << "one restore";
    EXPECT_EQ(r.uiCamera(), before) << "the UI system's own camera back";
    EXPECT_EQ(m->getScene(), nullptr);
    EXPECT_FALSE(m->getView3D()->isShowing());
}

// The refusal comes before any side effect: nothing is raised, the UI camera stays, and the log is
// the only trace. Callers learn of it through isActived().
TEST(PlaceBossMap, AResourceWithoutItsMapIsRefused) {
    MapRig r;
    engine::Camera::Ptr before = r.uiCamera();
    Map m = r.map(true, "scene/map_without_map.scene");
    m->active();
    EXPECT_FALSE(m->isActived());
    EXPECT_TRUE(r.rec.lines.empty());
    EXPECT_EQ(r.uiCamera(), before);
    EXPECT_TRUE(r.app.log().contains("map"));
}

TEST(PlaceBossMap, FortsStandOnCanvasesWithTouchShapesAndFadeTogether) {
    MapRig r;
    Map m = r.shown();
    ASSERT_EQ(m->getCanvasList().size(), 4u);
    // One scale request for each of the four forts.
    EXPECT_EQ(m->getView3D()->scaleRequests(), 4);
    const engine::FaceCameraCanvas::Ptr& canvas = m->getCanvasList()[1];
    EXPECT_EQ(canvas->getParent(), m->getScene()->findNode("point2").get());
    EXPECT_TRUE(canvas->touchEnabled);
    EXPECT_EQ(canvas->faceCameraMode, 1);
    EXPECT_TRUE(canvas->fixedScreenSize);
    EXPECT_TRUE(canvas->depthTest);
    EXPECT_EQ(canvas->anchor, (engine::Vector2{0.5, 0.5}));
    EXPECT_EQ(canvas->getWidth(), 100);
    EXPECT_EQ(canvas->getHeight(), 60);
    EXPECT_EQ(canvas->renderOrder, ViewModelConst::MAX_RENDER_ORDER - 1);
    engine::Widget::Ptr fort = fortOf(*m, 2);
    ASSERT_NE(fort, nullptr);
    // With its anchor in the middle, (50, 30) centres the fort on a canvas of 100 by 60.
    EXPECT_EQ(fort->getPosition(), (engine::Vector2{50, 30}));
    EXPECT_EQ(fort->getAnchorPoint(), (engine::Vector2{0.5, 0.5}));
    auto shape =
        m->getScene()->findNode("point2")->getComponent<engine::TouchShape>(engine::TouchShape::kComponentName);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->width, 100);
    EXPECT_EQ(shape->height, 60);
    // A tap finds its fort through this parameter: the index set here is what becomes the click
    // index.
    EXPECT_EQ(shape->params.at("Index"), 2);

    // With true the forts fade over time, so their opacity is read after 0.6 seconds; with false,
    // further down, the value is there at once.
    m->setAllFortAlpha(0.25, true);
    r.app.advance(0.6);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(fortOf(*m, i)->getOpacity(), 0.25, 1e-6) << i;
    }
    m->setAllFortAlpha(0.5, false);
    EXPECT_NEAR(fort->getOpacity(), 0.5, 1e-6);
    m->makeFortVisible(false);
    EXPECT_FALSE(fort->isVisible());
    m->clearCanvasList();
    EXPECT_TRUE(m->getCanvasList().empty());
    EXPECT_EQ(fort->getParent(), canvas->getWidgetRoot().get()) << "the canvases stay on their nodes";

    // A type is set first so that the emptiness check below has something to prove.
    m->setFortType("point1", 2);
    m->cleartFortData();
    EXPECT_TRUE(m->getFortEnable().empty());
    EXPECT_TRUE(m->getFortType().empty());
}

// Zooming in fades only the forts that exist at that moment, so one added later has to be hidden
// on its own, or it would stand in front of the near camera.
TEST(PlaceBossMap, AFortAddedInTheNearViewStartsHidden) {
    MapRig r;
    Map m = r.shown();
    m->makeCameraZoomIn("point1", false);
    ASSERT_TRUE(m->getCameraClose());
    auto late = MapRig::fortWidget();
    // An opacity that is neither 0 nor 1 shows that the map overwrites whatever the widget brought
    // along.
    late->setOpacity(0.7);
    m->addFortItem(late, "point5", 5);
    // The map also names the widget fort, the name by which fades and lookups find it on its
    // canvas.
    EXPECT_EQ(late->getOpacity(), 0);
    EXPECT_EQ(late->getName(), "fort");
}

TEST(PlaceBossMap, ALineAddedTwiceKeepsOneEffectAndAnotherIdReplacesIt) {
    MapRig r;
    Map m = r.shown();
    m->addLine(1501, "point1", "point4");
    r.app.frames(2);
    const View3DMapComponent::LineRecord& line = m->getEffectList().at({"point1", "point4"});
    // The handle is copied out of the record. It can tell later whether the record still holds the
    // same effect, and it turns false once that effect is stopped and given back.
    NormalEffectHandle first = line.effect;
    ASSERT_TRUE(first);
    EXPECT_EQ(first.getEffect()->getParent(), m->getScene()->findNode("point1").get());
    EXPECT_EQ(first.getEffect()->getCharacterNode(), m->getScene()->findNode("point1"));
    engine::Vector3 a = m->getScene()->findNode("point1")->getPosition();
    engine::Vector3 b = m->getScene()->findNode("point4")->getPosition();
    double scale = std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) / 800;
    EXPECT_NEAR(line.scale, scale, 1e-9);

    // Loaded: the end sticks to the second fort, the body tiles along the length.
    engine::Node::Ptr end = first.getChild("hit_001");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->getAdopter(), m->getScene()->findNode("point4"));
    // The adopter was set during loading; one more frame brings the end to the adopter's world
    // position.
    r.app.frames(1);
    const engine::Vector3 fort = m->getScene()->findNode("point4")->getWorldPosition();
    EXPECT_LT((end->getWorldPosition() - fort).length(), 1e-6) << "on the second fort";
    auto particles =
        first.getChild("line")->getComponent<engine::ParticleSystem>(engine::ParticleSystem::kComponentName);
    EXPECT_NEAR(particles->getTechnique(0)->renderer->uvRepeat.x, scale, 1e-9);

    // Hiding stops the effect but keeps the record, so adding the same pair with the same id plays
    // the old effect again and loads nothing new.
    m->hidenLine("point1", "point4");
    EXPECT_FALSE(playing(first));
    m->addLine(1501, "point1", "point4");
    EXPECT_EQ(m->getEffectList().size(), 1u);
    EXPECT_EQ(m->getEffectList().at({"point1", "point4"}).effect, first) << "the same effect";
    EXPECT_TRUE(playing(first));
    EXPECT_TRUE(m->getEffectList().at({"point1", "point4"}).showEffect);

    // A different id for the same pair cannot reuse the effect: the old one is given back and the
    // record takes the new one, so the list still has one entry.
    m->addLine(1502, "point1", "point4");
    r.app.frames(2);
    EXPECT_FALSE(first) << "stopped and given back";
    ASSERT_EQ(m->getEffectList().size(), 1u);
    EXPECT_EQ(m->getEffectList().at({"point1", "point4"}).effect.getId(), 1502);
}

// The view is checked when the load completes, not when the line is added. Until then the effect
// counts as playing even in the near view.
TEST(PlaceBossMap, ALineAddedInTheNearViewStopsWhenItsLoadCompletes) {
    MapRig r;
    Map m = r.shown();
    m->makeCameraZoomIn("point1", false);
    m->addLine(1501, "point2", "point3");
    NormalEffectHandle line = m->getEffectList().at({"point2", "point3"}).effect;
    EXPECT_TRUE(playing(line)) << "played at once";
    r.app.frames(2);
    ASSERT_TRUE(line.getIsLoaded());
    EXPECT_FALSE(playing(line));
    // The end is still tied to its fort although the line was stopped, so it is in place when the
    // zoom-out plays the line.
    EXPECT_EQ(line.getChild("hit_001")->getAdopter(), m->getScene()->findNode("point3"));

    // Back in the far view the lines marked shown play again.
    m->makeCameraZoomOut(false);
    EXPECT_TRUE(playing(line));
}

TEST(PlaceBossMap, HiddenLinesStayStoppedAfterAZoomOutAndAnUnknownPairIsNothing) {
    MapRig r;
    Map m = r.shown();
    m->addLine(1501, "point1", "point2");
    m->addLine(1501, "point2", "point3");
    // Hidden before its load completes, it stays hidden when the load arrives.
    m->hidenLine("point2", "point3");
    // The first of these pairs was never added, and the second is an added pair turned round. The
    // key is ordered, so neither call finds a record, and point1 to point2 stays shown.
    m->hidenLine("point3", "point4");
    m->hidenLine("point2", "point1");
    r.app.frames(2);
    NormalEffectHandle shown = m->getEffectList().at({"point1", "point2"}).effect;
    NormalEffectHandle hidden = m->getEffectList().at({"point2", "point3"}).effect;
    // Still two entries: hiding an unknown pair does not create a record for it.
    EXPECT_EQ(m->getEffectList().size(), 2u);
    EXPECT_TRUE(playing(shown));
    EXPECT_FALSE(playing(hidden));

    r.tapFort(*m, "point1");
    r.app.advance(0.6);
    ASSERT_TRUE(m->getCameraClose());
    EXPECT_FALSE(playing(shown)) << "every line stops in the near view";
    // The near view stops the effects without touching showEffect. The zoom-out goes by that mark,
    // which is how it tells the line to play again from the one hidden by request.
    EXPECT_TRUE(m->getEffectList().at({"point1", "point2"}).showEffect) << "the marks stay";
    m->makeCameraZoomOut(true);
    r.app.advance(0.6);
    ASSERT_FALSE(m->getCameraClose());
    EXPECT_TRUE(playing(shown));
    EXPECT_FALSE(playing(hidden));
}

// The flag picks the anchor under the fort's name: true takes the far one, point1_0, and false the
// near one, point1_1. Both share one entry under the fort's name, so playing either replaces the
// other.
TEST(PlaceBossMap, FarAndNearEffectsOnePerNodeName) {
    MapRig r;
    Map m = r.shown();
    m->playEffect("point1", 1601, true);
    NormalEffectHandle far = m->getEffects().at("point1");
    EXPECT_EQ(far.getEffect()->getParent(), m->getScene()->findNode("point1_0").get());
    m->playEffect("point1", 1602, false);
    r.app.frames(2);
    EXPECT_FALSE(far) << "the one before is stopped";
    EXPECT_EQ(m->getEffects().at("point1").getEffect()->getParent(), m->getScene()->findNode("point1_1").get());
    m->playEffect("point2", 1602, false);
    // Without its anchor node the call leaves no entry behind.
    EXPECT_EQ(m->getEffects().count("point2"), 0u) << "no near anchor for point2";
    m->playEffect("point2", 1601, true);
    m->stopEffect("point1");
    EXPECT_EQ(m->getEffects().count("point1"), 0u);
    m->stopAllEffect();
    EXPECT_TRUE(m->getEffects().empty());
}

TEST(PlaceBossMap, TheBossStandsAtTheCurrentFortWithItsMappedIdle) {
    MapRig r;
    addBosses(r.app);
    Map m = r.shown();
    // The boss goes to monstpoint1 because the click index is 1; addModel() itself takes only the
    // template.
    m->addModel(501);
    r.app.frames(2);
    ThingModelComponent& boss = m->getBorn();
    ASSERT_NE(boss.getAvatar(), nullptr);
    EXPECT_EQ(boss.getAvatar()->getPath(), "avatar/boss.avatar");
    EXPECT_EQ(boss.getAvatar()->getNode()->getParent(), m->getScene()->findNode("monstpoint1").get());
    EXPECT_EQ(boss.getViewMask(), static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething));
    ASSERT_NE(bossIdle(*m), nullptr);
    EXPECT_EQ(bossIdle(*m)->name, "boss_idle") << "b_0_0_idle through the body's mapping";
    EXPECT_TRUE(bossIdle(*m)->loop);

    // The same template, or another on the same model: no reload, no new idle.
    r.app.advance(0.3);
    double elapsed = bossIdle(*m)->elapsed;
    ASSERT_GT(elapsed, 0);
    m->addModel(501);
    m->addModel(502);
    // The template id moves on to 502 although the model stays, so the two ids can change apart
    // from each other.
    EXPECT_EQ(m->getMonsterId(), 502);
    EXPECT_EQ(m->getModelId(), 1);
    EXPECT_EQ(bossIdle(*m)->elapsed, elapsed);

    // The scale reaches the boss even though the key names point4 and the boss stands at point1.
    m->setScale("point4", 1.5);
    EXPECT_EQ(boss.getAvatar()->getNode()->getScale(), (engine::Vector3{1.5, 1.5, 1.5}));
    m->playModelIdleActionLoop();
    EXPECT_EQ(bossIdle(*m)->name, "boss_idle");

    // Hides the forts at once, so that the opacity of 1 further down can only come from the fade
    // that removeModel() starts.
    m->setAllFortAlpha(0, false);
    m->removeModel();
    EXPECT_FALSE(m->getMonsterId().has_value());
    EXPECT_EQ(boss.getAvatar()->getNode()->getParent(), nullptr);
    r.app.advance(0.6);
    EXPECT_NEAR(fortOf(*m, 3)->getOpacity(), 1.0, 1e-6) << "the forts fade back in";
}

// The weapon ids of the template choose the models and the idle: right 1001 and left 2002 give
// b_1001_2002_idle, the right one first.
TEST(PlaceBossMap, ABossWithWeaponsAndOneWithAWeaponWithoutRecord) {
    MapRig r;
    addBosses(r.app);
    Map m = r.shown();
    m->addModel(503);
    ThingModelComponent& boss = m->getBorn();
    r.app.frames(2);
    EXPECT_EQ(boss.getWeapon(true).getAvatar()->getPath(), "avatar/w_1001.avatar") << "the scene model";
    EXPECT_EQ(boss.getWeapon(false).getAvatar()->getPath(), "avatar/w_2002.avatar");
    EXPECT_EQ(boss.getWeaponType(true), 1);
    EXPECT_EQ(boss.getWeaponType(false), 2);
    EXPECT_TRUE(boss.getWeaponGlow(true)) << "the right weapon's light effect";
    EXPECT_FALSE(boss.getWeaponGlow(false));
    EXPECT_EQ(bossIdle(*m)->name, "b_1001_2002_idle");

    // 504 shares 503's model: it must come after another boss to reach its weapons.
    m->removeModel();
    // A try block instead of EXPECT_THROW, because the message has to name the template id. FAIL()
    // ends the test at once if nothing is thrown.
    try {
        m->addModel(504);
        FAIL() << "no assertion";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("怪物配置了不存在的武器  怪物模版id:504"), std::string::npos) << e.what();
    }
    // Clears what the failed addModel() may have left, so the next call really runs without a
    // model.
    m->removeModel();
    EXPECT_THROW(m->playModelIdleActionLoop(), ScriptError) << "no model: no body record";
}

// Light and label both follow the click index, which no tap has changed here, so both belong to
// the first fort.
TEST(PlaceBossMap, TheHolyLightAndTheBossLabelGoToTheCurrentFort) {
    MapRig r;
    Map m = r.shown();
    engine::Node::Ptr light = m->getScene()->findNode("HolyLight");
    m->setHolyLightVisible(true);
    EXPECT_EQ(light->getParent(), m->getScene()->findNode("monstpoint1").get());
    EXPECT_TRUE(light->getComponent<engine::Light>(engine::Light::kComponentName)->enabled);
    m->setHolyLightVisible(false);
    EXPECT_FALSE(light->getComponent<engine::Light>(engine::Light::kComponentName)->enabled);
    EXPECT_EQ(light->getParent(), m->getScene()->findNode("monstpoint1").get()) << "off, it stays";

    // The label lands on the canvas of the click index, whatever fort key it comes with, and
    // is no fort: the fort fades leave it alone.
    auto label = engine::Widget::create("nameLv");
    // Moved off the origin first, so the check for (0, 0) proves that the map resets the position.
    label->setPosition(7, 7);
    m->addModelNameAndLv(label, "point3");
    EXPECT_EQ(label->getParent(), m->getCanvasList()[0]->getWidgetRoot().get());
    EXPECT_EQ(label->getName(), "bossNameLv");
    EXPECT_EQ(label->getPosition(), (engine::Vector2{0, 0}));
    // The fade looks for widgets named fort, and the label was renamed to bossNameLv, so it keeps
    // its opacity of 1.
    m->setAllFortAlpha(0, false);
    EXPECT_EQ(label->getOpacity(), 1);
    m->makeModelNameAndLvVisible(false);
    EXPECT_FALSE(label->isVisible());
    m->makeModelNameAndLvVisible(true);
    EXPECT_TRUE(label->isVisible());
}

TEST(PlaceBossMap, GuideCanvasesAndScreenPositions) {
    MapRig r;
    Map m = r.shown();
    // The guide hangs on point1, the fort of the click index. As each call makes a new canvas, the
    // caller has to keep the one it got.
    engine::FaceCameraCanvas::Ptr guide = m->getGuideCanvas(80, 40);
    engine::FaceCameraCanvas::Ptr second = m->getGuideCanvas(80, 40);
    ASSERT_NE(guide, nullptr);
    EXPECT_NE(guide, second) << "a new one every call";
    EXPECT_EQ(guide->getParent(), m->getScene()->findNode("point1").get());
    EXPECT_EQ(guide->anchor, (engine::Vector2{0.5, 1}));
    EXPECT_FALSE(guide->depthTest);
    EXPECT_EQ(guide->faceCameraMode, 1);

    engine::Camera::Ptr camera = m->getMainCamera();
    engine::Size screen = r.app.engine().app().getScreenSize();
    auto pixels = [&](engine::Vector3 world) {
        // worldToScreen() gives fractions of the screen, so they are multiplied by its size to get
        // pixels.
        engine::Vector2 n = camera->worldToScreen(world);
        return engine::Vector2{n.x * screen.width, n.y * screen.height};
    };
    engine::Vector3 fort = m->getScene()->findNode("point2")->getWorldPosition();
    std::optional<engine::Vector2> node = m->getFortNodeScenePosition("point2");
    ASSERT_TRUE(node.has_value());
    EXPECT_NEAR(node->x, pixels(fort).x, 1e-6);
    EXPECT_NEAR(node->y, pixels(fort).y, 1e-6);
    // The left marker sits half the fort's width left of the canvas's centre.
    std::optional<engine::Vector2> left = m->getFortScreenPosition("point2");
    ASSERT_TRUE(left.has_value());
    // The authored turn only tilts the camera about x, so a step of -50 along world x, half the
    // fort's width of 100, goes straight left on the screen.
    engine::Vector2 expected = pixels(fort + engine::Vector3{-50, 0, 0});
    EXPECT_NEAR(left->x, expected.x, 1e-6);
    EXPECT_NEAR(left->y, expected.y, 1e-6);
    EXPECT_LT(left->x, node->x);

    // This position needs a fort widget, while the node position above needs only the node. Both
    // answer a missing target with an empty optional, so callers have to check before reading it.
    EXPECT_FALSE(m->getFortScreenPosition("point5").has_value()) << "no fort widget there";
    EXPECT_FALSE(m->getFortNodeScenePosition("point9").has_value());
}

// Deactivation and activation each clear their own share: canvases, lines, effects and the last
// touch go at once, the open states and the click flag by the next activation, while click index
// and near flag outlive both.
TEST(PlaceBossMap, AfterDeactivateAndActivateTheMapsStartEmptyAndTheClickIndexStays) {
    MapRig r;
    Map m = r.shown();
    m->addLine(1501, "point1", "point2");
    m->playEffect("point1", 1601, true);
    r.tapFort(*m, "point2");
    r.app.advance(0.6);
    ASSERT_EQ(m->getClickIndex(), 2);
    ASSERT_TRUE(m->getCameraClose());
    // Copied out before the list is emptied, since the record will be gone when the test asks
    // whether the effect stopped.
    NormalEffectHandle line = m->getEffectList().at({"point1", "point2"}).effect;

    m->deactive();
    r.app.frames(2);
    EXPECT_TRUE(m->getCanvasList().empty());
    EXPECT_TRUE(m->getEffectList().empty());
    EXPECT_TRUE(m->getEffects().empty());
    EXPECT_FALSE(line) << "the lines stopped";
    EXPECT_FALSE(m->getFortEnable().empty()) << "the open states survive until the next activation";
    EXPECT_FALSE(m->getLastTouchPos().has_value());

    m->active();
    EXPECT_TRUE(m->getFortEnable().empty());
    EXPECT_TRUE(m->getCanvasList().empty());
    EXPECT_EQ(m->getClickIndex(), 2);
    EXPECT_TRUE(m->getCameraClose()) << "the near flag survives";
    EXPECT_FALSE(m->getIsClick());
}

// After a deactivation the destructor has no canvases left to empty and must not restore a second
// time; what remains is to return the boss component to the pool.
TEST(PlaceBossMap, DestructionAfterDeactivationTouchesNoCanvasAndGivesTheBossBack) {
    MapRig r;
    ObjectPool& pool = r.app.module<ObjectPool>();
    size_t free = pool.freeCount<ThingModelComponent>();
    Map m = r.shown();
    m->addLine(1501, "point1", "point2");
    // Holding the pointer keeps the canvas alive after the scene is gone, so its children can
    // still be counted.
    engine::FaceCameraCanvas::Ptr canvas = m->getCanvasList()[0];
    m->deactive();
    m.reset();
    EXPECT_EQ(canvas->getWidgetRoot()->getChildrenCount(), 1u) << "the fort widget left alone";
    // The map takes one component and gives it back: a pool that had some free ends with the same
    // number, and an empty one ends with the one made for the map, hence the lower bound of 1.
    EXPECT_EQ(pool.freeCount<ThingModelComponent>(), std::max<size_t>(free, 1));
    EXPECT_EQ(r.rec.lines.size(), 2u);
}

// Here the destructor does the deactivation's work too: the fort widgets leave their canvases, the
// raise is undone once and the UI camera returns.
TEST(PlaceBossMap, DestructionWhileActiveEmptiesTheCanvasesRestoresOnceAndGivesTheCameraBack) {
    MapRig r;
    engine::Camera::Ptr before = r.uiCamera();
    Map m = r.shown();
    r.tapFort(*m, "point1");
    engine::FaceCameraCanvas::Ptr canvas = m->getCanvasList()[0];
    m.reset();
    EXPECT_EQ(canvas->getWidgetRoot()->getChildrenCount(), 0u);
    EXPECT_EQ(r.rec.lines.size(), 2u) << "the raise and its one restore";
    EXPECT_EQ(r.uiCamera(), before);
    // A flight is still under way when the map goes. Running time past its end shows that no
    // arrival is left to call into the destroyed map.
    r.app.advance(1);
    EXPECT_EQ(r.window.heard, (Lines{"flash point1"})) << "no arrival after the map went";
}
