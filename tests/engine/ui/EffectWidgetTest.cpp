/*
 * Runs effect views and scene effects against a simulated clock and checks when a play ends and
 * what follows from it. The fixture writes small effect files into a temporary folder and builds
 * an engine over it. The tests then acquire a file as a resource, hand it to a view or effect and
 * let frames() move the clock. Each frame count is chosen against the 0.3 s of the short file. The
 * last test uses the same folder for a word list.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Effect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EffectWidget.h"
#include "engine/ui/WidgetKinds.h"
#include "support/EngineFixture.h"
#include "support/ResFolder.h"
#include "support/TempDir.h"

namespace {

// An engine over a resource folder with two effect files: one of 0.3 s, one without a time.
struct EffectWidgets : ::testing::Test {
    TempDir res;
    // Declared after res because it needs the path, and destroyed before it, so the folder
    // outlives the engine.
    EngineFixture f{{.resDir = res.path()}};
    engine::Engine* eng = &f.engine();
    void SetUp() override {
        writeFile(res.file("fx/short.effect"), R"({"duration": 0.3})");
        writeFile(res.file("fx/bare.effect"), "not json");
    }
    std::shared_ptr<const engine::Resource> file(const char* path) {
        return eng->resources().acquire(engine::ResourceKind::Effect, path);
    }
    void frames(int n, double dt = 0.05) {
        for (int i = 0; i < n; ++i) {
            // The clock must move before the frame runs, or the frame would see no time pass. The
            // default step is 50000 microseconds.
            f.clock().advanceMicros(static_cast<int64_t>(dt * 1e6));
            eng->app().runFrame();
        }
    }
};

TEST_F(EffectWidgets, TheFileGivesThePlayTimeAndAFileWithoutOnePlaysForNoTime) {
    EXPECT_DOUBLE_EQ(file("fx/short.effect")->duration, 0.3);
    // Unparsable text and a missing file both still yield a resource to read, with a duration of
    // 0.
    EXPECT_DOUBLE_EQ(file("fx/bare.effect")->duration, 0);
    EXPECT_DOUBLE_EQ(file("fx/missing.effect")->duration, 0);
}

TEST_F(EffectWidgets, AOncePlayingViewCompletesAfterItsTimeAndThenRemovesItself) {
    auto root = eng->uiSystem().getRoot();
    auto view = engine::EffectView::create("fx");
    root->addChild(view);
    view->setRemoveOnComplete(true);
    int completed = 0;
    bool destroyed = false;
    view->onCompleted([&] { ++completed; });
    view->onDestroyed([&] { destroyed = true; });
    view->setEffectFile(file("fx/short.effect"));
    EXPECT_TRUE(view->isPlaying());
    // Five frames make 0.25 s, short of 0.3 s; the two after them make 0.35 s and pass the end.
    frames(5);
    EXPECT_EQ(completed, 0);
    frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(view->isPlaying());
    EXPECT_EQ(view->getParent(), nullptr);
    // The test's own pointer is the last one, so dropping it here fires the callback while
    // `destroyed` is still in scope.
    view.reset();
    EXPECT_TRUE(destroyed) << "let go of at the end of the frame, and it says so";
}

TEST_F(EffectWidgets, ALoopingViewPlaysOnAndAViewThatStaysIsKeptAfterItsPlay) {
    auto root = eng->uiSystem().getRoot();
    auto looping = engine::EffectView::create();
    auto staying = engine::EffectView::create();
    root->addChild(looping);
    root->addChild(staying);
    looping->setLoop(true);
    looping->setEffectFile(file("fx/short.effect"));
    staying->setEffectFile(file("fx/short.effect"));
    // One second, more than three plays of the short file.
    frames(20);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_FALSE(staying->isPlaying());
    EXPECT_EQ(staying->getParent(), root.get());
    auto copy = std::dynamic_pointer_cast<engine::EffectView>(looping->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isLoop());
    EXPECT_EQ(copy->getEffectFile(), "fx/short.effect");
    EXPECT_FALSE(copy->isPlaying()) << "a copy does not play";
    EXPECT_NE(engine::createWidgetOfKind("SkeletonAnimation"), nullptr);
}

TEST_F(EffectWidgets, AOncePlayingSceneEffectFinishesAndReleasesItself) {
    auto scene = eng->scenes().createScene();
    auto holder = engine::Node::create("holder");
    scene->getRoot()->addChild(holder);
    // The second argument sets the two apart: with 1 the effect ends after its play, with 0 it
    // runs until stop().
    auto once = eng->effects().create("fx/short.effect", 1, false);
    auto looping = eng->effects().create("fx/short.effect", 0, false);
    holder->addChild(once);
    holder->addChild(looping);
    int finished = 0;
    once->onFinished([&] { ++finished; });
    once->play();
    looping->play();
    frames(10);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(once->getParent(), nullptr);
    EXPECT_EQ(looping->getParent(), holder.get());
    EXPECT_TRUE(looping->isPlaying());
    looping->stop();
    EXPECT_FALSE(looping->isPlaying());
}

TEST_F(EffectWidgets, TheWordFilterMasksListedWordsFromItsFile) {
    // The list mixes both line endings and has an empty line, none of which may become part of a
    // word. Each character gives one star, so the two Chinese characters give two, not one per
    // byte.
    writeFile(res.file("filter_words.txt"), "坏人\r\nab\n\nabc\n");
    EXPECT_EQ(eng->wordFilter().filter("abcd 坏人x ab"), "***d **x **") << "the longest word at a place first";
}

} // namespace
