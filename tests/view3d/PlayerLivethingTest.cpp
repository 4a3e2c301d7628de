/*
 * Follows one pooled actor from its record to a loaded model and back to the pool. The record is
 * filled and set first, active() then starts the load, and the finished load is passed on to the
 * actor's own listeners. After deactive() the model component can still load, but the actor no
 * longer reports it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/PlayerLivething.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/components/renderer/model/AnimationLoadRecord.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "view3d/View3DRes.h"

namespace {
// Keeps the target of each load event, so that a test can check both how many came and who sent
// them.
struct LoadEars : Lifetime {
    std::vector<const EventSet*> targets;
    void on(const AnimationLoadRecord& r) { targets.push_back(r.target); }
};
} // namespace

TEST(PlayerLivething, APooledActorShowsItsRecordsBodyAtTheFixedPlaceAndPassesOnItsLoads) {
    StageRig r;
    ObjectPool& pool = r.app.module<ObjectPool>();
    PlayerLivething& actor = pool.getObject<PlayerLivething>();
    actor.init(r.app.engine().avatars());
    // With no model loaded the size is zero.
    EXPECT_EQ(actor.getShowModelSize(), (engine::Vector3{}));

    auto vo = std::make_shared<PlayerLivethingVo>();
    vo->setIsUIModel(true);
    vo->setFixedPosition(engine::Vector3{1, 2, 3});
    vo->setViewMask(LivethingConst::ViewMask::UIActorLivething);
    // The body id leads to the avatar path expected after the load.
    vo->setAppearance({.body = 502});
    vo->setWingId(5);
    vo->setHp(80, 100);
    actor.setVo(vo);
    EXPECT_EQ(&actor.getPlayerVo(), vo.get());
    EXPECT_TRUE(actor.isPlayer());

    LoadEars ears;
    // Added before active(), which starts the load, so that no event can be missed.
    actor.addEventListener<&LoadEars::on>(Event::ANIMATION_LOAD_COMPLETE, &ears);
    actor.active();
    r.loads();
    ASSERT_TRUE(actor.getModelComponent().getIsLoaded());
    EXPECT_EQ(actor.getModelComponent().getAvatar()->getPath(), "avatar/boss.avatar");
    EXPECT_EQ(actor.getModelComponent().getAvatar()->getNode()->getParent(), actor.getNode().get());
    EXPECT_EQ(actor.getNode()->getPosition(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(actor.getModelComponent().getViewMask(),
              static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething));
    EXPECT_EQ(ears.targets, (std::vector<const EventSet*>{&actor}));
    EXPECT_EQ(actor.getShowModelSize(), (engine::Vector3{20, 100, 20}));

    actor.deactive();
    // The avatar stays in the component; only its node is taken out of the scene.
    EXPECT_EQ(actor.getModelComponent().getAvatar()->getNode()->getParent(), nullptr);
    // Loads on the component directly, past the actor, which must stay silent: the count remains
    // 1.
    actor.getModelComponent().load("avatar/weapon.avatar");
    r.loads();
    EXPECT_EQ(ears.targets.size(), 1u) << "an inactive actor passes on nothing";
    pool.freeObject(actor);
}
