/*
 * Checks the wing manager's data without a window: how table rows are read, and how server
 * messages become owned skins, souls, skills, attribute sums, sort orders, red points and events.
 * A test usually sends a full growth message through fullInfo, then smaller update messages, and
 * reads the result back through the manager's getters. What one message leaves in the manager is
 * the starting state for the next within a test. The expected numbers come from the small tables
 * built by wingOptions, while SoulCeilings at the end has its own fixture and reads other tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/LanguageUtil.h"
#include "figure/WingTestSupport.h"
#include "game/figure/model/FigureConst.h"
#include "game/figure/model/FigureMainManager.h"
#include "game/figure/model/GrowRightWeaponManager.h"
#include "game/figure/model/vo/GrowSkillTipsVo.h"

namespace {

using namespace wingtest;
using weapontest::soul;
using WingE = WingManager::LocalEvent;
using RP = FigureConst::RedPoint;

struct WingModel : ::testing::Test, WingFixture {
    // The full info with an advance level, the skins and souls given and all three skills.
    void fullInfo(int level, const std::vector<W::pt_grow_skin>& skins, const std::vector<pt::pt_grow_soul>& souls = {},
                  int64_t look = 0) {
        W::pt_grow_info info;
        info.set_level(level);
        info.set_look(look);
        for (const auto& s : skins) {
            *info.add_skins() = s;
        }
        for (const auto& s : souls) {
            *info.add_soul_list() = s;
        }
        // The three skills arrive at level 0, so a test that needs a raised skill has to send its
        // own message.
        for (int64_t id : {501, 502, 503}) {
            *info.add_skill_list() = skill(id, 0);
        }
        wing().parseGrowInfoMsg(info);
    }
    // Flattens the special list to tids so that the order can be compared in one expectation. The
    // pointer is used unchecked because the tables hold special wings; a type without wings gives
    // null, as with LEGEND_SKIN below.
    std::vector<int64_t> specialOrder() {
        std::vector<int64_t> out;
        for (const FigureBaseVo* w : *wing().getSkinListByTabType(FigureConst::SPE_SKIN)) {
            out.push_back(w->getTid());
        }
        return out;
    }
};

// Row 101 leaves out active_lv, color, effect and scale and reads 0, 1, 0 and 1.0 for them. Row
// 102 gives its scale in percent, so 150 reads as 1.5.
TEST_F(WingModel, RowsTakeTheirDefaultsAndSortWhereTheyShould) {
    const FigureBaseVo* plain = wing().getFigureBaseVoByTid(101);
    const FigureBaseVo* full = wing().getFigureBaseVoByTid(102);
    ASSERT_TRUE(plain && full);
    EXPECT_EQ(plain->getActiveLv(), 0);
    EXPECT_EQ(plain->getColor(), 1);
    EXPECT_EQ(plain->getEffectId(), 0);
    EXPECT_DOUBLE_EQ(plain->getScale(), 1.0);
    EXPECT_EQ(full->getActiveLv(), 3);
    EXPECT_EQ(full->getColor(), 4);
    EXPECT_DOUBLE_EQ(full->getScale(), 1.5);
    // A model wing shows its model, an effect wing its effect, a tid without a row nothing.
    EXPECT_EQ(wing().getModelIdById(101), 11);
    EXPECT_EQ(wing().getModelIdById(102), 77);
    EXPECT_EQ(wing().getModelIdById(999), 0);

    // The row's key 10101 is the wing's tid times 100 plus the star. The middle argument 7 does
    // not match the row's lv of 1, and the row is still found.
    const FigureUpgradeBaseVo* star = wing().getFigureGradeBaseVo(101, 7, 1);
    ASSERT_NE(star, nullptr);
    std::vector<int64_t> ids, rare;
    for (const KeyValueVo& kv : star->getAttrList()) {
        ids.push_back(kv.getKey());
    }
    for (const KeyValueVo& kv : star->getRareAttrList()) {
        rare.push_back(kv.getKey());
    }
    // The row lists 104, 102, 103, so ordinary attributes come back sorted by key.
    EXPECT_EQ(ids, (std::vector<int64_t>{102, 103, 104}));
    EXPECT_EQ(rare, (std::vector<int64_t>{301, 300})) << "the rare list keeps row order";

    const FigureSoulBaseVo* noSpe = wing().getSoulBaseVoById(1);
    ASSERT_NE(noSpe, nullptr);
    EXPECT_TRUE(noSpe->getSpeAttList().empty());
    EXPECT_TRUE(noSpe->getSpeAttDic().empty());
    EXPECT_EQ(wing().getWingBaseVoByCostTid(weapontest::kPotion), nullptr);
    EXPECT_EQ(wing().getWingBaseVoByCostTid(kWingItem202)->getTid(), 202);
}

// Level lookup falls back to the first level when no level matches: 0 and 9 both give level 1,
// while 1 and 5 give themselves.
TEST_F(WingModel, SkillRowsFindTheirLevels) {
    const FigureSkillBaseVo* five = wing().getFigureSkillBaseVoById(501);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->getMaxLv(), 5);
    struct Case {
        int64_t lv, want;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{5, 5}, Case{9, 1}}) {
        const FigureSkillUpBaseVo* up = five->getUpgradeDataByLv(c.lv);
        ASSERT_NE(up, nullptr) << c.lv;
        EXPECT_EQ(up->getSkillLv(), c.want) << c.lv;
        EXPECT_EQ(up->getMaxLv(), 5);
        EXPECT_EQ(up->getSkillPos(), 1);
        EXPECT_EQ(up->getIsShowBtn(), 1);
    }
    // Row 502 has no lv_limit and gets this marker instead. The red point test relies on such a
    // skill never opening.
    EXPECT_EQ(wing().getFigureSkillBaseVoById(502)->getOpenLv(), FigureSkillBaseVo::kNoOpenLv);
    // No levels: maximum 0 and no level record.
    const FigureSkillBaseVo* empty = wing().getFigureSkillBaseVoById(503);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getMaxLv(), 0);
    EXPECT_EQ(empty->getUpgradeDataByLv(0), nullptr);
    EXPECT_EQ(wing().getFigureSkillBaseVoByPos(3), empty);

    t.log().clear();
    EXPECT_EQ(wing().getFigureSkillGradeBaseVoByIdAndLv(777, 1), nullptr);
    EXPECT_TRUE(t.log().contains("找不到skill_id为777配置"));
}

TEST_F(WingModel, SkillTipKnowsActiveAndMax) {
    struct Case {
        int64_t level, max;
        bool notActive, isMax;
    };
    for (const Case c : {Case{0, 5, true, false}, Case{3, 5, false, false}, Case{5, 5, false, true}}) {
        TipsConst::GrowSkillTipsData d;
        d.skillId = 501;
        d.level = c.level;
        d.maxLevel = c.max;
        const GrowSkillTipsVo vo(d);
        EXPECT_EQ(vo.getIsNotActive(), c.notActive) << c.level;
        EXPECT_EQ(vo.getIsMax(), c.isMax) << c.level;
    }
}

// Traces one full message to its sums. Attribute 102 gets 2 from wing 101, 200 from wing 201 at
// star 2 and 150 from level 15, 352 in all. The soul's 20 on the same attribute stays out of this
// total and is found in getSoulAttData.
TEST_F(WingModel, FullInfoBuildsSkinsSkillsSoulsAndSums) {
    unlockWing(true);
    fullInfo(15, {skin(101, 1), skin(201, 2)}, {soul(1, 2), soul(3, 1)}, 201);
    EXPECT_TRUE(wing().getIsRecInitData());
    EXPECT_EQ(wing().getFigureSkinId(), 201);
    ASSERT_NE(wing().getFigureVoById(201), nullptr);
    // The helper sets wing_id to ten times the tid, so 2010 shows that the id comes from the
    // message.
    EXPECT_EQ(wing().getFigureVoById(201)->getId(), 2010);
    EXPECT_EQ(wing().getFigureVoById(201)->getColor(), 2) << "an owned skin answers its row";
    // Star rows of 101 star 1 and 201 star 2, then level 15.
    std::map<int64_t, int64_t> total;
    for (const KeyValueVo& kv : wing().getAllAttrData()) {
        total[kv.getKey()] = kv.getValue();
    }
    EXPECT_EQ(total, (std::map<int64_t, int64_t>{{102, 2 + 200 + 150}, {103, 3}, {104, 4}}));
    std::map<int64_t, int64_t> rare;
    for (const KeyValueVo& kv : wing().getAllRareAttrList()) {
        rare[kv.getKey()] = kv.getValue();
    }
    EXPECT_EQ(rare, (std::map<int64_t, int64_t>{{300, 30 + 2}, {301, 31}, {305, 100}}));
    // Soul attributes are the row's values times the count: two of soul 1 give 10 * 2 and 1 * 2,
    // one of soul 3 gives 7 and the special 5.
    EXPECT_EQ(wing().getSoulAttData(), (std::map<int64_t, int64_t>{{102, 20}, {103, 2}, {104, 7}}));
    EXPECT_EQ(wing().getSoulSpeAttDic(), (std::map<int64_t, int64_t>{{300, 5}}));
    // Skills by id and position, with the skills service's record absent.
    const FigureSkillVo* first = wing().getSkillByPos(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTid(), 501);
    EXPECT_EQ(first->getName(), "");
    EXPECT_EQ(first->getColor(), 0);
    EXPECT_EQ(first->getLvLimit(), 2) << "level 0 takes the first level's values";
    const FigureSkillVo* noLevels = wing().getSkillBaseVoById(503);
    ASSERT_NE(noLevels, nullptr);
    EXPECT_EQ(noLevels->getMaxLv(), 0) << "a skill without levels keeps empty values";
    EXPECT_EQ(noLevels->getPos(), 0);
    EXPECT_EQ(wing().getNextOpenSkillIdAndLv(), (std::pair<int64_t, int64_t>{501, 2}));
}

// The sums for counts 2, 3 and 1 are recorded first as the expectation. Soul 1 then starts at 9,
// so attribute 102 stands at 390, and the update to 2 must bring it to 320. Summing only the souls
// in the message would give 20.
TEST_F(WingModel, SoulUpdateSumsOverAllSouls) {
    fullInfo(15, {}, {soul(1, 2), soul(2, 3), soul(3, 1)});
    const auto attr = wing().getSoulAttData();
    const auto spe = wing().getSoulSpeAttDic();
    fullInfo(15, {}, {soul(1, 9), soul(2, 3), soul(3, 1)});
    EventCounter r(wing(), WingE::UPATE_SOUL);
    wing().parseGrowSoulMsg({soul(1, 2)}, 70, 700);
    EXPECT_EQ(wing().getSoulAttData(), attr);
    EXPECT_EQ(wing().getSoulSpeAttDic(), spe);
    EXPECT_EQ(wing().getSoulList().size(), 3u);
    EXPECT_EQ(wing().getSoulList().front().getId(), 1) << "replaced in its place";
    EXPECT_EQ(wing().getSoulFight(), 70);
    EXPECT_EQ(wing().getFight(), 700);
    EXPECT_EQ(r.total(), 1u);
}

// The level table repeats the rare value 100 from 10 to 19 and 250 from 20 to 29. Only the first
// level of each run is kept, which leaves entries at 10 and 20.
TEST_F(WingModel, MilestonesSitAtTheLowestLevelOfEachValue) {
    EXPECT_EQ(wing().getAdvMaxLv(), 29);
    const auto& lv = wing().getAdvSpeAttLvDic();
    ASSERT_EQ(lv.size(), 2u);
    EXPECT_EQ(lv.at(10).getKey(), 305);
    EXPECT_EQ(lv.at(10).getValue(), 100);
    EXPECT_EQ(lv.at(20).getValue(), 250);
    struct Case {
        int lv;
        std::optional<int64_t> cur;
        int next;
    };
    // A milestone is current from its own level on, so 10 already has 100. With none left ahead,
    // as at 25, nextLv is the maximum 29 and does not mean that another milestone follows.
    for (const Case c : {Case{5, std::nullopt, 10}, Case{10, 100, 20}, Case{15, 100, 20}, Case{25, 250, 29}}) {
        const WingManager::Milestone m = wing().getAdvSpeAttVoByLv(c.lv);
        EXPECT_EQ(m.current ? std::optional<int64_t>(m.current->getValue()) : std::nullopt, c.cur) << c.lv;
        EXPECT_EQ(m.nextLv, c.next) << c.lv;
    }
}

TEST_F(WingModel, SpecialOrderPutsTheWornSkinFirst) {
    EventCounter r(wing(), WingE::UPDATE_WING_LIST);
    // Wing 203 is worn by the look value without being among the owned skins, so wearing alone
    // puts it first.
    fullInfo(1, {skin(202, 1), skin(201, 1)}, {}, 203);
    // Worn 203 (colour 6), owned 201 (2) before 202 (5), unowned 204 and 205 (3) by tid.
    EXPECT_EQ(specialOrder(), (std::vector<int64_t>{203, 201, 202, 204, 205}));
    wing().parseGrowFigureUpdateMsg(0);
    // With nothing worn, 203 falls back among the unowned wings, where colour 6 puts it behind 204
    // and 205 with colour 3.
    EXPECT_EQ(specialOrder(), (std::vector<int64_t>{201, 202, 204, 205, 203}));
    EXPECT_EQ(r.total(), 2u);
    std::vector<int64_t> adv;
    for (const FigureBaseVo* w : *wing().getSkinListByTabType(FigureConst::ADV_SKIN)) {
        adv.push_back(w->getTid());
    }
    EXPECT_EQ(adv, (std::vector<int64_t>{101, 102}));
    EXPECT_EQ(wing().getSkinListByTabType(FigureConst::LEGEND_SKIN), nullptr);
}

// A star toast needs an owned skin whose star goes up. Of the three updates only 201 from 2 to 3
// qualifies, while UPDATE_INFO goes out for each of them.
TEST_F(WingModel, RaisedStarToastsOnce) {
    fullInfo(1, {skin(201, 2)});
    EventCounter r(wing(), WingE::UPDATE_STEP_UP, WingE::UPDATE_INFO);
    const size_t before = t.toasts().size();
    wing().parseGrowUpdateMsg(skin(201, 3), 500);
    // A skin not owned before: no star raised.
    wing().parseGrowUpdateMsg(skin(202, 2), 600);
    // The same star again: nothing.
    wing().parseGrowUpdateMsg(skin(201, 3), 600);
    t.advance(0.1);
    ASSERT_EQ(t.toasts().size() - before, 1u);
    EXPECT_EQ(t.toasts().back(), LanguageUtil::getLanguage(2507));
    EXPECT_EQ(r.countOf(WingE::UPDATE_STEP_UP), 1u);
    EXPECT_EQ(r.countOf(WingE::UPDATE_INFO), 3u);
    EXPECT_EQ(wing().getFight(), 600);
}

// After the bag is filled, red points are read without a call to calRedPoints, so the full message
// itself has to recount them.
TEST_F(WingModel, RedPointsFollowTheBag) {
    unlockWing(true);
    // Level 0: nothing is counted and nothing raised.
    EventCounter r(wing(), WingE::UPDATE_REDPOINT_DATA);
    wing().calRedPoints();
    EXPECT_TRUE(wing().getRedPointData().empty());
    EXPECT_EQ(r.total(), 0u);

    bag({{kWingMaterial, 100}});
    fullInfo(29, {skin(101, 1)});
    EXPECT_EQ(wing().getRedPointByType(RP::Adv), std::optional<int>(2)) << "the highest level";
    fullInfo(5, {skin(101, 1)});
    EXPECT_EQ(wing().getRedPointByType(RP::Adv), std::optional<int>(1));
    // 102 opens at level 3; skill 501 opens at 2; 204 and 205 need level 40.
    EXPECT_EQ(wing().getCanActiveList(), (std::map<int64_t, int>{{102, FigureConst::ADV_SKIN}}));
    EXPECT_EQ(wing().getCanSkillLvUp(), (std::set<int64_t>{501})) << "502 never opens, 503 has no levels";
    EXPECT_EQ(wing().getRedPointByType(RP::Has), std::optional<int>(1));
    EXPECT_TRUE(wing().getSpeBtnRedPointState(FigureConst::ADV_SKIN));
    EXPECT_FALSE(wing().getSpeBtnRedPointState(FigureConst::SPE_SKIN));
    EXPECT_TRUE(t.module<FigureMainManager>().getRedPointState(FigureConst::TabType::Wing.type));
}

// With both functions closed the full message leaves these red points unset. getCanStarUpList then
// runs the check itself and stores what it finds, so calling it changes what getRedPointByType
// answers.
TEST_F(WingModel, StarAndSoulChecksWaitForTheirFunctions) {
    unlockWing(false);
    // 201 at star 2 asks 2 items; 202 has no star row: one item.
    bag({{kWingItem201, 1}, {kWingItem202, 1}, {kWingSoul2, 4}});
    fullInfo(1, {skin(201, 2), skin(202, 1)});
    EXPECT_FALSE(wing().getRedPointByType(RP::Star).has_value()) << "the skin function is closed";
    EXPECT_FALSE(wing().getRedPointByType(RP::Soul).has_value());
    // Called alone, the check runs whatever the functions say.
    EXPECT_EQ(wing().getCanStarUpList(), (std::map<int64_t, int>{{202, FigureConst::SPE_SKIN}}));
    EXPECT_EQ(wing().getRedPointByType(RP::Star), std::optional<int>(1));
    EXPECT_EQ(wing().getCanUseSoulList(), (std::map<int64_t, int64_t>{{2, 4}}));
    EXPECT_EQ(wing().getSoulAddAttData(), (std::map<int64_t, int64_t>{{102, 400}}));
}

TEST_F(WingModel, UnknownSoulsAndSkinsAreSkipped) {
    t.log().clear();
    // The unknown soul 9 stands between two known ones, so keeping soul 3 shows that the loop goes
    // on after a miss. Its two pieces give 7 * 2 = 14 on attribute 104.
    fullInfo(3, {skin(101, 1), skin(888, 1)}, {soul(1, 1), soul(9, 5), soul(3, 2)});
    EXPECT_TRUE(t.log().contains("无法找到tid为9的精魄"));
    EXPECT_TRUE(t.log().contains("888"));
    EXPECT_EQ(wing().getFigureDic().size(), 1u);
    ASSERT_EQ(wing().getSoulList().size(), 2u) << "the other souls are kept";
    EXPECT_EQ(wing().getSoulAttData().at(104), 14);

    EventCounter r(wing(), WingE::UPDATE_INFO, WingE::UPATE_ACTIVE_NEW);
    wing().parseGrowGainMsg(skin(889, 1), 10, 1234);
    wing().parseGrowUpdateMsg(skin(889, 2), 1300);
    wing().parseGrowSoulMsg({soul(7, 1)}, 1, 1400);
    EXPECT_EQ(r.total(), 0u);
    EXPECT_EQ(wing().getFigureDic().size(), 1u);
    EXPECT_EQ(wing().getSoulList().size(), 2u);
    EXPECT_EQ(wing().getFight(), 1400) << "the fights are still taken";
}

// Reset drops what the server sent and the selection, and keeps what is built from the tables:
// seven wing rows, 101, 102 and 201 to 205.
TEST_F(WingModel, ResetClearsTheServersWordOnly) {
    fullInfo(12, {skin(201, 1)}, {soul(1, 1)}, 201);
    wing().setCurShowTid(201);
    wing().resetData();
    EXPECT_FALSE(wing().getIsRecInitData());
    EXPECT_EQ(wing().getCurAdvLv(), 0);
    EXPECT_TRUE(wing().getFigureDic().empty());
    EXPECT_TRUE(wing().getSoulList().empty());
    EXPECT_TRUE(wing().getSkillData().empty());
    EXPECT_TRUE(wing().getSoulAttData().empty());
    EXPECT_TRUE(wing().getRedPointData().empty());
    EXPECT_EQ(wing().getCurShowTid(), 0);
    EXPECT_EQ(wing().getFigureSkinId(), 0);
    EXPECT_EQ(wing().getFigureBaseVoList().size(), 7u);
    EXPECT_EQ(specialOrder().front(), 201) << "the special order stays";
}

// The soul ceilings by growth level, read from the shipped soul tables: wing kind 1 caps at 50
// from level 1 and at 100 from level 10, wing kind 3 at 20 from level 10, the right hand's kind 1
// at 9999 from level 1.
struct SoulCeilings : ::testing::Test, weapontest::WeaponFixture {
    SoulCeilings() : WeaponFixture(weapontest::weaponOptions()) {}
};

// A limit takes effect only above its own level, and the next one is also looked for strictly
// above the given level. For wing kind 1 at level 10, the limit starting at 10 is therefore
// neither current nor next: the maximum is still 50. When nothing lies ahead, the next level is 0
// and the next max repeats the current ceiling.
TEST_F(SoulCeilings, EachLevelFindsTheCeilingBelowItAndTheOneAboveIt) {
    struct Case {
        const char* table;
        int64_t kind;
        int64_t lv;
        int64_t max;
        int64_t nextMax;
        int64_t nextLv;
    };
    const std::vector<Case> cases{
        {"wing_soul", 1, 0, 0, 50, 1},
        {"wing_soul", 1, 1, 0, 100, 10},
        {"wing_soul", 1, 2, 50, 100, 10},
        {"wing_soul", 1, 10, 50, 50, 0},
        {"wing_soul", 1, 11, 100, 100, 0},
        {"wing_soul", 3, 5, 0, 20, 10},
        {"wing_soul", 3, 10, 0, 0, 0},
        {"wing_soul", 3, 11, 20, 20, 0},
        {"grow_right_hand_soul", 1, 1, 0, 0, 0},
        {"grow_right_hand_soul", 1, 50, 9999, 9999, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " kind " + std::to_string(c.kind) + " level " + std::to_string(c.lv));
        const FigureSoulBaseVo* vo = std::string(c.table) == "wing_soul"
                                         ? t.module<WingManager>().getSoulBaseVoById(c.kind)
                                         : right().getSoulBaseVoById(c.kind);
        ASSERT_NE(vo, nullptr);
        EXPECT_EQ(vo->getMaxCoutByLv(c.lv), c.max);
        const FigureSoulBaseVo::Limit next = vo->getNextMaxCoutByLv(c.lv);
        EXPECT_EQ(next.max, c.nextMax);
        EXPECT_EQ(next.level, c.nextLv);
    }
}

} // namespace
