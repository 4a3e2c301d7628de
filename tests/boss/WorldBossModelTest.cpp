/*
 * Tests the manager's own rules: the order of floors and bosses, the recommended boss, the
 * selection, the red point and the logs. Tests of table shapes write a table as text and start a
 * client on it without a server, while the rest use the shipped table. Data goes straight into the
 * manager's parse and set methods instead of through packets. Where events matter, a recorder is
 * attached before the call, so that it can also show that nothing was raised.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "WorldBossDesk.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/scene/vo/MonsterBaseVo.h"
#include "support/BusRecorder.h"

using namespace worldbosstest;

namespace {

using WorldBossE = WorldBossManager::LocalEvent;
using Key = NewOpenTipManager::NewKey;

// A floor row of the table: its number, entry level and bosses as tid and `plain`.
struct FloorSpec {
    int floor;
    int64_t joinLev;
    std::vector<std::pair<int64_t, int>> bosses;
};

// Writes the floors as table text the client can load, with the scene derived from the floor
// number: floor 2 gets map_id 4002. The values are written as given and not checked, so a test can
// hand in a floor without bosses or entry levels that do not rise.
std::string tableOf(const std::vector<FloorSpec>& floors) {
    std::string out = "return {\n";
    for (const FloorSpec& f : floors) {
        out += "[" + std::to_string(f.floor) + "] = { map_id = " + std::to_string(4000 + f.floor) +
               ", join_lev = " + std::to_string(f.joinLev) + ", is_mild = 0, boss_list = {";
        for (auto [tid, plain] : f.bosses) {
            out += "[" + std::to_string(tid) + "] = { tid = " + std::to_string(tid) + ", plain = " +
                   std::to_string(plain) + ", coor_x = 1, coor_y = 1 },";
        }
        out += "} },\n";
    }
    return out + "}";
}

// A client over a world boss table of the test's own.
struct TableRig {
    ClientFixture t;
    // The text takes the place of the config file at that path. It goes in with the options, so it
    // is there from the moment the client is built.
    explicit TableRig(const std::vector<FloorSpec>& floors)
        : t(FixtureOptions{.files = {{"config/world_boss_config.tbl", tableOf(floors)}}}, Start::NoWindows) {}
    WorldBossManager& world() { return t.module<WorldBossManager>(); }
    // Gives the tids in the manager's own order, without sorting them, so that a comparison checks
    // the order as well.
    std::vector<int64_t> floorTids(int floor) {
        std::vector<int64_t> out;
        for (const BossBaseVo* vo : world().getBossListByFloor(floor)) {
            out.push_back(vo->getBossTid());
        }
        return out;
    }
};

// Gives a boss its level, which comes from the monster template and not from the boss table. Until
// this is called the boss reads as level 0.
void worldBossModelTestAddMonster(SceneManager& scene, int64_t tid, int64_t level) {
    MonsterBaseVo m;
    m.tid = tid;
    m.level = level;
    m.name = "怪" + std::to_string(tid);
    scene.addMonsterBaseData(m);
}

// The shipped client on the fake server: floor 1 holds 60101 and 60102, floor 2 60201 and
// 60202, floor 3 60301.
struct WorldBossModel : WorldBossDesk {};

} // namespace

TEST(WorldBossModelTable, FloorsKeepTheirNumbersBossesGoByPlainAndTheLargestFloorSetsTheCount) {
    struct Case {
        const char* name;
        std::vector<FloorSpec> floors;
        int maxBossCount;
        std::vector<int64_t> floor1;
        bool misnumbered;
    };
    // In the first table tid 17 has plain 1 and tid 11 has plain 7, so the list must run from 17
    // down to 11. The count is 7 for a largest floor of seven but 5 for one of four, so it does
    // not fall below 5. In the last table floor 1 asks for level 100 and floor 2 for level 1,
    // which draws a warning, yet both floors keep their numbers.
    const std::vector<Case> cases = {
        {"seven on a floor",
         {{1, 1, {{11, 7}, {12, 6}, {13, 5}, {14, 4}, {15, 3}, {16, 2}, {17, 1}}}, {2, 50, {{21, 1}}}},
         7,
         {17, 16, 15, 14, 13, 12, 11},
         false},
        {"at most four", {{1, 1, {{11, 2}, {12, 1}}}, {2, 50, {{21, 1}, {22, 2}, {23, 3}, {24, 4}}}}, 5, {12, 11}, false},
        {"misnumbered", {{1, 100, {{11, 1}}}, {2, 1, {{21, 1}}}}, 5, {11}, true},
    };
    for (const Case& c : cases) {
        TableRig r(c.floors);
        // Called directly, because this test sets no role level that could lead to an update.
        r.world().updateBossListByLv();
        EXPECT_EQ(r.world().getMaxBossCount(), c.maxBossCount) << c.name;
        EXPECT_EQ(r.floorTids(1), c.floor1) << c.name;
        EXPECT_EQ(r.world().getNeedLvByFloor(1), c.floors[0].joinLev) << c.name << ": looked up by its own number";
        // Compared with the flag instead of just expected to be true, so the two well-numbered
        // tables also show that no warning is written for them.
        EXPECT_EQ(r.t.log().contains("world_boss_config: floor numbers do not rise with join_lev"), c.misnumbered)
            << c.name;
        EXPECT_TRUE(r.t.log().contains("world_boss_config loaded: " + std::to_string(c.floors.size()) + " floors"))
            << c.name;
    }
}

TEST(WorldBossModelTable, AFloorWithoutBossesMakesNoListAndNoRow) {
    // Floor 2 is in the table with an empty boss list. It must be passed over without shifting
    // floor 3, whose entry level of 90 is still found under the number 3.
    TableRig r({{1, 1, {{11, 1}}}, {2, 50, {}}, {3, 90, {{31, 1}}}});
    EXPECT_TRUE(r.t.log().contains("world_boss_config: floor 2 has no bosses"));
    EXPECT_EQ(r.world().getNeedLvByFloor(2), std::nullopt);
    EXPECT_EQ(r.world().getNeedLvByFloor(3), 90);
    EXPECT_EQ(r.world().getDefaultSelectTidByFloor(2), 0);
    std::vector<int> floors;
    for (const WorldBossFloorRow& row : r.world().getShowBossList()) {
        floors.push_back(row.floor);
    }
    EXPECT_EQ(floors, (std::vector<int>{1, 3})) << "built on the first ask";
}

TEST(WorldBossModelTable, TheRecommendationIsTheHighestLivingBossAtOrBelowTheRole) {
    struct Case {
        const char* name;
        int64_t roleLv;
        std::vector<std::pair<int64_t, int64_t>> levels; // boss tid, level
        std::vector<int64_t> dead;
        // Dead bosses are passed over here but still count for the floor: with 60201 dead the
        // recommendation falls back to 60101 on floor 1, while the floor stays 2.
        int64_t near;
        int floor;
    };
    // A role below every boss gets 60101 and floor 0. With 60201 and 60202 both at 70 and the
    // first of them dead, the expected boss is 60101 and not 60202. At role level 85 the boss at
    // 80 is chosen, since the one at 90 is still above the role.
    const std::vector<Case> cases = {
        {"below every boss", 10, {{60101, 60}, {60102, 60}, {60201, 70}, {60202, 80}, {60301, 90}}, {}, 60101, 0},
        {"the higher one is dead",
         75,
         {{60101, 60}, {60102, 0}, {60201, 70}, {60202, 80}, {60301, 90}},
         {60201},
         60101,
         2},
        {"the first of equals is dead",
         75,
         {{60101, 10}, {60102, 0}, {60201, 70}, {60202, 70}, {60301, 90}},
         {60201},
         60101,
         2},
        {"all alive", 85, {{60101, 10}, {60102, 20}, {60201, 70}, {60202, 80}, {60301, 90}}, {}, 60202, 2},
    };
    for (const Case& c : cases) {
        // A new client for each case, so that templates, deaths and the floor reached do not carry
        // over.
        ClientFixture app(FixtureOptions{}, Start::NoWindows);
        // The deaths below are relive times measured against this clock: kNow + 60 is still a
        // minute ahead, so the boss counts as dead.
        app.ctx().gameManager().setServerTime(kNow);
        WorldBossManager& m = app.module<WorldBossManager>();
        for (auto [tid, lv] : c.levels) {
            // A level of 0 in a case means that the boss gets no template, which keeps it out of
            // the choice.
            if (lv > 0) {
                worldBossModelTestAddMonster(app.module<SceneManager>(), tid, lv);
            }
        }
        for (int64_t tid : c.dead) {
            m.setBossStateCd(tid, kNow + 60);
        }
        app.module<RoleManager>().getRoleBaseVo().setLevel(c.roleLv);
        // Works out both results for the level just set. The direct call keeps the test
        // independent of whether the level change itself reaches the manager.
        m.updateBossListByLv();
        EXPECT_EQ(m.getBossNearRole(), c.near) << c.name;
        EXPECT_EQ(m.getMaxFloorCanFight(), c.floor) << c.name;
    }
}

TEST_F(WorldBossModel, MarksOnlyALaterNewFloor) {
    auto& scene = t.module<SceneManager>();
    for (auto [tid, lv] : std::vector<std::pair<int64_t, int64_t>>{
             {60101, 10}, {60102, 20}, {60201, 120}, {60202, 140}, {60301, 205}}) {
        worldBossModelTestAddMonster(scene, tid, lv);
    }
    // Attached before the first level change, so the empty list below shows that reaching floor 2
    // raised neither event.
    BusRecorder rec(world(), WorldBossE::BOSS_FLOOR_UPDATE, WorldBossE::SELECT_BOSS_CHANGE);
    auto& marks = t.module<NewOpenTipManager>();
    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    // 130 lies between 60201 at 120 and 60202 at 140, which is enough for floor 2. The floor was 0
    // until then, and a rise from 0 is not marked as new.
    role.setLevel(130);
    EXPECT_EQ(world().getMaxFloorCanFight(), 2);
    EXPECT_FALSE(marks.getFlagValue(Key::NewWorldBoss)) << "lifted from 0";
    EXPECT_TRUE(rec.lines.empty());

    // The recommendation alone: no rows, floor, flag or event.
    const size_t rows = world().getShowBossList().size();
    // Locked before the level rises to 210, so the level change leaves the recommendation at
    // 60201. The direct call to updateNearBossTid then moves it to 60301, whose level is 205, and
    // touches nothing else.
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::WorldBoss, false);
    role.setLevel(210);
    EXPECT_EQ(world().getBossNearRole(), 60201) << "not worked out while locked";
    world().updateNearBossTid();
    EXPECT_EQ(world().getBossNearRole(), 60301);
    EXPECT_EQ(world().getMaxFloorCanFight(), 2);
    EXPECT_EQ(world().getShowBossList().size(), rows);
    EXPECT_FALSE(marks.getFlagValue(Key::NewWorldBoss));
    EXPECT_TRUE(rec.lines.empty());

    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::WorldBoss, true);
    // The full update lifts the floor from 2 to 3. This time the old floor was not 0, so the
    // marker is set and the floor event raised once.
    world().updateBossListByLv();
    EXPECT_EQ(world().getMaxFloorCanFight(), 3);
    EXPECT_TRUE(marks.getFlagValue(Key::NewWorldBoss));
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"BOSS_FLOOR_UPDATE"}));
}
TEST_F(WorldBossModel, SelectsOnlyANewKnownBossAndMovesTheFloor) {
    BusRecorder rec(world(), WorldBossE::SELECT_BOSS_CHANGE, WorldBossE::SELECT_FLOOR_CHANGE);
    // The floor follows the boss without a SELECT_FLOOR_CHANGE, which the recorder would have
    // shown.
    world().setSelectBossTid(60201);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"SELECT_BOSS_CHANGE"}));
    EXPECT_EQ(world().getSelectFloor(), 2);
    for (int64_t tid : {int64_t(60201), int64_t(0), int64_t(424242)}) {
        world().setSelectBossTid(tid);
        EXPECT_EQ(world().getSelectBossTid(), 60201) << tid;
    }
    EXPECT_EQ(rec.lines.size(), 1u) << "the same tid, 0 and an unknown tid raise nothing";

    // 60202 is the second boss of floor 2, so getting it back as the default shows that the
    // selection goes before the floor's first boss.
    world().setSelectBossTid(60202);
    EXPECT_EQ(world().getDefaultSelectTidByFloor(2), 60202) << "the selected boss's floor";
    EXPECT_EQ(world().getDefaultSelectTidByFloor(1), 60101) << "another floor's first";
    EXPECT_EQ(world().getDefaultSelectTidByFloor(9), 0) << "a floor without a list";
}

TEST_F(WorldBossModel, TriesSetTheRedPointWithTheNewFloorMarker) {
    auto& menu = t.module<MainMenuManager>();
    auto& marks = t.module<NewOpenTipManager>();
    auto red = [&] { return menu.getMainMenuRedPointState(ModuleOpenConst::FunctionId::WorldBoss); };
    struct Case {
        int64_t times, itemTimes;
        bool marker;
        bool red;
    };
    // The marker is set before the tries arrive, because the red point is worked out when they do.
    // Item tries count like the others, so 0 + 2 = 2 turns it on; with no tries left the marker
    // alone decides.
    for (const Case& c : std::vector<Case>{{0, 2, false, true}, {0, 0, true, true}, {0, 0, false, false}}) {
        marks.setFlagValue(Key::NewWorldBoss, c.marker);
        world().parseBossOddTimesMsg(c.times, c.itemTimes);
        EXPECT_EQ(world().getBossOddTimes(), c.times + c.itemTimes);
        EXPECT_EQ(world().getRedPoint(), c.red) << c.itemTimes << " " << c.marker;
        EXPECT_EQ(red(), c.red);
    }
    marks.setFlagValue(Key::NewWorldBoss, true);
    EXPECT_FALSE(red()) << "the marker alone changes nothing";

    world().parseBossOddTimesMsg(1, 0);
    ASSERT_TRUE(red());
    // The manager's flag and the main menu's state are held apart. The restart clears only the
    // first, so the two differ until something sets the menu again.
    world().reStart();
    EXPECT_FALSE(world().getRedPoint());
    EXPECT_TRUE(red()) << "the restart leaves the main menu to the HUD";
    EXPECT_EQ(world().getBossOddTimes(), 1) << "the tries stay";
}

TEST_F(WorldBossModel, KeepsKillAndDropLogsPerBoss) {
    BusRecorder rec(world(), WorldBossE::BOSS_KILL_LOG_CHANGE, WorldBossE::BOSS_KILL_DROP_LIST);
    // An empty log counts as known: the boss gets a record with an empty name and camp 0, not an
    // absent value.
    world().parseBossKillLogMsg(60102, std::vector<WorldBossKillRecord>{});
    ASSERT_TRUE(world().getBossKillLastName(60102));
    EXPECT_EQ(world().getBossKillLastName(60102)->name, "");
    EXPECT_EQ(world().getBossKillLastName(60102)->campId, 0);

    // A third boss is selected to show that logs are filed under the tid they arrive with,
    // whatever the selection is.
    world().setSelectBossTid(60201);
    // The first record, 甲 at kNow, is taken as the last kill, ahead of the one that is a minute
    // older.
    world().parseBossKillLogMsg(60101, {{kNow, "甲", 3}, {kNow - 60, "乙", 1}});
    EXPECT_EQ(world().getBossKillLastName(60101)->name, "甲");
    EXPECT_EQ(world().getBossKillLastName(60101)->campId, 3);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"BOSS_KILL_LOG_CHANGE 60102", "BOSS_KILL_LOG_CHANGE 60101"}));

    rec.lines.clear();
    auto drop = [](int64_t item) {
        WorldBossDropRecord r;
        r.itemTid = item;
        r.playeName = "丙";
        return r;
    };
    // Items 1 and 2 go in as the top ones and 3 to 5 as the ordinary ones. In the joined list the
    // item number must equal the index plus one, and the top mark must end before index 2.
    world().parseBossKillDropList(60101, {drop(1), drop(2)}, {drop(3), drop(4), drop(5)});
    const auto& list = world().getBossKillDropList(60101);
    ASSERT_EQ(list.size(), 5u);
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].itemTid, int64_t(i + 1));
        EXPECT_EQ(list[i].isTop, i < 2) << i;
        EXPECT_EQ(list[i].monsterTid, 60101);
    }
    EXPECT_TRUE(world().getBossKillDropList(60102).empty());
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"BOSS_KILL_DROP_LIST"}));
}

TEST_F(WorldBossModel, AssistListsKeepTheHeldOneAndSortOnlyAList) {
    BossHurtRecord own{3, kRoleId, "我", 10};
    // An absent list is not the same as an empty one: it leaves the held list as it is. A list
    // that is given replaces the held one and is sorted.
    world().parseMyHurtMsg(own, 60101, std::nullopt);
    EXPECT_TRUE(world().getHelpHurtList(60101).empty()) << "an empty one when none was held";
    world().parseMyHurtMsg(own, 60101, std::vector<WorldBossAssistHurt>{{4, 1, "丁", 1, 5}});
    ASSERT_EQ(world().getHelpHurtList(60101).size(), 1u);
    world().parseMyHurtMsg(own, 60101, std::nullopt);
    ASSERT_EQ(world().getHelpHurtList(60101).size(), 1u) << "kept";
    EXPECT_EQ(world().getHelpHurtList(60101)[0].name, "丁");
    // 乙 and 丙 share rank 2 and arrive in that order, so the result shows that the sort is stable.
    world().parseMyHurtMsg(own, 60101,
                           std::vector<WorldBossAssistHurt>{{2, 1, "乙", 1, 5}, {1, 2, "甲", 1, 9}, {2, 3, "丙", 1, 4}});
    std::vector<std::string> names;
    for (const WorldBossAssistHurt& h : world().getHelpHurtList(60101)) {
        names.push_back(h.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"甲", "乙", "丙"})) << "by rank, equal ranks as they came";
    world().deleteBossHurt(60101);
    EXPECT_TRUE(world().getHelpHurtList(60101).empty());
}

TEST_F(WorldBossModel, KeepsTheBossLevelOnlyOnceItsTemplateIsThere) {
    const WorldBossBaseVo* vo = world().getWorldBossBaseVo(60301);
    ASSERT_NE(vo, nullptr);
    // No template has been added yet. The 0 is not kept, so the next call looks for the template
    // again.
    EXPECT_EQ(vo->getBossLv(), 0);
    worldBossModelTestAddMonster(t.module<SceneManager>(), 60301, 205);
    EXPECT_EQ(vo->getBossLv(), 205) << "asked again once missing";
    // The level stays in the boss record from the first successful read, so a template added later
    // with level 1 no longer changes it.
    worldBossModelTestAddMonster(t.module<SceneManager>(), 60301, 1);
    EXPECT_EQ(vo->getBossLv(), 205) << "kept once found";
}
