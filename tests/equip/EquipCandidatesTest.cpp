/*
 * Checks which bag items the equip manager offers as material for a synthesis requirement, and
 * when it prompts that an item beats the worn one. One array of templates is written out as the
 * item and equipment tables before the client starts, so a refusal can be traced to a property of
 * its template. The tests then fill the bag and the worn set through the managers' own data
 * messages and compare the ids that come back. Career, tier and worn set are state of the one
 * client in the fixture, so the steps inside a test depend on their order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PropsProtocol.pb.h"
#include "core/global/ConfigManager.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/equip/model/EquipManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/synthesis/model/vo/SynthesisEquipAddVo.h"
#include "support/client/ClientFixture.h"

namespace {

namespace Sub = PropsConst::EquipSubType;
using Ids = std::vector<int64_t>;
constexpr int kCareer = 1, kOtherCareer = 2;

// Templates of the tests: what each differs in from the first.
enum Tid : int64_t {
    kSword = 41,    // weapon, orange, own career, tier 0, star 1, score 500
    kStarredSword,  // star 2
    kForeignSword,  // the other career
    kTierOneSword,  // tier 1
    kPurpleSword,   // purple
    kOrangeClothes, // clothes
    kPotion,        // a catalogued row on an item that is no equipment
    kBetterSword,   // score 800
    kUncatalogued,  // equipment the catalogue lacks
};

// One entry feeds two tables: type, subType, job and colour go into the item row, while zs, star
// and score go into the equipment row. A negative zs leaves the equipment row out, which is how
// kUncatalogued becomes equipment without a catalogue entry.
struct Template {
    Tid tid;
    int64_t type, subType, job, colour;
    int zs;
    int64_t star, score;
};
const Template kTemplates[] = {
    {kSword, PropsConst::PropsType::RoleEquip, Sub::Weapon, kCareer, 5, 0, 1, 500},
    {kStarredSword, PropsConst::PropsType::RoleEquip, Sub::Weapon, kCareer, 5, 0, 2, 500},
    {kForeignSword, PropsConst::PropsType::RoleEquip, Sub::Weapon, kOtherCareer, 5, 0, 1, 500},
    {kTierOneSword, PropsConst::PropsType::RoleEquip, Sub::Weapon2, kCareer, 5, 1, 1, 500},
    {kPurpleSword, PropsConst::PropsType::RoleEquip, Sub::Weapon, kCareer, 4, 0, 1, 500},
    {kOrangeClothes, PropsConst::PropsType::RoleEquip, Sub::Clothes, kCareer, 5, 0, 1, 500},
    {kPotion, PropsConst::PropsType::Normal, Sub::Weapon, kCareer, 5, 0, 1, 500},
    {kBetterSword, PropsConst::PropsType::RoleEquip, Sub::Weapon, kCareer, 5, 0, 1, 800},
    {kUncatalogued, PropsConst::PropsType::RoleEquip, Sub::Weapon, kCareer, 5, -1, 1, 0},
};

// Writes the tables as Lua source text. Both strings open their table here and get the closing
// brace and return statement where the file list is built, so the loop must append complete rows
// with a trailing comma.
FixtureOptions candidateOptions() {
    std::string items = "local item_data = {\n", equips = "local equip_attr_cfg = {\n";
    for (const Template& t : kTemplates) {
        const std::string tid = std::to_string(int64_t(t.tid));
        items += "    [" + tid + "] = { name = \"i" + tid + "\", type = " + std::to_string(t.type) +
                 ", subtype = " + std::to_string(t.subType) + ", sub_subtype = 0, sort = " + tid +
                 ", job = " + std::to_string(t.job) +
                 ", min_level = 1, max_num = 1, is_batch = 0, default_color = " + std::to_string(t.colour) +
                 ", icon = {" + tid + "}, uicode = 0, bag_fastuse = 0, access = {} },\n";
        if (t.zs >= 0) {
            equips += "    [" + tid + "] = { star = " + std::to_string(t.star) +
                      ", list = {}, equip_att = " + std::to_string(t.score) + ", zhuansheng = " + std::to_string(t.zs) +
                      ", demons_devour = 0, suit = 0, type = 0 },\n";
        }
    }
    FixtureOptions o;
    // Rows 2 and 3 say "no tier limit" in two ways, by leaving zhuansheng out and by setting it to
    // -1. Row 3 also turns the positions round, which must change its access id but not its
    // candidates.
    o.files = {{"config/item_data.tbl", items + "}\nreturn item_data\n"},
               {"config/equip_attr_cfg.tbl", equips + "}\nreturn equip_attr_cfg\n"},
               {"config/test_equip_add.tbl",
                "local test_equip_add = {\n"
                "    [1] = { pos = {2, 3}, default_color = 5, zhuansheng = 0, star = 1, num = 2 },\n"
                "    [2] = { pos = {2, 3}, default_color = 5, star = 1, num = 1 },\n"
                "    [3] = { pos = {3, 2}, default_color = 5, zhuansheng = -1, star = 1, num = 1 },\n"
                "    [4] = { pos = {4}, default_color = 4, zhuansheng = 1, star = 0, num = 1 },\n"
                "}\nreturn test_equip_add\n"}};
    return o;
}

// The position stays 0 for pieces lying in the bag; for worn pieces the tests pass the slot, which
// is the template's subtype.
PropsProtocol::pt_bag_props rec(int64_t id, int64_t tid, int pos = 0) {
    PropsProtocol::pt_bag_props r;
    r.set_id(id);
    r.set_tid(tid);
    r.set_count(1);
    r.set_pos(pos);
    return r;
}

struct EquipCandidatesTest : ::testing::Test {
    ClientFixture app{candidateOptions(), Start::Loaded};
    // The career must be set before a test asks for candidates, since kForeignSword is refused
    // only by comparison with it.
    EquipCandidatesTest() { app.module<RoleManager>().getRoleBaseVo().setCareer(kCareer); }
    EquipManager& equip() { return app.module<EquipManager>(); }
    SynthesisEquipAddVo requirement(int64_t row) {
        SynthesisEquipAddVo vo;
        vo.parseConfigData(ConfigManager::getConfig("test_equip_add", row));
        return vo;
    }
    // Sorted, so that the tests compare which items were found and do not depend on the order in
    // which the manager lists them.
    Ids candidates(int64_t row) {
        Ids out;
        for (const PropsVo* item : equip().getAddMaterialListByVo(requirement(row))) out.push_back(item->getId());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Sends the full set of a tier, not a change to it. BetterItemTest relies on this when a
    // second call puts another sword into the slot of the first.
    void wear(int zs, const BagBaseManager::Records& records) {
        app.module<RoleEquipManager>().parseDataMsg(PropsConst::getEquipBagTypeByZsLv(zs), 12, records);
    }
};

TEST_F(EquipCandidatesTest, RequirementsReadTheirRow) {
    const SynthesisEquipAddVo limited = requirement(1), open = requirement(2), minusOne = requirement(3),
                              armour = requirement(4);
    EXPECT_TRUE(limited.getHasZsLimit());
    EXPECT_FALSE(open.getHasZsLimit()) << "no tier named";
    EXPECT_FALSE(minusOne.getHasZsLimit());
    EXPECT_EQ(limited.getNum(), 2);
    // The expected ids fit 1000 + 100 * tier + first position: row 1 gives 1000 + 0 + 2, row 4
    // gives 1000 + 100 + 4, and the tier -1 of row 3 counts as 0.
    EXPECT_EQ(limited.getAccessId(), 1002);
    EXPECT_EQ(minusOne.getAccessId(), 1003) << "the first position";
    EXPECT_EQ(armour.getAccessId(), 1104);
}

TEST_F(EquipCandidatesTest, OnlyMatchingBagItemsAreCandidates) {
    app.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100,
                                          {rec(1, kSword), rec(2, kStarredSword), rec(3, kForeignSword),
                                           rec(4, kTierOneSword), rec(5, kPurpleSword), rec(6, kOrangeClothes),
                                           rec(7, kPotion), rec(8, kUncatalogued), rec(9, kBetterSword)});
    // The worn sword has the same template as bag item 1, which row 1 accepts, so the absence of
    // id 20 from the results can only come from its being worn.
    wear(0, {rec(20, kSword, Sub::Weapon)});
    struct Case {
        int64_t row;
        Ids ids;
    };
    // Row 4 finds nothing because the weapons sit at positions 2 and 3, and the clothes have tier
    // 0 and colour 5 where the row asks for tier 1 and colour 4.
    const Case cases[] = {
        {1, {1, 9}},    // tier 0 only; no higher star, other career, colour, position, worn item
        {2, {1, 4, 9}}, // no tier limit: tier 1 too
        {3, {1, 4, 9}}, // -1 is no limit, and the position order does not matter
        {4, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(candidates(c.row), c.ids) << "row " << c.row;
    }
}

// Row 2 has no tier limit and accepts three items of the full bag above, so the empty result is
// due to the bag and not to a narrow requirement.
TEST_F(EquipCandidatesTest, AnEmptyBagHasNoCandidates) { EXPECT_TRUE(candidates(2).empty()); }

TEST_F(EquipCandidatesTest, BetterItemTest) {
    EXPECT_TRUE(equip().checkEquipIsPromptUse(kSword)) << "the slot is empty";
    // This sword belongs in the second weapon slot, which stays empty through the whole test. The
    // tier is therefore the sole reason for the refusal, and raising the role's tier at the end is
    // enough to turn the answer.
    EXPECT_FALSE(equip().checkEquipIsPromptUse(kTierOneSword)) << "a tier above the role's";
    EXPECT_FALSE(equip().checkEquipIsPromptUse(kUncatalogued));
    wear(0, {rec(20, kSword, Sub::Weapon)});
    // The score must be strictly higher: 500 against 500 gives no prompt, 800 against 500 does.
    EXPECT_FALSE(equip().checkEquipIsPromptUse(kSword)) << "an equal score";
    EXPECT_TRUE(equip().checkEquipIsPromptUse(kBetterSword));
    wear(0, {rec(21, kBetterSword, Sub::Weapon)});
    EXPECT_FALSE(equip().checkEquipIsPromptUse(kSword)) << "a lower score";
    wear(0, {rec(22, kUncatalogued, Sub::Weapon)});
    EXPECT_TRUE(equip().checkEquipIsPromptUse(kSword)) << "a worn item the catalogue lacks scores 0";
    app.module<RoleManager>().getRoleBaseVo().setZhuanShengLevel(1);
    EXPECT_TRUE(equip().checkEquipIsPromptUse(kTierOneSword)) << "the role reached tier 1";
}

} // namespace
