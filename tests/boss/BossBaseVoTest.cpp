#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global/ConfigManager.h"
#include "game/boss/model/BossBaseManager.h"
#include "game/boss/model/vo/BossBaseVo.h"
#include "game/scene/SceneManager.h"
#include "support/client/ClientFixture.h"

namespace {

// Floor 1 lives in scene 3001, whose layout places boss 102 twice and another group once;
// floor 2 lives in scene 3002, which has no layout file.
const char* kTable = R"(return {
    [1] = { map_id = 3001, gold = 50, bindgold = 80, gem = { 105, 102 },
        boss_list = {
            [101] = { tid = 101, icon = "boss_a", coor_x = 120, coor_y = 340, plain = 2,
                view_value = { { 1, 500 }, { 3, 20 } }, veiw_item1 = 900001, veiw_itemp = 900002,
                is_show1 = 2, is_show2 = 1, viewdrop_equip = 6, shuaxin = 1800, view_fight = 250000 },
            [102] = { tid = 102, icon = 7 },
            [103] = { tid = 103 },
        } },
    [2] = { map_id = 3002, boss_list = { [201] = { tid = 201 } } },
})";
const char* kLayout = R"(return {
    sceneId = 3001,
    npc_area = {
        [4] = { name = "", worldPos = { 10, 0, 20 }, npcGroupID = 777 },
        [5] = { name = "", worldPos = { 555, 7, 666 }, npcGroupID = 102 },
        [6] = { name = "", worldPos = { 1, 0, 1 }, npcGroupID = 102 },
    },
})";

struct BossRecordRows : ::testing::Test {
    ClientFixture t{FixtureOptions{.files = {{"config/test_boss_config.tbl", kTable}, {"config/maps/3001.tbl", kLayout}}},
                    Start::NoWindows};

    BossBaseVo make(int floor, int64_t tid) {
        const cfg::View floorRow = ConfigManager::getConfig("test_boss_config", floor);
        BossBaseVo vo;
        vo.parseConfigData(floor, floorRow, floorRow.getTable("boss_list").getTable(tid));
        return vo;
    }
};

TEST_F(BossRecordRows, ARecordTakesTheSharedFieldsOfItsFloorAndBossRows) {
    const BossBaseVo full = make(1, 101);
    EXPECT_EQ(full.getBossTid(), 101);
    EXPECT_EQ(full.getIcon(), "boss_a");
    EXPECT_EQ(full.getFloor(), 1);
    EXPECT_EQ(full.getSceneTid(), 3001);
    EXPECT_EQ(full.getNeedGold(), 50);
    EXPECT_EQ(full.getNeedBindGold(), 80);
    EXPECT_EQ(full.getPos(), (engine::Vector3{120, 0, 340})) << "coor_y is the ground z";
    EXPECT_EQ(full.getSort(), 2);
    EXPECT_EQ(full.getAttList(), (std::vector<KeyValueVo>{{1, 500}, {3, 20}}));
    EXPECT_EQ(full.getAllBestDropAwardId(), 900001);
    EXPECT_EQ(full.getAllDropAwardId(), 900002);
    EXPECT_EQ(full.getBestDropAwardCount(), 2);
    EXPECT_EQ(full.getDropAwardCount(), 1);
    EXPECT_EQ(full.getStep(), 6);
    EXPECT_EQ(full.getCd(), 1800);
    EXPECT_EQ(full.getNeedFight(), 250000);
    EXPECT_FALSE(full.getUseDoubleDropAble()) << "101 is not in the floor's gem list";

    // A bare row: the icon defaults to "1" and a numeric icon reads as its digits.
    const BossBaseVo gem = make(1, 102);
    EXPECT_TRUE(gem.getUseDoubleDropAble());
    EXPECT_EQ(gem.getIcon(), "7");
    const BossBaseVo bare = make(2, 201);
    EXPECT_EQ(bare.getIcon(), "1");
    EXPECT_FALSE(bare.getUseDoubleDropAble()) << "a floor without a gem list";
    EXPECT_TRUE(bare.getAttList().empty());
    EXPECT_EQ(bare.getNeedGold(), 0);
}

TEST_F(BossRecordRows, APositionMissingFromTheRowComesFromTheScenesLayout) {
    // The first spawn point of the boss's group, y dropped.
    EXPECT_EQ(make(1, 102).getPos(), (engine::Vector3{555, 0, 666}));
    // No point of its group, or no layout for its scene: it stays at the origin.
    EXPECT_EQ(make(1, 103).getPos(), (engine::Vector3{}));
    EXPECT_EQ(make(2, 201).getPos(), (engine::Vector3{}));

    EXPECT_EQ(BossBaseManager::getBossPosByScene(t.module<SceneManager>(), 777, 3001), (std::pair<double, double>{10, 20}));
    EXPECT_EQ(BossBaseManager::getBossPosByScene(t.module<SceneManager>(), 102, 3002), (std::pair<double, double>{0, 0}));
}

} // namespace
