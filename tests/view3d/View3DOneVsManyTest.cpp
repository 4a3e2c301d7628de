/*
 * Drives the one-versus-many podium stage through a loaded client and checks what it leaves in its
 * scene, on the event bus and in the object pool. A rig owns the client, the parent widget, the
 * quality recorder and a podium that is built but not yet activated. Tests activate the podium,
 * ask for models or boxes, let frames pass so that loads finish, then look up scene nodes by name.
 * Box opening and closing goes in through the manager's event, so the podium's subscription is
 * tested along with its reaction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/global/Game.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Effect.h"
#include "engine/ui/View3D.h"
#include "game/common/view3D/View3DEvents.h"
#include "game/model/ViewModelConst.h"
#include "game/oneVsMany/model/OneVsManyManager.h"
#include "game/oneVsMany/view/View3DOneVsManyMultiModelComponent.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/ActionConst.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/components/renderer/model/AttachPartModelComponent.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "game/setting/SettingsManager.h"
#include "view3d/PodiumRes.h"

namespace {

using View3DOneVsManyMultiModelComponentPodium = View3DOneVsManyMultiModelComponent;
using Lines = std::vector<std::string>;
constexpr int kView3DOneVsManyTestBase = ActionConst::AnimationProprity::BASE;
constexpr int kMan = LivethingConst::Sex::Man;
constexpr int kWoman = LivethingConst::Sex::Woman;

// Member order matters: the later members are built from `app`, and destruction in reverse order
// takes the podium down before the client it works in.
struct View3DOneVsManyTestRig {
    ClientFixture app{podiumRes(), Start::Loaded};
    engine::Widget::Ptr parent = engine::Widget::create("podiumArea");
    BusRecorder rec{app.bus(), Event::REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY,
                    Event::REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY};
    std::unique_ptr<View3DOneVsManyMultiModelComponentPodium> podium;

    // The parent gets its size and its place under the UI root before the podium is built on it.
    // Activation is left to the test, so that the state before the first scene can be checked too.
    View3DOneVsManyTestRig() {
        parent->setSize({600, 400});
        app.uiSystem().getRoot()->addChild(parent);
        podium = std::make_unique<View3DOneVsManyMultiModelComponentPodium>(app.ctx(),
                                          View3DOneVsManyMultiModelComponentPodium::Param{.parent = parent, .scene = "scene/podium/onevsmany.scene"});
    }
    // Dispatches on the manager instead of calling the podium, so it has an effect only while the
    // podium listens, between active() and deactive().
    void boxEvent(bool state, int index) {
        app.module<OneVsManyManager>().dispatchEvent(OneVsManyManager::LocalEvent::OPEN_CLOSE_BOX, state, index);
    }
    // Needs an activated podium, because the scene pointer is used unchecked.
    engine::Node::Ptr node(const std::string& name) const { return podium->getScene()->findNode(name); }
    // Box i goes on node "boxsub{i}", for i from 1 to 3. The two frames let the avatars load;
    // callers read animations and effects straight afterwards.
    void showBoxes() {
        for (int i = 1; i <= 3; ++i) {
            podium->showBox({.index = i, .body = 5, .subNodeStr = "boxsub" + std::to_string(i)});
        }
        app.frames(2);
    }
};

ShowModelComponent::Appearance dressed(int64_t body = 1) { return {.head = 11, .body = body, .leg = 41}; }

// Gives the name playing on the base channel, or an empty string when nothing has been played
// there. The box must exist, since getBox() is used unchecked.
std::string boxAction(View3DOneVsManyMultiModelComponentPodium& p, int index) {
    auto* play = p.getBox(index)->getAvatar()->animations().current(kView3DOneVsManyTestBase);
    return play ? play->name : "";
}

} // namespace

TEST(View3DOneVsMany, EachActivationBuildsTheSceneLogsItsLineAndRaisesTheQuality) {
    View3DOneVsManyTestRig r;
    r.podium->active();
    ASSERT_TRUE(r.podium->isActived());
    const engine::StageScene& scene = *r.podium->getScene();
    EXPECT_EQ(scene.getName(), "View3DOneVsManyMultiModelComponent");
    EXPECT_EQ(r.podium->getView3D()->getParent(), r.parent.get());
    EXPECT_EQ(r.podium->getView3D()->getAnchorPoint().y, 1) << "at the parent's bottom edge";
    EXPECT_EQ(r.podium->getView3D()->getCamera(), scene.getMainCamera());
    EXPECT_EQ(r.app.engine().renderer().getUICamera(), scene.getMainCamera());
    EXPECT_FALSE(r.podium->getScene()->getPostEffects().hdr);
    EXPECT_FALSE(r.podium->getScene()->getPostEffects().bloom);
    EXPECT_TRUE(r.podium->getScene()->getPostEffects().fxaa3);
    r.podium->deactive();
    r.podium->active();
    // Counts the scene-building log line over both activations: one line each makes 2, so a scene
    // kept from the first activation would show up as 1.
    int errors = 0;
    for (const std::string& l : r.app.log().at(0)) {
        errors += l.find("initScene初始化场景") != std::string::npos;
    }
    EXPECT_EQ(errors, 2);
    // The request carries the current quality level plus 1000, so level 2 would be recorded as
    // 1002.
    std::string raise = "REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY " +
                        std::to_string(r.app.module<SettingsManager>().getQualityLevel() + 1000);
    // The sequence active, deactive, active must give raise, close, raise, with every raise paired
    // off before the next.
    EXPECT_EQ(r.rec.lines, (Lines{raise, "REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY", raise}));
}

TEST(View3DOneVsMany, TheFitFollowsTheUIDesignRatio) {
    struct Case {
        engine::Size screen;
        double zoom;
    };
    // 1280 by 960 has a ratio of 1.333, which is 0.75 of 16:9 (1.778), and the zoom shrinks to
    // match. 2400 by 1080 has 2.222, wider than that, and the zoom stays at 1.
    for (const Case& c : {Case{{1280, 960}, 0.75}, Case{{2400, 1080}, 1.0}}) {
        SCOPED_TRACE(c.screen.width);
        View3DOneVsManyTestRig r;
        // The size is set before activation because the zoom is read right after it, with no frame
        // in between.
        r.app.engine().app().setScreenSize(c.screen);
        r.podium->active();
        EXPECT_DOUBLE_EQ(r.podium->getScene()->getMainCamera()->getZoom(), c.zoom);
    }
}

TEST(View3DOneVsMany, TheLayoutTablePicksThePlaceNode) {
    struct Case {
        int kind, sex;
        const char* place;
    };
    // Kinds 1 to 3 each have their own name pattern around the index 2. The last two cases are the
    // fallback: an unlisted kind or sex gives the plain man's node, even when kind 4 is asked for
    // a woman.
    for (const Case& c : {Case{1, kMan, "node2_man"}, Case{1, kWoman, "node2_woman"}, Case{2, kMan, "tipsnode2_man"},
                          Case{2, kWoman, "tipsnode2_woman"}, Case{3, kMan, "tipsnode_2_man"},
                          Case{3, kWoman, "tipsnode_2_woman"}, Case{4, kWoman, "node2_man"}, Case{2, 0, "node2_man"}}) {
        EXPECT_EQ(View3DOneVsManyMultiModelComponentPodium::placeName(2, c.kind, c.sex), c.place) << c.kind << " " << c.sex;
    }
}

TEST(View3DOneVsMany, AModelKeepsItsFirstNodeAndIsActivatedAgainAfterDeactiveModel) {
    View3DOneVsManyTestRig r;
    r.podium->active();
    r.podium->showModel(1, 1, kMan, dressed(), 1.5);
    ShowModelComponent* model = r.podium->getModel(1);
    ASSERT_NE(model, nullptr);
    std::string oneVN(ViewModelConst::getPlayerOneVNModelIdleAction(LivethingConst::Career::Warrior));
    EXPECT_EQ(model->getAction(), oneVN) << "the one-versus-many idle at once";
    r.app.frames(4);
    ASSERT_TRUE(model->getBorn().getIsLoaded());
    EXPECT_EQ(model->getBorn().getAvatar()->getNode()->getParent(), r.node("node1_man").get());
    EXPECT_EQ(model->getTouchParam(), 1);

    // A fresh model of kind 2 for a woman would go to "tipsnode1_woman". This index already has a
    // model, so only the appearance and the scale change and the node stays the first one.
    r.podium->showModel(1, 2, kWoman, dressed(2), 2);
    r.app.frames(4);
    EXPECT_EQ(r.podium->getModel(1), model);
    EXPECT_EQ(model->getBorn().getAvatar()->getNode()->getParent(), r.node("node1_man").get());
    EXPECT_EQ(model->getAppearance(), dressed(2));
    // The size argument ends up as a uniform scale on the place node, so that is where to look for
    // it.
    EXPECT_EQ(r.node("node1_man")->getScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_EQ(r.node("tipsnode1_woman")->getChildren().size(), 0u);

    r.podium->deactiveModel(1);
    EXPECT_FALSE(model->isActived());
    EXPECT_EQ(r.podium->getModel(1), model) << "it stays registered";
    r.podium->showModel(1, 1, kMan, dressed(), 1);
    EXPECT_EQ(r.podium->getModel(1), model);
    EXPECT_TRUE(model->isActived());
    // Index 3 was never shown, and its size reads as a zero vector.
    EXPECT_EQ(r.podium->getIndexModelSize(3), (engine::Vector3{0, 0, 0}));
}

TEST(View3DOneVsMany, ABoxEventResetsTheOpenBoxesAndThenOpensOrClosesTheOneNamed) {
    View3DOneVsManyTestRig r;
    r.podium->active();
    r.showBoxes();
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(r.podium->getBox(i)->getAvatar()->isLoaded()) << i;
        const NormalEffectHandle* fx = r.podium->getBoxEffect(i);
        ASSERT_NE(fx, nullptr);
        // Boxes 1, 2 and 3 carry effects 10030, 10031 and 10032.
        EXPECT_EQ(fx->getId(), 10029 + i);
        EXPECT_EQ(fx->getEffect()->getParent(), r.node("boxEnode_" + std::to_string(i)).get());
    }

    r.boxEvent(true, 1);
    EXPECT_EQ(boxAction(*r.podium, 1), "open01");
    EXPECT_TRUE(r.podium->isBoxOpen(1));
    // Opening box 2 first sends box 1 back to "off", so two boxes are not left open together.
    r.boxEvent(true, 2);
    EXPECT_EQ(boxAction(*r.podium, 1), "off");
    EXPECT_FALSE(r.podium->isBoxOpen(1));
    EXPECT_EQ(boxAction(*r.podium, 2), "open01");
    EXPECT_TRUE(r.podium->isBoxOpen(2));
    // Box 3 was never opened and so has nothing on its base channel; a reset that touched closed
    // boxes would leave "off" here.
    EXPECT_EQ(boxAction(*r.podium, 3), "") << "a closed box is not reset";

    r.app.advance(0.2);
    r.boxEvent(false, 2);
    auto* play = r.podium->getBox(2)->getAvatar()->animations().current(kView3DOneVsManyTestBase);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->name, "off");
    // The closing action must run once; looping it would replay the closing for as long as the box
    // stands.
    EXPECT_FALSE(play->loop);
    EXPECT_FALSE(r.podium->isBoxOpen(2));

    r.boxEvent(true, 9); // no such box: only the reset
    EXPECT_FALSE(r.podium->isBoxOpen(2));

    r.podium->deactive();
    r.boxEvent(true, 1); // not listening any more
}

TEST(View3DOneVsMany, AnActionAskedBeforeTheBoxHasLoadedPlaysOnceItHas) {
    View3DOneVsManyTestRig r;
    r.podium->active();
    r.podium->showBox({.index = 1, .body = 5, .subNodeStr = "boxsub1"});
    // No frame has passed since showBox(), so the avatar is still loading. The action has to be
    // kept and played when the load completes, or the box would stay shut.
    r.boxEvent(true, 1);
    r.app.frames(3);
    EXPECT_EQ(boxAction(*r.podium, 1), "open01");
}

TEST(View3DOneVsMany, ASecondShowBoxOfAnIndexLeavesOneBoxAndOneEffect) {
    View3DOneVsManyTestRig r;
    r.podium->active();
    r.podium->showBox({.index = 1, .body = 5, .subNodeStr = "boxsub1"});
    r.app.frames(2);
    PropsModelComponent* first = r.podium->getBox(1);
    r.podium->showBox({.index = 1, .body = 5, .subNodeStr = "boxsub1"});
    r.app.frames(2);
    // Both reusing the box and replacing it are accepted; what fails is the same box left
    // inactive. When the pointers differ, the short circuit keeps `first` from being dereferenced,
    // which matters because a replaced box may be gone.
    EXPECT_FALSE(first == r.podium->getBox(1) && !first->isActived());
    EXPECT_TRUE(r.podium->getBox(1)->isActived());
    // One child on each node shows that the earlier avatar and effect did not stay behind under
    // the new ones.
    EXPECT_EQ(r.node("boxsub1")->getChildren().size(), 1u);
    EXPECT_EQ(r.node("boxEnode_1")->getChildren().size(), 1u);
}

TEST(View3DOneVsMany, BoxVisibilityAndTheBackgroundsFollowTheirSwitches) {
    View3DOneVsManyTestRig r;
    r.podium->active();
    r.showBoxes();
    r.podium->setBoxVisible(2, false);
    EXPECT_FALSE(r.podium->getBoxEffect(2)->getEffect()->isPlaying());
    EXPECT_TRUE(r.podium->getBoxEffect(1)->getEffect()->isPlaying());
    r.podium->setBoxVisible(7, false); // none there
    // Kind 1 shows "1vn_bg" and kind 2 shows "1vn_tips"; each switch must also hide the other
    // background.
    for (int kind : {1, 2}) {
        r.podium->changeBg(kind);
        EXPECT_EQ(r.node("1vn_bg")->isEnabled(), kind == 1);
        EXPECT_EQ(r.node("1vn_tips")->isEnabled(), kind != 1);
    }
}

TEST(View3DOneVsMany, ScreenPositionsArePixelsOfTheMainCamerasProjection) {
    View3DOneVsManyTestRig r;
    EXPECT_FALSE(r.podium->getBoxScreenPos(1)) << "no scene yet";
    EXPECT_FALSE(r.podium->getModelScreenPosition(1, 1));
    r.podium->active();
    engine::Size screen = r.app.ctx().game().getScreenSize();
    const engine::Camera& main = *r.podium->getScene()->getMainCamera();
    // The projection gives fractions of the screen, scaled here to pixels: 0.5 across a width of
    // 1280 is 640.
    auto pixels = [&](const std::string& name) {
        engine::Vector2 n = main.worldToScreen(r.node(name)->getWorldPosition());
        return engine::Vector2{n.x * screen.width, n.y * screen.height};
    };
    for (int index : {1, 3}) {
        // Without a sex, kind 2 lands on the man's plain node, the same fallback the table gives
        // for sex 0. With kWoman the tips node is used.
        EXPECT_EQ(r.podium->getModelScreenPosition(index, 2), pixels("node" + std::to_string(index) + "_man"));
        EXPECT_EQ(r.podium->getModelScreenPosition(index, 2, kWoman),
                  pixels("tipsnode" + std::to_string(index) + "_woman"));
        EXPECT_EQ(r.podium->getBoxScreenPos(index), pixels("boxnode" + std::to_string(index)));
    }
    // Guards the comparisons above: if every node projected to one pixel, they would pass without
    // proving anything.
    EXPECT_NE(pixels("node1_man"), pixels("node3_man"));
}

TEST(View3DOneVsMany, TheUICameraGoesBackOnlyWhenTheRememberedOneStillExists) {
    for (bool gone : {false, true}) {
        SCOPED_TRACE(gone);
        View3DOneVsManyTestRig r;
        engine::Renderer& renderer = r.app.engine().renderer();
        auto before = engine::Camera::create("before");
        r.app.ctx().game().setUISystemCamera(before);
        r.podium->active();
        engine::Camera::Ptr podiumCamera = renderer.getUICamera();
        // The podium must really have taken over the UI camera, or the check after deactivation
        // would pass without any restoring.
        ASSERT_NE(podiumCamera, before);
        if (gone) {
            // Drops the test's own reference. The camera is expected to die with it, so the podium
            // has nothing to restore and its own camera stays in place.
            before.reset();
        }
        r.podium->deactive();
        EXPECT_EQ(renderer.getUICamera(), gone ? podiumCamera : before);
    }
}

TEST(View3DOneVsMany, RepeatedActivationsGiveWhatTheyDropBackToThePool) {
    View3DOneVsManyTestRig r;
    ObjectPool& pool = r.app.module<ObjectPool>();
    // One full life of the stage: two models and three boxes with effects, then deactivation and
    // two frames before the next round.
    auto round = [&] {
        r.podium->active();
        r.podium->showModel(1, 1, kMan, dressed(), 1);
        r.podium->showModel(2, 1, kWoman, dressed(), 1);
        r.showBoxes();
        r.podium->deactive();
        r.app.frames(2);
    };
    // The first round fills the pool and sets the counts. The nine that follow must create nothing
    // new; a single object not handed back per round would raise a count.
    round();
    size_t models = pool.createdCount<ModelComponent>();
    size_t parts = pool.createdCount<AttachPartModelComponent>();
    size_t effects = pool.createdCount<NormalEffect>();
    for (int i = 0; i < 9; ++i) {
        round();
    }
    EXPECT_EQ(pool.createdCount<ModelComponent>(), models);
    EXPECT_EQ(pool.createdCount<AttachPartModelComponent>(), parts);
    EXPECT_EQ(pool.createdCount<NormalEffect>(), effects);
    // Ten rounds with one raise and one close each make 20 lines.
    EXPECT_EQ(r.rec.lines.size(), 20u);
}
