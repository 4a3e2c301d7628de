/*
 * Checks how game tables are found, loaded, cached and read through the static ConfigManager
 * getters. Each test writes .tbl files under a temporary resource folder, asks for them by name,
 * and inspects the view that comes back or the text of the ScriptError thrown. The getters take no
 * context argument, yet their loads show in the counter of the running app's ConfigTables, so the
 * fixture's app must exist before a getter is called. That counter tells a cached answer from a
 * fresh read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/common/ScriptError.h"
#include "core/global/ConfigManager.h"
#include "support/TempDir.h"
#include "support/CoreFixture.h"

namespace {

// A client whose shipped resources are tables the test writes.
struct ConfigManagerTest : ::testing::Test {
    // Declared before the app because the app is given this folder's path, and members are
    // destroyed in reverse order, so the folder outlives the app.
    TempDir res;
    std::unique_ptr<CoreFixture> app;

    // A new app for each test starts with no cached tables, which is what lets the tests compare
    // loads() with exact numbers.
    void SetUp() override { app = std::make_unique<CoreFixture>(FixtureOptions{.resDir = res.path()}); }
    void write(const std::string& name, const std::string& text) {
        std::filesystem::path p = res.path() + "/config/" + name + ".tbl";
        // A name may hold a slash: "maps/107" becomes config/maps/107.tbl, and opening the stream
        // would not create the maps folder.
        std::filesystem::create_directories(p.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a getter can read the file.
        std::ofstream(p) << text;
    }
    ConfigTables& tables() { return app->ctx().configTables(); }
    // Turns a call into a string that can be compared: the ScriptError's text, or "no error" when
    // the call returns. Other exceptions pass through and fail the test.
    std::string failure(const std::function<void()>& f) {
        try {
            f();
        } catch (const ScriptError& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(ConfigManagerTest, ATableLoadsOnceAndIsSharedByEveryRequest) {
    write("item_data", "local item_data = { [1001] = { name = \"a\" }, [1002] = { name = \"b\" } }\nreturn item_data");
    cfg::View first = ConfigManager::getConfig("item_data");
    cfg::View again = ConfigManager::getConfig("item_data");
    cfg::View row = ConfigManager::getConfig("item_data", 1002);
    // Compares addresses, not contents, so two equal copies would fail here.
    EXPECT_EQ(first.table(), again.table());
    // A row view points into the whole table's own storage; asking for row 1002 makes no copy of
    // it.
    EXPECT_EQ(row.table(), &first.get(int64_t(1002))->tableValue());
    EXPECT_EQ(row.getString("name"), "b");
    // An absent row gives a view that tests false, while an absent table throws.
    EXPECT_FALSE(ConfigManager::getConfig("item_data", 9999));
    // Four requests, one of them for a row that does not exist, cost a single load.
    EXPECT_EQ(tables().loads(), 1u);
}

TEST_F(ConfigManagerTest, MissingAndBrokenTablesFailEveryTimeUntilMended) {
    EXPECT_EQ(failure([] { ConfigManager::getConfig("award_config"); }), "config/award_config: no such table file");
    EXPECT_EQ(failure([] { ConfigManager::getConfig("award_config", 1); }), "config/award_config: no such table file");
    write("award_config", "return {\n  [1] = { tid = 1 }\n  [2] = { tid = 2 },\n}");
    EXPECT_EQ(failure([] { ConfigManager::getConfig("award_config"); }),
              "config/award_config:3: expected ',' or '}' after an entry, found '['");
    EXPECT_EQ(failure([] { ConfigManager::getConfig("award_config"); }),
              "config/award_config:3: expected ',' or '}' after an entry, found '['");
    // The same table with its comma. The earlier failures must not have been cached, or this text
    // would never be read.
    write("award_config", "return {\n  [1] = { tid = 1 },\n  [2] = { tid = 2 },\n}");
    EXPECT_EQ(ConfigManager::getConfig("award_config", 2).getInt("tid"), 2);
    // Five requests give a count of three, so the counter follows neither requests nor successes
    // alone.
    EXPECT_EQ(tables().loads(), 3u);
}

// A table that is a link to a file outside the resources is refused as a name that climbs
// out is; a link that stays inside is read.
TEST_F(ConfigManagerTest, ALinkLeadingOutOfTheResourcesIsNoTable) {
    TempDir outside;
    std::ofstream(outside.file("secret.tbl")) << "return { [1] = { tid = 1 } }";
    write("inside", "return { [1] = { tid = 2 } }");
    std::filesystem::create_symlink(outside.file("secret.tbl"), res.path() + "/config/secret.tbl");
    std::filesystem::create_symlink(res.path() + "/config/inside.tbl", res.path() + "/config/alias.tbl");
    // Here the link is the maps folder itself, and secret.tbl inside it is an ordinary file.
    // Looking only at the last part of the path would miss this case.
    std::filesystem::create_directory_symlink(outside.path(), res.path() + "/config/maps");
    EXPECT_EQ(failure([] { ConfigManager::getConfig("secret"); }), "config/secret: no such table file");
    EXPECT_EQ(failure([] { ConfigManager::getConfig("maps/secret"); }), "config/maps/secret: no such table file");
    EXPECT_EQ(ConfigManager::getConfig("alias", 1).getInt("tid"), 2);
}

TEST_F(ConfigManagerTest, NamesOutsideTheRuleAreNeverLookedFor) {
    // This file really exists, so the refusal of "sub/x" below comes from the form of its name and
    // not from a missing file.
    write("sub/x", "return {}");
    write("maps/107", "return {}");
    // Two of these, "../config/sub/x" and "maps/../sub/x", would reach the existing file if they
    // were simply joined to the folder. "maps/1a" fails because a letter follows the digit.
    for (std::string name : {"sub/x", "../config/sub/x", "", "maps/", "maps/1a", "maps/../sub/x", "a.b", "a b"}) {
        EXPECT_EQ(failure([&] { ConfigManager::getConfig(name); }), "config/" + name + ": no such table file");
    }
    EXPECT_TRUE(ConfigManager::getConfig("maps/107"));
    // The eight refused names add nothing to the count; the one load is maps/107.
    EXPECT_EQ(tables().loads(), 1u);
}

TEST_F(ConfigManagerTest, NamedGettersReadTheirTables) {
    struct Case {
        std::function<cfg::View()> get;
        std::string table;
        // True when the getter hands back the whole table, false when it hands back the row whose
        // key it was given.
        bool whole;
    };
    const Case cases[] = {
        {[] { return ConfigManager::getModelConfig(7); }, "model", false},
        {[] { return ConfigManager::getModelConfigData(7); }, "model", false},
        {[] { return ConfigManager::getMonsterConfigData(7); }, "mon_config", false},
        {[] { return ConfigManager::getNpcConfigData(7); }, "npc", false},
        {[] { return ConfigManager::getSceneConfigData(7); }, "map_config", false},
        {[] { return ConfigManager::getSceneLayoutConfigData(107); }, "maps/107", true},
        {[] { return ConfigManager::getFlyTextConfigData(7); }, "flyTextAction_cfg", false},
        {[] { return ConfigManager::getSkillConfigData(7); }, "skill_data", false},
        {[] { return ConfigManager::getRandomNameConfigData(); }, "random_name", true},
        {[] { return ConfigManager::getCameraArgs(7); }, "camera_args", false},
        {[] { return ConfigManager::getLanguageConfigData(7); }, "language", false},
        {[] { return ConfigManager::getShakeData(7); }, "shake", false},
        {[] { return ConfigManager::getCreateRoleModelData(7); }, "create_role_model", false},
        {[] { return ConfigManager::getCampDescConfig(); }, "camp_introduce", true},
        {[] { return ConfigManager::getCampUpgradeConfig(); }, "camp_union", true},
        {[] { return ConfigManager::getCampActivityConfig(); }, "camp_activity", true},
    };
    for (const Case& c : cases) {
        // Row 7 carries the name of its own table, so a getter wired to another table is caught by
        // the value it reads. "model" is written twice, with the same text.
        write(c.table, "return { [7] = { from = \"" + c.table + "\" } }");
        cfg::View v = c.get();
        ASSERT_TRUE(v) << c.table;
        EXPECT_EQ(v.tableName(), c.table);
        if (c.whole) {
            // For a whole table the row has to be picked first; the row getters have already done
            // that.
            EXPECT_EQ(v.getTable(7).getString("from"), c.table);
        } else {
            EXPECT_EQ(v.getString("from"), c.table);
        }
    }
}

TEST_F(ConfigManagerTest, TypedFieldsNameTheirPlaceWhenTheTypeIsWrong) {
    write("item_data", R"(return {
        [1001] = { sex = "male", lv = 3, rate = 0.5, name = "n", awards = { { tid = 5, num = 2 } } },
        ["102"] = { id = 102 },
    })");
    cfg::View row = ConfigManager::getConfig("item_data", 1001);
    EXPECT_EQ(row.getInt("lv"), 3);
    // An integer is accepted where a real is asked for, so 3 reads as 3.0. The reverse is refused:
    // getInt on rate, 0.5, throws in the cases below.
    EXPECT_EQ(row.getReal("lv"), 3.0);
    EXPECT_EQ(row.getReal("rate"), 0.5);
    // A missing field is no error and reads as the zero of the type asked for. Only a field that
    // is present with the wrong type throws.
    EXPECT_EQ(row.getInt("missing"), 0);
    EXPECT_EQ(row.getReal("missing"), 0.0);
    EXPECT_EQ(row.getString("missing"), "");
    EXPECT_FALSE(row.getTable("missing"));
    EXPECT_EQ(row.getTable("awards").getTable(1).getInt("num"), 2);
    EXPECT_EQ(row.getTable("awards").getTable(1).getInt("bind"), 0);
    // The quoted key "102" is found with a string argument; integer keys such as 1001 are looked
    // up with a number.
    EXPECT_EQ(ConfigManager::getConfig("item_data", "102").getInt("id"), 102);

    // Each message spells the path walked from the table to the field, so nested steps add up:
    // awards, then [1], then tid.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { row.getInt("sex"); }, "item_data[1001].sex: expected integer, found string"},
        {[&] { row.getInt("rate"); }, "item_data[1001].rate: expected integer, found real"},
        {[&] { row.getString("lv"); }, "item_data[1001].lv: expected string, found integer"},
        {[&] { row.getReal("name"); }, "item_data[1001].name: expected real, found string"},
        {[&] { row.getTable("lv"); }, "item_data[1001].lv: expected table, found integer"},
        {[&] { row.getTable("awards").getTable(1).getString("tid"); },
         "item_data[1001].awards[1].tid: expected string, found integer"},
    };
    for (const auto& [call, message] : cases) {
        EXPECT_EQ(failure(call), message);
    }
}

TEST_F(ConfigManagerTest, ATableLinkNamesARowOfAnotherTable) {
    write("dig_boss_show", "return { [3] = { tid = 33 } }");
    // The show field is a well-formed link, table name first and row key second. The bad field
    // holds a key alone.
    write("dig_boss_refresh_data", "return { [1] = { show = { \"dig_boss_show\", 3 }, bad = { 3 } } }");
    cfg::View row = ConfigManager::getConfig("dig_boss_refresh_data", 1);
    // Follows the link to row 3 of dig_boss_show, whose tid is 33. The field is dereferenced
    // directly, so it has to be present in the row.
    EXPECT_EQ(ConfigManager::resolveLink(*row.get("show")).getInt("tid"), 33);
    EXPECT_EQ(failure([&] { ConfigManager::resolveLink(*row.get("bad")); }), "a table link is a table name and a key");
}

} // namespace
