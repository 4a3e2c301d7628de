#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ForgeTestSupport.h"
#include "core/global/ConfigManager.h"
#include "game/equip/model/EquipManager.h"
#include "game/equipWash/model/EquipEnchantManager.h"
#include "game/equipWash/model/EquipExerciseManager.h"
#include "game/equipData/model/vo/EquipEnchantAttVo.h"
#include "game/equipWash/model/vo/EquipEnchantVo.h"
#include "game/equipWash/model/vo/EquipExerciseResonanceVo.h"
#include "game/equipWash/model/vo/EquipWashResonanceVo.h"
#include "game/moduleOpen/ModuleOpenConst.h"

namespace {

using namespace forgetest;
namespace F = ModuleOpenConst::FunctionId;
using KV = std::vector<KeyValueVo>;

// Rows of the re-rolling tables in the shapes their value objects read.
FixtureOptions washOptions() {
    return options({
        {"config/equip_wash_suit_cfg.tbl",
         "return { [1] = { attr = { { type1 = 103, val1 = 40 }, { type1 = 105, val1 = 80 } }, type = 1, num1 = 3, "
         "num2 = 2 }, [2] = { attr = {}, type = 2, num1 = 1, num2 = 4 } }"},
        {"config/equip_quenching_suit_cfg.tbl",
         "return { [1] = { attr_spe = { { type = 200, val = 150, rare = 1 } }, material = { { tid = 1030001, "
         "item_num = 3 } }, color_point = { { item_show = 4, point_num2 = 2, point_type = 5 } }, type = 1, num1 = 2, "
         "num2 = 1 } }"},
        {"config/equip_enchant.tbl",
         "return { [1] = { enchant_consume = { { tid = 1030001, num = 5 } }, break_consume = { { tid = 1030014, num = "
         "2 "
         "}, { tid = 1030001, num = 9 } }, break_add = { { pos = {4, 5}, default_color = 4, zhuansheng = 2, star = 1, "
         "num = 2 } }, limit_star = 3 } }"},
    });
}

struct EquipWash : ::testing::Test {
    ClientFixture t{washOptions(), Start::Loaded};
    Forge forge{t};
};

TEST_F(EquipWash, EachCheckStoresItsOwnTabAndNothingWornLightsNone) {
    forge.open(F::EquipEnchant);
    forge.open(F::EquipExercise);
    EquipManager& hub = t.module<EquipManager>();
    for (int type : {4, 5}) {
        hub.setThingTipState(type, true);
    }
    t.module<EquipEnchantManager>().checkTabThingTip();
    EXPECT_FALSE(hub.getThingTipState(4));
    EXPECT_TRUE(hub.getThingTipState(5)) << "each check stores its own tab";
    t.module<EquipExerciseManager>().checkTabThingTip();
    EXPECT_FALSE(hub.getThingTipState(5));
}

TEST_F(EquipWash, TheResonanceNodesReadTheirRows) {
    EquipWashResonanceVo big, small;
    big.parseConfigData(1, ConfigManager::getConfig("equip_wash_suit_cfg", 1));
    small.parseConfigData(2, ConfigManager::getConfig("equip_wash_suit_cfg", 2));
    EXPECT_EQ(big.getIndex(), 1);
    EXPECT_EQ(big.getAttList(), (KV{{103, 40}, {105, 80}}));
    EXPECT_TRUE(big.getIsBig());
    EXPECT_EQ(big.getColumnValue(), 3);
    EXPECT_EQ(big.getLineValue(), 2);
    EXPECT_TRUE(small.getAttList().empty());
    EXPECT_FALSE(small.getIsBig()) << "any type other than 1 is a small node";

    EquipExerciseResonanceVo level;
    level.parseConfigData(1, ConfigManager::getConfig("equip_quenching_suit_cfg", 1));
    EXPECT_EQ(level.getAttList(), (KV{{200, 150}}));
    EXPECT_EQ(level.getMaterialLst(), (KV{{1030001, 3}}));
    EXPECT_EQ(level.getColorPointList(), (KV{{4, 2}}));
    EXPECT_TRUE(level.getIsBig());
    EXPECT_EQ(level.getColumnValue(), 2);
    EXPECT_EQ(level.getLineValue(), 1);
}

TEST_F(EquipWash, AnEnchantLevelReadsItsCostsAndAnAttributeKnowsItsMaximum) {
    const EquipEnchantVo vo(1, ConfigManager::getConfig("equip_enchant", 1));
    EXPECT_EQ(vo.getLv(), 1);
    EXPECT_EQ(vo.getEnchantConsumeList(), (KV{{1030001, 5}}));
    EXPECT_EQ(vo.getBreakConsumeList(), (KV{{1030014, 2}, {1030001, 9}}));
    ASSERT_EQ(vo.getBreakAddList().size(), 1u);
    EXPECT_EQ(vo.getBreakAddList()[0].getNum(), 2);
    EXPECT_EQ(vo.getBreakLimitStar(), 3);

    struct Case {
        int64_t val, max;
        bool isMax;
    };
    for (const Case& c : {Case{9, 10, false}, Case{10, 10, true}, Case{11, 10, true}, Case{0, 0, true}}) {
        EquipEnchantAttVo att;
        att.parseMsgData({.pos = 2, .type = 103, .val = c.val, .min_val = 1, .max_val = c.max, .up_val = 0});
        EXPECT_EQ(att.getIsMax(), c.isMax) << c.val << " of " << c.max;
        EXPECT_EQ(att.getKey(), 103);
    }
}

} // namespace
