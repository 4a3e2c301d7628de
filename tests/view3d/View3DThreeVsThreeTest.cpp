/*
 * Drives a podium with three numbered places through its whole cycle: activation, placing actors,
 * replacing them and deactivation. Each test builds its own rig, activates the podium and then
 * reads the results from three sides: the nodes of the loaded scene, the actor's own record and
 * the object pool's counters. The scene exists only between active() and deactive(), so node
 * lookups belong inside that span. Actors come from the pool and must be back there once the
 * podium is closed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/global/Game.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/StageScene.h"
#include "engine/ui/View3D.h"
#include "game/common/view3D/View3DEvents.h"
#include "game/common/view3D/View3DThreeVsThreeBronComponent.h"
#include "game/model/ViewModelConst.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/ActionConst.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/PlayerLivething.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/setting/SettingsManager.h"
#include "view3d/PodiumRes.h"

namespace {

using View3DThreeVsThreeBronComponentPodium = View3DThreeVsThreeBronComponent;
using Lines = std::vector<std::string>;
// The track that current() is asked about when a test checks which action an actor plays.
constexpr int kView3DThreeVsThreeTestBase = ActionConst::AnimationProprity::BASE;

// Member order matters: members are destroyed in reverse, so the podium goes first, while the
// parent widget and the client it was built on are still alive.
struct View3DThreeVsThreeTestRig {
    ClientFixture app{podiumRes(), Start::Loaded};
    engine::Widget::Ptr parent = engine::Widget::create("awardArea");
    // Subscribed in the rig itself, before a test can activate the podium, so the first
    // renderer-quality request is recorded too.
    BusRecorder rec{app.bus(), Event::REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY,
                    Event::REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY};
    std::unique_ptr<View3DThreeVsThreeBronComponentPodium> podium;

    View3DThreeVsThreeTestRig() {
        parent->setSize({600, 400});
        app.uiSystem().getRoot()->addChild(parent);
        podium = std::make_unique<View3DThreeVsThreeBronComponentPodium>(app.ctx(),
                                          View3DThreeVsThreeBronComponentPodium::Param{.parent = parent, .scene = "scene/podium/threevsthree.scene"});
    }
    // Looks in the scene the podium holds at the moment of the call. It dereferences that scene,
    // so call it only while the podium is active, and don't keep a node across a deactivation.
    engine::Node::Ptr node(const std::string& name) const { return podium->getScene()->findNode(name); }
    // Reads the effect nodes in place order: index 0 is place 1, so an actor on place 2 alone
    // gives {false, true, false}.
    std::vector<bool> placeEffects() const {
        std::vector<bool> on;
        for (int i = 1; i <= 3; ++i) {
            on.push_back(node("3v3_effec" + std::to_string(i))->isEnabled());
        }
        return on;
    }
};

// Only body and career vary between calls. The remaining values are fixed and distinct, so a part
// copied into the wrong field of the record shows up in the comparison.
View3DThreeVsThreeBronComponentPodium::Appearance member(int64_t body, int career = LivethingConst::Career::Warrior) {
    return {.sex = LivethingConst::Sex::Woman, .career = career, .head = 11, .body = body, .leg = 41, .wing = 5};
}

} // namespace

TEST(View3DThreeVsThree, ThePlaceEffectsLightOnlyUnderOccupiedPlaces) {
    View3DThreeVsThreeTestRig r;
    r.podium->active();
    EXPECT_EQ(r.podium->getView3D()->getAnchorPoint().y, 0.5) << "centred on the parent";
    // Half of the parent's height of 400, which together with the 0.5 anchor centres the view.
    EXPECT_EQ(r.podium->getView3D()->getPosition().y, 200);
    EXPECT_EQ(r.app.engine().renderer().getUICamera(), r.podium->getScene()->getMainCamera());
    EXPECT_EQ(r.placeEffects(), (std::vector<bool>{false, false, false}));
    r.podium->showModel(2, member(1));
    EXPECT_EQ(r.placeEffects(), (std::vector<bool>{false, true, false}));
    r.podium->deactive();
    r.podium->active();
    EXPECT_EQ(r.placeEffects(), (std::vector<bool>{false, false, false})) << "a fresh scene at each activation";
    // Activation, deactivation and second activation: three switches, three recorded requests.
    EXPECT_EQ(r.rec.lines.size(), 3u);
}

TEST(View3DThreeVsThree, PlacingFillsTheActorsRecordAndAsksTheAwardIdleAtOnce) {
    View3DThreeVsThreeTestRig r;
    r.podium->active();
    r.podium->showModel(3, member(2, LivethingConst::Career::Warrior));
    PlayerLivething* actor = r.podium->getModel(3);
    ASSERT_NE(actor, nullptr);
    const PlayerLivethingVo& vo = actor->getPlayerVo();
    EXPECT_TRUE(vo.getIsUIModel());
    EXPECT_TRUE(vo.getForbidPos());
    EXPECT_EQ(vo.getViewMask(), LivethingConst::ViewMask::UIActorLivething);
    // The place number doubles as the actor's id.
    EXPECT_EQ(vo.getID(), 3);
    EXPECT_EQ(vo.getSex(), LivethingConst::Sex::Woman);
    EXPECT_EQ(vo.getHp(), 1);
    EXPECT_EQ(vo.getMaxHp(), 1);
    EXPECT_EQ(vo.getAppearance().head, 11);
    EXPECT_EQ(vo.getAppearance().body, 2);
    EXPECT_EQ(vo.getAppearance().leg, 41);
    EXPECT_EQ(vo.getAppearance().growWing, 5);
    EXPECT_EQ(actor->getNode()->getParent(), r.node("rolenode3").get());
    EXPECT_TRUE(actor->getIsActive());

    // No frame has run since showModel, so the model can't have loaded yet. The idle must
    // nevertheless already be registered on the avatar, otherwise the actor would have no action
    // to start with when its model arrives.
    EXPECT_FALSE(actor->getModelComponent().getIsLoaded());
    auto* play = actor->getModelComponent().getAvatar()->animations().current(kView3DThreeVsThreeTestBase);
    ASSERT_NE(play, nullptr) << "asked before the model has loaded";
    EXPECT_EQ(play->name,
              std::string(ViewModelConst::getPlayerModelActionPrefixName(LivethingConst::Career::Warrior)) + "dw_idle");
    EXPECT_TRUE(play->loop);
}

TEST(View3DThreeVsThree, ASecondPlacingLeavesOneActorWithTheNewAppearance) {
    View3DThreeVsThreeTestRig r;
    r.podium->active();
    r.podium->showModel(1, member(1));
    // Lets the first actor settle before it is replaced, so the second placing meets an occupied
    // place and not one still being filled.
    r.app.frames(2);
    r.podium->showModel(1, member(2));
    r.app.frames(2);
    EXPECT_EQ(r.node("rolenode1")->getChildren().size(), 1u);
    EXPECT_EQ(r.podium->getModel(1)->getPlayerVo().getAppearance().body, 2);
    // Created minus free is the number in use. The difference holds whether the second placing
    // reused the first object or made another, so the test doesn't fix the order of release and
    // acquire.
    EXPECT_EQ(r.app.module<ObjectPool>().createdCount<PlayerLivething>() -
                  r.app.module<ObjectPool>().freeCount<PlayerLivething>(),
              1u)
        << "the replaced actor went back to the pool";
}

TEST(View3DThreeVsThree, SizesAndScreenPointsOfThePlaces) {
    View3DThreeVsThreeTestRig r;
    EXPECT_FALSE(r.podium->getPonitScreenPosition(1)) << "no scene yet";
    r.podium->active();
    // An empty place answers with a zero size, not an error.
    EXPECT_EQ(r.podium->getIndexModelSize(2), (engine::Vector3{0, 0, 0}));
    r.podium->showModel(2, member(1));
    r.app.frames(2);
    EXPECT_NE(r.podium->getIndexModelSize(2), (engine::Vector3{0, 0, 0}));
    engine::Size screen = r.app.ctx().game().getScreenSize();
    engine::Vector2 n = r.podium->getScene()->getMainCamera()->worldToScreen(r.node("3v3_effec1")->getWorldPosition());
    // The camera gives fractions of the screen, which the podium scales to pixels: a fraction of
    // 0.5 on a screen 1000 wide becomes 500.
    EXPECT_EQ(r.podium->getPonitScreenPosition(1), (engine::Vector2{n.x * screen.width, n.y * screen.height}));
}

TEST(View3DThreeVsThree, DeactivationGivesTheActorsBackAndRepeatedOpeningsDoNotGrowThePool) {
    View3DThreeVsThreeTestRig r;
    ObjectPool& pool = r.app.module<ObjectPool>();
    // The created count must stay at 3 from the first round to the fifth. If a deactivation kept
    // even one actor back, the next round would have to create another and the count would rise.
    for (int round = 0; round < 5; ++round) {
        r.podium->active();
        for (int i = 1; i <= 3; ++i) {
            r.podium->showModel(i, member(1));
        }
        r.app.frames(2);
        r.podium->deactive();
        EXPECT_EQ(r.podium->getModel(1), nullptr);
        EXPECT_EQ(pool.createdCount<PlayerLivething>(), 3u);
        EXPECT_EQ(pool.freeCount<PlayerLivething>(), 3u);
    }
}
