/*
 * Drives the right-hand and left-hand weapon managers with hand-built server state and checks what
 * they answer. A test fills the bag, role level or soul unlock, passes weapons, souls and stones
 * to the parse calls, then reads back attribute sums, list order, red-point sets, raised events
 * and log lines. The first group checks configured rows, the second the live models, the last one
 * ids and levels that have no row. The two hands are not independent: the right hand's merged
 * lists and its soul unlock also depend on what the left hand owns.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "figure/GrowWeaponTestSupport.h"
#include "game/figure/model/FigureBaseManager.h"
#include "game/figure/model/FigureConst.h"
#include "game/figure/model/FigureMainManager.h"
#include "game/figure/model/vo/WeaponVo.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "support/BusRecorder.h"

namespace {

using namespace weapontest;
using Lines = std::vector<std::string>;
using Atts = std::vector<KeyValueVo>;
using GrowWeaponE = GrowWeaponManager::LocalEvent;
// The hub keys its red points by plain int, so the tab's type value is converted once here.
constexpr int kWeaponTab = int(FigureConst::TabType::WeaponTab.type);

// Reduces the manager's current list to tids, so a test can compare the whole sort order with one
// vector.
std::vector<int64_t> order(const GrowWeaponManager& m) {
    std::vector<int64_t> out;
    for (const WeaponBaseVo* w : m.getWeaponBaseVoList()) {
        out.push_back(w->getTid());
    }
    return out;
}

// Googletest builds a new fixture object for each TEST_F, so state parsed in one test does not
// reach the next.
struct GrowWeaponRecords : ::testing::Test, WeaponFixture {};

// A row with three ids answers by position, career minus one: for tid 101 at star 1, career 2
// reads the second id, 12030. A row with one id gives that same id to careers 1, 2 and 3.
TEST_F(GrowWeaponRecords, TheSkillOfAStarRowByCareer) {
    struct Case {
        bool rightHand;
        int64_t tid, star;
        std::vector<int64_t> byCareer; // careers 1, 2, 3
    };
    // A list of three ids, a list of one id, a single id.
    for (const Case& c : {Case{true, 101, 1, {12029, 12030, 12031}}, Case{true, 102, 3, {12032, 12032, 12032}},
                          Case{false, 208, 5, {12057, 12057, 12057}}}) {
        SCOPED_TRACE(c.tid);
        // The cast gives both branches of the conditional one type, the shared base manager, which
        // is all the lookups below need.
        const GrowWeaponManager& m = c.rightHand ? static_cast<GrowWeaponManager&>(right()) : left();
        const WeaponStarUpBaseVo* row = m.getStarUpBaseVoByTidAndStar(c.tid, c.star);
        ASSERT_NE(row, nullptr);
        for (int career = 1; career <= 3; ++career) {
            EXPECT_EQ(row->getSkillId(career), std::optional<int64_t>(c.byCareer[size_t(career) - 1])) << career;
        }
    }
    // The star after the cap has no description.
    const WeaponSkillBaseVo* skill = left().getSkillBaseVoById(12057);
    ASSERT_NE(skill, nullptr);
    EXPECT_TRUE(skill->getDecByLv(5));
    EXPECT_FALSE(skill->getDecByLv(6));
}

// Careers run from 1 to 3. The test asks for 0 and 4, one past each end, and expects an empty
// optional plus a log line per failed lookup, not a fallback to another career.
TEST_F(GrowWeaponRecords, ACareerWithoutAnEntryLogsItsLineAndAnswersNone) {
    const WeaponBaseVo* w = right().getWeaponBaseVoByTid(103);
    ASSERT_NE(w, nullptr);
    // Dropping earlier output lets the comparison below cover exactly the three failing lookups,
    // in call order.
    t.log().clear();
    EXPECT_EQ(w->getNameByCareer(4), std::nullopt);
    EXPECT_EQ(w->getActiveItemByCareer(0), std::nullopt);
    EXPECT_EQ(w->getModelIdByCareer(4), std::nullopt);
    EXPECT_EQ(t.log().at(0), (Lines{"找不到职业4的武器名字", "找不到职业0的武器激活道具", "找不到职业4的武器模型"}));
    // Cleared again so that the empty log at the end proves that lookups with a valid career write
    // nothing.
    t.log().clear();
    EXPECT_EQ(w->getNameByCareer(3), std::optional<std::string_view>("龙渊·刺客"));
    EXPECT_EQ(w->getActiveItemByCareer(3), std::optional<int64_t>(1020303));
    EXPECT_EQ(w->getModelIdByCareer(2), std::optional<int64_t>(2006));
    EXPECT_TRUE(t.log().at(0).empty());
}

// Runs over every configured weapon of both hands. Names, items, models, caps, material and colour
// must come from the configured row, while star, level and exp must come from the server's entry.
TEST_F(GrowWeaponRecords, AnOwnedWeaponAnswersAsItsConfiguredWeapon) {
    for (const GrowWeaponManager* m : {static_cast<GrowWeaponManager*>(&right()), static_cast<GrowWeaponManager*>(&left())}) {
        for (const auto& [tid, base] : m->getWeaponBaseDic()) {
            SCOPED_TRACE(tid);
            // The helper takes star before level: 3 is the star, 27 the level and 40 the exp, as
            // the last three checks confirm.
            const WeaponVo owned(base, skin(tid, 3, 27, 40));
            EXPECT_EQ(owned.getTid(), base.getTid());
            for (int career = 1; career <= 3; ++career) {
                EXPECT_EQ(owned.getNameByCareer(career), base.getNameByCareer(career));
                EXPECT_EQ(owned.getActiveItemByCareer(career), base.getActiveItemByCareer(career));
                EXPECT_EQ(owned.getModelIdByCareer(career), base.getModelIdByCareer(career));
            }
            EXPECT_EQ(owned.getLvMax(), base.getLvMax());
            EXPECT_EQ(owned.getStarMax(), base.getStarMax());
            EXPECT_EQ(owned.getMaterialTid(), base.getMaterialTid());
            EXPECT_EQ(owned.getColor(), base.getColor());
            EXPECT_EQ(owned.getStar(), 3);
            EXPECT_EQ(owned.getLevel(), 27);
            EXPECT_EQ(owned.getExp(), 40);
        }
    }
}

// An item can be growth material, a right-hand activation item, a left-hand activation item, or
// none of these, as with stones, soul items and potions. The configured row and the bag item built
// on it must give the same answers.
TEST_F(GrowWeaponRecords, TheFigureItemKinds) {
    struct Case {
        int64_t tid;
        bool material, rightActive, leftActive;
    };
    for (const Case& c : {Case{kRightMaterial, true, false, false}, Case{kActive102, false, true, false},
                          Case{kActive201, false, false, true}, Case{kSoulLow, false, false, false},
                          Case{kRightStone1, false, false, false}, Case{kPotion, false, false, false}}) {
        SCOPED_TRACE(c.tid);
        const PropsBaseVo* base = t.module<PropsManager>().getPropsBaseVoByTid(c.tid);
        ASSERT_NE(base, nullptr);
        PropsVo item;
        item.setBaseData(*base);
        // Pairs each getter's answer with the expected flag, first the three from the row and then
        // the same three from the item.
        for (const auto& [got, want] : {std::pair{base->getIsFigureMaterial(), c.material},
                                        {base->getIsRightWeaponActiveItem(), c.rightActive},
                                        {base->getIsLeftWeaponActiveItem(), c.leftActive},
                                        {item.getIsFigureMaterial(), c.material},
                                        {item.getIsRightWeaponActiveItem(), c.rightActive},
                                        {item.getIsLeftWeaponActiveItem(), c.leftActive}}) {
            EXPECT_EQ(got, want);
        }
    }
    // For this activation item the sub-sub-type is the tid of the weapon it activates, which ties
    // a bag item to its weapon.
    EXPECT_EQ(t.module<PropsManager>().getPropsBaseVoByTid(kActive201)->getSubSubType(), 201) << "the weapon";
}

// Level and star rows sort their lists by type; a stone keeps the row's order.
struct GrowWeaponRowOrder : ::testing::Test, WeaponFixture {
    // The tables are patched before the fixture is built, so the managers load rows whose lists
    // are out of order. Level 1 of weapon 201 starts with type 111, star 1 runs 104, 111, 103, and
    // the rare list gets an extra type 241 ahead of 240. Apart from that extra entry the values
    // stay the same, so a different result can come only from ordering.
    GrowWeaponRowOrder()
        : WeaponFixture(weaponOptions(
              {{"config/grow_left_hand_upgrade.tbl",
                patchedTable("grow_left_hand_upgrade",
                             "[201001] = { lv = 1, attr = { { type = 103, val = 26 }, { type = 104, val = 26 }, { type = "
                             "111, val = 6 } }",
                             "[201001] = { lv = 1, attr = { { type = 111, val = 6 }, { type = 103, val = 26 }, { type = "
                             "104, val = 26 } }")},
               {"config/grow_left_hand_skin_upgrade.tbl",
                patchedTable("grow_left_hand_skin_upgrade",
                             "[20101] = { star = 1, attr = { { type = 103, val = 381 }, { type = 104, val = 381 }, { "
                             "type = 111, val = 127 } }, rare_attr = { { type = 240, val = 100 } }",
                             "[20101] = { star = 1, attr = { { type = 104, val = 381 }, { type = 111, val = 127 }, { "
                             "type = 103, val = 381 } }, rare_attr = { { type = 241, val = 5 }, { type = 240, val = 100 "
                             "} }")}})) {}
};

// Reads the patched rows back through the left hand: the level row's 111, 103, 104 must come out
// as 103, 104, 111.
TEST_F(GrowWeaponRowOrder, LevelAndStarListsAscendStoneListsKeepTheRow) {
    EXPECT_EQ(left().getLvUpBaseVoByTidAndLv(201, 1)->getAttList(), (Atts{{103, 26}, {104, 26}, {111, 6}}));
    const WeaponStarUpBaseVo* star = left().getStarUpBaseVoByTidAndStar(201, 1);
    EXPECT_EQ(star->getAttList(), (Atts{{103, 381}, {104, 381}, {111, 127}}));
    // The rare list is sorted as well: 241 stands before 240 in the patched row and after it here.
    EXPECT_EQ(star->getRareAttList(), (Atts{{240, 100}, {241, 5}}));
    const SpiritBaseVo* stone = left().getSpiritBaseVoByTid(1061001);
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->getAllAttList(), (Atts{{102, 7400}, {103, 180}, {105, 180}, {209, 100}}));
}

// ---- the models

struct GrowWeaponModel : ::testing::Test, WeaponFixture {
    // The hub holds the red-point flag per tab, so tests can check that a manager's sets reach the
    // outside.
    FigureMainManager& hub() { return t.module<FigureMainManager>(); }
    void rightState(const std::vector<pt::pt_grow_weapon>& weapons, const std::vector<pt::pt_grow_soul>& souls = {},
                    const std::vector<pt::pt_kv>& stones = {}, int64_t figure = 0) {
        // The fight numbers are fixed; 900 is the total fight, which a later test reads back.
        // Tests that care about other fights send their own update.
        right().parseGrowRightWeapon(weapons, souls, 900, 90, stones, figure, 9);
    }
};

// A weapon adds the row of its current level and the row of its current star. Rare attributes go
// to the special list, and the star row's skill is listed with the star as its value, here 12029
// at 2.
TEST_F(GrowWeaponModel, OneWeaponsLevelAndStarRowsMakeTheSums) {
    rightState({skin(101, 2, 12)});
    EXPECT_EQ(right().getAttList(), (Atts{{103, 1265}, {104, 1265}, {111, 390}}));
    EXPECT_EQ(right().getSpeAttList(), (Atts{{223, 250}, {307, 100}}));
    EXPECT_EQ(right().getGainSkillList(), (Atts{{12029, 2}}));
    // The left hand's weapons join the right hand's lists, its skills after the right hand's.
    left().parseGrowLeftWeapon({skin(201, 1, 1)}, 0, {}, 0, 0);
    // Weapon 201 brings 26 from level 1 and 381 from star 1, so type 103 becomes 1265 + 26 + 381 =
    // 1672 and type 111 becomes 390 + 6 + 127 = 523.
    EXPECT_EQ(right().getAttList(), (Atts{{103, 1265 + 26 + 381}, {104, 1265 + 26 + 381}, {111, 390 + 6 + 127}}));
    EXPECT_EQ(right().getSpeAttList(), (Atts{{223, 250}, {240, 100}, {307, 100}}));
    EXPECT_EQ(right().getGainSkillList(), (Atts{{12029, 2}, {12050, 1}}));
    // The left hand's own sums hold its weapons alone: 26 + 381 = 407 and 6 + 127 = 133. The
    // merging happens on the right hand's side.
    EXPECT_EQ(left().getAttDic(), (std::map<int64_t, int64_t>{{103, 407}, {104, 407}, {111, 133}}));
    // Stones never enter the sums.
    right().parseSpiritUpdate({kv(1, kRightStone1)}, 50, 950);
    EXPECT_EQ(right().getAttList()[0], KeyValueVo(103, 1672));
}

// One activation item puts a weapon that is not owned into both the activation set and the star-up
// set, so code reading the star-up set must not assume ownership. Recalculating also sets the
// hub's flag for the weapon tab and raises a single red-point event.
TEST_F(GrowWeaponModel, ANotOwnedWeaponWithItsItemCanBeActivated) {
    BusRecorder rec(right(), FigureBaseManager::EventName::UPDATE_REDPOINT_DATA);
    bag({{kActive101, 1}});
    right().calRedPoints();
    EXPECT_EQ(right().getCanActiveDic(), (std::set<int64_t>{101}));
    EXPECT_EQ(right().getCanStarUpDic(), (std::set<int64_t>{101}));
    EXPECT_TRUE(hub().getRedPointState(kWeaponTab));
    EXPECT_EQ(rec.lines, (Lines{"UPDATE_REDPOINT_DATA"}));
    EXPECT_TRUE(right().getIsHasCanOptWeapon());
    // Another career's item activates nothing.
    bag({{1020201, 5}});
    // Five of the item are in the bag, so a shortage cannot be the reason for the empty set. The
    // hub's flag must also go down again, not just up.
    right().calRedPoints();
    EXPECT_TRUE(right().getCanActiveDic().empty());
    EXPECT_FALSE(hub().getRedPointState(kWeaponTab));
    EXPECT_FALSE(right().getIsHasCanOptWeapon());
}

// Star and level are capped separately. At star 1, level 10 the level is blocked but the star can
// still rise; at star 5, level 49 the star is finished and one level remains; at 5/50 nothing is
// left.
TEST_F(GrowWeaponModel, StarAndLevelSetsStopAtTheirCaps) {
    struct Case {
        int star, level;
        bool canStar, canLevel;
    };
    // Items and material are plentiful, so within the loop only the caps can keep weapon 101 out
    // of a set. The single item for 102, which is never owned here, checks that a capped weapon
    // does not hide the others.
    bag({{kActive101, 99}, {kActive102, 1}, {kRightMaterial, 999}});
    // Level 10 is the cap of star 1, 50 that of the weapon; star 5 is the star cap.
    for (const Case& c : {Case{1, 9, true, true}, Case{1, 10, true, false}, Case{4, 39, true, true},
                          Case{5, 49, false, true}, Case{5, 50, false, false}}) {
        SCOPED_TRACE(std::to_string(c.star) + "/" + std::to_string(c.level));
        // Starts each case from an empty hand, so the result cannot depend on the star and level
        // of the case before.
        right().reset();
        rightState({skin(101, c.star, c.level)});
        EXPECT_EQ(right().getCanStarUpDic().count(101), c.canStar ? 1u : 0u);
        EXPECT_EQ(right().getIsCanLvUpDic().count(101), c.canLevel ? 1u : 0u);
        EXPECT_TRUE(right().getCanActiveDic().count(102)) << "the others still activate";
        EXPECT_FALSE(right().getCanActiveDic().count(101));
    }
    // Too little material.
    bag({{kRightMaterial, 1}});
    EXPECT_TRUE(right().getIsCanLvUpDic().empty());
}

// The set holds hole numbers. A hole is listed when the role's rebirth level has opened it, it is
// empty, and the bag has a stone for that hole of this hand.
TEST_F(GrowWeaponModel, OnlyOpenEmptyHolesWithAFittingStoneAreFlagged) {
    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    // One stone for each of the right hand's first two holes, plus a left-hand stone that must not
    // count for the right hand.
    bag({{kRightStone1, 1}, {kRightStone2, 1}, {1061001, 1}});
    role.setZhuanShengLevel(0);
    EXPECT_TRUE(right().getCanSpiritDic().empty()) << "hole 1 opens at rebirth level 1";
    // The answer follows the role's level without a call to calRedPoints in between.
    role.setZhuanShengLevel(1);
    EXPECT_EQ(right().getCanSpiritDic(), (std::set<int>{1}));
    role.setZhuanShengLevel(6);
    EXPECT_EQ(right().getCanSpiritDic(), (std::set<int>{1, 2})) << "the left hand's stone fits no right hole";
    // The arguments are the stones by hole, the stone fight and then the total fight. Hole 1 is
    // now filled and leaves the set, although its stone is still in the bag.
    right().parseSpiritUpdate({kv(1, kRightStone1)}, 10, 20);
    EXPECT_EQ(right().getCanSpiritDic(), (std::set<int>{2}));
    EXPECT_EQ(right().getSpiritByPos(1), std::optional<int64_t>(kRightStone1));
    EXPECT_EQ(right().getSpiritFight(), 10);
    EXPECT_EQ(right().getTotalFight(), 20);
    // Hole 2 can still take a stone, so the tab stays flagged.
    EXPECT_TRUE(hub().getRedPointState(kWeaponTab));
    // The update is the whole list: hole 1 empties.
    right().parseSpiritUpdate({kv(2, kRightStone2)}, 10, 20);
    EXPECT_EQ(right().getSpiritByPos(1), std::nullopt);
    // The holes have swapped roles: 1 is empty again and its stone is in the bag, while 2 is
    // filled.
    EXPECT_EQ(right().getCanSpiritDic(), (std::set<int>{1}));
}

// Both patched rows gain an entry with value 0, type 150 in the level row and type 160 in the star
// row. The level row's zero is dropped, while the star row's zero creates a key that also shows up
// in the right hand's merged list.
TEST(GrowWeaponZeroValue, AStarRowsZeroIsListedALevelRowsIsNot) {
    // Built inside a plain TEST because the patched tables are needed by this case alone and must
    // be in place before the managers load them.
    WeaponFixture f(weaponOptions(
        {{"config/grow_left_hand_upgrade.tbl",
          patchedTable("grow_left_hand_upgrade", "[201001] = { lv = 1, attr = { { type = 103, val = 26 }",
                       "[201001] = { lv = 1, attr = { { type = 150, val = 0 }, { type = 103, val = 26 }")},
         {"config/grow_left_hand_skin_upgrade.tbl",
          patchedTable("grow_left_hand_skin_upgrade", "[20101] = { star = 1, attr = { { type = 103, val = 381 }",
                       "[20101] = { star = 1, attr = { { type = 160, val = 0 }, { type = 103, val = 381 }")}}));
    f.left().parseGrowLeftWeapon({skin(201, 1, 1)}, 0, {}, 0, 0);
    const auto& att = f.left().getAttDic();
    EXPECT_EQ(att.count(150), 0u);
    // The assert stops the test before at(), which would throw on a missing key.
    ASSERT_EQ(att.count(160), 1u);
    EXPECT_EQ(att.at(160), 0);
    EXPECT_EQ(f.right().getAttList(), (Atts{{103, 407}, {104, 407}, {111, 133}, {160, 0}}));
}

// A soul adds its row's values times its number of uses. Soul 1 gives 1000 of type 102 and 25 of
// type 103 per use, soul 3 gives 10000 and 200. The soul sums keep keys with value 0, but the
// merged list leaves them out.
TEST_F(GrowWeaponModel, SoulsAddTheirUsesToTheSoulSumsAndTheMergedList) {
    rightState({}, {soul(1, 0)});
    EXPECT_EQ(right().getSoulAttDic(), (std::map<int64_t, int64_t>{{102, 0}, {103, 0}}));
    EXPECT_TRUE(right().getAttList().empty()) << "a soul of 0 uses adds nothing";
    // Soul 1 is unused and soul 3 used twice, so the sums are 2 x 10000 = 20000 and 2 x 200 = 400.
    rightState({}, {soul(1, 0), soul(3, 2)});
    EXPECT_EQ(right().getSoulAttDic(), (std::map<int64_t, int64_t>{{102, 20000}, {103, 400}}));
    EXPECT_EQ(right().getSoulSpeAddAttDic(), (std::map<int64_t, int64_t>{{300, 1000}}));
    EXPECT_EQ(right().getAttList(), (Atts{{102, 20000}, {103, 400}}));
    EXPECT_TRUE(right().getSpeAttList().empty()) << "the souls' special attributes stay in the soul sums";
    // A second full state without a reset: the sums of one.
    rightState({}, {soul(1, 0), soul(3, 2)});
    EXPECT_EQ(right().getSoulAttDic(), (std::map<int64_t, int64_t>{{102, 20000}, {103, 400}}));
    EXPECT_EQ(right().getAttList(), (Atts{{102, 20000}, {103, 400}}));
    // A use: the soul update rebuilds the sums.
    BusRecorder rec(right(), GrowRightWeaponManager::LocalEvent::UPDATE_WEAPON_SOUL);
    // Soul 1 goes from 0 to 4 uses: 20000 + 4 x 1000 = 24000 and 400 + 4 x 25 = 500. The two
    // numbers after the soul are the soul fight and the total fight.
    right().parseSoulUpdate(soul(1, 4), 70, 1000);
    EXPECT_EQ(right().getSoulAttDic(), (std::map<int64_t, int64_t>{{102, 24000}, {103, 500}}));
    EXPECT_EQ(right().getAttList(), (Atts{{102, 24000}, {103, 500}}));
    EXPECT_EQ(right().getSoulVoById(1)->getSoulNum(), 4);
    EXPECT_EQ(right().getSoulFight(), 70);
    EXPECT_EQ(right().getTotalFight(), 1000);
    EXPECT_EQ(rec.lines, (Lines{"UPDATE_WEAPON_SOUL"}));
}

// Souls need the unlock and at least one owned weapon, and a left-hand weapon is enough to open
// them on the right hand. Until then soul items in the bag raise no red point.
TEST_F(GrowWeaponModel, SoulItemsCountOnlyOnceAWeaponIsOwned) {
    unlockSoul(true);
    bag({{kSoulLow, 3}});
    right().calRedPoints();
    EXPECT_TRUE(right().getCanUseSoulDic().empty()) << "no weapon in either hand";
    EXPECT_FALSE(right().isOpenSoul());
    EXPECT_FALSE(hub().getRedPointState(kWeaponTab));
    left().parseGrowLeftWeaponGain(skin(201, 1, 1), 5, 5);
    EXPECT_TRUE(right().isOpenSoul());
    // The gain arrived at the left hand, so the right hand's sets are recalculated before they are
    // read.
    right().calRedPoints();
    EXPECT_EQ(right().getCanUseSoulDic(), (std::map<int, int64_t>{{1, 3}}));
    // The preview is what using all the held items would add: 3 x 1000 = 3000 and 3 x 25 = 75.
    EXPECT_EQ(right().getSoulAddAttDic(), (std::map<int64_t, int64_t>{{102, 3000}, {103, 75}}));
    EXPECT_TRUE(hub().getRedPointState(kWeaponTab));
    // Closed again: the map empties, the preview keeps its values.
    unlockSoul(false);
    right().calRedPoints();
    EXPECT_TRUE(right().getCanUseSoulDic().empty());
    // The preview outlives the closing, so it does not tell whether souls can be used; the map of
    // usable souls does.
    EXPECT_EQ(right().getSoulAddAttDic().at(102), 3000);
}

// The worn weapon comes first, then the owned ones with the higher colour ahead, then the rest by
// tid. The server sends 106 before 104, so arrival order plays no part.
TEST_F(GrowWeaponModel, TheWornWeaponLeadsThenTheOwnedThenTheOthers) {
    EXPECT_EQ(order(right()), (std::vector<int64_t>{101, 102, 103, 104, 105, 106, 107, 108})) << "by tid at first";
    BusRecorder rec(right(), GrowWeaponE::UPDATE_WEAPON_LIST, GrowWeaponE::UPDATE_INIT_WEAPON_INFO, GrowWeaponE::UPDATE_FIGURE_WEAPON);
    rightState({skin(106, 1, 1), skin(104, 1, 1)});
    EXPECT_EQ(order(right()), (std::vector<int64_t>{104, 106, 101, 102, 103, 105, 107, 108})) << "colour 5 first";
    right().parseGrowRightWeaponFigure(106);
    EXPECT_EQ(order(right()), (std::vector<int64_t>{106, 104, 101, 102, 103, 105, 107, 108}));
    EXPECT_EQ(right().getFigureTid(), 106);
    // Figure 0 means no weapon is worn, and 106 falls back to its place by colour.
    right().parseGrowRightWeaponFigure(0);
    EXPECT_EQ(order(right()), (std::vector<int64_t>{104, 106, 101, 102, 103, 105, 107, 108}));
    // The list event comes before the init or figure event, so a listener to the latter already
    // finds the list sorted.
    EXPECT_EQ(rec.lines, (Lines{"UPDATE_WEAPON_LIST", "UPDATE_INIT_WEAPON_INFO", "UPDATE_WEAPON_LIST",
                                "UPDATE_FIGURE_WEAPON 106", "UPDATE_WEAPON_LIST", "UPDATE_FIGURE_WEAPON 0"}));
}

// The event depends on comparing the new star with the stored one: a changed star gives the star
// event, even if the level moved too, and an equal star gives the level event. The last case
// repeats 4/20 and still raises the level event.
TEST_F(GrowWeaponModel, AnUpdateSaysWhetherTheStarChanged) {
    struct Case {
        int star, level;
        const char* event;
    };
    rightState({skin(103, 2, 15)});
    for (const Case& c : {Case{2, 16, "UPDATE_WEAPON_LV_INFO 103"}, Case{3, 16, "UPDATE_WEAPON_STAR_INFO 103"},
                          Case{4, 20, "UPDATE_WEAPON_STAR_INFO 103"}, Case{4, 20, "UPDATE_WEAPON_LV_INFO 103"}}) {
        // A new recorder per case keeps the lines of one update apart. It also listens for the
        // list event, so a re-sort would show up as an extra line.
        BusRecorder rec(right(), GrowWeaponE::UPDATE_WEAPON_LV_INFO, GrowWeaponE::UPDATE_WEAPON_STAR_INFO, GrowWeaponE::UPDATE_WEAPON_LIST);
        right().parseGrowRightWeaponUpdate(skin(103, c.star, c.level, 7), 4321);
        EXPECT_EQ(rec.lines, (Lines{c.event})) << "the list is not sorted again";
        const WeaponVo* w = right().getWeaponVoByTid(103);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->getStar(), c.star);
        EXPECT_EQ(w->getLevel(), c.level);
        EXPECT_EQ(w->getExp(), 7);
    }
    EXPECT_EQ(right().getTotalFight(), 4321);
    // This 103 is the attribute type, which happens to equal the weapon's tid. The sum reflects
    // the last update alone; earlier levels and stars leave nothing behind.
    EXPECT_EQ(right().getAttList()[0], KeyValueVo(103, 520 + 2445));
}

// Follows a hand from its first full state through a gain to a reset. The received flag goes up
// with the full state and comes down with the reset.
TEST_F(GrowWeaponModel, FullStateGainAndResetOfAHand) {
    EXPECT_FALSE(left().getIsRecInitData());
    BusRecorder rec(left(), GrowWeaponE::UPDATE_WEAPON_GAIN, GrowWeaponE::UPDATE_INIT_WEAPON_INFO);
    // Besides the weapons, the arguments are the total fight 100, the stones by hole, the worn tid
    // 202 and the stone fight 30.
    left().parseGrowLeftWeapon({skin(202, 1, 3)}, 100, {kv(3, 1061003)}, 202, 30);
    EXPECT_TRUE(left().getIsRecInitData());
    EXPECT_EQ(left().getTotalFight(), 100);
    EXPECT_EQ(left().getSpiritFight(), 30);
    EXPECT_EQ(left().getFigureTid(), 202);
    EXPECT_EQ(left().getSpiritByPos(3), std::optional<int64_t>(1061003));
    left().parseGrowLeftWeaponGain(skin(205, 1, 1), 77, 180);
    EXPECT_EQ(left().getActivedWeaponCount(), 2u);
    EXPECT_EQ(left().getTotalFight(), 180);
    // The gained weapon does not displace the worn one from the front.
    EXPECT_EQ(order(left()).front(), 202);
    EXPECT_EQ(rec.lines, (Lines{"UPDATE_INIT_WEAPON_INFO", "UPDATE_WEAPON_GAIN 205"}));

    // Gives the right hand a weapon, a soul and a stone, and the next lines add a usable soul
    // item, so the reset has something of each kind to clear.
    rightState({skin(101, 1, 1)}, {soul(2, 3)}, {kv(1, kRightStone1)});
    unlockSoul(true);
    bag({{kSoulLow, 1}});
    // Fills the soul preview, which would otherwise be empty before the reset and make the last
    // check meaningless. Unlike closing the souls, a reset does clear it.
    right().calRedPoints();
    right().reset();
    left().reset();
    EXPECT_FALSE(right().getIsRecInitData());
    EXPECT_FALSE(left().getIsRecInitData());
    EXPECT_EQ(right().getActivedWeaponCount(), 0u);
    EXPECT_EQ(left().getSpiritByPos(3), std::nullopt);
    EXPECT_EQ(right().getSoulVoById(2), nullptr);
    EXPECT_TRUE(right().getSoulAttDic().empty());
    EXPECT_TRUE(right().getSoulAddAttDic().empty());
}

// A request passes its arguments on in an event and expects no answer here. The hand owns nothing,
// so requests are not held back for weapons that are not owned. Tid 0 goes through unchanged as
// well, as the request to take the weapon off.
TEST_F(GrowWeaponModel, RequestsOnlyRaiseTheirEvents) {
    BusRecorder rec(right(), GrowWeaponE::REQ_WEAPON_ACTIVE, GrowWeaponE::REQ_WEAPON_STAR_UP, GrowWeaponE::REQ_WEAPON_LV_UP, GrowWeaponE::REQ_WEAPON_FIGURE,
                    GrowRightWeaponManager::LocalEvent::REQ_WEAPON_USE_SOUL, GrowWeaponE::REQ_WEAPON_FIGHT_COMPARE,
                    GrowWeaponE::REQ_WEAPON_SPIRIT_OPR, GrowWeaponE::UPDATE_WEAPON_COMPARE);
    right().reqWeaponActive(101);
    right().reqWeaponStarUp(102);
    right().reqWeaponLvUp(103);
    right().reqWeaponFigure(0);
    right().reqUseSoul(2);
    right().reqFightCompare(104, FigureConst::STAR_UP);
    right().reqUseSpirit(4, 0, 2);
    // The answer to a comparison is handed on as an event too, with the tid and both numbers in
    // the order received.
    right().parseFightCompare(105, 10, 20);
    EXPECT_EQ(rec.lines, (Lines{"REQ_WEAPON_ACTIVE 101", "REQ_WEAPON_STAR_UP 102", "REQ_WEAPON_LV_UP 103",
                                "REQ_WEAPON_FIGURE 0", "REQ_WEAPON_USE_SOUL 2", "REQ_WEAPON_FIGHT_COMPARE 104 2",
                                "REQ_WEAPON_SPIRIT_OPR 4 0 2", "UPDATE_WEAPON_COMPARE 105 10 20"}));
}

// ---- entries without a row

TEST_F(GrowWeaponModel, AWeaponOutsideItsRowsAddsNothingAndCannotGrow) {
    bag({{kActive101, 99}, {kRightMaterial, 999}});
    // Star 9 and level 60 have no rows; star 0 neither, level 5 has its row.
    rightState({skin(101, 9, 60), skin(102, 0, 5)});
    // Weapon 101 adds nothing and 102 adds just its level 5 row, which also shows that levels are
    // not summed from 1 upwards.
    EXPECT_EQ(right().getAttList(), right().getLvUpBaseVoByTidAndLv(102, 5)->getAttList());
    EXPECT_TRUE(right().getGainSkillList().empty());
    EXPECT_FALSE(right().getIsCanLvUpDic().count(101));
    EXPECT_FALSE(right().getCanStarUpDic().count(101));
    EXPECT_FALSE(right().getCanStarUpDic().count(102));
    // Level 5 has a row and material is plentiful, yet without a star row the weapon cannot level
    // up.
    EXPECT_FALSE(right().getIsCanLvUpDic().count(102));
}

// An unknown tid drops that one weapon and not the message: 101 from the same list is still taken,
// and so are the fight totals. The skipped gain and update raise no event, so listeners are not
// sent a tid they cannot look up.
TEST_F(GrowWeaponModel, AWeaponWithoutARowIsSkippedWithOneWarning) {
    // The full state's own event is not recorded, so the empty list below speaks for the gain and
    // the update.
    BusRecorder rec(right(), GrowWeaponE::UPDATE_WEAPON_GAIN, GrowWeaponE::UPDATE_WEAPON_STAR_INFO, GrowWeaponE::UPDATE_WEAPON_LV_INFO);
    t.log().clear();
    rightState({skin(999, 1, 1), skin(101, 1, 1)});
    EXPECT_EQ(right().getActivedWeaponCount(), 1u);
    EXPECT_EQ(right().getTotalFight(), 900) << "the fights are taken";
    right().parseGrowRightWeaponGain(skin(998, 1, 1), 5, 950);
    EXPECT_EQ(right().getTotalFight(), 950);
    right().parseGrowRightWeaponUpdate(skin(997, 1, 2), 960);
    EXPECT_EQ(right().getTotalFight(), 960);
    EXPECT_EQ(right().getActivedWeaponCount(), 1u);
    EXPECT_TRUE(rec.lines.empty());
    // Each warning names the message it came from. They are read from log list 1, while the
    // missing-career lines are in list 0.
    EXPECT_EQ(t.log().at(1), (Lines{"SC_GROW_RIGHT_WEAPON: weapon 999 has no row, skipped",
                                    "SC_GROW_RIGHT_GAIN_WEAPON: weapon 998 has no row, skipped",
                                    "SC_GROW_RIGHT_WEAPON_UPDATE: weapon 997 has no row, skipped"}));
    // An update of a configured weapon not owned makes it owned.
    right().parseGrowRightWeaponUpdate(skin(102, 2, 5), 970);
    ASSERT_NE(right().getWeaponVoByTid(102), nullptr);
    EXPECT_EQ(right().getWeaponVoByTid(102)->getLevel(), 5);
    // With no earlier star to compare, the first update of a weapon counts as a star change.
    EXPECT_EQ(rec.lines, (Lines{"UPDATE_WEAPON_STAR_INFO 102"}));
}

// Souls follow the same rule as weapons: soul 7 is dropped while soul 1 counts with its one use,
// 1000 and 25. The update for soul 8 still stores the soul fight but raises no event.
TEST_F(GrowWeaponModel, ASoulWithoutARowIsSkippedWithOneWarning) {
    BusRecorder rec(right(), GrowRightWeaponManager::LocalEvent::UPDATE_WEAPON_SOUL);
    t.log().clear();
    rightState({}, {soul(7, 3), soul(1, 1)});
    EXPECT_EQ(right().getSoulVoById(7), nullptr);
    EXPECT_EQ(right().getSoulAttDic(), (std::map<int64_t, int64_t>{{102, 1000}, {103, 25}}));
    right().parseSoulUpdate(soul(8, 1), 40, 1000);
    EXPECT_EQ(right().getSoulVoById(8), nullptr);
    EXPECT_EQ(right().getSoulFight(), 40);
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_EQ(t.log().at(1), (Lines{"SC_GROW_RIGHT_WEAPON: soul 7 has no row, skipped",
                                    "SC_GROW_RIGHT_WEAPON_SOUL_UPDATE: soul 8 has no row, skipped"}));
    // A soul new to the state, with a row, is made.
    right().parseSoulUpdate(soul(2, 1), 50, 1100);
    ASSERT_NE(right().getSoulVoById(2), nullptr);
    // The new soul joins the one already there: 1000 from soul 1 plus 5000 from one use of soul 2.
    EXPECT_EQ(right().getSoulAttDic().at(102), 6000);
}

} // namespace
