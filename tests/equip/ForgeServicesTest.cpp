/*
 * Checks three lookups against small tables handed to the client fixture: compose recipes by
 * material, the armour and gem answers of an item, and equipment names by colour. The recipe and
 * kind cases depend on the rows written in the options function, so a tid or constant changed
 * there must be changed in the expectations too. Each fixture test gets a freshly loaded client,
 * because gtest builds the fixture anew for every test. The last test passes no options of its own
 * and walks the tier records 0 to 6 in order, comparing each with the one before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PropsProtocol.pb.h"
#include "game/equip/model/EquipManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/synthesis/SynthesisConst.h"
#include "game/synthesis/model/SynthesisManager.h"
#include "game/zhuansheng/model/ZhuanshengManager.h"
#include "support/client/ClientFixture.h"

namespace {

namespace Sub = PropsConst::EquipSubType;
using Tids = std::vector<int64_t>;

// Recipes of the tests: 500 and 501 both use 401; 502 names 402 twice.
FixtureOptions forgeServicesTestOptions() {
    // The type and sub-kind numbers are spliced in from PropsConst, so these rows follow the
    // constants if they are renumbered. The tids and the gem's sub_subtype of 4 are literals that
    // the tests repeat.
    FixtureOptions o;
    o.files = {{"config/compose_item_cfg.tbl",
                "local compose_item_cfg = {\n"
                "    [500] = { consume = { { tid = 401, number = 3 }, { tid = 402, number = 1 } } },\n"
                "    [501] = { consume = { { tid = 401, number = 2 } } },\n"
                "    [502] = { consume = { { tid = 402, number = 1 }, { tid = 402, number = 1 } } },\n"
                "}\nreturn compose_item_cfg\n"},
               {"config/item_data.tbl",
                "local item_data = {\n"
                "    [71] = { name = \"c\", type = " +
                    std::to_string(PropsConst::PropsType::RoleEquip) + ", subtype = " + std::to_string(Sub::Clothes) +
                    " },\n"
                    "    [72] = { name = \"s\", type = " +
                    std::to_string(PropsConst::PropsType::RoleEquip) + ", subtype = " + std::to_string(Sub::Shoes) +
                    " },\n"
                    "    [73] = { name = \"w\", type = " +
                    std::to_string(PropsConst::PropsType::RoleEquip) + ", subtype = " + std::to_string(Sub::Weapon2) +
                    " },\n"
                    "    [74] = { name = \"r\", type = " +
                    std::to_string(PropsConst::PropsType::RoleEquip) + ", subtype = " + std::to_string(Sub::Pendant) +
                    " },\n"
                    "    [75] = { name = \"g\", type = " +
                    std::to_string(PropsConst::PropsType::Normal) +
                    ", subtype = " + std::to_string(PropsConst::NormalSubType::Gem) +
                    ", sub_subtype = 4 },\n"
                    "    [76] = { name = \"n\", type = " +
                    std::to_string(PropsConst::PropsType::Normal) + ", subtype = " + std::to_string(Sub::Clothes) +
                    " },\n"
                    "}\nreturn item_data\n"}};
    return o;
}

struct ForgeServicesTest : ::testing::Test {
    ClientFixture app{forgeServicesTestOptions(), Start::Loaded};
    // Makes an item the way a bag message would. The message carries only an id and a tid, so the
    // item's kind has to come from the item_data row of that tid, found through the manager passed
    // along.
    PropsVo item(int64_t tid) {
        PropsProtocol::pt_bag_props r;
        r.set_id(1);
        r.set_tid(tid);
        PropsVo vo;
        vo.setPropsBagMsgData(r, PropsConst::BagType::BAG_TYPE_BAG, &app.module<PropsManager>());
        return vo;
    }
};

TEST_F(ForgeServicesTest, RecipesAreFoundByTheirMaterials) {
    const SynthesisManager& synthesis = app.module<SynthesisManager>();
    // Lists the tids of the Props tab for one material. A material without that tab gives an empty
    // list, which is why the tab is searched for with find and not read with at.
    auto products = [&](int64_t material) {
        Tids out;
        const auto& tabs = synthesis.getMaterialTSListByTid(material);
        auto it = tabs.find(SynthesisConst::TabType::Props.type);
        if (it != tabs.end()) {
            for (const SynthesisPropsBaseVo* recipe : it->second) out.push_back(recipe->getTid());
        }
        return out;
    };
    // Material 402 is named three times in the table, once by 500 and twice by 502, yet it yields
    // two entries. Material 401 is named once each by 500 and 501.
    EXPECT_EQ(products(401), (Tids{500, 501})) << "in table order";
    EXPECT_EQ(products(402), (Tids{500, 502})) << "a recipe naming a material twice is listed once";
    EXPECT_TRUE(synthesis.getMaterialTSListByTid(999).empty());
    // The front entry is recipe 500, going by the order checked above. Its consume list has to
    // keep both the order and the numbers of the table row.
    const auto& recipe = *synthesis.getMaterialTSListByTid(401).at(SynthesisConst::TabType::Props.type).front();
    EXPECT_EQ(recipe.getConSumeList(), (std::vector<KeyValueVo>{{401, 3}, {402, 1}}));
}

TEST_F(ForgeServicesTest, ItemKindTests) {
    struct Case {
        int64_t tid;
        bool armour, gem;
    };
    // Rows 71 to 74 share one type and differ in sub-kind, while 71 and 76 share a sub-kind and
    // differ in type. A check of the type alone would take the weapon 73 for armour, and a check
    // of the sub-kind alone would take 76, so both numbers must count.
    const Case cases[] = {
        {71, true, false},  // clothes: the first armour slot
        {72, true, false},  // shoes: the last
        {73, false, false}, // a weapon
        {74, false, false}, // jewellery
        {75, false, true},  // a gem
        {76, false, false}, // an ordinary item whose sub-kind number is a slot's
    };
    for (const Case& c : cases) {
        EXPECT_EQ(item(c.tid).getIsArmorEquip(), c.armour) << c.tid;
        EXPECT_EQ(item(c.tid).getIsGem(), c.gem) << c.tid;
        // The gem answer is asked of the built item and of the table record, which must agree. The
        // record is dereferenced unchecked, so each tid listed in the cases needs a row in
        // item_data.
        EXPECT_EQ(app.module<PropsManager>().getPropsBaseVoByTid(c.tid)->getIsGem(), c.gem) << c.tid;
    }
    EXPECT_EQ(item(75).getSubSubType(), 4) << "the gem level";
}

TEST_F(ForgeServicesTest, EquipmentNamesByQuality) {
    EXPECT_EQ(PropsConst::getEquipChineseNameByColor(PropsConst::ColorType::WHITE), "白色装备");
    EXPECT_EQ(PropsConst::getEquipChineseNameByColor(PropsConst::ColorType::RED), "红色装备");
    // Codes without a name, here 0 and the one just past RED, give empty text.
    EXPECT_EQ(PropsConst::getEquipChineseNameByColor(0), "");
    EXPECT_EQ(PropsConst::getEquipChineseNameByColor(PropsConst::ColorType::RED + 1), "");
}

TEST(ForgeTiersTest, EveryTierHasItsRecord) {
    ClientFixture app{Start::Loaded};
    const ZhuanshengManager& tiers = app.module<ZhuanshengManager>();
    // Starting at 0 makes tier 0 take gems of level 1 at least. The comparison is strict, so two
    // neighbouring tiers with the same highest level fail.
    int64_t lastLevel = 0;
    for (int zs = 0; zs <= 6; ++zs) {
        const ZhuanshengInfoVo* info = tiers.getZsInfoByLv(zs);
        // The assertion ends the test on a missing record, before the lines below would read
        // through a null pointer.
        ASSERT_NE(info, nullptr) << zs;
        EXPECT_GE(info->getGemHoleNum(), 1) << zs;
        EXPECT_LE(info->getGemHoleNum(), 2) << zs;
        EXPECT_GT(info->getMaxGemLevel(), lastLevel) << "higher tiers take higher gems";
        lastLevel = info->getMaxGemLevel();
    }
    // Levels just outside the range give null and are not clamped to the nearest tier, so callers
    // have to check the result.
    EXPECT_EQ(tiers.getZsInfoByLv(7), nullptr);
    EXPECT_EQ(tiers.getZsInfoByLv(-1), nullptr);
}

} // namespace
