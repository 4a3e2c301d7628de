/*
 * Checks what the managers and ConfigManager answer for known ids against literal values. gtest
 * builds a new fixture object for each test, so each one starts from its own loaded client, with
 * two small tables supplied by `options()`. Lookups go through a module fetched from that client,
 * through the static ModelManager calls, or straight to ConfigManager rows. ASSERT stops a test
 * before a null result or a short list would be read, while EXPECT lets the remaining checks run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/global/ConfigManager.h"
#include "core/global/ConfigParser.h"
#include "core/utils/NumberText.h"
#include "game/pet/model/PetInfoManager.h"
#include "game/props/model/GiftManager.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/reward/model/RewardPackageManager.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/scene/ModelManager.h"
#include "game/skill/model/SkillManager.h"
#include "support/client/ClientFixture.h"

namespace {

// The lookups that the tables' readers rely on, over the shipped tables and a few rows of the
// tests' own.
class TableLookupTest : public testing::Test {
protected:
    // Package 1 has an empty list and package 2 has two rows, so the tests can tell an empty
    // package from an absent id. The `dig_boss_show` row uses key 7, which `award_config` lacks,
    // so a result for 7 can only have come through the link.
    static FixtureOptions options() {
        FixtureOptions o;
        o.files = {{"config/award_config.tbl", R"(return {
            [1] = { list = {} },
            [2] = { list = { { tid = 100001, num = 3, bind = 1 }, { tid = 100002, num = 1, deadline = 99 } } },
        })"},
                   {"config/dig_boss_show.tbl", R"(return { [7] = { list = { { tid = 100002, num = 4 } } } })"}};
        return o;
    }
    ClientFixture t{options(), Start::Loaded};
};

TEST_F(TableLookupTest, AwardListsAreSharedImmutableAndReachedByIdOrLink) {
    auto& rewards = t.module<RewardPackageManager>();
    // An empty package and an unknown id both give an empty list, so a caller can loop over the
    // result without a null check.
    EXPECT_TRUE(rewards.getPropsVoListById(1).empty());
    EXPECT_TRUE(rewards.getPropsVoListById(404).empty());

    const auto& first = rewards.getPropsVoListById(2);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->getTid(), 100001);
    EXPECT_EQ(first[0]->getCount(), 3);
    // A caller that changes counts works on a clone: the next call sees the table's count.
    auto clone = first[0]->clone();
    clone->setCount(30);
    EXPECT_EQ(rewards.getPropsVoListById(2)[0]->getCount(), 3);

    // The overload taking a link reads the named table at the given key instead of `award_config`:
    // here row 7 of `dig_boss_show`, with its single row of 4 pieces.
    const auto& linked = rewards.getPropsVoListById(cfg::TableLink{"dig_boss_show", 7});
    ASSERT_EQ(linked.size(), 1u);
    EXPECT_EQ(linked[0]->getTid(), 100002);
    EXPECT_EQ(linked[0]->getCount(), 4);

    // A link to a missing table or row gives nothing, with one warning naming it.
    for (const cfg::TableLink& bad : {cfg::TableLink{"no_such_show", 7}, cfg::TableLink{"dig_boss_show", 8}}) {
        // The log is cleared for each link so that the count below covers that link alone. The
        // lookup runs twice and one warning is expected, which pins down that a repeated failure
        // is not logged again.
        t.log().clear();
        EXPECT_TRUE(rewards.getPropsVoListById(bad).empty());
        EXPECT_TRUE(rewards.getPropsVoListById(bad).empty());
        const auto warnings = t.log().at(1);
        EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                [&](const std::string& w) { return w.find(bad.text()) != std::string::npos; }),
                  1)
            << bad.text();
    }

    // A link read from a cell: a two-element list of a name and a key, nothing else.
    cfg::ParseError err;
    // Three cells: a proper link, one without its key, and one whose first element is a number
    // instead of a name. Only the first may be read as a link.
    auto doc = cfg::parseTableFile("config/links", R"(return { { "dig_boss_show", 7 }, { "dig_boss_show" }, { 7, 7 } })", err);
    ASSERT_TRUE(doc);
    cfg::View cells(&doc->root().tableValue(), "links", "");
    EXPECT_EQ(cfg::readTableLink(cells.getTable(1)), (cfg::TableLink{"dig_boss_show", 7}));
    EXPECT_FALSE(cfg::readTableLink(cells.getTable(2)));
    EXPECT_FALSE(cfg::readTableLink(cells.getTable(3)));
}

TEST_F(TableLookupTest, ItemTemplatesAndGiftPacks) {
    auto& props = t.module<PropsManager>();
    struct Icon {
        int64_t tid;
        int64_t man, woman;
    };
    // Item 100001 has the same icon for both arguments, while 100002 gives 100021 for 1 and 100022
    // for 2, so a lookup that ignored its argument would fail on the second row.
    for (const Icon& c : {Icon{100001, 100001, 100001}, Icon{100002, 100021, 100022}}) {
        const PropsBaseVo* vo = props.getPropsBaseVoByTid(c.tid);
        ASSERT_NE(vo, nullptr) << c.tid;
        EXPECT_EQ(vo->getIcon(1), c.man) << c.tid;
        EXPECT_EQ(vo->getIcon(2), c.woman) << c.tid;
    }
    const PropsBaseVo* pack = props.getPropsBaseVoByTid(2006);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->getMaxNum(), 99);
    EXPECT_FALSE(pack->getBatch());
    EXPECT_EQ(pack->getMinLv(), 1);
    EXPECT_EQ(pack->getUICode(), 0);
    // 2^32 is 4294967296, so a `sort` above it would be cut short in a 32-bit integer. The cast
    // comes before the shift because shifting a 32-bit 1 by 32 places is undefined.
    EXPECT_GT(pack->getSort(), int64_t(1) << 32) << "ten-digit sort values";

    auto& gifts = t.module<GiftManager>();
    EXPECT_EQ(gifts.getGift(404), nullptr);
    const GiftBaseVo* fixed = gifts.getGift(990);
    ASSERT_NE(fixed, nullptr);
    ASSERT_EQ(fixed->getFixList().size(), 2u);
    EXPECT_EQ(fixed->getFixList()[1].getTid(), 10016);
    EXPECT_EQ(fixed->getFixList()[1].getNum(), 1000);
    // Its second draw gives nothing: a valid entry with an empty award list.
    const cfg::View draw = ConfigManager::getConfig("gift_data", 990).getTable("rand_list").getTable(2);
    // The list must be present before its size says anything, so presence is asserted first and
    // the zero size after it.
    ASSERT_TRUE(draw.getTable("rand_award"));
    EXPECT_EQ(draw.getTable("rand_award").size(), 0u);
    EXPECT_GT(draw.getInt("rate"), 0);
    // An item leads to its gift pack through its sub-subtype: the value read from item 2006 is the
    // id passed to `getGift`.
    const GiftBaseVo* optional = gifts.getGift(pack->getSubSubType());
    ASSERT_NE(optional, nullptr);
    EXPECT_TRUE(optional->getFixList().empty());
    EXPECT_EQ(optional->getOptionalList().size(), 3u);
    EXPECT_EQ(optional->getRandNum(), 1);
}

TEST_F(TableLookupTest, RechargeWelfareAndNotices) {
    std::vector<int64_t> androidOnly;
    ConfigManager::forEachRow("deposit_cfg", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (row.getInt("platfrom") == 2) {
            // `key.number` is dereferenced without a test, which needs the rows of this table to
            // have integer keys.
            androidOnly.push_back(*key.number);
        }
    });
    EXPECT_EQ(androidOnly, std::vector<int64_t>{7});
    // The cell holds hundredths and a whole amount prints without decimals, so 600 reads as "6".
    EXPECT_EQ(hundredthsToText(ConfigManager::getConfig("deposit_cfg", 1).getInt("rmb")), "6");
    EXPECT_EQ(hundredthsToText(ConfigManager::getConfig("honor_order_cfg", 1).getInt("money")), "198");

    // List tables looked up by key give the n-th row.
    EXPECT_EQ(ConfigManager::getConfig("lv_up_award_config", 3).getInt("lv"), 60);
    EXPECT_EQ(ConfigManager::getConfig("lv_up_award_config", 24).getInt("lv"), 240);
    EXPECT_EQ(ConfigManager::getConfig("honor_order_cfg", 2).getInt("tid"), 2);
    // Row 24 is the last one, so 25 is the first position past the end and must give an empty
    // view.
    EXPECT_FALSE(ConfigManager::getConfig("lv_up_award_config", 25));

    // Days 2 and 3 have no career part.
    EXPECT_EQ(ConfigManager::getConfig("first_charge", 1).getTable("career_award").size(), 3u);
    EXPECT_EQ(ConfigManager::getConfig("first_charge", 3).getTable("career_award").size(), 0u);

    // The notices by `sort`: the file's order is not the keys', and two share 12.
    std::vector<std::pair<int64_t, int64_t>> notices;
    ConfigManager::forEachRow("function_notice", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        notices.emplace_back(row.getInt("sort"), *key.number);
    });
    // Only `sort` is compared, so the stable sort leaves the two notices that share 12 in the
    // order `forEachRow` gave them. They land at indexes 11 and 12.
    std::stable_sort(notices.begin(), notices.end(), [](auto& a, auto& b) { return a.first < b.first; });
    ASSERT_EQ(notices.size(), 17u);
    EXPECT_EQ(notices.front().second, 2020);
    EXPECT_EQ(notices.back().second, 2080);
    EXPECT_EQ(notices[11].first, 12);
    EXPECT_EQ(notices[12].first, 12);
    EXPECT_EQ(ConfigManager::getConfig("function_notice", 2132).getInt("show_main"), 0);
}

TEST_F(TableLookupTest, ModelsLooksAndPortraits) {
    const std::string shared = "character/m_1201/m_1201";
    // Three ids give the same pair of paths, so a model id can't be worked out from a path, nor a
    // path from an id.
    for (int64_t leg : {2, 11, 1201}) {
        auto vo = ModelManager::getLegModelVo(leg);
        ASSERT_TRUE(vo) << leg;
        EXPECT_EQ(vo->getRes(), shared) << leg;
        EXPECT_EQ(vo->getViewRes(), "character/h_1201/h_1201") << leg;
    }
    // Id 5 has a record whose paths are both empty. The lookup still succeeds, which is a
    // different answer from an id without a record.
    auto empty = ModelManager::getLegModelVo(5);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->getRes(), "");
    EXPECT_EQ(empty->getViewRes(), "");

    // 11007 shares both paths with 11004 but not its action replacements: `up_warn` plays as
    // `up_move` on 11004 and as itself on 11007. Equal paths therefore don't mean equal actions.
    auto plain = ModelManager::getHorseModelVo(11004);
    auto reuser = ModelManager::getHorseModelVo(11007);
    auto self = ModelManager::getHorseModelVo(11002);
    ASSERT_TRUE(plain && reuser && self);
    EXPECT_EQ(reuser->getRes(), plain->getRes());
    EXPECT_EQ(reuser->getViewRes(), plain->getViewRes());
    EXPECT_EQ(reuser->row().getInt("land_sit_h"), 0);
    EXPECT_EQ(reuser->row().getInt("swim_sit_h"), 0);
    struct Action {
        const ModelVo* horse;
        std::string asked, played;
    };
    // The entries keep plain pointers into `plain`, `reuser` and `self`, so those three must stay
    // alive until the loop ends. An action without a replacement comes back unchanged, as
    // `up_idle` does.
    for (const Action& a : {Action{&*reuser, "up_sprint", "up_move"}, Action{&*reuser, "up_warn", "up_warn"},
                            Action{&*plain, "up_warn", "up_move"}, Action{&*plain, "k_up_winkhop", "up_winkhop"},
                            Action{&*plain, "k_up_atk03", "k_up_atk01"}, Action{&*plain, "up_idle", "up_idle"},
                            Action{&*self, "up_warn", "up_warn"}}) {
        EXPECT_EQ(ModelManager::resolveMountAction(*a.horse, a.asked), a.played) << a.asked;
    }
    EXPECT_TRUE(ModelManager::getDropModelVo(1));
    EXPECT_FALSE(ModelManager::getDropModelVo(30));

    struct Weapon {
        int64_t career, type, subtype;
        std::optional<int64_t> model;
    };
    // The last row has no weapon model for its combination and expects an empty optional, not 0.
    for (const Weapon& w : {Weapon{1, 3, 2, 1010}, Weapon{1, 3, 3, 1009}, Weapon{2, 3, 2, 2009}, Weapon{3, 1, 3, 31},
                            Weapon{1, 4, 2, std::nullopt}}) {
        EXPECT_EQ(ModelManager::getEquipModelId(w.career, w.type, w.subtype), w.model)
            << w.career << " " << w.type << " " << w.subtype;
    }

    // The base weapon looks of the two hands are the weapon models of subtypes 3 and 2.
    int baseLooks = 0;
    ConfigManager::forEachRow("display_model_cfg", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        const int64_t slot = row.getInt("type"), weaponType = row.getInt("weapon_type"), model = row.getInt("model");
        if (slot > 2 || weaponType < 1 || weaponType > 3) {
            return;
        }
        ++baseLooks;
        // The career is the leading digit of the model id, which has two or four digits here: 31 /
        // 10 gives 3 and 2009 / 1000 gives 2.
        const int64_t career = model < 100 ? model / 10 : model / 1000;
        EXPECT_EQ(ModelManager::getEquipModelId(career, weaponType, slot == 1 ? 3 : 2), model) << key.text();
    });
    // Without this count the loop would also pass if the filter skipped each row.
    EXPECT_EQ(baseLooks, 18);

    auto& portraits = t.module<RoleInfoManager>();
    EXPECT_EQ(portraits.getPlayerAvatarHeadIconResIdByTid(1003), portraits.getPlayerAvatarHeadIconResIdByTid(2003));
    EXPECT_NE(portraits.getRoleInfoHeadIconResIdByTid(1001), portraits.getRoleInfoHeadIconResIdByTid(2001));
    EXPECT_EQ(portraits.getInitialHeadBycusSex(2), 10012);
    // Portrait numbers run from 1 to 21 for each sex, so 1022 has no row and the icon id is 0.
    EXPECT_EQ(portraits.getPlayerAvatarHeadIconResIdByTid(1022), 0);

    // Every part id of the create-role screen keeps its record.
    ConfigManager::forEachRow("create_role_model", [](const ConfigManager::RowKey& key, const cfg::View& row) {
        // The lists count from 1, as tables do, and the first four entries of each are looked up.
        for (int64_t i = 1; i <= 4; ++i) {
            EXPECT_TRUE(ModelManager::getHeadModelVo(row.getTable("head").getInt(i))) << key.text();
            EXPECT_TRUE(ModelManager::getHairModelVo(row.getTable("hair").getInt(i))) << key.text();
            EXPECT_TRUE(ModelManager::getLegModelVo(row.getTable("leg").getInt(i))) << key.text();
        }
    });
    auto camera = ConfigManager::getCameraArgs(3);
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera.getInt("pitch"), -5);
    EXPECT_FALSE(ConfigManager::getCameraArgs(4));
}

TEST_F(TableLookupTest, AttributesAptitudesAndSkills) {
    EXPECT_EQ(ConfigManager::getConfig("attr_base", 60).getInt("type"), 60);
    EXPECT_FALSE(ConfigManager::getConfig("attr_base", 61));

    auto& pets = t.module<PetInfoManager>();
    // The limits are tested from both sides. 1000 still belongs to level 1 and 1001 starts level
    // 2; 4999 is level 7 and 5000 is level 8. 999999 is still level 8, and 1000000 is past the
    // last level and gives no level at all.
    const std::pair<int64_t, std::optional<int>> aptitudes[] = {
        {0, 1}, {1000, 1}, {1001, 2}, {4500, 6}, {4999, 7}, {5000, 8}, {999999, 8}, {1000000, std::nullopt}};
    for (const auto& [value, level] : aptitudes) {
        EXPECT_EQ(pets.getAptiLv(value), level) << value;
    }

    auto& skills = t.module<SkillManager>();
    // Skill 3501 ends at level 3, so level 4 has no record. A skill without levels, such as 3504,
    // has top level 0.
    EXPECT_EQ(skills.getCommonSkillLevel(3501, 4), nullptr);
    EXPECT_EQ(skills.getCommonSkillTopLevel(3501), 3);
    EXPECT_EQ(skills.getCommonSkillTopLevel(3503), 7);
    EXPECT_EQ(skills.getCommonSkillTopLevel(3504), 0);
    for (int64_t level = 1; level <= 3; ++level) {
        const CommonSkillUpgradeVo* vo = skills.getCommonSkillLevel(3502, level);
        ASSERT_NE(vo, nullptr) << level;
        EXPECT_EQ(vo->getCost(), 0) << level;
        EXPECT_EQ(vo->getDec().size(), 7u);
        // The cost is an item id. 0 means that no item is needed, as at level 1 of skill 3501, and
        // levels 2 and 3 name item 4000202.
        EXPECT_EQ(skills.getCommonSkillLevel(3501, level)->getCost(), level == 1 ? 0 : 4000202) << level;
    }
    EXPECT_EQ(skills.getCommonSkillLevel(3503, 5)->getNeedZhuanLevel(), 4);

    using ExtendString::SubstituteArg;
    const SubstituteArg four[] = {10, 20, 30, 5};
    EXPECT_EQ(skills.fillSkillLanguage(106, four), "(10%/20%/30%)+5");
    EXPECT_EQ(skills.getSkillLanguageLabel(106), "技能威力");
    // With one argument only the first placeholder is filled. Text 103 keeps its `{1}` as written,
    // and id 156, which has no row, gives an empty string.
    const SubstituteArg one[] = {5};
    EXPECT_EQ(skills.fillSkillLanguage(103, one), "5%(持续{1}秒)");
    EXPECT_EQ(skills.fillSkillLanguage(133, one), "持续5秒");
    EXPECT_EQ(skills.fillSkillLanguage(156, one), "");
}

} // namespace
