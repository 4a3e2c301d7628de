/*
 * Checks how model components load avatars, report completion, join a part to its base model and
 * call back when animations end. Loads run either at once or over the next frame, so the tests
 * choose the load flag and the number of frames to fix which step finishes first. Small listener
 * objects on the components count events, and node parents show where a model hangs at each
 * moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/scene/BornNodeConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/components/renderer/model/AttachPartModelComponent.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "support/client/ClientFixture.h"

namespace {

FixtureOptions avatarRes() { return {.folders = {{"avatar", CLIENT_TESTS_DIR "/stage/res/avatar"}}}; }

// Counts the load-complete events a component sends and the targets they name.
struct LoadProbe : Lifetime {
    // The pointers are compared for identity and not followed, so a test can tell which component
    // reported.
    std::vector<EventSet*> targets;
    void onLoad(const AnimationLoadRecord& r) { targets.push_back(r.target); }
};

struct LayoutProbe : Lifetime {
    int layouts = 0;
    void onLayout() { ++layouts; }
};

} // namespace

// One event is expected per load, so the count goes from 1 to 2 to 3 while the component is
// active.
TEST(RendererComponents, ALoadCompleteFollowsEverySyncAsyncAndSamePathLoad) {
    ClientFixture app(avatarRes());
    ModelComponent born;
    born.init(app.engine().avatars());
    born.active();
    LoadProbe probe;
    born.addEventListener<&LoadProbe::onLoad>(Event::ANIMATION_LOAD_COMPLETE, &probe);

    born.load("avatar/born_man.avatar", false);
    EXPECT_EQ(probe.targets, (std::vector<EventSet*>{&born})) << "a synchronous load tells before it returns";

    born.load("avatar/born_woman.avatar");
    // The count is still 1 from the first load; the second report needs the frame that follows.
    EXPECT_EQ(probe.targets.size(), 1u) << "without the flag the load is asynchronous";
    app.frames(1);
    EXPECT_EQ(probe.targets.size(), 2u);
    EXPECT_EQ(born.getAvatar()->getPath(), "avatar/born_woman.avatar");

    born.load("avatar/born_woman.avatar", true);
    app.frames(1);
    EXPECT_EQ(probe.targets, (std::vector<EventSet*>{&born, &born, &born})) << "a reload of the same path tells too";

    // Out of service it tells nothing and hangs nowhere.
    auto holder = engine::Node::create("holder");
    born.addToParent(holder);
    born.load("avatar/born_man.avatar");
    // Taking the component out of service before the frame runs silences the pending load, so the
    // count stays at 3, and the avatar node leaves the holder.
    born.deactive();
    app.frames(1);
    EXPECT_EQ(probe.targets.size(), 3u);
    EXPECT_EQ(born.getAvatar()->getNode()->getParent(), nullptr);
}

TEST(RendererComponents, APartActivatedBeforeItsBornShowsOnceBothHaveLoaded) {
    struct Case {
        const char* name;
        bool partFirst; // which of the two finishes loading first
    };
    // Whichever model loads first does so synchronously and the other asynchronously. That leaves
    // a moment with just one of them ready, in which no layout may have happened.
    for (const Case& c : {Case{"part first", true}, Case{"born first", false}}) {
        SCOPED_TRACE(c.name);
        ClientFixture app(avatarRes());
        ModelComponent born;
        AttachPartModelComponent head;
        born.init(app.engine().avatars());
        head.init(app.engine().avatars());
        LayoutProbe probe;
        head.addEventListener<&LayoutProbe::onLayout>(AttachPartModelComponent::LocalEvent::ANIMATION_LAYOUT, &probe);

        born.active();
        // The part is tied to the base before either has a model, so the attachment has to wait
        // until both are there.
        head.active(born, std::string(BornNodeConst::HEAD_NODE));
        if (c.partFirst) {
            head.updateModel("avatar/head_1.avatar", false);
            EXPECT_FALSE(head.isLaidOut());
            born.load("avatar/born_man.avatar");
        } else {
            born.load("avatar/born_man.avatar", false);
            head.updateModel("avatar/head_1.avatar");
        }
        EXPECT_EQ(probe.layouts, 0);
        app.frames(1);
        ASSERT_TRUE(head.isLaidOut());
        EXPECT_EQ(probe.layouts, 1);
        EXPECT_EQ(head.getAvatar()->getNode()->getParent(), born.getAttachNode(BornNodeConst::HEAD_NODE).get());

        // A born of another file gives new nodes: the part hangs on the new head node.
        born.load("avatar/born_woman.avatar", false);
        // The base was loaded synchronously, so the part has moved by the time load returns, and
        // the layout count goes from 1 to 2 without a frame.
        EXPECT_EQ(head.getAvatar()->getNode()->getParent(), born.getAttachNode(BornNodeConst::HEAD_NODE).get());
        EXPECT_EQ(probe.layouts, 2);

        // None shows nothing.
        head.updateModel("0");
        EXPECT_FALSE(head.getIsLoaded());
        EXPECT_EQ(head.getAvatar()->getNode()->getParent(), nullptr);
    }
}

TEST(RendererComponents, AnimationsCallBackUnlessTheirContextIsGone) {
    ClientFixture app(avatarRes());
    ModelComponent born;
    born.init(app.engine().avatars());
    born.active();
    born.load("avatar/born_man.avatar", false);
    int ended = 0;
    // This animation does not loop, so 0.6 s is enough for it to end and call back once.
    born.playAnimation({.animation = "show", .loop = false, .callBack = OwnerCallBack([&] { ++ended; })});
    app.advance(0.6);
    EXPECT_EQ(ended, 1);

    struct Context : Lifetime {
        // Points at the test's own counter, so a hit can still be read after the context has been
        // destroyed.
        int* count;
        void hit() { ++*count; }
    };
    auto kept = std::make_unique<Context>();
    auto gone = std::make_unique<Context>();
    kept->count = gone->count = &ended;
    born.playAnimation({.animation = "show", .priority = 1, .callBack = OwnerCallBack(&Context::hit, kept.get())});
    // A different priority lets this animation play beside the previous one instead of replacing
    // it.
    born.playAnimation({.animation = "show", .priority = 2, .callBack = OwnerCallBack(&Context::hit, gone.get())});
    // The context is destroyed while its animation is still playing, so the end of that animation
    // meets a callback without an owner.
    gone.reset();
    app.advance(0.6);
    // Both animations have ended, so the missing second call is due to the lost context and not to
    // an animation still running. The counter was 1 before, so 2 means one further call.
    EXPECT_EQ(born.getAvatar()->animations().playingCount(), 0u);
    EXPECT_EQ(ended, 2) << "only the living context is called";
}
