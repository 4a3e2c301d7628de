/*
 * Looks up rows of the equipment catalogue through the equip manager and compares them with fixed
 * numbers: base rows, star attributes, suits, list maxima and sacred weapons. The client loads its
 * tables when the fixture is built, and the tests then only read, so they need no order among
 * themselves. Many expected values are copies of shipped rows, so a change to those tables has to
 * be made here as well. Misses are checked next to hits, because the lookups report them
 * differently: a null pointer, an empty span, a score of 0 or an empty optional.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/equip/model/EquipManager.h"
#include "support/client/ClientFixture.h"

namespace {

using stdAtts = std::vector<KeyValueVo>;

// The star attributes come back as a span, which has no equality operator, so they are copied into
// a vector for EXPECT_EQ.
stdAtts toVector(std::span<const KeyValueVo> atts) { return stdAtts(atts.begin(), atts.end()); }

// The shipped tables, with two sacred-weapon rows of the tests.
FixtureOptions withSacredWeapons() {
    FixtureOptions o;
    o.files = {{"config/sacredweapon_base.tbl",
                "local sacredweapon_base = {\n"
                "    [368060308] = { equip_explain = \"神兵之怒\", skill = { {71, 72}, {73, 74} }, levelmax = 10, "
                "attr_show = 15, next_equip = 368060309 },\n"
                "}\nreturn sacredweapon_base\n"},
               {"config/sacredweapon_skill_describe.tbl",
                "local sacredweapon_skill_describe = {\n"
                "    [368060308] = { dec = { { lv = 1, dec = \"一级\" }, { lv = 2, dec = \"二级\" } } },\n"
                "}\nreturn sacredweapon_skill_describe\n"}};
    return o;
}

struct EquipCatalogueTest : ::testing::Test {
    ClientFixture app{withSacredWeapons(), Start::Loaded};
    EquipManager& equip() { return app.module<EquipManager>(); }
};

TEST_F(EquipCatalogueTest, CatalogueRowsReadBack) {
    const EquipBaseVo* plain = equip().getEquipBaseVoByTid(301020210);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getZsLv(), 0);
    EXPECT_EQ(plain->getScore(), 5200);
    EXPECT_EQ(plain->getAttList(), (stdAtts{{102, 10000}, {103, 200}, {315, 500}}));
    EXPECT_FALSE(plain->getHasSuit());

    const EquipBaseVo* sacred = equip().getEquipBaseVoByTid(368060308);
    ASSERT_NE(sacred, nullptr);
    EXPECT_EQ(sacred->getEquipStar(), 8);
    EXPECT_EQ(sacred->getEquipType(), 1);
    EXPECT_EQ(sacred->getSuitId(), 36);
    // A piece can carry a suit id for which no suit exists, so callers must check the pointer even
    // after reading a suit id from the row.
    EXPECT_EQ(equip().getSuitInfoByPropsTid(368060308), nullptr) << "suit 36 has no row";

    EXPECT_EQ(equip().getEquipScoreByTid(301021470), 26600);
    // A score of 0 does not tell an unknown item from a worthless one; the null row in the next
    // check does.
    EXPECT_EQ(equip().getEquipScoreByTid(100001), 0) << "an item that is no equipment";
    EXPECT_EQ(equip().getEquipBaseVoByTid(100001), nullptr);
}

TEST_F(EquipCatalogueTest, StarAttributesByTierPositionColourAndStar) {
    EXPECT_EQ(toVector(equip().getEquipExtraAtt(0, 2, 5, 1)), (stdAtts{{103, 355}, {104, 355}, {201, 100}}));
    // Between star 1 and star 4 the values grow fivefold (355 to 1775, 100 to 500), yet star 2 is
    // among the absent combinations below: a missing star is not interpolated.
    EXPECT_EQ(toVector(equip().getEquipExtraAtt(0, 2, 5, 4)), (stdAtts{{103, 1775}, {104, 1775}, {201, 500}}));
    EXPECT_EQ(toVector(equip().getEquipExtraAtt(0, 4, 5, 1)), (stdAtts{{102, 17765}, {105, 355}, {201, 100}}));
    EXPECT_EQ(toVector(equip().getEquipExtraAtt(6, 8, 6, 8)), (stdAtts{{102, 820000}, {105, 16400}}));
    // Absent combinations, including the argument order swapped and values no row can hold.
    for (auto [zs, pos, colour, star] : std::vector<std::array<int64_t, 4>>{
             {0, 2, 5, 2}, {0, 2, 1, 5}, {1, 2, 5, 1}, {-1, 2, 5, 1}, {0, int64_t(1) << 40, 5, 1}}) {
        // The shifted position 2^40 does not fit in 32 bits, so a lookup that packed or narrowed
        // its key could land on another row instead of finding nothing.
        EXPECT_TRUE(equip().getEquipExtraAtt(zs, pos, colour, star).empty()) << zs << " " << pos;
    }
}

TEST_F(EquipCatalogueTest, SuitThresholdsInPieceCountOrder) {
    const SuitInfoVo* tide = equip().getSuitInfoBySuitId(11);
    ASSERT_NE(tide, nullptr);
    EXPECT_EQ(tide->getName(), "潮汐咆哮套装");
    EXPECT_EQ(tide->getPosList(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    std::vector<int64_t> nums;
    // The thresholds are keys of a Lua table, whose traversal order is not defined, so the
    // ascending order has to be made when the suit is read. The index checks below depend on it: 0
    // is the two-piece tier, 2 the five-piece tier and 3 the seven-piece tier.
    for (const auto& tier : tide->getAttList()) nums.push_back(tier.getNum());
    EXPECT_EQ(nums, (std::vector<int64_t>{2, 3, 5, 7}));
    EXPECT_EQ(tide->getAttList()[0].getAttList(), (stdAtts{{102, 12600}, {103, 320}}));
    EXPECT_EQ(tide->getAttList()[3].getSkillList(), (std::vector<int64_t>{710001}));
    EXPECT_TRUE(tide->getAttList()[2].getSkillList().empty());

    const SuitInfoVo* star = equip().getSuitInfoBySuitId(106);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getPosList(), (std::vector<int>{9, 10, 11}));
    EXPECT_EQ(equip().getSuitInfoBySuitId(12), nullptr);
}

TEST_F(EquipCatalogueTest, MaximaAreTheLongestLists) {
    EXPECT_EQ(equip().getEquipAttMaxNum(), 4u) << "301021470";
    // Counts entries, not their values: the weapon rows above have three attributes each, such as
    // 103, 104 and 201.
    EXPECT_EQ(equip().getEquipExtraAttMaxNum(), 3u);
    EXPECT_EQ(equip().getEquipGemMaxNum(), 2u);
    EXPECT_EQ(equip().getEquipSuitAttMaxNum(), 4u) << "suit 11";
    EXPECT_EQ(equip().getEquipSuitPosMaxNum(), 7u) << "suit 11";
}

TEST_F(EquipCatalogueTest, SacredWeaponsAndTheirSkillTexts) {
    const SacredWeaponBaseVo* vo = equip().getSacredWeaponBaseVoByTid(368060308);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->getSkillName(), "神兵之怒");
    EXPECT_EQ(vo->getSkillList(), (std::vector<std::array<int64_t, 2>>{{71, 72}, {73, 74}}));
    EXPECT_EQ(vo->getAttMaxLv(), 10);
    // The row stores the plain number 15; the percent sign is added when the text is built.
    EXPECT_EQ(vo->getAddAttValueStr(), "15%");
    EXPECT_EQ(vo->getNextStarEquipTid(), 368060309);
    EXPECT_EQ(equip().getSacredWeaponBaseVoByTid(301020210), nullptr);
    EXPECT_EQ(equip().getSacredWeaponSkillDesByLv(368060308, 2), "二级");
    // The texts cover levels 1 and 2, so level 3 gives no value rather than the text of the last
    // known level.
    EXPECT_EQ(equip().getSacredWeaponSkillDesByLv(368060308, 3), std::nullopt);
    EXPECT_EQ(equip().getSacredWeaponSkillDesByLv(301020210, 1), std::nullopt);
}

// Uses TEST with a client of its own, because the suit table has to be supplied before the client
// is built and the fixture above supplies other tables.
TEST(EquipCatalogueKeysTest, ATableKeyedOneToNIsReadToo) {
    // Keys 1 and 2 make the table a list: its rows are still the suits 1 and 2.
    FixtureOptions o;
    o.files = {{"config/equip_suit_cfg.tbl",
                "local equip_suit_cfg = {\n"
                "    [1] = { name = \"一\", pos_list = {2, 3}, effect = { [2] = { attr = {}, skill = {} } } },\n"
                "    [2] = { name = \"二\", pos_list = {9}, effect = {} },\n"
                "}\nreturn equip_suit_cfg\n"}};
    ClientFixture app{o, Start::Loaded};
    const EquipManager& equip = app.module<EquipManager>();
    ASSERT_NE(equip.getSuitInfoBySuitId(1), nullptr);
    EXPECT_EQ(equip.getSuitInfoBySuitId(1)->getName(), "一");
    ASSERT_NE(equip.getSuitInfoBySuitId(2), nullptr);
    // The longest position list here is {2, 3}. Suit 11 with its seven positions no longer counts,
    // which shows that a supplied file replaces the shipped table as a whole.
    EXPECT_EQ(equip.getEquipSuitPosMaxNum(), 2u);
}

} // namespace
