/*
 * Checks how a boss record is built from its floor row and its boss row, and how a mode's manager
 * files such records by floor. The fixture mounts small config tables, so the expected values can
 * be traced back to the literals. Positions and drop lists draw on further tables: the scene
 * layout, the award packages and the item data. Drop lists and free floors also depend on the own
 * role's career and VIP level at the time of the call, so the tests change the role and ask the
 * same object again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global/ConfigManager.h"
#include "game/boss/model/BossBaseManager.h"
#include "game/boss/model/vo/BossBaseVo.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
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
                is_show1 = 5, is_show2 = 1, viewdrop_equip = 6, shuaxin = 1800, view_fight = 250000 },
            [102] = { tid = 102, icon = 7 },
            [103] = { tid = 103 },
        } },
    [2] = { map_id = 3002, boss_list = { [201] = { tid = 201 } } },
})";
// Rare drops 900001: items of no career, career 2, career 1, career 2; normal drops 900002:
// career 2, career 1.
const char* kPackages = R"(return {
    [900001] = { list = { { tid = 1, num = 1 }, { tid = 2, num = 1 }, { tid = 3, num = 1 }, { tid = 4, num = 1 } } },
    [900002] = { list = { { tid = 5, num = 1 }, { tid = 6, num = 1 } } },
})";
// The job column is what the career filter goes by: item 1 with job 0 passes for both careers used
// here, items 2, 4 and 5 for career 2, items 3 and 6 for career 1.
const char* kItems = R"(return {
    [1] = { name = "a", type = 1, subtype = 1, sort = 1, job = 0, max_num = 9, default_color = 2, icon = {1} },
    [2] = { name = "b", type = 2, subtype = 1, sort = 2, job = 2, max_num = 1, default_color = 4, icon = {2} },
    [3] = { name = "c", type = 2, subtype = 1, sort = 3, job = 1, max_num = 1, default_color = 4, icon = {3} },
    [4] = { name = "d", type = 2, subtype = 2, sort = 4, job = 2, max_num = 1, default_color = 5, icon = {4} },
    [5] = { name = "e", type = 2, subtype = 3, sort = 5, job = 2, max_num = 1, default_color = 3, icon = {5} },
    [6] = { name = "f", type = 2, subtype = 3, sort = 6, job = 1, max_num = 1, default_color = 3, icon = {6} },
})";
// Points 5 and 6 share group 102, so a lookup has to settle on one of them. No point has group
// 103, which leaves boss 103 without a position.
const char* kLayout = R"(return {
    sceneId = 3001,
    npc_area = {
        [4] = { name = "", worldPos = { 10, 0, 20 }, npcGroupID = 777 },
        [5] = { name = "", worldPos = { 555, 7, 666 }, npcGroupID = 102 },
        [6] = { name = "", worldPos = { 1, 0, 1 }, npcGroupID = 102 },
    },
})";

struct BossRecordRows : ::testing::Test {
    ClientFixture t{FixtureOptions{.files = {{"config/test_boss_config.tbl", kTable},
                                             {"config/maps/3001.tbl", kLayout},
                                             {"config/award_config.tbl", kPackages},
                                             {"config/item_data.tbl", kItems}}},
                    Start::NoWindows};

    // Both rows are handed over because map_id, gold, bindgold and the gem list stand on the floor
    // row, while the boss's own fields are nested in its boss_list. The tid must therefore belong
    // to the given floor.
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
    EXPECT_EQ(full.getBestDropAwardCount(), 5);
    EXPECT_EQ(full.getDropAwardCount(), 1);
    EXPECT_EQ(full.getStep(), 6);
    EXPECT_EQ(full.getCd(), 1800);
    EXPECT_EQ(full.getNeedFight(), 250000);
    EXPECT_FALSE(full.getUseDoubleDropAble()) << "101 is not in the floor's gem list";

    // A bare row: the icon defaults to "1" and a numeric icon reads as its digits.
    const BossBaseVo gem = make(1, 102);
    // The flag comes from the floor row, not the boss row: 102 is named in gem = { 105, 102 }.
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

    // The result is the pair of x and z, with the height left out: the point { 10, 0, 20 } gives
    // (10, 20).
    EXPECT_EQ(BossBaseManager::getBossPosByScene(t.module<SceneManager>(), 777, 3001),
              (std::pair<double, double>{10, 20}));
    EXPECT_EQ(BossBaseManager::getBossPosByScene(t.module<SceneManager>(), 102, 3002),
              (std::pair<double, double>{0, 0}));
}

// Keeps the list's order, so comparing the result checks the order of the items as well as which
// ones are there.
std::vector<int64_t> tids(const BossBaseVo::PropsList& list) {
    std::vector<int64_t> out;
    for (const auto& item : list) {
        out.push_back(item->getTid());
    }
    return out;
}

TEST_F(BossRecordRows, DropListsFollowTheOwnCareerAndAreBuiltOncePerCareerAndSex) {
    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    role.setCareer(2);
    const BossBaseVo vo = make(1, 101);
    EXPECT_EQ(tids(vo.getSelfCareerAllBestDropList()), (std::vector<int64_t>{1, 2, 4}));
    EXPECT_EQ(tids(vo.getSelfCareerAllDropList()), (std::vector<int64_t>{5}));
    EXPECT_EQ(tids(vo.getAllBestDropList()), (std::vector<int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(tids(vo.getAllDropList()), (std::vector<int64_t>{5, 6}));
    EXPECT_EQ(tids(vo.getBestDropList()), (std::vector<int64_t>{1, 2, 4})) << "is_show1 5: all three there are";
    EXPECT_EQ(tids(vo.getDropList()), (std::vector<int64_t>{5})) << "is_show2 1";
    // The combined list is not filtered by career and puts the rare drops before the normal ones,
    // so items 3 and 6 appear although the role has career 2.
    EXPECT_EQ(tids(vo.getBothDropList()), (std::vector<int64_t>{1, 2, 3, 4, 5, 6}));

    // The address is kept, not a copy, because an equal list built a second time would also pass a
    // comparison by value. The list for career 2 has to stay in place while the one for career 1
    // is built.
    const BossBaseVo::PropsList* second = &vo.getSelfCareerAllBestDropList();
    role.setCareer(1);
    // Item 1 stays through its job 0 and item 3 comes in with job 1, while 2 and 4 drop out. The
    // record itself was not parsed again.
    EXPECT_EQ(tids(vo.getSelfCareerAllBestDropList()), (std::vector<int64_t>{1, 3}));
    EXPECT_EQ(tids(vo.getBestDropList()), (std::vector<int64_t>{1, 3}));
    role.setCareer(2);
    EXPECT_EQ(&vo.getSelfCareerAllBestDropList(), second) << "served from the cache";

    // No packages, or a count of 0: empty lists.
    const BossBaseVo bare = make(2, 201);
    EXPECT_TRUE(bare.getBothDropList().empty());
    EXPECT_TRUE(bare.getBestDropList().empty());
}

// A mode that files its bosses the way the wild lands do: odd tids on the super list, and a
// VIP level per floor.
struct FloorModel : BossBaseManager {
    using BossBaseManager::BossBaseManager;
    // The base call has to come first, since it drops what an earlier read left behind; after the
    // filing it would drop the new bosses too. An empty view ends the loop at once, so only that
    // clearing remains.
    void parseBossHomeConfigData(const cfg::View& table) override {
        BossBaseManager::parseBossHomeConfigData(table);
        for (int floor = 1; table && floor <= 2; ++floor) {
            const cfg::View row = table.getTable(int64_t(floor));
            // All four tids are tried on both floors. A missing row is a false view and is
            // skipped, so floor 1 yields 101 to 103 and floor 2 only 201.
            for (int64_t tid : {101, 102, 103, 201}) {
                if (const cfg::View boss = row.getTable("boss_list").getTable(tid)) {
                    auto vo = std::make_unique<BossBaseVo>();
                    vo->parseConfigData(floor, row, boss);
                    // The manager takes ownership here and vo is null afterwards, so the super and
                    // normal lists are given the returned reference.
                    const BossBaseVo& added = addBossBaseVo(std::move(vo));
                    tid % 2 ? addSuperBoss(added) : addNormalBoss(added);
                }
            }
            // Floor 1 asks for VIP 3 and floor 2 for VIP 6.
            setNeedVip(floor, floor * 3);
        }
    }
};

TEST_F(BossRecordRows, AModeFilesItsFloorsAndFreeFloorsFollowTheVipLevel) {
    FloorModel m(t.ctx());
    EXPECT_EQ(m.getMaxFreeFloor(), 1) << "at least 1 without VIP rows";
    m.parseBossHomeConfigData(ConfigManager::getConfig("test_boss_config"));
    EXPECT_EQ(m.getMaxFloor(), 2);
    ASSERT_EQ(m.getBossListByFloor(1).size(), 3u);
    EXPECT_EQ(m.getBossBaseVo(201)->getSceneTid(), 3002);
    ASSERT_NE(m.getSuperBossListByFloor(1), nullptr);
    EXPECT_EQ(m.getSuperBossListByFloor(1)->size(), 2u);
    EXPECT_EQ(m.getNormalBossListByFloor(1)->front()->getBossTid(), 102);
    EXPECT_EQ(m.getNormalBossListByFloor(2), nullptr) << "floor 2 has no normal boss";
    EXPECT_EQ(m.getSuperBossListByFloor(3), nullptr);
    EXPECT_TRUE(m.getBossListByFloor(3).empty());

    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    // VIP 5 is still short of the 6 that floor 2 asks for, and 99 stops at the highest floor there
    // is. VIP 0 misses even floor 1's 3 but gets the minimum of 1.
    for (const auto& [vip, floor] : std::vector<std::pair<int64_t, int>>{{0, 1}, {3, 1}, {5, 1}, {6, 2}, {99, 2}}) {
        role.setVipLv(vip);
        EXPECT_EQ(m.getMaxFreeFloor(), floor) << "VIP " << vip;
    }

    // Reading again starts from nothing.
    m.parseBossHomeConfigData(cfg::View{});
    EXPECT_EQ(m.getMaxFloor(), 0);
    EXPECT_EQ(m.getBossBaseVo(101), nullptr);
    // The role still has VIP 99 here, so the 1 shows that the VIP needs of the floors were cleared
    // along with the bosses.
    EXPECT_EQ(m.getMaxFreeFloor(), 1);
}

} // namespace
