/*
 * Runs avatars against small JSON description files and a real engine loop, covering loading,
 * attach nodes, bounding boxes, animations and node actions. A foreground load is complete when
 * the call returns, while background loads, animations and actions move on only as the fixture
 * steps frames. Tests therefore start something, advance the clock past its end and then look at
 * the callbacks. One load replaces the previous file's description, and with it the nodes and the
 * box.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/actions/DigitalGlitchAction.h"
#include "engine/resource/Avatar.h"
#include "support/EngineFixture.h"
#include "support/ResFolder.h"
#include "support/TempDir.h"

using engine::Avatar;
using engine::Vector3;

namespace {

// An engine over two avatar files and one that is no description. Frames are 1/60 s.
struct Rig {
    // The directory must exist before the engine that is pointed at it, and it outlives the engine
    // on the way down. The files are written after the engine is up, which works because they are
    // read on load.
    TempDir res;
    EngineFixture f{{.resDir = res.path()}};
    engine::Engine* eng = &f.engine();

    Rig() {
        writeFile(res.file("avatar/man.avatar"), R"({
            "bounds": {"min": [-10, 0, -10], "max": [10, 100, 10]},
            "attachNodes": [{"name": "head_node", "position": [0, 90, 0]}, {"name": "top_node", "position": [0, 120, 0]}],
            "animations": {"show": 0.5, "idle": 0.25},
            "materials": ["skin", "cloth"]
        })");
        // Shares top_node with the man but has neither head_node nor bounds, so a switch shows
        // what is replaced and what vanishes.
        writeFile(res.file("avatar/woman.avatar"), R"({"attachNodes": [{"name": "top_node"}]})");
        writeFile(res.file("avatar/bad.avatar"), "not json");
    }
};

} // namespace

TEST(Avatar, AForegroundLoadCompletesAtOnceABackgroundOneAtTheNextFrameStart) {
    Rig r;
    auto a = Avatar::create(r.eng->avatars());
    int loads = 0;
    a->setOnLoaded([&] { ++loads; });

    a->load("avatar/man.avatar", true);
    EXPECT_TRUE(a->isLoaded());
    EXPECT_EQ(loads, 1);

    a->load("avatar/woman.avatar", false);
    EXPECT_TRUE(a->isLoading());
    EXPECT_EQ(a->getPath(), "avatar/man.avatar") << "the old file stays until the new one is there";
    EXPECT_EQ(loads, 1);
    r.f.frames(1);
    EXPECT_FALSE(a->isLoading());
    EXPECT_EQ(a->getPath(), "avatar/woman.avatar");
    EXPECT_EQ(loads, 2);

    // A reload of the same file tells again; an unload cancels a waiting load.
    a->load("avatar/woman.avatar", true);
    EXPECT_EQ(loads, 3);
    // The request waits for the next frame, but the unload comes first. It leaves nothing to
    // complete: the count stays at 3 and neither file is loaded.
    a->load("avatar/man.avatar", false);
    a->unload();
    r.f.frames(1);
    EXPECT_FALSE(a->isLoaded());
    EXPECT_EQ(loads, 3);
}

TEST(Avatar, TheFileGivesAttachNodesAndAWorldBoxAnotherFileNewNodes) {
    Rig r;
    auto a = Avatar::create(r.eng->avatars());
    // Nothing is loaded yet, so there is no box to transform.
    EXPECT_TRUE(a->getWorldBoundingBox().empty);
    a->load("avatar/man.avatar", true);
    ASSERT_NE(a->description(), nullptr);
    EXPECT_EQ(a->description()->materials, (std::vector<std::string>{"skin", "cloth"}));
    auto top = a->getAttachNode("top_node");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getParent(), a->getNode().get());
    EXPECT_EQ(a->getAttachNode("head_node")->getPosition(), (Vector3{0, 90, 0}));

    a->getNode()->setPosition({1000, 0, 0});
    a->getNode()->setScale(2);
    auto box = a->getWorldBoundingBox();
    // The file's box is scaled first and then moved: x runs from -10 * 2 + 1000 = 980 to 1020, and
    // y reaches 100 * 2 = 200.
    EXPECT_EQ(box.min, (Vector3{980, 0, -20}));
    EXPECT_EQ(box.max, (Vector3{1020, 200, 20}));
    EXPECT_EQ(box.size(), (Vector3{40, 200, 40}));

    a->load("avatar/man.avatar", true);
    EXPECT_EQ(a->getAttachNode("top_node"), top) << "the same file keeps its nodes";
    a->load("avatar/woman.avatar", true);
    EXPECT_NE(a->getAttachNode("top_node"), top);
    EXPECT_EQ(a->getAttachNode("head_node"), nullptr);
    EXPECT_TRUE(a->getWorldBoundingBox().empty) << "the file has no box";

    // A file that cannot be parsed still counts as loaded, but it has no description, and the
    // nodes of the previous file are gone.
    a->load("avatar/bad.avatar", true);
    EXPECT_TRUE(a->isLoaded());
    EXPECT_EQ(a->description(), nullptr);
    EXPECT_EQ(a->getAttachNode("top_node"), nullptr);
}

TEST(Avatar, AOncePlayedAnimationEndsAfterItsDurationOnePerPriority) {
    Rig r;
    auto a = Avatar::create(r.eng->avatars());
    a->load("avatar/man.avatar", true);
    std::vector<std::string> ended;
    a->playAnimation("idle", 0, true, [&] { ended.push_back("idle"); });
    a->playAnimation("show", 1, false, [&] { ended.push_back("show"); });
    // Short of the 0.5 s of show, yet past the 0.25 s of idle: a loop reaching its end does not
    // call back.
    r.f.advance(0.4);
    EXPECT_TRUE(ended.empty());
    r.f.advance(0.2);
    EXPECT_EQ(ended, (std::vector<std::string>{"show"}));
    // A play that has ended frees its priority; the loop at priority 0 is not touched by it.
    EXPECT_EQ(a->animations().current(1), nullptr);
    ASSERT_NE(a->animations().current(0), nullptr);
    EXPECT_EQ(a->animations().current(0)->name, "idle") << "a loop runs on";

    // A replaced play does not call back; a stopped one neither.
    a->playAnimation("show", 1, false, [&] { ended.push_back("first"); });
    // Same name and same priority as the play above, which it replaces; that callback is lost.
    a->playAnimation("show", 1, false, [&] { ended.push_back("second"); });
    a->playAnimation("show", 2, false, [&] { ended.push_back("stopped"); });
    a->stopAnimation(2);
    // Long enough for all three plays to have ended, so the missing names were dropped and are not
    // merely late.
    r.f.advance(0.6);
    EXPECT_EQ(ended, (std::vector<std::string>{"show", "second"}));
}

TEST(Avatar, OneActionChannelOnTheAvatarNode) {
    Rig r;
    auto a = Avatar::create(r.eng->avatars());
    // The action needs nine numbers to be built; the test looks at none of their effects.
    std::array<double, 9> values{1, 2, 3, 4, 5, 6, 7, 8, 9};
    a->runAction(std::make_unique<engine::DigitalGlitchAction>(0.5, values));
    a->runAction(std::make_unique<engine::DigitalGlitchAction>(0.5, values));
    EXPECT_EQ(r.eng->actions().runningCount(*a->getNode()), 1u) << "a new action stops the one running";
    EXPECT_TRUE(a->isActionRunning());
    // Runs past the 0.5 s of the second action, after which the channel is free by itself.
    r.f.advance(0.6);
    EXPECT_FALSE(a->isActionRunning());
    a->runAction(std::make_unique<engine::DigitalGlitchAction>(0.5, values));
    a->stopAction();
    EXPECT_EQ(r.eng->actions().runningCount(*a->getNode()), 0u);
}
