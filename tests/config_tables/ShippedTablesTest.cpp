/*
 * Parses each table under the shipped config folder and checks those that have a declared shape,
 * including references from one table to keys of another. shipped does the parsing once and keeps
 * the result for the whole run, and the tests share it read-only. The last test parses small
 * broken tables and passes them to the same shapes::check, with the shipped tables standing behind
 * them for references. Its expected messages are exact, so rewording a failure or a key rule means
 * updating them here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "config_tables/TableShapes.h"
#include "core/global/ConfigParser.h"

namespace {

namespace fs = std::filesystem;

// `loaded` holds plain pointers into the documents that `docs` owns, so the two must live and die
// together. Moving a Shipped keeps the pointers valid, because the documents sit behind unique_ptr
// and stay where they are.
struct Shipped {
    std::map<std::string, std::unique_ptr<cfg::Document>> docs;
    shapes::Loaded loaded;
};

// Every table file under the shipped config folder (the scene layouts included), parsed once.
const Shipped& shipped() {
    // Built on the first call and kept until the process ends. Failures raised while parsing
    // therefore land on whichever test calls shipped first, and later tests just reuse the result.
    static const Shipped all = [] {
        Shipped s;
        const fs::path root = fs::path(CLIENT_RES_DIR) / "config";
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            if (!e.is_regular_file() || e.path().extension() != ".tbl") {
                continue;
            }
            // Gives the path below config without its extension, so config/maps/101.tbl becomes
            // maps/101. generic_string uses forward slashes on every platform, which keeps the
            // keys the same everywhere.
            std::string name = fs::relative(e.path(), root).replace_extension().generic_string();
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            cfg::ParseError err;
            auto doc = cfg::parseTableFile("config/" + name, text.str(), err);
            // A file that doesn't parse is reported and left out of both maps. If it has a shape,
            // the first test then also says it is not shipped.
            if (!doc) {
                ADD_FAILURE() << "config/" << name << ":" << err.line << ": " << err.message;
                continue;
            }
            // Checked before tableValue is called below, since a file may parse and still return
            // something other than a table.
            if (!doc->root().isTable()) {
                ADD_FAILURE() << "config/" << name << " hands back no table";
                continue;
            }
            // This has to come before the next line, which moves both `name` and `doc` away. The
            // stored address survives that move, as only the owning pointer changes hands.
            s.loaded.emplace(name, &doc->root().tableValue());
            s.docs.emplace(std::move(name), std::move(doc));
        }
        return s;
    }();
    return all;
}

TEST(ShippedTables, EveryFileParsesAndEveryShapedTableKeepsItsShape) {
    const Shipped& s = shipped();
    // Stops on an empty folder with a single failure, where the loop would add one for each shape.
    ASSERT_FALSE(s.docs.empty());
    // Walks the shapes, not the files: a shape without a file is a failure, while a file without a
    // shape is only required to parse and return a table.
    for (const shapes::TableShape& shape : shapes::all()) {
        auto it = s.loaded.find(shape.table);
        if (it == s.loaded.end()) {
            ADD_FAILURE() << shape.table << " is not shipped";
            continue;
        }
        // The full map goes along so that a reference can be looked up in another table, as an
        // award's tid is in item_data.
        for (const std::string& failure : shapes::check(shape, *it->second, s.loaded)) {
            ADD_FAILURE() << failure;
        }
    }
}

// The award packages go under the name the award service reads; nothing reads the old name.
TEST(ShippedTables, AwardPackagesShipAsAwardConfig) {
    const Shipped& s = shipped();
    // Keys are paths below config, so this asks for award_config at the top of the folder.
    EXPECT_TRUE(s.loaded.count("award_config"));
    EXPECT_FALSE(s.loaded.count("reward_package"));
}

// A broken copy of a table fails with the table, the key and the field named.
TEST(ShippedTables, ABrokenCopyNamesTheTableTheKeyAndTheField) {
    struct Case {
        // Picks the shape to check against and also starts the failure message.
        const char* table;
        const char* text;
        // The whole message, compared for equality and not as a part of a longer one.
        std::string failure;
    };
    // The recharge tiers really spell their field `platfrom`, so `platform` is refused as an
    // extra. Some keys fail by arithmetic: piece 101 at lv 2 needs 101 x 1000 + 2 = 101002, not
    // 101001. Others fit and fail on another part of the rule: 10 x 100000 + 22 x 100 + 5 is
    // 1002205, but its bossTid is off; 100102 names 100104 next and skips 100103; 1.0E+19 exceeds
    // the signed 64-bit limit of about 9.22E+18.
    const Case cases[] = {
        {"deposit_cfg", "[1] = { rmb = 600, gold = 60, gift_gold = 60 }", "deposit_cfg[1].platfrom: missing integer"},
        {"deposit_cfg", "[2] = { rmb = 30.5, gold = 300, gift_gold = 300, platfrom = 1 }",
         "deposit_cfg[2].rmb: expected integer, found real"},
        {"deposit_cfg", "[8] = { rmb = 600, gold = 60, gift_gold = 60, platfrom = 1 }",
         "deposit_cfg[8]: the key breaks the rule: key = tier 1..7"},
        {"deposit_cfg", "[3] = { rmb = 600, gold = 60, gift_gold = 60, platfrom = 1, platform = 1 }",
         "deposit_cfg[3].platform: a field the recharge tier lacks"},
        {"attr_base", "[7] = { type = 8 }", "attr_base[7]: the key breaks the rule: key = type, 1..60"},
        {"award_config", "[5] = { list = { { tid = 100001, num = 1.0 } } }",
         "award_config[5].list[1].num: expected integer, found real"},
        {"award_config", "[5] = { list = { { tid = 42, num = 1 } } }",
         "award_config[5].list[1].tid: 42 is no key of item_data"},
        {"lucky_draw",
         "[1] = { zhuansheng = 0, time = 1, money_refresh = 1, guaranteed = 1, consumption = 0, price = 1, reward = { [4] = "
         "{ item = 0, number = 1, rate = 1, reward_lv = 1, exclusive = 0, push = 0, sort_id = 3 } } }",
         "lucky_draw[1].reward[4]: key is not its sort_id"},
        {"award_show",
         "[9] = { list = { { tid = 1, lv_min = 1, lv_max = 9999, equip_jobs = { { 1 } }, equip_parts = {}, equip_star = 0 } }, "
         "list1 = {} }",
         "award_show[9].list[1].equip_jobs[1]: expected an element of a list of two-element lists, found table"},
        {"lv_up_award_config",
         "{ lv = 10, visible_lv = 1, lv_award = {}, white_award = {}, black_award = {} }, "
         "{ lv = 10, visible_lv = 1, lv_award = {}, white_award = {}, black_award = {} }",
         "lv_up_award_config[2].lv: 10 identifies two rows"},
        // The equipment recipes spell their items {consume, num}.
        {"compose_equip_cfg", "[302150211] = { consume = { { tid = 302150131, number = 1 } }, add = {} }",
         "compose_equip_cfg[302150211].consume[1].tid: a field the equipment consume entry lacks"},
        {"grow_armor_skin_lv", "[101001] = { lv = 2, attr = {}, spe_attr = {}, material = 1000106, count = 1 }",
         "grow_armor_skin_lv[101001]: the key breaks the rule: key = piece x 1000 + lv"},
        // Combat power beyond 64 bits, a boss off its rule, a chain that skips a checkpoint.
        {"lay_boss_config",
         "[100101] = { next_checkpoint_id = 100102, bossTid = 1410101, fight = 1.0E+19, layer = 1, fort_id = 1, difficult = 1 }",
         "lay_boss_config[100101]: the key breaks the rule: key = layer x 100000 + fort x 100 + checkpoint, with its "
         "boss, chain and power"},
        {"lay_boss_config",
         "[1002205] = { next_checkpoint_id = 0, bossTid = 1410205, fight = 25000, layer = 10, fort_id = 22, difficult = 5 }",
         "lay_boss_config[1002205]: the key breaks the rule: key = layer x 100000 + fort x 100 + checkpoint, with its "
         "boss, chain and power"},
        {"lay_boss_config",
         "[100102] = { next_checkpoint_id = 100104, bossTid = 1410102, fight = 25000, layer = 1, fort_id = 1, difficult = 2 }",
         "lay_boss_config[100102]: the key breaks the rule: key = layer x 100000 + fort x 100 + checkpoint, with its "
         "boss, chain and power"},
        {"dianfeng_award", "[2] = { min_rank = 2, max_rank = 2, award = { [0] = { award = {} }, [1] = { award = {} } } }",
         "dianfeng_award[2]: the key breaks the rule: key = row 1..11, with rebirth levels 0..6"},
    };
    for (const Case& c : cases) {
        cfg::ParseError err;
        auto doc = cfg::parseTableFile(std::string("config/") + c.table, std::string("return { ") + c.text + " }", err);
        ASSERT_TRUE(doc) << c.text << ": " << err.message;
        const shapes::TableShape* shape = shapes::find(c.table);
        // A mistyped table name in a case ends the test here, before the pointer is used.
        ASSERT_NE(shape, nullptr) << c.table;
        // The copy is passed as the table under test, while references resolve against the shipped
        // tables. That is how tid 42 is found to be no key of item_data.
        std::vector<std::string> failures = shapes::check(*shape, doc->root().tableValue(), shipped().loaded);
        // A broken row may earn further failures, so the expected one has only to be among them.
        EXPECT_NE(std::find(failures.begin(), failures.end(), c.failure), failures.end())
            << c.failure << "\namong:\n" << testing::PrintToString(failures);
    }
}

} // namespace
