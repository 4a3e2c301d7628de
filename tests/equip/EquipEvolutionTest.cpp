/*
 * Tests when the evolution manager says that a piece can evolve, that a group can break through,
 * and that the tab shows its red point. The rule tests wear pieces, write their records and fill
 * the bag, then ask the manager, using a generated table with a flat price. The last test runs on
 * the shipped tables and checks the look-ups, including what they return for levels, positions and
 * groups that have no row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ForgeTestSupport.h"
#include "game/equip/model/EquipEvolutionManager.h"
#include "game/equip/model/EquipManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/props/PropsConst.h"

namespace {

using namespace forgetest;
namespace Sub = PropsConst::EquipSubType;
// These number the two groups of the tab, not equip positions: kWeapon is a group that also holds
// the jewellery, while Sub::Weapon is one position.
constexpr int kEquipEvolutionTestArmour = 1, kWeapon = 2;

// Positions 2 to 11 to level 20: 4 stones a level, star 1 from level 6.
std::string equipEvolutionTestEvolutionTable() {
    std::string t = "local equip_evolution_cfg = {\n";
    for (int pos = 2; pos <= 11; ++pos) {
        for (int lv = 0; lv <= 20; ++lv) {
            t += "    [" + std::to_string(pos * 10000 + lv) + "] = { level = " + std::to_string(lv) +
                 ", pos = " + std::to_string(pos) + ", limit_star = " + (lv >= 6 ? "1" : "0") +
                 ", rare_attr_num = 1, rare_attr_change = 0, consume = " +
                 (lv == 0 ? "{}" : "{ { item = 1032001, num = 4 } }") +
                 ", attr = { { type = 103, val = " + std::to_string(lv) + " } }, add = {} },\n";
        }
    }
    return t + "}\nreturn equip_evolution_cfg\n";
}

struct EquipEvolutionTest : ::testing::Test {
    ClientFixture app{options({{"config/equip_evolution_cfg.tbl", equipEvolutionTestEvolutionTable()}}), Start::Loaded};
    Forge forge{app};
    EquipEvolutionManager& evolution() { return app.module<EquipEvolutionManager>(); }
    void piece(int pos, int lv, int star = 0, int step = 0) {
        forge.wear(1, {pos});
        forge.record(1, pos, [&](auto& m) {
            m.set_evolution_lv(lv);
            m.set_star(star);
            m.set_evolution_step(step);
        });
    }
};

TEST_F(EquipEvolutionTest, APieceEvolvesWhenItsNextRowIsPaid) {
    struct Case {
        const char* what;
        int pos, lv, star;
        int64_t stones;
        bool can;
    };
    // The row after the current level is what has to be met. From 0 that is row 1 with four
    // stones, so three fail. From 5 it is row 6 with star 1, which stops the weapon but not the
    // pendant. At 20 there is no next row, and star 8 and 400 stones show that nothing else is the
    // cause.
    const Case cases[] = {
        {"level 0 pays level 1", Sub::Weapon, 0, 0, 4, true},
        {"one stone short", Sub::Weapon, 0, 0, 3, false},
        {"star 0 stops before level 6", Sub::Weapon, 5, 0, 40, false},
        {"a jewel of star 0 goes on", Sub::Pendant, 5, 0, 40, true},
        {"the last level, whatever the bag", Sub::Weapon, 20, 8, 400, false},
    };
    for (const Case& c : cases) {
        piece(c.pos, c.lv, c.star);
        forge.bag({{kEvolutionStone, c.stones}});
        EXPECT_EQ(evolution().checkEquipPosThingTip(c.pos), c.can) << c.what;
    }
    // The 400 stones of the last case are still in the bag, so the missing record alone makes the
    // answer false.
    forge.wear(1, {Sub::Ring});
    EXPECT_FALSE(evolution().checkEquipPosThingTip(Sub::Ring)) << "no record yet";
    EXPECT_FALSE(evolution().checkEquipPosThingTip(Sub::Grail)) << "nothing worn";
}

TEST_F(EquipEvolutionTest, AGroupBreaksWhenEveryExaminedPieceIsAtTheLimit) {
    // Weapon step 1: level 2, 10 of 1032003 and 20 of 1032002, no spare piece.
    forge.bag({{kBreakStone, 10}, {kEvolutionStone2, 20}});
    EXPECT_FALSE(evolution().checkViewSubTypeIsCanBreak(kWeapon)) << "nothing worn";
    piece(Sub::Weapon, 2);
    piece(Sub::Weapon2, 2);
    // The ring is worn but has no record. It is passed over and does not hold the group back,
    // whereas a piece with a record below the limit does.
    forge.wear(1, {Sub::Weapon, Sub::Weapon2, Sub::Ring});
    EXPECT_TRUE(evolution().checkViewSubTypeIsCanBreak(kWeapon)) << "two pieces at the limit; the ring has no record";
    forge.bag({{kBreakStone, 10}, {kEvolutionStone2, 19}});
    EXPECT_FALSE(evolution().checkViewSubTypeIsCanBreak(kWeapon)) << "one stone short";
    // Restores the full price, so that the next refusal can only come from the second weapon, now
    // at level 1.
    forge.bag({{kBreakStone, 10}, {kEvolutionStone2, 20}});
    piece(Sub::Weapon2, 1);
    EXPECT_FALSE(evolution().checkViewSubTypeIsCanBreak(kWeapon)) << "a piece below the limit";
    EXPECT_FALSE(evolution().checkViewSubTypeIsCanBreak(kEquipEvolutionTestArmour)) << "the armour group wears nothing";
}

TEST_F(EquipEvolutionTest, AGroupAtTheLastStepNoLongerBreaks) {
    forge.bag({{kBreakStone, 99}, {kEvolutionStone2, 99}, {kEvolutionStone, 3}});
    piece(Sub::Weapon, 20, 8, 10);
    EXPECT_FALSE(evolution().checkViewSubTypeIsCanBreak(kWeapon)) << "no step 11";
    EXPECT_FALSE(evolution().checkViewSubTypeThingTip(kWeapon));
    // With no step 11 to break into, the group's red point depends on a piece that can evolve. The
    // ring at 3 needs four stones for level 4 and the bag has three.
    piece(Sub::Ring, 3, 0, 10);
    EXPECT_FALSE(evolution().checkViewSubTypeThingTip(kWeapon)) << "3 stones of 4";
    forge.bag({{kEvolutionStone, 4}});
    EXPECT_TRUE(evolution().checkViewSubTypeThingTip(kWeapon)) << "the ring can evolve";
}

TEST_F(EquipEvolutionTest, ALockedFunctionStoresFalse) {
    forge.bag({{kEvolutionStone, 40}});
    piece(Sub::Clothes, 0);
    // The group's own check is already true while the function is locked. Only the tab's check
    // takes the lock into account, and it stores false instead of leaving the old state.
    ASSERT_TRUE(evolution().checkViewSubTypeThingTip(kEquipEvolutionTestArmour));
    evolution().checkTabThingTip();
    EXPECT_FALSE(app.module<EquipManager>().getThingTipState(2));
    forge.open(ModuleOpenConst::FunctionId::EquipEvolution);
    evolution().checkTabThingTip();
    EXPECT_TRUE(app.module<EquipManager>().getThingTipState(2));
    forge.bag({});
    evolution().checkTabThingTip();
    EXPECT_FALSE(app.module<EquipManager>().getThingTipState(2));
}

TEST(EquipEvolutionShippedTest, BandsAndRows) {
    ClientFixture app{Start::Loaded};
    const EquipEvolutionManager& m = app.module<EquipEvolutionManager>();
    struct Case {
        int lv;
        std::optional<int> step;
    };
    // Step n covers the levels 2n-1 and 2n, so 3 and 4 belong to step 2 and 19 and 20 to step 10.
    // Level 0 joins step 1, and 21 lies beyond the last band.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{4, 2}, Case{19, 10}, Case{20, 10},
                          Case{21, std::nullopt}}) {
        const EquipEvolutionBreakVo* band = m.getBreakVoByPosAndLv(Sub::Weapon, c.lv);
        EXPECT_EQ(band ? std::optional<int>(band->getStep()) : std::nullopt, c.step) << c.lv;
    }
    ASSERT_NE(m.getBreakVoByPosAndLv(Sub::Clothes, 5), nullptr);
    EXPECT_EQ(m.getBreakVoByPosAndLv(Sub::Clothes, 5)->getType(), kEquipEvolutionTestArmour);
    EXPECT_EQ(m.getBreakVoByPosAndLv(Sub::Ring, 5)->getType(), kWeapon) << "jewellery breaks with the weapons";

    const EquipEvolutionVo* ten = m.getUpgradeVo(2, 10);
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->getAttList(), (std::vector<KeyValueVo>{{103, 1608}, {200, 170}}));
    EXPECT_EQ(ten->getConsumeList(), (std::vector<KeyValueVo>{{1032001, 6}}));
    EXPECT_EQ(ten->getLimitStar(), 1);
    // Row 10 names level 15 as its next rare change, but this position ends at 10, so a caller has
    // to expect null here.
    EXPECT_EQ(m.getUpgradeVo(2, ten->getNextChangeSpeLv()), nullptr) << "level 15 has no row: absent";
    EXPECT_EQ(m.getNextUpgradeVo(2, 10), nullptr);
    EXPECT_EQ(m.getUpgradeMaxLvByPos(2), 10);
    EXPECT_EQ(m.getUpgradeMaxLvByPos(11), 20);
    EXPECT_EQ(m.getUpgradeMaxLvByPos(1), 0);
    EXPECT_EQ(m.getMaxStepBySubTabType(kEquipEvolutionTestArmour), 10);
    EXPECT_EQ(m.getMaxStepBySubTabType(3), 0);
    // These maxima fit the rows read in this test: row 10 has one cost and two attributes, and
    // break step 9 has two costs.
    EXPECT_EQ(m.getConsumeMaxNum(), 1u);
    EXPECT_EQ(m.getLvAttMaxNum(), 2u);
    EXPECT_EQ(m.getBreakConsumeMaxNum(), 2u);
    EXPECT_EQ(m.getBreakAttMaxNum(), 5u);
    const EquipEvolutionBreakVo* nine = m.getBreakVo(kWeapon, 9);
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->getColor(), 6);
    EXPECT_EQ(nine->getLimitLv(), 18);
    EXPECT_EQ(nine->getConsumeList(), (std::vector<KeyValueVo>{{1032003, 20}, {1032002, 40}}));
    ASSERT_EQ(nine->getAddList().size(), 1u);
    EXPECT_EQ(nine->getAddList()[0].getZsLv(), 1);
    EXPECT_EQ(nine->getAddList()[0].getNum(), 3);
    // The order is part of the result, with 3 ahead of 2, so the list must not be sorted by
    // number.
    EXPECT_EQ(m.getEquipPosListByViewSubType(kWeapon), (std::vector<int>{3, 2, 9, 10, 11}));
    EXPECT_TRUE(m.getEquipPosListByViewSubType(0).empty());
}

} // namespace
