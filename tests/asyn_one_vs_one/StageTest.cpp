/*
 * Drives the arena stage through opening, showing fighters in three slots, and closing, and checks
 * what is left in the scene and on the event bus. Each test builds a StageRig, which owns the
 * client, a parent widget, a bus recorder and the stage. active() has to come before showModel(),
 * which otherwise creates no actor, and deactive() hands the actors back. Counting scene children
 * and recorded event lines shows leftovers or doubled work that the getters alone would hide.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/framework/TwoPhase.h"
#include "engine/Engine.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Effect.h"
#include "engine/ui/View3D.h"
#include "game/common/view3D/View3DAsynOneVsOneModelComponent.h"
#include "game/common/view3D/View3DEvents.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/PlayerLivething.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "stage/StageRes.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

namespace {

using Stage = View3DAsynOneVsOneModelComponent;
using Appearance = ShowModelComponent::Appearance;

// The stage tests' models and a scene of three slots ("Node1" scaled 1.5) and three effect
// places, with the refresh effect.
FixtureOptions arenaStageRes() {
    FixtureOptions o = stageRes();
    o.folders.push_back({"scene/arena", CLIENT_TESTS_DIR "/asyn_one_vs_one/res/scene"});
    // Only the bytes of an entry already listed are swapped, so the effect table ends up with one
    // row, 3028, pointing at a test resource. If stageRes() stopped listing that path, the loop
    // would change nothing.
    for (auto& [path, bytes] : o.files) {
        if (path == "config/effect.tbl") {
            bytes = R"(return { [3028] = { resource = "test/glow" } })";
        }
    }
    return o;
}

// Members are built top to bottom and destroyed in reverse: the client, parent and recorder exist
// before the stage, and the stage goes first while the client it was given is still alive.
// Reordering them would break that.
struct StageRig {
    ClientFixture app{arenaStageRes(), Start::Loaded};
    engine::Widget::Ptr parent = engine::Widget::create("modelArea");
    BusRecorder rec{app.bus(), Event::REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY,
                    Event::REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY};
    framework::Owned<Stage> stage;

    StageRig() {
        parent->setSize({600, 400});
        app.uiSystem().getRoot()->addChild(parent);
        stage = framework::make<Stage>(app.ctx(), StageParams{.parent = parent, .scene = "scene/arena/arena_stage.scene"});
    }
    size_t effectsAt(int slot) const {
        engine::Node::Ptr at = stage->getScene()->findNode("EffectNode" + std::to_string(slot));
        size_t n = 0;
        for (const engine::Node::Ptr& c : at->getChildren()) {
            n += std::dynamic_pointer_cast<engine::Effect>(c) != nullptr;
        }
        return n;
    }
    size_t quality(const std::string& name) const {
        size_t n = 0;
        for (const std::string& l : rec.lines) {
            // rfind with position 0 matches only at the start, making this a prefix count: a
            // recorded line may carry more text after the event name.
            n += l.rfind(name, 0) == 0;
        }
        return n;
    }
};

Appearance look(int64_t body, int sex = LivethingConst::Sex::Woman) {
    return {.sex = sex, .career = LivethingConst::Career::Warrior, .head = 11, .body = body, .leg = 41, .wing = 5};
}

} // namespace

// Three plain showings come first, then three with the refresh flag: the effect count per slot
// goes from 0 to 1, so the second showing lights one effect and the first lit none.
TEST(AsynArenaStage, ARefreshLightsTheEffectAtEverySlotAndAPlainShowingDoesNot) {
    StageRig r;
    r.stage->active();
    for (int slot = 1; slot <= 3; ++slot) {
        r.stage->showModel(slot, look(1), false);
    }
    EXPECT_EQ(r.effectsAt(1) + r.effectsAt(2) + r.effectsAt(3), 0u);
    for (int slot = 1; slot <= 3; ++slot) {
        r.stage->showModel(slot, look(2), true);
    }
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(r.effectsAt(slot), 1u);
        PlayerLivething* actor = r.stage->getModel(slot);
        ASSERT_NE(actor, nullptr);
        EXPECT_EQ(actor->getNode()->getParent()->getName(), "Node" + std::to_string(slot));
        const PlayerLivethingVo& vo = actor->getPlayerVo();
        EXPECT_EQ(vo.getID(), slot);
        EXPECT_EQ(vo.getAppearance().body, 2);
        EXPECT_EQ(vo.getAppearance().growWing, 5);
        EXPECT_TRUE(vo.getForbidPos());
    }
    auto effect = std::dynamic_pointer_cast<engine::Effect>(
        r.stage->getScene()->findNode("EffectNode2")->getChildren().back());
    ASSERT_NE(effect, nullptr);
    EXPECT_DOUBLE_EQ(effect->getScale().x, 0.5);
    EXPECT_DOUBLE_EQ(r.stage->getModel(1)->getNode()->getScale().x, 1.5) << "the slot node's scale";
    EXPECT_DOUBLE_EQ(r.stage->getModel(2)->getNode()->getScale().x, 1.0);
}

TEST(AsynArenaStage, ShowingASlotAgainKeepsOneActorAndDeactivatesTheFirstOnce) {
    StageRig r;
    r.stage->active();
    r.stage->showModel(2, look(1), false);
    PlayerLivething* first = r.stage->getModel(2);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->getIsActive());
    r.stage->showModel(2, look(2), false);
    PlayerLivething* second = r.stage->getModel(2);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->getIsActive());
    // Two children here would mean the replaced actor was left under the node.
    EXPECT_EQ(r.stage->getScene()->findNode("Node2")->getChildren().size(), 1u);
    EXPECT_EQ(first, second) << "the first went back to the pool and was handed out again";
    // Removing an empty slot, and a slot twice, change nothing.
    r.stage->deactiveModel(1);
    r.stage->deactiveModel(2);
    r.stage->deactiveModel(2);
    EXPECT_EQ(r.stage->getModel(2), nullptr);
    EXPECT_FALSE(second->getIsActive());
    EXPECT_TRUE(r.stage->getScene()->findNode("Node2")->getChildren().empty());
}

TEST(AsynArenaStage, DeactivationEmptiesTheSlotsAndAnInactiveStageDoesNothing) {
    StageRig r;
    r.stage->deactive();
    // deactive() before any active() must send no close request, since nothing was raised.
    EXPECT_TRUE(r.rec.lines.empty());
    r.stage->showModel(1, look(1), true);
    EXPECT_EQ(r.stage->getModel(1), nullptr) << "no actor while inactive";
    r.stage->active();
    r.stage->showModel(1, look(1), false);
    r.stage->showModel(3, look(2), false);
    PlayerLivething* one = r.stage->getModel(1);
    r.stage->deactive();
    EXPECT_FALSE(one->getIsActive());
    EXPECT_EQ(r.stage->getModel(1), nullptr);
    EXPECT_EQ(r.stage->getModel(3), nullptr);
    EXPECT_EQ(r.stage->getScene(), nullptr);
    EXPECT_EQ(r.stage->getView3D()->getParent(), r.parent.get()) << "the widget stays for the next opening";
    r.stage->deactive();
    // Three deactive() calls ran, but only the second followed an active(), so one close request
    // is due.
    EXPECT_EQ(r.quality("REQUEST_UIVIEW3D_CLOSE"), 1u);
}

TEST(AsynArenaStage, FiveOpeningsRaiseAndRestoreTheRenderQualityFiveTimesEach) {
    StageRig r;
    for (int i = 0; i < 5; ++i) {
        r.stage->active();
        // The repeated active() must be ignored; were it counted, there would be 10 open requests
        // against 5 closes.
        r.stage->active();
        r.stage->showModel(1, look(1), false);
        r.stage->deactive();
    }
    EXPECT_EQ(r.quality("REQUEST_UIVIEW3D_OPEN"), 5u);
    EXPECT_EQ(r.quality("REQUEST_UIVIEW3D_CLOSE"), 5u);
    EXPECT_EQ(r.rec.lines.size(), 10u);
}

// The expected zooms fit the screen's aspect ratio over 16:9, capped at 1: 1024/768 is 1.333, and
// 1.333 / 1.778 gives 0.75, while 2400/1080 is 2.222 and stays at 1.0.
TEST(AsynArenaStage, ATallerScreenZoomsTheCameraAndAWideOneLeavesIt) {
    struct Case {
        engine::Size screen;
        double zoom;
    };
    for (const Case& c : {Case{{1024, 768}, 0.75}, Case{{1280, 720}, 1.0}, Case{{2400, 1080}, 1.0}}) {
        SCOPED_TRACE(c.screen.width);
        StageRig r;
        r.app.engine().app().setScreenSize(c.screen);
        r.stage->active();
        EXPECT_DOUBLE_EQ(r.stage->getScene()->getMainCamera()->getZoom(), c.zoom);
    }
}

TEST(AsynArenaStage, AnActorCastsShadowsOnceItsModelHasLoaded) {
    StageRig r;
    r.stage->active();
    r.stage->showModel(1, look(1), false);
    ModelComponent& model = r.stage->getModel(1)->getModelComponent();
    ASSERT_FALSE(model.getIsLoaded()) << "loads after the frame";
    // The avatar may be null until the load ends, so it is tested before use.
    EXPECT_FALSE(model.getAvatar() && model.getAvatar()->getCastShadows());
    r.app.frames(1);
    ASSERT_TRUE(model.getIsLoaded());
    EXPECT_TRUE(model.getAvatar()->getCastShadows());
    // A pooled actor handed out again with its model loaded casts them at once.
    r.stage->deactive();
    r.stage->active();
    // No frame runs after this showing, so the loaded model has to be one the pooled actor kept.
    // Using slot 2 instead of 1 shows that reuse is not tied to a slot.
    r.stage->showModel(2, look(1), false);
    ModelComponent& again = r.stage->getModel(2)->getModelComponent();
    ASSERT_TRUE(again.getIsLoaded());
    EXPECT_TRUE(again.getAvatar()->getCastShadows());
}
