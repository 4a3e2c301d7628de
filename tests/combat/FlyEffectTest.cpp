/*
 * Checks that looking up a fly effect by id loads its config table lazily and only once, and that
 * an unknown id gives null. One test swaps in a one-row table through the fixture, the other runs
 * against the shipped table.
 */
#include <gtest/gtest.h>

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "game/fight/consts/FlyEffectConst.h"
#include "game/fight/model/FlyEffectManager.h"
#include "support/client/ClientFixture.h"

namespace {

FixtureOptions flyTable() {
    return FixtureOptions{.files = {{"config/eff_fly.tbl", R"(
local eff_fly = {
    [11] = { starttype = 1, startid = 3001, flytype = 1, flyid = 3002, endtype = 2, endid = 3003 },
}
return eff_fly
)"}}};
}

} // namespace

TEST(FlyEffect, TheTableIsReadOnceAtTheFirstLookup) {
    ClientFixture app{flyTable(), Start::Loaded};
    FlyEffectManager& fly = app.module<FlyEffectManager>();
    // Counted after the module is fetched, so loads made during start-up stay out of the
    // comparison.
    const size_t before = app.ctx().configTables().loads();
    const FlyEffectBaseVo* vo = fly.getFlyEffectBaseVo(11);
    EXPECT_EQ(app.ctx().configTables().loads(), before + 1);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->getId(), 11);
    EXPECT_EQ(vo->getStartAttachType(), FlyEffectConst::AttachNodeType::Chest);
    EXPECT_EQ(vo->getStartEffectId(), 3001);
    EXPECT_EQ(vo->getFlyAttachType(), 1);
    EXPECT_EQ(vo->getFlyEffectId(), 3002);
    EXPECT_EQ(vo->getEndAttachType(), 2);
    EXPECT_EQ(vo->getEndEffectId(), 3003);

    // A miss must not cause another read, and a repeated hit must return the same pointer, not
    // merely an equal record.
    EXPECT_EQ(fly.getFlyEffectBaseVo(12), nullptr);
    EXPECT_EQ(fly.getFlyEffectBaseVo(11), vo);
    EXPECT_EQ(app.ctx().configTables().loads(), before + 1);
}

TEST(FlyEffect, TheShippedTableHasNoRows) {
    ClientFixture app{Start::Loaded};
    EXPECT_EQ(app.module<FlyEffectManager>().getFlyEffectBaseVo(11), nullptr);
    EXPECT_EQ(ConfigManager::getConfig("eff_fly").size(), 0u);
}
