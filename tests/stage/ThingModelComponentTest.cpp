/*
 * Takes one pooled model component through a whole life: fetched from the pool, initialised,
 * activated under a node, dressed, loaded, deactivated and handed back. Body and weapon are asked
 * for in one frame and the weapon is judged in the next, because its node and its glow can be
 * checked only once the load has arrived.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Effect.h"
#include "game/common/view3D/ThingModelComponent.h"
#include "game/effect/NormalEffect.h"
#include "game/model/ViewModelConst.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/BornNodeConst.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/vo/MonsterLivethingVo.h"
#include "support/client/ClientFixture.h"

namespace {

// The row's key 9 is the id passed to updateWeapon, and its resource test/glow is the path of the
// in-memory glow.effect without effect/bin/ and the extension. Change one and the others must
// follow.
FixtureOptions thingRes() {
    return {.folders = {{"avatar", CLIENT_TESTS_DIR "/stage/res/avatar"}},
            .files = {{"effect/bin/test/glow.effect", R"({"duration": 1})"},
                      {"config/effect.tbl", R"(return { [9] = { resource = "test/glow", dirtype = 1, loop = 1 } })"}}};
}

} // namespace

TEST(ThingModel, BuildsUnderTheNodeWithWeaponsOnTheirHangNodesAndGlowsOnceEachHasLoaded) {
    ClientFixture app(thingRes(), Start::Loaded);
    ThingModelComponent& thing = app.module<ObjectPool>().getObject<ThingModelComponent>();
    thing.init(app.ctx());
    auto point = engine::Node::create("monstpoint1");
    MonsterLivethingVo record;
    record.setViewMask(LivethingConst::ViewMask::UIActorLivething);
    record.setModelScale(1.5);

    thing.active(record, point);
    thing.updateBody("avatar/monster.avatar");
    // The 9 picks the effect row of thingRes; the 2 is read back below as the right weapon's type.
    thing.updateWeapon("avatar/sword.avatar", 9, "", 0, 2, 0);
    thing.setCastShadows(true);
    EXPECT_EQ(thing.getAvatar()->getNode()->getParent(), point.get());
    EXPECT_EQ(thing.getAvatar()->getNode()->getScale(), (engine::Vector3{1.5, 1.5, 1.5}));
    EXPECT_EQ(thing.getViewMask(), static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething));
    EXPECT_FALSE(thing.getWeaponGlow(true)) << "no glow before the weapon has loaded";

    app.frames(1);
    AttachPartModelComponent& right = thing.getWeapon(true);
    EXPECT_EQ(right.getAvatar()->getNode()->getParent(),
              thing.getAttachNode(ViewModelConst::getWeaponHangNodeName(true)).get());
    EXPECT_EQ(thing.getWeaponType(true), 2);
    ASSERT_TRUE(thing.getWeaponGlow(true));
    ASSERT_NE(thing.getWeaponGlow(true).getEffect(), nullptr);
    EXPECT_EQ(thing.getWeaponGlow(true).getEffect()->getParent(),
              right.getAttachNode(BornNodeConst::WEAPON_EFFECT_NODE).get());
    EXPECT_FALSE(thing.getWeapon(false).getIsLoaded()) << "no left weapon";
    EXPECT_FALSE(thing.getWeaponGlow(false));

    thing.deactive();
    EXPECT_FALSE(thing.getWeaponGlow(true)) << "the glow goes with the deactivation";
    EXPECT_EQ(thing.getAvatar()->getNode()->getParent(), nullptr);
    // Freed after deactive, so the pool gets back a component whose avatar no longer hangs under
    // point.
    app.module<ObjectPool>().freeObject(thing);
}
