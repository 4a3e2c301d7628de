/*
 * Writes a small effect table to a temporary resource folder and reads its records back through
 * the effect manager. It covers the conversion of the fields, the values used for absent ones,
 * keys written as text, an unknown id, and that the lookups share one load of the table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "game/effect/EffectManager.h"
#include "support/TempDir.h"
#include "support/CoreFixture.h"

TEST(EffectManager, RecordsOfTheEffectTableByIdReadOnce) {
    TempDir res;
    std::filesystem::create_directories(res.file("config"));
    // The stream is a temporary, so the file is closed and complete before the fixture below
    // starts on the folder.
    std::ofstream(res.file("config/effect.tbl")) << R"(return {
        [1] = { resource = "weapon/fx_a", dirtype = 2, scale = 75, loop = 1, name = "a" },
        [2] = { resource = "fx_b", loop = 0 },
        ["3"] = { resource = "fx_c", dirtype = 3, scale = 200 },
    })";
    CoreFixture app({.resDir = res.path()});
    EffectManager m(app.ctx());

    const EffectBaseVo* a = m.getEffectBaseVo(1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getId(), 1);
    EXPECT_EQ(a->getRes(), "weapon/fx_a");
    EXPECT_EQ(a->getDirType(), static_cast<int>(EffectBaseVo::DirType::Directivity));
    // The table holds a percentage: 75 becomes 0.75, and 200 becomes 2.0 further down.
    EXPECT_DOUBLE_EQ(a->getScale(), 0.75);
    EXPECT_TRUE(a->getIsLoop());
    // Follows from loop: a looping effect is not disposed of by itself, while record 2 with loop =
    // 0 is.
    EXPECT_FALSE(a->getAutoDispose());

    const EffectBaseVo* b = m.getEffectBaseVo(2);
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(b->getScale(), 1.0) << "no scale means as authored";
    EXPECT_EQ(b->getDirType(), 0);
    EXPECT_TRUE(b->getAutoDispose());

    const EffectBaseVo* c = m.getEffectBaseVo(3);
    ASSERT_NE(c, nullptr) << "a key written as text counts by its number";
    EXPECT_DOUBLE_EQ(c->getScale(), 2.0);

    EXPECT_EQ(m.getEffectBaseVo(4), nullptr);
    // Four lookups, one of them a miss, still make a single load.
    EXPECT_EQ(app.ctx().configTables().loads(), 1u);
}
