/*
 * Plays effects through the effect managers of a test application and checks how the pooled
 * wrapper, its handle and the engine effect below it live and end together. A play takes a wrapper
 * from the pool. A stop, a finish, a lost parent or a timed forced stop queues its release, and a
 * later frame gives it back, after which the old handle answers false. Since the next play may get
 * the same wrapper, many tests first prove that reuse and then look for leftovers of the earlier
 * use. Time moves when a test calls frames or advance, so the counts between checks matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EffectRes.h"
#include "core/common/Lifetime.h"
#include "core/common/Timer.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "engine/Engine.h"
#include "engine/scene/Effect.h"
#include "game/effect/EffectEvents.h"
#include "game/effect/EffectManager.h"
#include "game/effect/NormalEffect.h"
#include "game/effect/SceneEffectManager.h"
#include "game/effect/EffectEvents.h"
#include "game/scene/SceneEvents.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/Game.h"
#include "engine/scene/Scene.h"
#include "game/pool/ObjectPool.h"
#include "game/subpackage/SubPackageManager.h"
#include "support/ErrorText.h"

using engine::Vector3;

namespace {

constexpr int64_t kNormalEffectTestOnce = 1;
constexpr int64_t kNormalEffectTestLoop = 2;
// This row carries a scale of its own, 0.75 on each axis, which the scale test multiplies by the
// caller's factors.
constexpr int64_t kScaled = 3;
constexpr int64_t kBadFile = 4;
constexpr int64_t kParts = 5;

// Hears a wrapper's events.
struct Ear : Lifetime {
    int completes = 0;
    int loads = 0;
    // Where the engine effect stood when the loaded event arrived, noted before the listener below
    // overwrites it.
    std::vector<Vector3> positionsHeard;
    void onComplete(const EffectPlayCompleteRecord& r) {
        ++completes;
        // The event has to go out before the wrapper is released; a record made after the release
        // would hold a handle that answers false.
        EXPECT_TRUE(r.target) << "the record names the wrapper while it is still this use";
    }
    void onLoaded(const NormalEffectHandle& e) {
        ++loads;
        positionsHeard.push_back(e.getEffect()->getPosition());
        // A listener that moves the effect: the remembered position comes after it.
        e.getEffect()->setPosition({9, 9, 9});
    }
};

// gtest builds a new fixture for each test, so counts of wrappers, effects and log lines start
// afresh. The application must stay the first member: the references and the node below are taken
// from it during construction.
struct NormalEffects : ::testing::Test {
    EffectClient app;
    EffectManager& effects = app.module<EffectManager>();
    ObjectPool& pool = app.module<ObjectPool>();
    // This share keeps the parent alive. The test of a released parent has to drop it as well as
    // detach the node.
    std::shared_ptr<engine::Node> node = app.sceneNode();

    // Grows by one for each wrapper handed back, so a count of 1 after a single play shows that
    // the release happened, and happened once.
    size_t freeWrappers() { return pool.freeCount<NormalEffect>(); }
    size_t errorLines(const std::string& text) {
        size_t n = 0;
        for (const auto& l : app.log().lines) {
            // A line counts once however often the text occurs in it.
            n += l.text.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

} // namespace

TEST_F(NormalEffects, AnIdTheTableLacksIsLoggedOnceAndGivesAnUncreatedWrapper) {
    NormalEffectHandle missing = effects.play(4242, node);
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.hasCreate());
    // An empty handle must swallow setters and answer getters with neutral values: the zero
    // vector, speed 1 and a null child. Callers can therefore use the result of play without
    // checking it first.
    missing.setPosition(1, 2, 3);
    missing.setScale(2);
    missing.setVisible(true);
    EXPECT_EQ(missing.getPosition(), Vector3{});
    EXPECT_DOUBLE_EQ(missing.getSpeed(), 1);
    EXPECT_EQ(missing.getChild("hit_001"), nullptr);
    EXPECT_TRUE(node->getChildren().empty()) << "nothing is shown";
    // One line in total: the play logged it, and the seven calls on the empty handle since then
    // added none.
    EXPECT_EQ(errorLines("请检查[4242]是否存在"), 1u);
    EXPECT_EQ(effects.effectCount(), 0);
    EXPECT_EQ(freeWrappers(), 1u) << "the wrapper went straight back";
}

TEST_F(NormalEffects, AOncePlayingEffectCompletesOnceAndIsReleasedThroughTheNextFrameQueue) {
    Ear ear;
    NormalEffectHandle once = effects.play(kNormalEffectTestOnce, node);
    // Both effects report to the same listener, so a completion from the looping one would push
    // the count to 2 in the later check.
    NormalEffectHandle loop = effects.play(kNormalEffectTestLoop, node);
    once.addEventListener<&Ear::onComplete>(Event::EFFECT_PLAY_COMPLETE, &ear);
    loop.addEventListener<&Ear::onComplete>(Event::EFFECT_PLAY_COMPLETE, &ear);
    EXPECT_EQ(effects.effectCount(), 2);
    int frames = 0;
    // The limit of 60 frames turns a completion that never comes into a failed assertion instead
    // of an endless loop.
    while (ear.completes == 0 && frames < 60) {
        app.frames(1);
        ++frames;
    }
    ASSERT_EQ(ear.completes, 1);
    EXPECT_TRUE(once.hasCreate()) << "stopped at once, released later";
    // The completion only queues the release. After one more frame the wrapper is still in use,
    // and after the second it is back in the pool, so listeners and callers can still read the
    // effect in the frame where it completes.
    app.frames(1);
    EXPECT_TRUE(once.hasCreate());
    app.frames(1);
    EXPECT_FALSE(once) << "released in the second timer update";
    // The looping effect's wrapper is still out, so the pool holds just the one that completed.
    EXPECT_EQ(freeWrappers(), 1u);
    app.advance(3);
    EXPECT_EQ(ear.completes, 1) << "a looping effect never completes";
    EXPECT_TRUE(loop.hasCreate());
    EXPECT_EQ(effects.effectCount(), 1);
}

TEST_F(NormalEffects, ThePositionIsAppliedAgainAfterTheAsyncLoadedListeners) {
    Ear ear;
    // Created without being played, which leaves room to add the listener and set the position
    // before the load finishes.
    NormalEffectHandle e = effects.createNormalEffect(kNormalEffectTestLoop, node);
    e.addEventListener<&Ear::onLoaded>(NormalEffect::LocalEvent::AsyncLoaded, &ear);
    EXPECT_FALSE(e.getIsLoaded());
    e.setPosition(1, 2, 3);
    e.play();
    app.frames(1);
    EXPECT_EQ(ear.loads, 1);
    EXPECT_TRUE(e.getIsLoaded());
    // The listener moved the engine effect to 9, 9, 9 during the event. Reading 1, 2, 3 here shows
    // that the remembered position was written again after the listeners ran.
    EXPECT_EQ(e.getPosition(), (Vector3{1, 2, 3}));
    EXPECT_TRUE(e.getEffect()->isPlaying()) << "the play asked for while loading started";
}

TEST_F(NormalEffects, TheScaleIsTheRowsTimesTheUsersAndOnlyAChangeOfXCounts) {
    NormalEffectHandle e = effects.play(kScaled, node, false);
    EXPECT_EQ(e.getEffect()->getScale(), (Vector3{0.75, 0.75, 0.75}));
    // The row's 0.75 times the caller's 2 gives 1.5. The factor replaces the earlier one and is
    // not multiplied onto the scale already reached.
    e.setScale(2);
    EXPECT_EQ(e.getEffect()->getScale(), (Vector3{1.5, 1.5, 1.5}));
    // x is still 2, so the whole call is ignored, including the new y and z. A caller who wants to
    // change y or z has to change x too.
    e.setScale(2, 1, 1);
    EXPECT_EQ(e.getEffect()->getScale(), (Vector3{1.5, 1.5, 1.5})) << "x is unchanged";
    // x goes from 2 to 4, so all three axes are taken: 0.75 times 4, 2 and 1 gives 3, 1.5 and
    // 0.75.
    e.setScale(4, 2, 1);
    EXPECT_EQ(e.getEffect()->getScale(), (Vector3{3, 1.5, 0.75}));
}

TEST_F(NormalEffects, StopTwiceReleasesOnceAndTheNextUserKeepsItsEffect) {
    NormalEffectHandle first = effects.play(kNormalEffectTestLoop, node);
    first.stop();
    // The second stop comes while the release is still queued and must not queue another, or the
    // count below would drop twice and the next user could lose its effect.
    first.stop();
    app.frames(2);
    EXPECT_FALSE(first);
    EXPECT_EQ(effects.effectCount(), 0);
    NormalEffectHandle next = effects.play(kNormalEffectTestLoop, node);
    // The rest of the test means something only if the pool hands out the same wrapper. sameObject
    // compares the objects, not the uses, so it holds although the first handle is already dead.
    ASSERT_TRUE(next.sameObject(first));
    // Three frames are more than a release needs, so a leftover one would have struck by now.
    app.frames(3);
    EXPECT_TRUE(next.hasCreate());
    EXPECT_EQ(node->getChildren().size(), 1u);
    EXPECT_EQ(effects.effectCount(), 1);
}

TEST_F(NormalEffects, AStaleReleaseNeverStripsTheNextUser) {
    NormalEffectHandle first = effects.play(kNormalEffectTestLoop, node);
    // A forced stop that comes due in the update after the stop below: two releases queued,
    // a frame apart.
    first.play(0.001);
    app.frames(1);
    first.stop();
    app.frames(2); // the forced stop, then the first release
    ASSERT_FALSE(first);
    Ear ear;
    // The wrapper is taken again between the two queued releases, so the second one finds it in
    // the hands of a new user.
    NormalEffectHandle next = effects.play(kNormalEffectTestLoop, node);
    ASSERT_TRUE(next.sameObject(first));
    next.addEventListener<&Ear::onComplete>(Event::EFFECT_PLAY_COMPLETE, &ear);
    app.frames(2); // the second, stale, release
    EXPECT_TRUE(next.hasCreate());
    EXPECT_NE(next.getEffect(), nullptr);
    // A release that went through would have removed this listener along with the effect.
    EXPECT_EQ(next.get()->listenerCount(), 1u);
}

TEST_F(NormalEffects, AStaleHandleLeavesTheNextOwnersEffectListenersAndTimersAlone) {
    NormalEffectHandle old = effects.play(kNormalEffectTestLoop, node);
    old.stop();
    app.frames(2);
    NormalEffectHandle next = effects.play(kNormalEffectTestLoop, node);
    ASSERT_TRUE(next.sameObject(old));
    next.setPosition(1, 1, 1);
    next.play(10);
    // Counted after the new owner asked for its own forced stop, so that timer is included and a
    // difference below can come only from the stale handle.
    const size_t timers = app.game().timer().getTimerCount();

    Ear ear;
    // The values differ from the new owner's on purpose: position 5 against 1, scale 3 against 1,
    // a forced stop after 0.1 s against 10 s. Whatever leaks through the old handle shows in the
    // checks that follow.
    old.stop();
    old.setPosition(5, 5, 5);
    old.setScale(3);
    old.setVisible(false);
    old.play(0.1);
    old.addEventListener<&Ear::onComplete>(Event::EFFECT_PLAY_COMPLETE, &ear);
    EXPECT_FALSE(old);
    EXPECT_EQ(old.getPosition(), Vector3{}) << "a stale getter answers its neutral value";
    EXPECT_EQ(old.getRotation(), engine::Quaternion{});
    EXPECT_EQ(old.getEffect(), nullptr);
    EXPECT_EQ(next.get()->listenerCount(), 0u);
    EXPECT_EQ(app.game().timer().getTimerCount(), timers) << "no timer of the stale holder";
    // Longer than the stale 0.1 s and far shorter than the owner's 10 s, so an effect that ended
    // here would have been ended by the old handle.
    app.advance(1);
    EXPECT_TRUE(next.hasCreate());
    EXPECT_EQ(next.getPosition(), (Vector3{1, 1, 1}));
    EXPECT_EQ(next.getEffect()->getScale(), (Vector3{1, 1, 1}));
    EXPECT_TRUE(next.getEffect()->isPlaying());
    // Now 10.5 s have passed since the owner's timed play, which covers its 10 s and the frames
    // the release takes.
    app.advance(9.5);
    EXPECT_FALSE(next) << "its own forced stop still comes";
}

TEST_F(NormalEffects, ASecondTimedPlayLeavesOneForcedStop) {
    NormalEffectHandle e = effects.play(kNormalEffectTestLoop, node);
    e.play(1);
    e.play(5);
    // Past the first limit of 1 s but short of the second of 5 s. The next advance brings the
    // total to 5.5 s, past the second one too.
    app.advance(1.5);
    EXPECT_TRUE(e.hasCreate()) << "the earlier forced stop was cancelled";
    app.advance(4);
    EXPECT_FALSE(e);
}

TEST_F(NormalEffects, ACallersCompletedFadeDoesNotKeepAOncePlayingEffectFromFinishing) {
    Ear ear;
    NormalEffectHandle e = effects.play(kNormalEffectTestOnce, node);
    e.addEventListener<&Ear::onComplete>(Event::EFFECT_PLAY_COMPLETE, &ear);
    bool faded = false;
    TweenOptions fade;
    fade.alpha = 0.2;
    fade.onComplete = [&](const std::vector<std::any>&) { faded = true; };
    // The tween works directly on the engine effect, beside the wrapper that waits for the same
    // effect to finish. Ending the tween must not disturb that wait.
    TweenLite::to(e.getEffect(), 0.1, fade);
    app.advance(0.2);
    ASSERT_TRUE(faded);
    app.advance(0.5);
    EXPECT_EQ(ear.completes, 1);
    // The two frames between the completion and the release, as for any effect that plays once.
    app.frames(2);
    EXPECT_FALSE(e);
    EXPECT_EQ(freeWrappers(), 1u);
}

TEST_F(NormalEffects, AnEffectWhoseParentIsReleasedIsTakenBackAndReleasedOnce) {
    NormalEffectHandle e = effects.play(kNormalEffectTestLoop, node);
    // Both steps are needed: detaching gives up the parent's share of the node and the reset gives
    // up the fixture's.
    node->removeFromParent();
    node.reset();
    // The wrapper is not released the moment its parent dies. This frame notices the loss and
    // stops it, and the usual two frames follow.
    app.frames(1); // taken back: stopped
    EXPECT_TRUE(e.hasCreate());
    app.frames(2);
    EXPECT_FALSE(e);
    EXPECT_EQ(effects.effectCount(), 0);
    EXPECT_EQ(freeWrappers(), 1u);
    // The engine must have let go of the effect as well, not just the wrapper and the manager's
    // count.
    EXPECT_EQ(app.engine().effects().liveCount(), 0u);
}

TEST_F(NormalEffects, SettersAndGettersActOnTheEngineEffect) {
    NormalEffectHandle e = effects.play(kParts, node, false);
    auto anchor = engine::Node::create("anchor");
    e.setWorldPosition(10, 20, 30);
    e.setSpeed(2);
    e.setViewMask(4);
    e.setAdopter(anchor);
    e.setCharacterNode(anchor);
    e.setDepthBiasLevelSet(true);
    e.setDepthBiasLevel(3);
    e.setInheritScale(false);
    e.setInheritRotation(false);
    e.setRotation(engine::Quaternion::fromAngleAxis(90, {0, 1, 0}));
    // Held separately because the depth bias is read from the engine effect after the stop at the
    // end.
    auto fx = e.getEffect();
    EXPECT_EQ(e.getWorldPosition(), (Vector3{10, 20, 30}));
    EXPECT_DOUBLE_EQ(e.getSpeed(), 2);
    EXPECT_EQ(fx->getViewMask(), 4u);
    EXPECT_EQ(fx->getAdopter(), anchor);
    EXPECT_EQ(fx->getCharacterNode(), anchor);
    EXPECT_TRUE(fx->getDepthBiasLevelSet());
    EXPECT_EQ(fx->getDepthBiasLevel(), 3);
    EXPECT_FALSE(fx->getInheritScale());
    // A quarter turn about y reads back as 90 degrees here, while the direction below comes out
    // along positive x.
    EXPECT_NEAR(fx->getRotation().y, 90, 1e-9);
    EXPECT_NEAR(e.getDirection().x, 1, 1e-9);
    EXPECT_NE(e.getChild("hit_001"), nullptr);
    EXPECT_NE(e.getChild("line"), nullptr);
    // Hiding also stops the playback and showing starts it again; visibility is more than a
    // drawing flag.
    e.setVisible(false);
    EXPECT_FALSE(fx->isPlaying());
    e.setVisible(true);
    EXPECT_TRUE(fx->isPlaying());
    e.stop();
    EXPECT_FALSE(fx->getDepthBiasLevelSet()) << "a stop switches the depth bias off";
}

TEST_F(NormalEffects, RemovalByPathTakesOnlyTheNodesOwnEffectChildren) {
    const std::string a = "effect/bin/test/fx_loop.effect";
    const std::string b = "effect/bin/test/fx_scale.effect";
    auto plain = engine::Node::create("plain");
    node->addChild(plain);
    // The node ends up with four children: the plain node, two effects of the first file and one
    // of the second. Another effect of the first file hangs one level deeper, under the plain
    // node.
    effects.createEffect(a, node, false);
    effects.createEffect(a, node, false);
    effects.createEffect(b, node, false);
    auto grandchild = effects.createEffect(a, plain, false);
    EffectManager::removeEffectFromParent(node, a);
    // Four less the two effects of that file: the plain node and the effect of the other file
    // stay.
    ASSERT_EQ(node->getChildren().size(), 2u);
    EXPECT_EQ(grandchild->getParent(), plain.get());
    // Without a path, effects of whatever file go, but a child that is not an effect stays.
    EffectManager::removeEffectFromParent(node);
    ASSERT_EQ(node->getChildren().size(), 1u);
    EXPECT_EQ(node->getChildren()[0], plain);
    EXPECT_EQ(grandchild->getParent(), plain.get()) << "no grandchild";
}

TEST_F(NormalEffects, ASceneEffectStartsAfterItsDelayAndAgainAfterEveryFinishUntilRemoved) {
    SceneEffectManager scene(app.ctx());
    // The 2 is the delay before the first start, the 5 the delay from a finish to the next start.
    scene.createEffect("effect/bin/test/scene_loop.effect", node, true, 2, 5);
    ASSERT_EQ(node->getChildren().size(), 1u);
    // The cast is unchecked. It holds because the node has one child, the effect just made, as the
    // assertion above makes sure.
    auto fx = std::static_pointer_cast<engine::Effect>(node->getChildren()[0]);
    EXPECT_EQ(fx->getPlayCount(), 0) << "a looping effect";
    app.advance(1.9);
    EXPECT_FALSE(fx->isPlaying());
    app.advance(0.2);
    EXPECT_TRUE(fx->isPlaying()) << "started 2 s after creation";
    app.advance(1.0);
    EXPECT_FALSE(fx->isPlaying()) << "stopped at its finish";
    // The effect starts at about 2 s and runs for about one, so the replay falls due near 8 s.
    // This step ends at 7.9 s, just before it, and the next at 8.2 s, just after.
    app.advance(4.8);
    EXPECT_FALSE(fx->isPlaying());
    app.advance(0.3);
    EXPECT_TRUE(fx->isPlaying()) << "again 5 s after the finish";
    app.advance(1.0);
    EXPECT_FALSE(fx->isPlaying());
    // The second run has finished too, and its replay is waiting. The removal has to cancel this
    // entry.
    EXPECT_EQ(scene.pendingCount(), 1u);
    scene.removeEffectFromParent(node, "effect/bin/test/scene_loop.effect");
    EXPECT_TRUE(node->getChildren().empty());
    EXPECT_EQ(scene.pendingCount(), 0u) << "the pending replay is cancelled";
    // Longer than the 5 s between finish and replay, so a replay that survived the removal would
    // show.
    app.advance(6);
    EXPECT_FALSE(fx->isPlaying());

    scene.createEffect("effect/bin/test/scene_loop.effect", node, false, 0, 0);
    auto now = std::static_pointer_cast<engine::Effect>(node->getChildren()[0]);
    // Either state will do: the play has been asked for, whether or not it has begun by now.
    EXPECT_TRUE(now->isPlayPending() || now->isPlaying()) << "both delays 0: at once";
}

TEST_F(NormalEffects, KeyedSceneEffectsArePlacedAndRemovedByTheirKeyAndGoWithTheScene) {
    // The application's own module is used here, not a local manager as in the test before,
    // because the requests arrive over the application's event bus.
    auto& keyed = app.module<SceneEffectManager>();
    auto root = app.game().getScene()->getRoot();
    // The root may have children already, so the test compares with this number and not with zero.
    const size_t before = root->getChildren().size();
    app.bus().dispatchEvent(Event::REQUEST_ADD_CSCENE_EFFECT, SceneEffectRequest{"211116100", kNormalEffectTestLoop, {30, 0, 40}});
    // Kept to watch this one use: after the key is given a new effect, a lookup by key answers the
    // new one.
    NormalEffectHandle fire = keyed.getKeyedEffect("211116100");
    ASSERT_TRUE(fire);
    EXPECT_EQ(root->getChildren().size(), before + 1) << "under the scene's root";
    EXPECT_EQ(fire.getEffect()->getPosition(), (Vector3{30, 0, 40}));
    // The same key again replaces the effect; another key stands beside it.
    app.bus().dispatchEvent(Event::REQUEST_ADD_CSCENE_EFFECT, SceneEffectRequest{"211116100", kNormalEffectTestLoop, {1, 0, 2}});
    app.bus().dispatchEvent(Event::REQUEST_ADD_CSCENE_EFFECT, SceneEffectRequest{"211216100", kNormalEffectTestLoop, {5, 0, 5}});
    // Time for the replaced effect to pass through its stop and its queued release.
    app.advance(0.05);
    EXPECT_FALSE(fire) << "the first use was stopped and released";
    EXPECT_EQ(keyed.keyedCount(), 2u);
    EXPECT_EQ(keyed.getKeyedEffect("211116100").getEffect()->getPosition(), (Vector3{1, 0, 2}));
    // An id the table lacks places nothing and drops the key's old effect.
    app.bus().dispatchEvent(Event::REQUEST_ADD_CSCENE_EFFECT, SceneEffectRequest{"211216100", 999999, {}});
    EXPECT_FALSE(keyed.getKeyedEffect("211216100"));
    EXPECT_EQ(keyed.keyedCount(), 1u);
    // Removing a key that was never added changes nothing.
    app.bus().dispatchEvent(Event::REQUEST_REMOVE_CSCENE_EFFECT, std::string("unknown"));
    EXPECT_EQ(keyed.keyedCount(), 1u);
    // Fetched before the removal, since afterwards the key no longer leads to the effect.
    NormalEffectHandle left = keyed.getKeyedEffect("211116100");
    app.bus().dispatchEvent(Event::REQUEST_REMOVE_CSCENE_EFFECT, std::string("211116100"));
    app.advance(0.05);
    EXPECT_FALSE(left);
    EXPECT_EQ(keyed.keyedCount(), 0u);
    app.bus().dispatchEvent(Event::REQUEST_ADD_CSCENE_EFFECT, SceneEffectRequest{"k", kNormalEffectTestLoop, {}});
    NormalEffectHandle last = keyed.getKeyedEffect("k");
    app.bus().dispatchEvent(Event::LEAVE_SCENE);
    app.advance(0.05);
    EXPECT_FALSE(last) << "a keyed effect belongs to its scene";
    EXPECT_EQ(keyed.keyedCount(), 0u);
    app.advance(0.1);
    // Counts the scene's own children, so an effect that was forgotten but left in the tree would
    // be found.
    EXPECT_EQ(root->getChildren().size(), before) << "every stopped effect released";
}

TEST_F(NormalEffects, AMissingPackageMakesTheEmptyEffectAndABadFileIsAnError) {
    const std::string path = "effect/bin/test/fx_loop.effect";
    app.module<SubPackageManager>().setResMissing(path, true);
    auto empty = effects.createEffect(path, node, false);
    EXPECT_EQ(empty->getResName(), EffectManager::kEmptyEffect);
    // The same path gives the real effect as soon as the package is there; the earlier substitute
    // is not remembered for it.
    app.module<SubPackageManager>().setResMissing(path, false);
    EXPECT_EQ(effects.createEffect(path, node, false)->getResName(), path);
    EXPECT_EQ(errorOf([&] { effects.play(kBadFile, node); }),
              "创建特效失败，资源不存在或者格式不正确需要重新发布：\n【effect/bin/test/fx_bad.effect】");
    // A play that fails with an error must not leave the effect counted.
    EXPECT_EQ(effects.effectCount(), 0);
}

TEST_F(NormalEffects, APreloadLoadsTheRowsFileWithoutMakingAnEffect) {
    effects.preloadEffect(kNormalEffectTestLoop);
    // No frame has run since the request, so the file is still waiting to be loaded.
    EXPECT_TRUE(app.engine().resources().isPending(engine::ResourceKind::Effect, "effect/bin/test/fx_loop.effect"));
    EXPECT_TRUE(node->getChildren().empty());
    // Unlike play, which logs an unknown id and returns an empty handle, the preload raises an
    // error that names the id.
    EXPECT_EQ(errorOf([&] { effects.preloadEffect(4242); }), "无法播放一个配置表不存在的特效：4242");
}
