/*
 * Checks which gems fit a piece of equipment, when a piece or the whole gem feature shows its red
 * point, and how gem levels follow one another. Most tests run on a small generated catalogue, so
 * the expected lists and limits can be worked out by hand; the last one loads the client without
 * those replacements and reads known rows back. A piece is prepared in a fixed order: it is worn,
 * then given a record with its gems, and then the manager is asked. The bag is filled separately,
 * and the answer comes from comparing the record's holes with the bag.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ForgeTestSupport.h"
#include "core/common/ScriptError.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipGemManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/stone/StoneConst.h"
#include "game/stone/model/StoneManager.h"

namespace {

using namespace forgetest;
namespace Sub = PropsConst::EquipSubType;
using Tids = std::vector<int64_t>;

// Levels 1 to 10 of types 1 and 3 (armour positions and the pendant), of type 2 (the weapons,
// arms, ring and grail) and of the sacred type 11; a recipe raises each gem of type 1 from
// three of the level below.
FixtureOptions gemOptions() {
    // Both texts stay open while the loops add rows; the closing brace and the return are appended
    // when the options are built.
    std::string gems = "local equip_stone_cfg = {\n", recipes = "local compose_item_cfg = {\n";
    for (int level = 1; level <= 10; ++level) {
        for (int type : {1, 2, 3, 11}) {
            // Type 11 shares its positions with types 1 and 3, so its flag and type tell a sacred
            // gem from an ordinary one, not the place it may go.
            const std::string pos = type == 2 ? "{2, 3, 6, 10, 11}" : "{4, 5, 7, 8, 9}";
            gems += "    [" + std::to_string(gemTid(level, type)) +
                    "] = { sacredweapon_type = " + (type == 11 ? "1" : "0") +
                    ", attr_list = { { type = 102, val = " + std::to_string(level) + " } }, pos = " + pos +
                    ", shield_pos = {}, armor_pos = {}, level = " + std::to_string(level) +
                    ", type = " + std::to_string(type) + " },\n";
        }
        // Level 1 has nothing below it to consume, so recipes start at level 2. Level 4, for
        // example, takes three gems of level 3.
        if (level > 1) {
            recipes += "    [" + std::to_string(gemTid(level, 1)) +
                       "] = { consume = { { tid = " + std::to_string(gemTid(level - 1, 1)) + ", number = 3 } } },\n";
        }
    }
    return options({{"config/equip_stone_cfg.tbl", gems + "}\nreturn equip_stone_cfg\n"},
                    {"config/compose_item_cfg.tbl", recipes + "}\nreturn compose_item_cfg\n"}});
}

struct EquipGemTest : ::testing::Test {
    // The forge is built from the app, so the app must be declared before it.
    ClientFixture app{gemOptions(), Start::Loaded};
    Forge forge{app};
    EquipGemManager& gems() { return app.module<EquipGemManager>(); }
    // Clothes of the tier with the gems by hole.
    bool clothesRed(int zs, const std::map<int, int64_t>& holes, int equipType = EquipConst::Type::Normal) {
        forge.wear(zs, {Sub::Clothes});
        forge.record(zs, Sub::Clothes, [&](auto& m) {
            m.set_equip_type(equipType);
            // An empty map still leaves a record, one without gems. That differs from a piece with
            // no record, which never shows the point.
            for (const auto& [hole, tid] : holes) {
                auto* g = m.add_gems();
                g->set_hole(hole);
                g->set_tid(tid);
            }
        });
        auto item = app.module<RoleEquipManager>().getEquipByPos(zs, Sub::Clothes);
        return gems().getThingTipByZsLvAndEquip(zs, *item);
    }
};

TEST_F(EquipGemTest, ThePieceRedPoint) {
    // Tier 0: one hole, gems up to level 3; tier 1: two holes, up to level 4.
    struct Case {
        const char* what;
        int zs;
        std::map<int, int64_t> holes;
        std::vector<std::pair<int64_t, int64_t>> bag;
        bool red;
    };
    // In the recipe rows the gem already in the hole counts as one of the three: 1 + 2 from the
    // bag reaches 3 and gives level 4, while 1 + 1 does not. The same two gems are no help at tier
    // 0, because the product would be level 4 and the tier stops at 3. Where hole 2 holds a level
    // 4 gem it is already at the limit of tier 1, so the answer depends on hole 1.
    const Case cases[] = {
        {"an empty hole, no fitting gem", 0, {}, {{gemTid(1, 2), 5}}, false},
        {"an empty hole, one fitting gem", 0, {}, {{gemTid(1, 1), 1}}, true},
        {"one open hole: the second entry is ignored", 0, {{2, gemTid(3, 1)}}, {{gemTid(1, 1), 1}}, true},
        {"one open hole: the second hole is not looked at", 0, {{1, gemTid(3, 1)}}, {{gemTid(1, 1), 1}}, false},
        {"a higher gem of another type", 1, {{1, gemTid(3, 1)}, {2, gemTid(4, 1)}}, {{gemTid(4, 3), 1}}, true},
        {"a gem above the tier's level is no candidate", 0, {{1, gemTid(2, 1)}}, {{gemTid(4, 1), 1}}, false},
        {"nor the product of a recipe", 0, {{1, gemTid(3, 1)}}, {{gemTid(3, 1), 2}}, false},
        {"a recipe of 3 takes 2 from the bag", 1, {{1, gemTid(3, 1)}, {2, gemTid(4, 1)}}, {{gemTid(3, 1), 2}}, true},
        {"one is not enough", 1, {{1, gemTid(3, 1)}, {2, gemTid(4, 1)}}, {{gemTid(3, 1), 1}}, false},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, and the bag is replaced rather than added to. Otherwise the
        // two gems of the recipe case would be left over and the last row would turn red.
        forge.bag(c.bag);
        EXPECT_EQ(clothesRed(c.zs, c.holes), c.red) << c.what;
    }
    // The bag holds a gem that would fit an empty hole, so the missing record is what keeps the
    // point away.
    forge.wear(0, {Sub::Shoes});
    forge.bag({{gemTid(1, 1), 1}});
    EXPECT_FALSE(gems().getThingTipByZsLvAndEquip(0, *app.module<RoleEquipManager>().getEquipByPos(0, Sub::Shoes)))
        << "no record";
}

TEST_F(EquipGemTest, SacredGemsFitSacredWeaponsOnly) {
    const Tids normal = gems().getGemTidListByPos(Sub::Clothes, EquipConst::Type::Normal, 6);
    const Tids sacred = gems().getGemTidListByPos(Sub::Clothes, EquipConst::Type::SacredWeapon, 6);
    EXPECT_EQ(std::count(normal.begin(), normal.end(), gemTid(1, 11)), 0);
    EXPECT_EQ(std::count(sacred.begin(), sacred.end(), gemTid(1, 11)), 1);
    // At tier 6 all ten levels are allowed, hence exactly ten more gems for the sacred piece.
    EXPECT_EQ(sacred.size(), normal.size() + 10u) << "the ordinary ones too";
    EXPECT_EQ(gems().getGemTidListByPos(Sub::Clothes, EquipConst::Type::Normal, 0),
              (Tids{gemTid(1, 1), gemTid(1, 3), gemTid(2, 1), gemTid(2, 3), gemTid(3, 1), gemTid(3, 3)}))
        << "tier 0 takes levels 1 to 3, in catalogue order";
    // A position without gems gives an empty list, not a failure.
    EXPECT_TRUE(gems().getGemTidListByPos(Sub::Defend, EquipConst::Type::Normal, 6).empty());
    // The sacred gem is of level 1, within the limit of tier 0, so the equipment type alone
    // decides between the two answers.
    forge.bag({{gemTid(1, 11), 1}});
    EXPECT_FALSE(clothesRed(0, {})) << "an ordinary piece sees no sacred gem";
    EXPECT_TRUE(clothesRed(0, {}, EquipConst::Type::SacredWeapon));
}

TEST_F(EquipGemTest, TheFeatureLooksAtTheTiersUpToTheRolesOnly) {
    forge.bag({{gemTid(1, 1), 1}});
    forge.wear(3, {Sub::Clothes});
    forge.record(3, Sub::Clothes);
    forge.setRoleZsLv(2);
    // Asked about tier 3 directly, the manager ignores the role's level; the question about the
    // whole feature stops at the role's tier 2.
    EXPECT_TRUE(gems().getThingTipByZsLv(3));
    EXPECT_FALSE(gems().getThingTipIsShow());
    // The result is stored in the stone module by this call, so it has to run after a change of
    // level and before the state is read.
    gems().checkThingTip();
    EXPECT_FALSE(app.module<StoneManager>().getThingTipState(StoneConst::TabType::Gem.type));
    forge.setRoleZsLv(3);
    gems().checkThingTip();
    EXPECT_TRUE(app.module<StoneManager>().getThingTipState(StoneConst::TabType::Gem.type));
    // This level does not fit in 32 bits: cut down to them it would become 0, and the piece at
    // tier 3 would be missed.
    forge.setRoleZsLv(int64_t(1) << 40);
    EXPECT_TRUE(gems().getThingTipIsShow()) << "a level past the highest tier looks at the seven tiers";
}

TEST_F(EquipGemTest, NextLevelAndBetterGems) {
    ASSERT_NE(gems().getNextLevelGem(gemTid(2, 3)), nullptr);
    EXPECT_EQ(gems().getNextLevelGem(gemTid(2, 3))->getTid(), gemTid(3, 3)) << "the same type, not the first";
    EXPECT_EQ(gems().getNextLevelGem(gemTid(10, 1)), nullptr);
    EXPECT_EQ(gems().getNextLevelGem(123), nullptr);
    // Levels alone are compared, with the candidate as the second argument: 4 beats 3 across
    // types, an equal level is not better, and an unknown id on either side gives false.
    EXPECT_TRUE(gems().checkGemIsBetter(gemTid(3, 1), gemTid(4, 2)));
    EXPECT_FALSE(gems().checkGemIsBetter(gemTid(3, 1), gemTid(3, 3)));
    EXPECT_FALSE(gems().checkGemIsBetter(gemTid(3, 1), 123));
    EXPECT_FALSE(gems().checkGemIsBetter(123, gemTid(3, 1)));
}

// Uses no fixture class, because the one above swaps in the generated tables.
TEST(EquipGemShippedTest, TheShippedTablesReadBack) {
    ClientFixture app{Start::Loaded};
    EquipGemManager& gems = app.module<EquipGemManager>();
    // Two kinds of "nothing" are kept apart: a row without steps gives an empty list, a missing
    // row gives null.
    const EquipGemManager::SuitList* tierZero = gems.getSuitListByZsLvAndPos(0, Sub::Weapon);
    ASSERT_NE(tierZero, nullptr) << "the row is there";
    EXPECT_TRUE(tierZero->empty());
    EXPECT_EQ(gems.getSuitListByZsLvAndPos(3, Sub::Weapon), nullptr);
    ASSERT_NE(gems.getSuitListByZsLvAndPos(6, Sub::Grail), nullptr);
    EXPECT_EQ(gems.getSuitListByZsLvAndPos(6, Sub::Grail)->size(), 4u);
    const EquipGemSuitVo& step = gems.getSuitListByZsLvAndPos(2, Sub::Weapon)->at(1);
    EXPECT_EQ(step.getGemLv(), 5);
    EXPECT_EQ(step.getNum(), 2);
    EXPECT_EQ(step.getAttList(), (std::vector<KeyValueVo>{{324, 200}}));

    struct Case {
        int64_t type, id;
        int64_t firstAtt, firstValue;
    };
    for (const Case& c : {Case{1, 201, 322, 200}, Case{2, 105, 322, 150}, Case{2, 108, 324, 150}}) {
        const EquipGemManager::SuitList& list = gems.getArmorShieldSuitListByTypeAndTid(c.type, c.id);
        ASSERT_EQ(list.size(), 4u) << c.id;
        EXPECT_EQ(list[0].getAttList(), (std::vector<KeyValueVo>{{c.firstAtt, c.firstValue}})) << c.id;
        EXPECT_EQ(list[3].getGemLv(), 7);
    }
    // The id 105 exists under type 2, so type and id form the key together. A caller unsure of the
    // pair must ask first, since the getter throws.
    EXPECT_FALSE(gems.hasArmorShieldSuitList(1, 105));
    EXPECT_THROW(gems.getArmorShieldSuitListByTypeAndTid(1, 105), ScriptError);

    EXPECT_EQ(gems.getGemTidListByShieldTid(201), (Tids{4001006}));
    EXPECT_EQ(gems.getGemTidListByArmorTid(108), (Tids{4001007}));
    EXPECT_TRUE(gems.getGemTidListByArmorTid(999).empty());
    ASSERT_NE(gems.getGemTypeByEquipPos(Sub::Weapon), nullptr);
    EXPECT_EQ(*gems.getGemTypeByEquipPos(Sub::Clothes), (Tids{1, 11}));
    EXPECT_EQ(gems.getGemTypeByEquipPos(Sub::Defend), nullptr);
    ASSERT_NE(gems.getNextLevelGem(4001001), nullptr);
    EXPECT_EQ(gems.getNextLevelGem(4001001)->getTid(), 4002001);
    ASSERT_NE(gems.getGemBaseByTid(4010011), nullptr);
    EXPECT_TRUE(gems.getGemBaseByTid(4010011)->getIsSacredWeapon());

    // The level is read two ways, the gem's row and its item's sub-kind: they agree.
    PropsManager& props = app.module<PropsManager>();
    int checked = 0;
    for (int64_t tid : {4001001, 4001002, 4001006, 4001007, 4002001, 4010011}) {
        const PropsBaseVo* item = props.getPropsBaseVoByTid(tid);
        ASSERT_NE(item, nullptr) << tid;
        EXPECT_TRUE(item->getIsGem()) << tid;
        EXPECT_EQ(item->getSubSubType(), gems.getGemBaseByTid(tid)->getLevel()) << tid;
        ++checked;
    }
    EXPECT_EQ(checked, 6);
}

} // namespace
