/*
 * Plays effects on widgets and in the scene, lets the clock run past their end and checks that
 * nothing is left behind. UIEffectManager makes each UI effect a child of the given widget and
 * tracks the play-once ones by window, until they end or the window closes. EffectManager instead
 * gives out handles to wrappers that go back to an ObjectPool, so those tests also check when a
 * handle goes stale and how often a wrapper is returned.
 */
#include <gtest/gtest.h>

#include "FeedbackWindows.h"
#include "core/global/Game.h"
#include "core/common/ScriptError.h"
#include "core/global/GameScene.h"
#include "core/global/ModulesDefine.h"
#include "engine/Engine.h"
#include "engine/scene/Effect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EffectWidget.h"
#include "game/effect/EffectManager.h"
#include "game/effect/NormalEffect.h"
#include "game/effect/UIEffectManager.h"
#include "game/effect/util/ResourceLoadStatics.h"
#include "game/event/Event.h"
#include "game/pool/ObjectPool.h"
#include "support/ErrorText.h"

namespace {

struct UIEffects : ::testing::Test {
    ClientFixture t{feedbackRes(), Start::Loaded};
    // Initialised from t, so it must stay declared after it.
    UIEffectManager& effects = t.ctx().modules().get<UIEffectManager>();
    View* window = nullptr;
    engine::Widget::Ptr slot;
    void SetUp() override {
        addFeedbackWindows(t.uiList());
        window = t.ui().open("Popup1");
        ASSERT_NE(window, nullptr);
        slot = window->getWidget("conSlot");
    }
    // A node in the game's scene to play scene effects on.
    engine::Node::Ptr sceneNode() {
        auto node = engine::Node::create("holder");
        // Hangs the node under the scene's root, so that an effect played on it belongs to the
        // running scene.
        t.game().scene().getScene()->getRoot()->addChild(node);
        return node;
    }
};

TEST_F(UIEffects, AnEditorEffectIsAChildWidgetOfItsFileThatRemovesItselfOnceItHasPlayed) {
    auto w = effects.play(5001, slot);
    auto view = std::dynamic_pointer_cast<engine::EffectView>(w);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(w->getParent(), slot.get());
    EXPECT_EQ(w->getName(), "test/fx_once");
    EXPECT_EQ(view->getEffectFile(), "ui/interface/test/fx_once.effect");
    // The parameter records the kind of widget made: 1 for an effect file, 2 for a skeleton.
    EXPECT_EQ(w->getParamInt("effectType"), 1);
    EXPECT_FALSE(view->isLoop());
    EXPECT_EQ(effects.trackedCount(window), 1u);
    // Both local pointers are dropped so that the test does not keep the widget alive. The
    // tracking entry goes with the widget's destruction, which a held pointer would delay.
    w.reset();
    view.reset();
    // The effect is still there at 0.4 s and gone at 0.6 s, so its playing time lies between the
    // two.
    t.advance(0.4);
    EXPECT_EQ(slot->getChildrenCount(), 1u);
    t.advance(0.2);
    EXPECT_EQ(slot->getChildrenCount(), 0u);
    EXPECT_EQ(effects.trackedCount(window), 0u) << "its destruction leaves no entry behind";
}

TEST_F(UIEffects, ASkeletalEffectPlaysItsSkeletonOnTheDefaultAnimation) {
    auto w = effects.play(5003, slot);
    // The same play call gives another widget class here; the table row decides which, and the
    // cast tells them apart.
    auto skeleton = std::dynamic_pointer_cast<engine::SkeletonAnimation>(w);
    ASSERT_NE(skeleton, nullptr);
    EXPECT_TRUE(skeleton->isInitialised());
    EXPECT_EQ(skeleton->getSkeletonFile(), "uieffect/test/bones/skeleton.json");
    EXPECT_EQ(skeleton->getAtlasFile(), "uieffect/test/bones/skeleton.atlas");
    EXPECT_EQ(skeleton->getAnimation(), "");
    EXPECT_EQ(w->getParamInt("effectType"), 2);
    t.advance(0.6);
    EXPECT_EQ(slot->getChildrenCount(), 0u);
}

TEST_F(UIEffects, ClosingTheWindowDisposesItsOnceEffectsButNotTheLoopingOnes) {
    auto w = effects.play(5001, slot);
    auto looping = effects.play(5002, slot);
    EXPECT_EQ(effects.trackedCount(window), 1u) << "a looping effect is its caller's";
    // Taken while one effect is tracked, so the manager's own close listener is already in the
    // count.
    size_t listeners = window->listenerCount(EventType(Event::UI_CLOSE));
    t.ui().close("Popup1");
    // One frame lets the disposal finish before the parents are read.
    t.frames(1);
    EXPECT_EQ(w->getParent(), nullptr);
    EXPECT_EQ(looping->getParent(), slot.get());
    ASSERT_EQ(t.ui().open("Popup1"), window);
    effects.play(5001, slot);
    // Two plays of one row are two tracked entries, yet they share the window's single close
    // listener. A listener for each play would pile up on a cached window.
    effects.play(5001, slot);
    EXPECT_EQ(effects.trackedCount(window), 2u);
    EXPECT_EQ(window->listenerCount(EventType(Event::UI_CLOSE)), listeners) << "one close listener, not two";
}

TEST_F(UIEffects, AnEffectUnderNoWindowIsNotTracked) {
    auto loose = engine::Widget::create("loose");
    // The parent hangs directly from the UI root, so no window's closing could dispose of the
    // effect; it still has to remove itself at its end.
    t.engine().uiSystem().getRoot()->addChild(loose);
    effects.play(5001, loose);
    EXPECT_EQ(loose->getChildrenCount(), 1u);
    t.advance(0.6);
    EXPECT_EQ(loose->getChildrenCount(), 0u);
}

TEST_F(UIEffects, DisposeTakesOnlyWidgetsItMade) {
    auto plain = engine::Widget::create("plain");
    slot->addChild(plain);
    // A widget the manager did not make is refused with a log message and keeps its parent.
    effects.dispose(plain);
    EXPECT_TRUE(t.log().contains("请使用UIEffectManager来创建，释放ui特效"));
    EXPECT_EQ(plain->getParent(), slot.get());
    auto looping = effects.play(5002, slot);
    effects.dispose(looping);
    EXPECT_EQ(looping->getParent(), nullptr);
}

TEST_F(UIEffects, AMissingRowOrParentIsAnError) {
    // Unlike a wrong dispose, which only logs, these calls raise an error. The first id has no
    // row; the second has one but no widget to play on.
    EXPECT_EQ(errorOf([&] { effects.play(4242, slot); }), "无法播放一个UI特效：【4242】");
    EXPECT_EQ(errorOf([&] { effects.play(5001, nullptr); }), "无法在一个空的Widget播放特效:5001");
}

TEST_F(UIEffects, ScenePlayTakesAPooledWrapperThatGoesBackWhenTheEffectHasPlayed) {
    EffectManager& scene = t.ctx().modules().get<EffectManager>();
    ObjectPool& pool = t.ctx().modules().get<ObjectPool>();
    auto node = sceneNode();
    auto first = scene.play(7001, node, false);
    ASSERT_TRUE(first.hasCreate());
    EXPECT_EQ(scene.effectCount(), 1);
    auto effect = first.getEffect();
    EXPECT_EQ(effect->getResName(), "effect/bin/test/fx_scene.effect");
    EXPECT_EQ(effect->getLoadLevel(), 2);
    // The handle passes the position on to the effect it holds.
    first.setPosition(1, 2, 3);
    EXPECT_EQ(effect->getPosition(), (engine::Vector3{1, 2, 3}));
    t.advance(0.6);
    EXPECT_FALSE(first.hasCreate()) << "released through the next-frame queue";
    EXPECT_FALSE(first) << "the holder's handle has gone stale";
    EXPECT_EQ(scene.effectCount(), 0);
    EXPECT_EQ(pool.freeCount<NormalEffect>(), 1u);
    auto again = scene.play(7001, node, false);
    // The two handles share one wrapper but differ as uses, so an old holder cannot take the new
    // effect for its own.
    EXPECT_TRUE(again.sameObject(first)) << "the pool hands the wrapper out again";
    EXPECT_NE(again, first) << "to a new use";
    // play is lenient about a missing row: it logs and returns a handle with nothing created.
    // createEffectCache raises an error for the same id.
    auto missing = scene.play(4242, node, false);
    EXPECT_FALSE(missing.hasCreate());
    EXPECT_TRUE(t.log().contains("请检查[4242]是否存在"));
    EXPECT_EQ(errorOf([&] { scene.createEffectCache(4242, node); }), "无法播放一个配置表不存在的特效：4242");
    EXPECT_EQ(errorOf([&] { scene.createEffectCache(7001, nullptr); }), "无法在一个空节点上播放特效");
}

TEST_F(UIEffects, StopTwiceInOneFrameReleasesOnce) {
    EffectManager& scene = t.ctx().modules().get<EffectManager>();
    ObjectPool& pool = t.ctx().modules().get<ObjectPool>();
    auto node = sceneNode();
    auto e = scene.play(7001, node, false);
    e.stop();
    // Both stops come before any frame has run, so the release is still pending at the second.
    // Releasing twice would give a free count of 2 and an effect count of -1.
    e.stop();
    t.advance(0.1);
    EXPECT_EQ(pool.freeCount<NormalEffect>(), 1u);
    EXPECT_EQ(scene.effectCount(), 0);
    EXPECT_TRUE(node->getChildren().empty());
}

} // namespace
