/*
 * Exercises the strengthening manager against a generated level table and, in the last test,
 * against the tables as shipped. A fixture starts a loaded client, a forge helper puts worn
 * pieces, detail records and bag contents into it, and the manager is then asked what can be
 * upgraded or activated. Activated steps arrive as id lists, and the red-point checks write their
 * result into the equip hub, from where the tests read it back. A piece therefore has to be worn,
 * recorded and paid for before a check can pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ForgeTestSupport.h"
#include "core/common/Lifetime.h"
#include "core/utils/LanguageUtil.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipManager.h"
#include "game/equip/model/EquipStrengthenManager.h"
#include "game/props/PropsConst.h"

namespace {

using namespace forgetest;
namespace Sub = PropsConst::EquipSubType;

// Positions 1 (the guard, which the tab leaves out) to 11 to level 20: 4 stones a level, star 1
// from level 6.
std::string equipStrengthenTestStrengthenTable() {
    std::string t = "local equip_strengthen = {\n";
    // Rows are keyed position * 1000 + level, so position 2 at level 6 is row 2006. Eleven
    // positions with 21 levels each give 231 rows.
    for (int pos = 1; pos <= 11; ++pos) {
        for (int lv = 0; lv <= 20; ++lv) {
            // Level 0 has an empty cost, because a cost sits on the row being reached: going from
            // 0 to 1 pays the 4 stones of row 1.
            t += "    [" + std::to_string(pos * 1000 + lv) + "] = { pos = " + std::to_string(pos) +
                 ", strengthen_level = " + std::to_string(lv) + ", limit_star = " + (lv >= 6 ? "1" : "0") +
                 ", attr = { { type1 = 103, val1 = " + std::to_string(lv * 10) +
                 " } }, consume = " + (lv == 0 ? "{}" : "{ { tid = 1030001, num = 4 } }") +
                 ", add = {}, rare_attr_num = 1, " + "rare_attr_change = 0 },\n";
        }
    }
    return t + "}\nreturn equip_strengthen\n";
}

struct SuitEar : Lifetime {
    explicit SuitEar(EquipStrengthenManager& m) : m(m) {
        // The destructor has to remove the same handler, event and object. The ear must also die
        // before the manager, which holds when it is a local of a test and the client belongs to
        // the fixture.
        m.addEventListener<&SuitEar::on>(EquipStrengthenManager::LocalEvent::SUIT_ACTIVE_LIST_CHANGE, this);
    }
    ~SuitEar() {
        m.removeEventListener<&SuitEar::on>(EquipStrengthenManager::LocalEvent::SUIT_ACTIVE_LIST_CHANGE, this);
    }
    void on() { ++count; }
    EquipStrengthenManager& m;
    int count = 0;
};

struct EquipStrengthenTest : ::testing::Test {
    // Declared ahead of the forge, which is built on it. GoogleTest makes a new fixture for each
    // test, so steps activated in one test do not reach the next.
    ClientFixture app{options({{"config/equip_strengthen.tbl", equipStrengthenTestStrengthenTable()}}), Start::Loaded};
    Forge forge{app};
    EquipStrengthenManager& strengthen() { return app.module<EquipStrengthenManager>(); }
    void piece(int pos, int lv, int star = 0) {
        // Wearing alone is not enough: without the detail record, which carries level and star,
        // the position counts as blocked.
        forge.wear(0, {pos});
        forge.record(0, pos, [&](auto& m) {
            m.set_strengthen_lv(lv);
            m.set_star(star);
        });
    }
    // Every armour piece worn at tier 0, strengthened to the level.
    void armourAt(int lv) {
        forge.wear(0, {4, 5, 6, 7, 8});
        for (int pos = 4; pos <= 8; ++pos) {
            forge.record(0, pos, [&](auto& m) { m.set_strengthen_lv(lv); });
        }
    }
};

TEST_F(EquipStrengthenTest, APositionIsTestedAgainstTheNextLevel) {
    struct Case {
        const char* what;
        int pos, lv, star;
        int64_t stones;
        bool can;
    };
    // Level 5 is the interesting one: the next row, level 6, is the first with limit_star 1, so
    // star 0 fails even with 40 stones against a price of 4. At level 20 there is no row 21, and
    // neither star 8 nor the stones help.
    const Case cases[] = {
        {"level 0 pays the level-1 row", Sub::Weapon, 0, 0, 4, true},
        {"one stone short", Sub::Weapon, 0, 0, 3, false},
        {"level 5 of star 0 is held by level 6's star", Sub::Weapon, 5, 0, 40, false},
        {"star 1 passes", Sub::Weapon, 5, 1, 40, true},
        {"jewellery is never held by the star", Sub::Ring, 5, 0, 40, true},
        {"the top level goes no higher", Sub::Weapon, 20, 8, 40, false},
    };
    for (const Case& c : cases) {
        piece(c.pos, c.lv, c.star);
        // Sets the bag rather than adding to it. If it added, the second case would hold 4 + 3
        // stones and pass.
        forge.bag({{kStrengthenStone, c.stones}});
        EXPECT_EQ(strengthen().checkPosIsCanUpgrade(c.pos), c.can) << c.what;
    }
}

TEST_F(EquipStrengthenTest, AMissingRecordBlocksThePositionAndItsSteps) {
    forge.bag({{kStrengthenStone, 99}, {kMasterStone, 99}});
    forge.wear(0, {Sub::Weapon});
    EXPECT_FALSE(strengthen().checkPosIsCanUpgrade(Sub::Weapon)) << "no record yet";
    EXPECT_FALSE(strengthen().checkPosIsCanUpgrade(Sub::Weapon2)) << "nothing worn";
    forge.wear(0, {4, 5, 6, 7, 8});
    // Stops at 7 so that position 8, the shoes, is worn but has no record. Step 1 wants level 2 on
    // all five armour pieces, and one unknown level is enough to refuse it.
    for (int pos = 4; pos <= 7; ++pos) {
        forge.record(0, pos, [](auto& m) { m.set_strengthen_lv(2); });
    }
    EXPECT_FALSE(strengthen().getSuitIsCanActive(1)) << "the shoes' record has not come";
    forge.record(0, 8, [](auto& m) { m.set_strengthen_lv(2); });
    EXPECT_TRUE(strengthen().getSuitIsCanActive(1));
    EXPECT_FALSE(strengthen().getSuitIsCanActive(2)) << "level 4 is needed";
    EXPECT_FALSE(strengthen().getSuitIsCanActive(99)) << "no such step";
}

TEST_F(EquipStrengthenTest, AStepOneSpareShortIsNotActivatableAndLightsNothing) {
    // Step 3 (level 6) asks for one spare piece of colour 4, star 0, tier 0.
    armourAt(6);
    // Marks the first two steps active, which makes step 3 the current one of the armour group.
    strengthen().parseStrengthenSuitListMsg(std::vector<int64_t>{1, 2});
    forge.bag({{kMasterStone, 99}, {kStrengthenStone, 99}, {kStarredSpare, 1}, {spareTid(1, 4), 1}});
    EXPECT_FALSE(strengthen().getSuitIsCanActive(3)) << "a star-1 and a tier-1 piece fit no star-0 tier-0 row";
    EXPECT_FALSE(strengthen().getSuitIsNeedShowThingTip());
    strengthen().checkTabThingTip();
    EXPECT_FALSE(app.module<EquipManager>().getThingTipState(1));
    forge.bag({{kMasterStone, 99}, {kStrengthenStone, 99}, {spareTid(0, 4), 1}});
    EXPECT_TRUE(strengthen().getSuitIsCanActive(3));
    EXPECT_TRUE(strengthen().checkCanUpgrade(1));
    EXPECT_FALSE(strengthen().checkCanUpgrade(2)) << "the weapon group";
    EXPECT_FALSE(strengthen().checkCanUpgrade(std::nullopt));
    EXPECT_TRUE(strengthen().checkViewSubTypeThingTip(1));
    strengthen().checkTabThingTip();
    EXPECT_TRUE(app.module<EquipManager>().getThingTipState(1));
}

TEST_F(EquipStrengthenTest, TheTabLightsForAPositionOrAStepAndSkipsTheGuard) {
    forge.wear(0, {Sub::Defend});
    forge.record(0, Sub::Defend);
    forge.bag({{kStrengthenStone, 99}});
    // Shows that the guard itself could be upgraded, so the dark tab that follows comes from its
    // being skipped and not from a missing stone or record.
    ASSERT_TRUE(strengthen().checkPosIsCanUpgrade(Sub::Defend));
    strengthen().checkTabThingTip();
    EXPECT_FALSE(app.module<EquipManager>().getThingTipState(1)) << "the tab leaves the guard out";
    // One armour piece at level 3 can go to level 4, which lights the armour sub-tab and the tab;
    // the weapon sub-tab stays dark.
    piece(Sub::Shoes, 3);
    EXPECT_TRUE(strengthen().checkViewSubTypeThingTip(EquipConst::EvolutionSubTabType::Armor));
    EXPECT_FALSE(strengthen().checkViewSubTypeThingTip(EquipConst::EvolutionSubTabType::Weapon));
    strengthen().checkTabThingTip();
    EXPECT_TRUE(app.module<EquipManager>().getThingTipState(1));
}

TEST_F(EquipStrengthenTest, TheCurrentStepAndItsPlace) {
    const int armour = 1;
    const EquipStrengthenSuitInfoVo* now = strengthen().getNowSuitStepConfigVoByViewType(armour);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->getNeedLv(), 2) << "none activated: the first";
    // The first flag is true at the last step of a group, the second at the first step, which has
    // no predecessor.
    EXPECT_EQ(strengthen().checkSuitIsMax(*now), std::make_pair(false, true));
    EXPECT_EQ(strengthen().getLastSuitConfigVo(*now), nullptr);
    std::vector<int64_t> all;
    // Ids 1 to 10 are the armour steps and ask for levels 2, 4 and so on to 20. Ids from 11 up
    // belong to the weapon group, which is why that group still stands at its first step
    // afterwards.
    for (int64_t id = 1; id <= 10; ++id) all.push_back(id);
    strengthen().parseStrengthenSuitListMsg(all);
    now = strengthen().getNowSuitStepConfigVoByViewType(armour);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->getNeedLv(), 20) << "all activated: the last";
    EXPECT_TRUE(now->getIsActive());
    EXPECT_EQ(strengthen().checkSuitIsMax(*now), std::make_pair(true, false));
    ASSERT_NE(strengthen().getLastSuitConfigVo(*now), nullptr);
    EXPECT_EQ(strengthen().getLastSuitConfigVo(*now)->getNeedLv(), 18);
    EXPECT_EQ(strengthen().getNowSuitStepConfigVoByViewType(2)->getNeedLv(), 2) << "the weapon group is apart";
    // Groups 1 and 2 exist; an unknown one gives null or an empty list, so callers have to check
    // the pointer.
    EXPECT_EQ(strengthen().getNowSuitStepConfigVoByViewType(3), nullptr);
    EXPECT_TRUE(strengthen().getSuitInfoListByType(3).empty());
}

TEST_F(EquipStrengthenTest, LevelColoursAndStepNames) {
    struct Case {
        int lv;
        int64_t colour;
    };
    // The values sit on both sides of the borders: 2 and 3, 8 and 9. Level 25 lies beyond the
    // table and keeps the top colour 5.
    for (const Case& c :
         {Case{0, 2}, Case{2, 2}, Case{3, 3}, Case{8, 3}, Case{9, 4}, Case{15, 5}, Case{20, 5}, Case{25, 5}}) {
        EXPECT_EQ(strengthen().getSuitColorByPosAndStrengthenLv(Sub::Clothes, c.lv), c.colour) << c.lv;
        EXPECT_EQ(strengthen().getSuitColorByPosAndStrengthenLv(Sub::Ring, c.lv), c.colour) << c.lv;
    }
    // Id 14 is the fourth step of the weapon group, since that group starts at 11.
    const EquipStrengthenSuitInfoVo* fourth = strengthen().getSuitInfoVoById(14);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->getShowType(), 2);
    EXPECT_EQ(strengthen().getSuitName(*fourth),
              std::make_pair(LanguageUtil::getLanguage(72004), std::string("#4ffdff")));
}

TEST_F(EquipStrengthenTest, ListMessagesOnlyAddAndAlwaysAnnounce) {
    SuitEar ear(strengthen());
    strengthen().parseStrengthenSuitListMsg(std::vector<int64_t>{1, 11});
    // Leaves out 11, which stays active: a list is merged into the known steps and does not
    // replace them. The empty list after it changes nothing and still raises the event.
    strengthen().parseStrengthenSuitListMsg(std::vector<int64_t>{1});
    strengthen().parseStrengthenSuitListMsg(std::vector<int64_t>{});
    EXPECT_EQ(ear.count, 3);
    EXPECT_TRUE(strengthen().getSuitIsActived(1));
    EXPECT_TRUE(strengthen().getSuitIsActived(11));
    EXPECT_FALSE(strengthen().getSuitIsActived(2));
    strengthen().activeSuit(2);
    EXPECT_EQ(ear.count, 4);
    EXPECT_TRUE(strengthen().getSuitIsActived(2));
    strengthen().resetData();
    EXPECT_FALSE(strengthen().getSuitIsActived(1));
}

TEST_F(EquipStrengthenTest, TablesReadBack) {
    // The largest number of cost entries in a row: one in the generated level table, two in the
    // step table.
    EXPECT_EQ(strengthen().getMaterialMaxNum(), 1u);
    EXPECT_EQ(strengthen().getSuitMaterialMaxNum(), 2u);
    const EquipStrengthenSuitInfoVo* step = strengthen().getSuitInfoVoById(20);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getPosList(), (std::vector<int64_t>{2, 3, 9, 10, 11}));
    EXPECT_EQ(step->getAttList(),
              (std::vector<KeyValueVo>{{102, 60000}, {104, 2400}, {200, 1500}, {307, 1000}, {356, 5000}}));
    EXPECT_EQ(step->getConsumeList(), (std::vector<KeyValueVo>{{kMasterStone, 20}, {kStrengthenStone, 40}}));
    ASSERT_EQ(step->getAddList().size(), 1u);
    EXPECT_EQ(step->getAddList()[0].getNum(), 4);
    // One past the end in each direction, level 21 and position 12, gives null.
    EXPECT_EQ(strengthen().getDataByPosAndLv(2, 21), nullptr);
    EXPECT_EQ(strengthen().getDataByPosAndLv(12, 0), nullptr);
}

TEST(EquipStrengthenShippedTest, TheShippedRowsReadBack) {
    ClientFixture app{Start::Loaded};
    const EquipStrengthenManager& m = app.module<EquipStrengthenManager>();
    const EquipStrengthenVo* row = m.getDataByPosAndLv(2, 6);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getLimitStar(), 1);
    EXPECT_EQ(row->getAttList(), (std::vector<KeyValueVo>{{103, 468}, {104, 234}, {200, 60}}));
    EXPECT_EQ(row->getMaterialList(), (std::vector<KeyValueVo>{{1030001, 5}}));
    EXPECT_EQ(row->getRareAttrIndex(), 3);
    // Not simply the level plus one: level 6 answers 10, and the last level answers 0.
    EXPECT_EQ(row->getNextLv(), 10);
    ASSERT_NE(m.getDataByPosAndLv(11, 20), nullptr);
    EXPECT_EQ(m.getDataByPosAndLv(11, 20)->getNextLv(), 0);
    EXPECT_EQ(m.getAttMaxNum(), 3u);
    EXPECT_EQ(m.getSuitInfoListByType(1).size(), 10u);
    EXPECT_EQ(m.getSuitInfoListByType(2).size(), 10u);
}

} // namespace
