/*
 * Checks a component that shows a prop model under a given node: loading by body id, replaying a
 * requested action, visibility, measuring, touch shape and returning its model component to the
 * pool. Loading finishes in a later frame and the action is replayed through the next-frame queue
 * after that, so the tests count frames to stop between the two steps. A shared rig supplies the
 * client, the holder node and the component.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/TouchShape.h"
#include "game/common/view3D/PropsModelComponent.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/ActionConst.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "support/client/ClientFixture.h"

namespace {

// A chest body model (id 5) over the chest avatar, under a holder node at x = 1000.
struct Rig {
    ClientFixture app{FixtureOptions{.folders = {{"avatar", CLIENT_TESTS_DIR "/stage/res/avatar"}},
                                     .files = {{"config/body_model.tbl",
                                                R"(return { [5] = { res = "chest_s", view_res = "chest" } })"}}},
                      Start::Loaded};
    engine::Node::Ptr holder = engine::Node::create("holder");
    // Declared after the client and the holder because its constructor takes both. Members are
    // destroyed in reverse order, so the component goes while the two still exist.
    std::unique_ptr<PropsModelComponent> props = std::make_unique<PropsModelComponent>(app.ctx(), holder);

    // The far offset makes a measuring error plain: a box that also took in the origin would be
    // over 1000 wide instead of 20.
    Rig() { holder->setPosition({1000, 0, 0}); }
    // Returns null while nothing plays at the base priority, which the tests use to tell a stopped
    // animation from a running one.
    const engine::AnimationPlayer::Play* playing() {
        return props->getAvatar()->animations().current(ActionConst::AnimationProprity::BASE);
    }
};

} // namespace

TEST(PropsModel, AnActionAskedBeforeTheLoadPlaysOnTheLoadedModelAndAgainAfterAReload) {
    Rig r;
    r.props->active();
    r.props->update({.body = 5});
    // No model is loaded yet, so the component has to remember the action and play it once the
    // load completes.
    r.props->playModelAction("open01");
    r.app.frames(1); // the load completes at the start of this frame
    EXPECT_EQ(r.props->getAvatar()->getPath(), "avatar/chest.avatar");
    EXPECT_EQ(r.props->getAvatar()->getNode()->getParent(), r.holder.get());
    r.app.frames(2); // the replay runs through the next-frame queue
    ASSERT_NE(r.playing(), nullptr);
    EXPECT_EQ(r.playing()->name, "open01");

    // A second update reloads and plays the open action again on the new model.
    r.props->update({.body = 5});
    EXPECT_EQ(r.playing(), nullptr) << "the base animation stops at the load";
    // Three frames cover the one for the load and the two for the queued replay. The action is not
    // asked for again; the component still remembers it.
    r.app.frames(3);
    ASSERT_NE(r.playing(), nullptr);
    EXPECT_EQ(r.playing()->name, "open01");
}

TEST(PropsModel, UpdateWithoutBodyOrWithoutARecordShowsNothing) {
    // The first case gives no body, the second an id without a table row. The component reports
    // the requested id, 77, or 0 for none, although neither loads a model.
    for (std::optional<int64_t> body : {std::optional<int64_t>{}, std::optional<int64_t>{77}}) {
        Rig r;
        r.props->active();
        r.props->update({.body = body});
        r.app.frames(2);
        EXPECT_EQ(r.props->getBody(), body.value_or(0));
        EXPECT_FALSE(r.props->getAvatar()->isLoaded());
        EXPECT_EQ(r.props->getShowModelSize(), (engine::Vector3{})) << "nothing loaded: size 0";
    }
}

TEST(PropsModel, HiddenBeforeTheLoadStaysHiddenAndTheBoxIsTheModelsOwn) {
    Rig r;
    r.props->active();
    // Set while there is no model to hide, so the flag has to be applied when the load completes;
    // the view mask of 0 shows that it was.
    r.props->setVisible(false);
    r.props->update({.body = 5});
    r.app.frames(1);
    EXPECT_EQ(r.props->getAvatar()->getNode()->getViewMask(), 0u);
    r.props->setVisible(true);
    EXPECT_EQ(r.props->getAvatar()->getNode()->getViewMask(),
              static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething));

    // A model standing 1000 units from the origin: its own size, the origin not merged in.
    EXPECT_EQ(r.props->getShowModelSize(), (engine::Vector3{20, 30, 20}));
    // The scale goes to the holder node and counts in the measured size: 20, 30, 20 becomes 40,
    // 60, 40.
    r.props->setScale(2);
    EXPECT_EQ(r.holder->getScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_EQ(r.props->getShowModelSize(), (engine::Vector3{40, 60, 40}));
}

TEST(PropsModel, OneTouchShapeWhoseIndexChanges) {
    Rig r;
    r.props->setTouchEnable(3);
    auto shape = r.holder->getComponent<engine::TouchShape>(engine::TouchShape::kComponentName);
    ASSERT_NE(shape, nullptr);
    r.props->setTouchParam(4);
    r.props->updateTouchEnable();
    // The same pointer as before shows that changing the index and updating again reuse the shape
    // instead of adding a second one.
    EXPECT_EQ(r.holder->getComponent<engine::TouchShape>(engine::TouchShape::kComponentName), shape);
    EXPECT_EQ(shape->params.at("Index"), 4);
    EXPECT_EQ(shape->width, 50);
    EXPECT_EQ(shape->height, 250);
}

TEST(PropsModel, ADeactivationBeforeTheNextFrameStepLeavesTheModelAlone) {
    Rig r;
    r.props->active();
    r.props->update({.body = 5});
    r.props->playModelAction("open01");
    // Exactly one frame: the load is done and the replay is queued but has not run, which is the
    // gap this test needs.
    r.app.frames(1);
    r.props->deactive(); // the replay queued by the load now does nothing
    r.app.frames(3);
    ASSERT_TRUE(r.props->getAvatar()->isLoaded());
    EXPECT_EQ(r.playing(), nullptr);

    // Activated again with the model still loaded: the load completion runs at once.
    r.props->active();
    EXPECT_EQ(r.props->getAvatar()->getNode()->getParent(), r.holder.get());
    r.app.frames(3);
    ASSERT_NE(r.playing(), nullptr);
    EXPECT_EQ(r.playing()->name, "open01");
}

TEST(PropsModel, TenItemModelsMadeAndDestroyedLeaveThePoolAsAfterTheFirst) {
    Rig r;
    ObjectPool& pool = r.app.module<ObjectPool>();
    // Destroys the rig's own component first, so the counts below describe the pool after one has
    // been made and returned.
    r.props.reset();
    size_t created = pool.createdCount<ModelComponent>();
    size_t free = pool.freeCount<ModelComponent>();
    for (int i = 0; i < 10; ++i) {
        // Each component is destroyed at the end of its round, so one at a time borrows from the
        // pool and the same pooled object can serve all ten.
        auto p = std::make_unique<PropsModelComponent>(r.app.ctx(), r.holder);
        p->active();
        p->update({.body = 5});
        r.app.frames(1);
    }
    EXPECT_EQ(pool.createdCount<ModelComponent>(), created);
    EXPECT_EQ(pool.freeCount<ModelComponent>(), free);
    // Shows that the first component really gave its model component back; with an empty pool the
    // equal counts above would say little.
    EXPECT_GE(free, 1u);
}
