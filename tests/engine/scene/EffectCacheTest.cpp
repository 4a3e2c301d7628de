/*
 * Follows effects from creation through loading and playing to the moment the engine takes them
 * back. An effect made synchronously is ready at once; an asynchronous one gets its content, its
 * child nodes and any waiting play at the start of the next frame. Once-playing effects leave the
 * scene when they finish, loops run until they are cut from it or taken back. The tests step whole
 * frames of 1/60 s and count callbacks, so the durations in the files are chosen to fit a few
 * frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Effect.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/ResFolder.h"
#include "support/TempDir.h"

using engine::Effect;
using engine::Node;
using engine::ResourceKind;

namespace {

// An engine over effect files of 0.1 s (once), 0.05 s (for a loop), with named elements, and
// one that is not an effect description; a scene with a holder node. Frames are 1/60 s.
struct EffectCacheTestRig {
    // Declared in order of need: the directory, the engine that reads it, then the scene made by
    // that engine. The effect files are written in the constructor body, before the first effect
    // is asked for.
    TempDir res;
    EngineFixture f{{.resDir = res.path()}};
    engine::Engine* eng = &f.engine();
    std::shared_ptr<engine::Scene> scene = eng->scenes().createScene();
    Node::Ptr holder = Node::create("holder");

    EffectCacheTestRig() {
        writeFile(res.file("fx/short.effect"), R"({"duration": 0.1})");
        writeFile(res.file("fx/loop.effect"), R"({"duration": 0.05})");
        writeFile(res.file("fx/bad.effect"), "not json");
        writeFile(res.file("fx/parts.effect"), R"({
            "duration": 1,
            "elements": [
                {"name": "hit_001", "position": [0, 50, 0]},
                {"name": "line", "particle": {"techniques": [
                    {"name": "beam", "affectors": [{"name": "end", "position": [0, 0, 300]}],
                     "renderer": {"uvRepeat": [4, 1]}}
                ]}},
                {"position": [1, 2, 3]}
            ]})");
        scene->getRoot()->addChild(holder);
    }
    // Hangs the new effect below holder, so it counts as being in the scene. A refused file gives
    // null, which is passed on without touching the tree.
    std::shared_ptr<Effect> make(const char* path, int playCount, bool async) {
        auto e = eng->effects().create(path, playCount, async);
        if (e) {
            holder->addChild(e);
        }
        return e;
    }
};

// The rig is a separate struct so that a test can also build further engines of its own, one for
// each case.
struct EffectCacheTest : ::testing::Test, EffectCacheTestRig {};

} // namespace

TEST_F(EffectCacheTest, ASynchronousEffectIsLoadedAtOnceAnAsynchronousOneAtTheStartOfTheNextFrame) {
    auto sync = make("fx/short.effect", 1, false);
    auto async = make("fx/short.effect", 1, true);
    EXPECT_TRUE(sync->isLoaded());
    EXPECT_FALSE(async->isLoaded());
    std::vector<std::string> seen;
    // Registered before the frame that completes the load; together with the begin-frame callback
    // it records which of the two comes first.
    async->onLoaded([&] { seen.push_back("loaded"); });
    eng->app().setBeginFrameCallback(
        [&](double) { seen.push_back(async->isLoaded() ? "frame, loaded" : "frame, loading"); });
    async->play();
    EXPECT_FALSE(async->isPlaying());
    EXPECT_TRUE(async->isPlayPending()) << "a play asked for while loading waits";
    f.frames(1);
    // The load completes before the begin-frame callback runs, so frame code already sees the
    // effect loaded.
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "frame, loaded"}));
    EXPECT_TRUE(async->isPlaying()) << "and starts when the load completes";
    // Adds one more entry from the frame callback, making three; a repeated load notice would make
    // four.
    f.frames(1);
    EXPECT_EQ(seen.size(), 3u) << "the load is told once";
}

TEST_F(EffectCacheTest, APreloadMakesNothingAndASynchronousCreationCompletesItAtOnce) {
    // Starts a load that waits for the next frame and creates no effect object.
    eng->effects().preload("fx/short.effect");
    EXPECT_TRUE(eng->resources().isPending(ResourceKind::Effect, "fx/short.effect"));
    EXPECT_FALSE(eng->resources().isLoaded(ResourceKind::Effect, "fx/short.effect"));
    EXPECT_EQ(eng->effects().liveCount(), 0u);
    // Cannot wait for a frame, so it finishes the pending load itself and takes it off the waiting
    // list.
    auto sync = make("fx/short.effect", 1, false);
    EXPECT_FALSE(eng->resources().isPending(ResourceKind::Effect, "fx/short.effect"));
    EXPECT_TRUE(sync->isLoaded());

    eng->effects().preload("fx/loop.effect");
    f.frames(1);
    EXPECT_FALSE(eng->resources().isPending(ResourceKind::Effect, "fx/loop.effect"));
    // No effect holds this file, yet it is still loaded after the frame.
    EXPECT_TRUE(eng->resources().isLoaded(ResourceKind::Effect, "fx/loop.effect")) << "kept loaded for later use";
}

TEST_F(EffectCacheTest, StoppingTheNodesActionsNeitherStopsNorFinishesThePlayClock) {
    auto once = make("fx/short.effect", 1, false);
    int finished = 0;
    once->onFinished([&] { ++finished; });
    once->play();
    // A caller's fade that runs to its end, then the reset every tween completion does.
    once->runAction(engine::act::fadeTo(0.02, 0.5));
    // Two frames are 0.033 s, past the 0.02 s of the fade but well inside the 0.1 s of the effect.
    f.frames(2);
    EXPECT_DOUBLE_EQ(once->getAlpha(), 0.5);
    // The play clock is not one of the node's actions; if it were, this call would end the effect
    // without its finish notice.
    once->stopAllActions();
    EXPECT_TRUE(once->isPlaying());
    // Eight frames in all make 0.133 s, past the duration of 0.1 s.
    f.frames(6);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(once->getParent(), nullptr) << "a once-playing effect is released when it has finished";
    EXPECT_EQ(eng->effects().liveCount(), 0u);
}

TEST_F(EffectCacheTest, ALoopingEffectTellsTheEndOfEveryPlayOfItsFileAndPlaysOn) {
    // A play count of 0 loops without end.
    auto loop = make("fx/loop.effect", 0, false);
    int ends = 0;
    loop->onFinished([&] { ++ends; });
    loop->play();
    // One frame more than the twelve that make up 0.2 s, so rounding cannot hide the fourth end.
    f.frames(13); // 0.22 s: four plays of 0.05 s
    EXPECT_EQ(ends, 4);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_EQ(loop->getParent(), holder.get());
    loop->setSpeed(2);
    ends = 0;
    // The same time at speed 2 moves the clock by about 0.43 s, which holds eight whole plays of
    // 0.05 s.
    f.frames(13);
    EXPECT_EQ(ends, 8) << "the clock runs at the effect's speed";
}

TEST_F(EffectCacheTest, AnEffectCutFromItsSceneIsTakenBackAtTheNextFrame) {
    struct Case {
        const char* what;
        // Takes the rig as an argument because each case runs on a fresh one and not on the test's
        // own.
        std::function<void(EffectCacheTestRig&)> cut;
    };
    const Case cases[] = {
        {"its parent removed", [](EffectCacheTestRig& r) { r.holder->removeFromParent(); }},
        {"its parent released",
         [](EffectCacheTestRig& r) {
             r.holder->removeFromParent();
             // Drops the rig's own reference too, so the parent is destroyed while its effect is
             // still playing.
             r.holder.reset();
         }},
        {"the scene cleared", [](EffectCacheTestRig& r) { r.scene->clearContent(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EffectCacheTestRig r;
        std::weak_ptr<Effect> weak;
        int takenBack = 0;
        {
            auto e = r.make("fx/loop.effect", 0, false);
            e->play();
            e->onEnterCache([&] { ++takenBack; });
            // The strong reference ends with this block. From here on only the scene and the
            // engine can keep the effect alive, which is what the expired check below relies on.
            weak = e;
        }
        r.f.frames(1);
        EXPECT_EQ(takenBack, 0) << "an effect in its scene stays";
        // The cut itself tells nobody; the effect is found to be out of its scene when the next
        // frame runs.
        c.cut(r);
        EXPECT_EQ(takenBack, 0) << "not at once";
        r.f.frames(1);
        EXPECT_EQ(takenBack, 1);
        EXPECT_TRUE(weak.expired()) << "nothing holds it any more";
        // Further frames must not report the same effect again.
        r.f.frames(2);
        EXPECT_EQ(takenBack, 1);
    }
}

TEST_F(EffectCacheTest, ATestMayAskTheEngineToTakeAnEffectBack) {
    auto e = make("fx/loop.effect", 0, false);
    e->play();
    int takenBack = 0;
    e->onEnterCache([&] { ++takenBack; });
    // Does at once what a cut from the scene brings about a frame later: the callback runs, play
    // stops and the effect leaves its parent.
    eng->effects().takeBack(e);
    EXPECT_EQ(takenBack, 1);
    EXPECT_FALSE(e->isPlaying());
    EXPECT_EQ(e->getParent(), nullptr);
    // The effect is already back, so a second call does nothing, even though e still holds the
    // object.
    eng->effects().takeBack(e);
    EXPECT_EQ(takenBack, 1) << "once";
}

TEST_F(EffectCacheTest, TheElementsOfTheFileAreNamedChildNodes) {
    auto sync = make("fx/parts.effect", 0, false);
    auto hit = sync->getChild("hit_001");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->getPosition(), (engine::Vector3{0, 50, 0}));
    auto line = sync->getChild("line");
    ASSERT_NE(line, nullptr);
    // The particle data hangs on the element's node as a component, looked up by the component's
    // name.
    auto particle = line->getComponent<engine::ParticleSystem>(engine::ParticleSystem::kComponentName);
    ASSERT_NE(particle, nullptr);
    ASSERT_EQ(particle->getNumTechniques(), 1u);
    auto* beam = particle->getTechnique(0);
    EXPECT_EQ(beam->name, "beam");
    ASSERT_TRUE(beam->renderer.has_value());
    EXPECT_EQ(beam->renderer->uvRepeat, (engine::Vector2{4, 1}));
    auto* end = engine::ParticleSystem::getAffector(*beam, "end");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->position, (engine::Vector3{0, 0, 300}));
    // An index past the last technique gives null, so callers can probe without checking the
    // count.
    EXPECT_EQ(particle->getTechnique(1), nullptr);
    EXPECT_EQ(sync->getChildren().size(), 2u) << "an element without a name makes nothing";

    auto async = make("fx/parts.effect", 0, true);
    // Before the load completes there are no child nodes to find.
    EXPECT_EQ(async->getChild("hit_001"), nullptr);
    f.frames(1);
    EXPECT_NE(async->getChild("hit_001"), nullptr) << "built when the load completes";
}

TEST_F(EffectCacheTest, AFileThatIsNotAnEffectDescriptionMakesNoEffectAMissingOneAnEmptyEffect) {
    EXPECT_EQ(eng->effects().create("fx/bad.effect", 1, false), nullptr);
    // Even the asynchronous form refuses the file at creation, so the caller need not wait a frame
    // to learn of it.
    EXPECT_EQ(eng->effects().create("fx/bad.effect", 1, true), nullptr);
    auto missing = make("fx/none.effect", 1, false);
    ASSERT_NE(missing, nullptr);
    // A missing file is not refused: the effect exists, with no length and no elements.
    EXPECT_DOUBLE_EQ(missing->getDuration(), 0);
    EXPECT_TRUE(missing->getChildren().empty());
}

TEST_F(EffectCacheTest, TheWorldDirectionIsSetThroughTheParentsTurn) {
    holder->setRotation({0, 90, 0}); // +z of the holder points along world +x
    auto e = make("fx/loop.effect", 0, false);
    // World +z has to be turned back through the holder's 90 degrees. The holder's +z points along
    // world +x and its +x along world -z, so the local direction is -x.
    e->setWorldDirection({0, 0, 1});
    const engine::Vector3 d = e->getWorldDirection();
    EXPECT_NEAR(d.x, 0, 1e-9);
    EXPECT_NEAR(d.z, 1, 1e-9);
    EXPECT_NEAR(e->getDirection().x, -1, 1e-9) << "in the holder's space";
}
