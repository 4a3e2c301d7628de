/*
 * Checks the station tables against each other and against the value objects that read them. One
 * test flattens the tiles of both tile tables into a map by grid key and compares neighbours, then
 * follows ids from stations into prerequisites, posts, privileges, awards and items, so a
 * reference to an absent row fails with the ids in its message. The other pins the values of a few
 * known rows, so a change in how a row is read shows even while the references still hold. Both
 * build a client fixture before the first table read.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/global/ConfigManager.h"
#include "game/campLand/CampLandMapConst.h"
#include "game/campLand/model/vo/StationPostVo.h"
#include "game/campLand/model/vo/StationTiles.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/reward/model/RewardPackageManager.h"
#include "support/client/ClientFixture.h"

namespace {

namespace CampLandMapG = CampLandMapConst;

struct Tile {
    std::string owner;
    // Edge numbers from 1 to 6, as CampLandMapG::neighbour takes them, on which the row says the
    // tile has a border.
    std::vector<int64_t> dirs;
};

// Every tile of the station and main-city tables by its key, failing on a tile held twice.
std::map<uint64_t, Tile> allTiles() {
    std::map<uint64_t, Tile> tiles;
    // ASSERT_TRUE inside the row callback leaves just that callback, so a row without "pos" is
    // reported and yields no tiles, while the map is still returned.
    auto walk = [&](std::string_view table) {
        ConfigManager::forEachRow(table, [&](const ConfigManager::RowKey& key, const cfg::View& row) {
            const cfg::View pos = row.getTable("pos");
            ASSERT_TRUE(pos) << table << " " << key.text();
            StationTiles::forEach(pos, [&](const cfg::View& tile) {
                const int64_t x = tile.getInt("posX"), y = tile.getInt("posY");
                EXPECT_NE(y % 2, 0) << table << " " << key.text() << " has an even row " << y;
                // The owner joins the table name to the row key, so rows with the same number in
                // the two tables stay apart. emplace keeps the first holder of a tile, which is
                // how the message below can name both.
                auto [it, fresh] = tiles.emplace(CampLandMapG::gridKey(x, y), Tile{std::string(table) + key.text(),
                                                                         StationTiles::ints(tile, "dirs")});
                EXPECT_TRUE(fresh) << x << "," << y << " in " << it->second.owner << " and " << key.text();
            });
        });
    };
    walk("camp_region");
    walk("camp_region_station");
    return tiles;
}

TEST(CampLandTables, ShippedTablesHangTogether) {
    ClientFixture t{Start::No};
    const auto tiles = allTiles();
    // With an empty map the loop below would pass without comparing anything.
    ASSERT_GT(tiles.size(), 100u);
    // A listed border edge faces another station or wild land; an unlisted one its own station.
    for (const auto& [key, tile] : tiles) {
        // Undoes the key: x sits in the upper 32 bits and y in the lower. The step through
        // uint32_t drops the upper half, and int32_t gives a negative y its sign back.
        const CampLandMapG::GridPos p{int32_t(key >> 32), int32_t(uint32_t(key))};
        for (int edge = 1; edge <= 6; ++edge) {
            auto n = tiles.find(CampLandMapG::gridKey(CampLandMapG::neighbour(p, edge)));
            // A neighbour missing from the map counts as wild land. With dirs {2, 3}, the
            // neighbours at edges 2 and 3 must be missing or have another owner, and those at 1,
            // 4, 5 and 6 must share this tile's owner.
            const bool border = n == tiles.end() || n->second.owner != tile.owner;
            const bool listed = std::find(tile.dirs.begin(), tile.dirs.end(), edge) != tile.dirs.end();
            EXPECT_EQ(border, listed) << tile.owner << " at " << p.x << "," << p.y << " edge " << edge;
        }
    }
    std::set<int64_t> stations;
    ConfigManager::forEachRow("camp_region", [&](const ConfigManager::RowKey& key, const cfg::View&) {
        stations.insert(*key.asNumber());
    });
    for (int64_t camp = 1; camp <= 3; ++camp) {
        EXPECT_TRUE(stations.count(CampLandMapG::defaultStation(camp)));
        EXPECT_TRUE(ConfigManager::getConfig("camp_region_station", camp));
    }
    for (int64_t id : stations) {
        StationVo vo(id, ConfigManager::getConfig("camp_region", id));
        EXPECT_TRUE(tiles.count(CampLandMapG::gridKey(vo.getSubPostion()))) << id << " icon tile";
        for (int64_t pre : vo.getPreList()) {
            EXPECT_TRUE(stations.count(pre)) << id << " needs " << pre;
        }
        for (const char* link : {"camp_region_show", "capture_award"}) {
            // The link is a pair read by position: 1 holds a table's name and 2 the key of a row
            // in it.
            const cfg::View pair = vo.row().getTable(link);
            EXPECT_TRUE(ConfigManager::getConfig(pair.getString(1), pair.getInt(2))) << id << " " << link;
        }
        for (int64_t level : {1, 2}) {
            // Station and level share one key: station 11001 at level 1 is 11001 * 100 + 1 =
            // 1100101.
            const cfg::View row = ConfigManager::getConfig("camp_region_post", id * 100 + level);
            ASSERT_TRUE(row) << id << " level " << level;
            const StationPostVo posts(id * 100 + level, row);
            for (const auto& post : posts.getPostList()) {
                const cfg::View privilege = ConfigManager::getConfig("camp_privilege", post.priviledge);
                ASSERT_TRUE(privilege) << post.postId << " post " << post.id;
                const int64_t award = privilege.getInt("award");
                EXPECT_TRUE(award == 0 || ConfigManager::getConfig("camp_privilege_award", award))
                    << post.priviledge << " award " << award;
                const cfg::View gift = ConfigManager::getConfig("camp_privilege_award", award);
                // An award without a row gives 0 here, which passes; the check above has already
                // reported it if its number was not 0.
                for (int64_t tid : {privilege.getInt("shop_item_id"), gift ? gift.getInt("tid") : 0}) {
                    EXPECT_TRUE(tid == 0 || ConfigManager::getConfig("item_data", tid)) << post.priviledge << " item " << tid;
                }
            }
        }
    }
}

TEST(CampLandTables, StationAndPostRowsReadAsConfigured) {
    ClientFixture t{Start::NoWindows};
    StationVo vo(11001, ConfigManager::getConfig("camp_region", 11001));
    EXPECT_EQ(vo.getId(), 11001);
    EXPECT_EQ(vo.getCampId(), 1);
    EXPECT_EQ(vo.getScope(), 1);
    EXPECT_EQ(vo.getLevel(), 1);
    EXPECT_EQ(vo.getMaxValue(), 8500);
    EXPECT_EQ(vo.getPreList(), (std::vector<int64_t>{12001, 12002}));
    EXPECT_EQ(vo.getStationPointList().size(), 19u);
    EXPECT_TRUE(vo.isSelfCamp(1));
    EXPECT_FALSE(vo.isSelfCamp(0));

    StationVo first(14001, ConfigManager::getConfig("camp_region", 14001));
    EXPECT_TRUE(first.getPreList().empty());
    EXPECT_EQ(first.getShowItemTid(), 0);
    EXPECT_EQ(first.getStationPointList().size(), 10u) << "tile numbers 1..10 read as a list";

    auto& rewards = t.module<RewardPackageManager>();
    const auto& awards = vo.getAwardList(rewards);
    // Compares addresses: the second call has to hand back the same list, not an equal copy.
    EXPECT_EQ(&vo.getAwardList(rewards), &awards);
    EXPECT_EQ(awards.size(), 2u);
    StationVo last(34032, ConfigManager::getConfig("camp_region", 34032));
    EXPECT_EQ(last.getCompleteAwardList(rewards).size(), 1u);

    StationPostVo posts(1100101, ConfigManager::getConfig("camp_region_post", 1100101));
    ASSERT_EQ(posts.getPostList().size(), 6u);
    const auto& p = posts.getPostList()[2];
    EXPECT_EQ(p.postId, 1100101);
    EXPECT_EQ(p.id, 3);
    EXPECT_EQ(p.step, 15);
    EXPECT_EQ(p.num, 3);
    EXPECT_EQ(p.priviledge, 400103);
}

} // namespace
