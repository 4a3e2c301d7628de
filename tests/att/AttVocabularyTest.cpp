/*
 * Checks how attribute ids and values become what players read: names, percentages, colours, sort
 * order, comparison ranges and floating texts. The AttConst functions are given little more than
 * an id and a value; the rest comes from config tables and from the own role held by RoleManager,
 * so their tests set up the client fixture, and at times the role, before calling them. Small test
 * tables are laid over the client's where wording or ranges matter, while the last test runs
 * without them and pins the shipped rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/global/ConfigManager.h"
#include "game/att/AttConst.h"
#include "game/att/model/AttManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"
#include "support/client/ClientFixture.h"

namespace {

using KV = KeyValueVo;
using List = std::vector<KeyValueVo>;

// The language rows of the names read here, the mage's wording told apart, and three
// comparison ranges.
FixtureOptions options(std::string tips = "") {
    FixtureOptions o;
    // The range rows stand out of level order (100, 1, 50), so a lookup that trusted the order in
    // the file would pick the wrong one.
    o.files = {{"config/language.tbl", R"T(
local language = {
    [2] = { show = 1, string = "生命上限" },
    [3] = { show = 1, string = "攻击(物)" },
    [5] = { show = 1, string = "攻击(魔)" },
    [162] = { show = 1, string = "忽视防御" },
    [163] = { show = 1, string = "防御加成" },
}
return language
)T"},
               {"config/recommed_fight_color.tbl", R"T(
local recommed_fight_color = {
    [100] = { green_coef = 0.3, red_coef = 3.0 },
    [1] = { green_coef = 0.1, red_coef = 1.0 },
    [50] = { green_coef = 0.2, red_coef = 2.0 },
}
return recommed_fight_color
)T"}};
    if (!tips.empty()) {
        o.files.emplace_back("config/attr_tips_cfg.tbl", tips);
    }
    return o;
}

struct AttVocabularyTest : ::testing::Test {
    ClientFixture app{options(), Start::Loaded};
    RoleManager& role() { return app.module<RoleManager>(); }
};

// One attribute value with its two expected texts: text is the general form, panelText the role
// panel's, which for some rates is the bare number.
struct FormatCase {
    int64_t id;
    double value;
    const char* text;
    const char* panelText;
};

// Rates come in hundredths of a percent: 150 shows as 1.5%, 100 as 1% with no trailing zeros, 5 as
// 0.05%, and the sign is kept. Which ids count as rates is decided separately for each function,
// so ANTI_ATK 150 is 1.5% in general and 150 on the panel. An unknown id such as 424242 shows the
// plain number.
TEST_F(AttVocabularyTest, ValuesShowAsPercentagesOrPlainNumbersByTheirSets) {
    using namespace AttConst;
    const std::vector<FormatCase> cases{
        {CRIT_RATE, 150, "1.5%", "1.5%"},
        {CRIT_RATE, 100, "1%", "1%"},
        {ADD_ATK, 5, "0.05%", "0.05%"},
        {ADD_ATK, -250, "-2.5%", "-2.5%"},
        {ANTI_ATK, 0, "0%", "0"},
        {ANTI_ATK, 150, "1.5%", "150"},
        {HP_MAX, 5000, "5000", "5000"},
        {DOUBLE_DEF, 300, "300", "300"},
        {ATTR_ANTI_STUN, 150, "150", "150"},
        {ATTR_ANTI_RADIATION, 150, "1.5%", "1.5%"},
        {IGNORE_DEF, 250, "2.5%", "2.5%"},
        {CRIT_VAL_RATE, 150, "1.5%", "150"},
        {EQUIP_HP_ADD_RATE_3, 150, "1.5%", "150"},
        {EQUIP_BASE_HP_RATE, 150, "1.5%", "150"},
        {SINGLE_BOSS_ADD_ATK, 150, "1.5%", "150"},
        {ATTR_TIMEDREAMLAND_RATE, 150, "1.5%", "150"},
        {HP_RATE, 150, "1.5%", "1.5%"},
        {KNOWING_INJURY_ADD, 150, "1.5%", "1.5%"},
        {ATTR_CURSE_HIT, 150, "150", "150"},
        {PET_ATK, 150, "150", "150"},
        {424242, 7, "7", "7"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(autoConvertAttValueStr(c.id, c.value), c.text);
        EXPECT_EQ(autoConvertAttValueForRolePanelStr(c.id, c.value), c.panelText);
    }
}

// The rows of type 1 make the panel add the rate and its value counterpart from the own role: 500
// + 300 = 800 shows as 8%, 100 + 50 as 1.5%, 1 + 2 as 0.03%. This needs its own table, since the
// shipped one has no row of type 1.
TEST(AttRolePanel, ACombinedRateRowShowsTheRolesRateAndValueTogether) {
    ClientFixture app{options(R"T(
local attr_tips_cfg = {
    [209] = { attr_type = 2, type = 1, note = "", level = 0, zhuansheng = 0, weight = 1 },
    [210] = { attr_type = 2, type = 1, note = "", level = 0, zhuansheng = 0, weight = 1 },
    [211] = { attr_type = 2, type = 1, note = "", level = 0, zhuansheng = 0, weight = 1 },
    [212] = { attr_type = 2, type = 1, note = "", level = 0, zhuansheng = 0, weight = 1 },
    [241] = { attr_type = 2, type = 1, note = "", level = 0, zhuansheng = 0, weight = 1 },
}
return attr_tips_cfg
)T"),
                      Start::Loaded};
    RoleVo& vo = app.module<RoleManager>().getRoleVo();
    vo.setCritRate(500);
    vo.setCrit(300);
    vo.setResistCritRate(100);
    vo.setAntiCrit(50);
    vo.setHitRate(1);
    vo.setHit(2);
    vo.setDodgeRate(0);
    vo.setDodge(0);
    using namespace AttConst;
    EXPECT_EQ(autoConvertAttValueForRolePanelStr(CRIT_RATE, 250), "8%") << "the value given is ignored";
    EXPECT_EQ(autoConvertAttValueForRolePanelStr(RESIST_CRIT_RATE, 0), "1.5%");
    EXPECT_EQ(autoConvertAttValueForRolePanelStr(HIT_RATE, 0), "0.03%");
    EXPECT_EQ(autoConvertAttValueForRolePanelStr(DODGE_RATE, 999), "0%");
    // Type 1 alone is not enough: 241 has such a row but is not one of the combined ids, so the
    // value passed in is shown as usual.
    EXPECT_EQ(autoConvertAttValueForRolePanelStr(ANTI_ATK, 150), "150") << "another id of a type-1 row: its value";
    EXPECT_EQ(autoConvertAttValueForRolePanelStr(ADD_ATK, 150), "1.5%") << "an id without a row";
}

// ATK has one name for the mage, language row 5, and another for the warrior, row 3. A missing
// career and All both defer to the own role, so the role's career is changed between calls to see
// the answer follow it.
TEST_F(AttVocabularyTest, NamesFollowTheCareerAndTheOwnRolesByDefault) {
    using namespace AttConst;
    using LivethingConst::Career::All;
    using LivethingConst::Career::Mage;
    const int other = LivethingConst::Career::Warrior;
    EXPECT_EQ(getAttStr(ATK, Mage), "攻击(魔)");
    EXPECT_EQ(getAttStr(ATK, other), "攻击(物)");
    role().getRoleBaseVo().setCareer(Mage);
    EXPECT_EQ(getAttStr(ATK), "攻击(魔)") << "no career: the own role's";
    EXPECT_EQ(getAttStr(ATK, All), "攻击(魔)") << "all careers: the own role's";
    role().getRoleBaseVo().setCareer(other);
    EXPECT_EQ(getAttStr(ATK, All), "攻击(物)");
    EXPECT_EQ(getAttStr(HP_MAX), "生命上限");
    EXPECT_EQ(getAttStr(IGNORE_DEF), "忽视防御");
    EXPECT_EQ(getAttStr(DEF_ADD_RATE), "防御加成");
    EXPECT_EQ(getAttStr(424242), "未知424242");
    EXPECT_EQ(getAttStr(CAN_MOVE), "未知1") << "an attribute without a display name";
}

// Config rows are keyed by these numbers, so renumbering a constant would silently tie an
// attribute to another's row. A deliberate change has to be made in the tables too.
TEST_F(AttVocabularyTest, TheIdsTheTablesNumberAreFixed) {
    using namespace AttConst;
    const std::vector<std::pair<int64_t, int64_t>> ids{
        {IGNORE_DEF, 240},
        {DEF_ADD_RATE, 242},
        {ATTR_ANTI_RADIATION, 420},
        {RADIATION_PERCENT, 426},
        {RADIATION_ADD_ATK, 427},
        {RADIATION_ANTI_ATK, 428},
        {HEART_RESISTANCE_RATE, 224},
        {FATAL_RESISTANCE_RATE, 225},
        {IMPROVE_ASYLUM, 226},
        {REDUCE_ASYLUM, 227},
        {MASTER_BY_LAW, 215},
        {FORBIDDEN_HUNTING, 216},
        {CRACK_DOWN_MILITARY_SKILLS, 217},
        {ARCANE_RESISTANCE, 218},
        {HUNTING_DEVIL_RESISTANCE, 219},
        {FIERCE_DEFENSE, 220},
        {ANTI_ATK, 241},
        {DOUBLE_DEF, 120},
    };
    for (const auto& [id, number] : ids) {
        EXPECT_EQ(id, number);
    }
    EXPECT_EQ(int64_t(ExpSource::CampWarPrepare), 284);
}

TEST_F(AttVocabularyTest, ListsSortByWeightThenOneIdsValuesLargestFirst) {
    using AttConst::sortAttList;
    // 102 weighs 1000 and 103 weighs 999, so weight puts 102 first; the two records of 103 tie and
    // go by value, 7 before 5.
    const List given{KV(103, 5), KV(102, 9), KV(103, 7)};
    EXPECT_EQ(sortAttList(given), (List{KV(102, 9), KV(103, 7), KV(103, 5)}));
    EXPECT_EQ(given, (List{KV(103, 5), KV(102, 9), KV(103, 7)})) << "the given list is left as it was";
    EXPECT_TRUE(sortAttList({}).empty());
}

// Comparing values only within one id is not a strict weak ordering when different ids weigh the
// same: 5001:3 and 5001:5 would both tie with 5002:4 yet not with each other, and std::sort has
// undefined behaviour on such a comparator. The random lists mix tied ids to exercise this.
TEST_F(AttVocabularyTest, ListsWithEqualWeightsSortToAPermutationInOrder) {
    // 102 to 106 weigh 1000 to 996; 5001 to 5004 have no row and weigh 0, all alike.
    AttManager& att = app.module<AttManager>();
    const std::vector<int64_t> keys{102, 103, 104, 105, 106, 5001, 5002, 5003, 5004};
    // A fixed seed makes a failing round repeatable, and std::mt19937 yields the same numbers with
    // each standard library.
    std::mt19937 gen(20240601);
    for (int round = 0; round < 50; ++round) {
        List list;
        const int n = int(gen() % 40);
        for (int i = 0; i < n; ++i) {
            list.emplace_back(keys[gen() % keys.size()], int64_t(gen() % 7));
        }
        List sorted = AttConst::sortAttList(list);
        ASSERT_EQ(sorted.size(), list.size());
        // A full order on key and value, independent of the weights: once both lists are sorted by
        // it, equality means no record was lost, added or altered, duplicates included.
        auto less = [](const KV& a, const KV& b) {
            return std::pair(a.getKey(), a.getValue()) < std::pair(b.getKey(), b.getValue());
        };
        List a = list, b = sorted;
        std::sort(a.begin(), a.end(), less);
        std::sort(b.begin(), b.end(), less);
        EXPECT_EQ(a, b) << "the same records";
        for (size_t i = 0; i < sorted.size(); ++i) {
            // All pairs are checked, not just neighbours: in 5001:3, 5002:6, 5001:5 no adjacent
            // pair is wrong, but the two records of 5001 are.
            for (size_t j = i + 1; j < sorted.size(); ++j) {
                const KV& x = sorted[i];
                const KV& y = sorted[j];
                EXPECT_GE(att.getAttSort(x.getKey()), att.getAttSort(y.getKey()));
                if (x.getKey() == y.getKey()) {
                    EXPECT_GE(x.getValue(), y.getValue());
                }
            }
        }
    }
    size_t warned = 0;
    for (const std::string& line : app.log().at(1)) {
        warned += line.find("attr_cfg has no row") != std::string::npos;
    }
    EXPECT_LE(warned, 4u) << "one warning per id without a row";
}

TEST_F(AttVocabularyTest, ColoursAndWeightsComeFromAttrCfg) {
    using namespace AttConst;
    AttManager& att = app.module<AttManager>();
    EXPECT_EQ(getTypeColorByType(102), "#c6c4bb");
    EXPECT_EQ(getValueColorByType(102), "#fff396");
    EXPECT_EQ(getTypeColorByType(107), "#f372ff");
    EXPECT_EQ(getValueColorByType(230), "#ff8604");
    EXPECT_EQ(att.getAttSort(102), 1000);
    EXPECT_EQ(att.getAttSort(1000), 984);
    EXPECT_EQ(att.getAttSort(231), 970);
    EXPECT_EQ(att.getAttSort(420), 833);
    EXPECT_EQ(getTypeColorByType(777), "#c6c4bb") << "an id without a row: the first group's colours";
    EXPECT_EQ(getValueColorByType(777), "#fff396");
    EXPECT_EQ(att.getAttSort(777), 0);
}

// Level 99 takes row 50 because row 100 is still above it, and 120 takes row 100. Level 0 lies
// below the lowest row and gets that row, 1, rather than none.
TEST_F(AttVocabularyTest, TheRangeIsThatOfTheGreatestLevelNotAboveTheRoles) {
    struct Case {
        int64_t level, lv;
        double less, more;
    };
    const std::vector<Case> cases{{0, 1, 0.1, 1.0},   {1, 1, 0.1, 1.0},   {49, 1, 0.1, 1.0},
                                  {50, 50, 0.2, 2.0}, {99, 50, 0.2, 2.0}, {120, 100, 0.3, 3.0}};
    for (const auto& [level, lv, less, more] : cases) {
        SCOPED_TRACE(level);
        role().getRoleBaseVo().setLevel(level);
        const FightComRange* range = app.module<AttManager>().getFightComRange();
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(range->lv, lv);
        EXPECT_DOUBLE_EQ(range->less, less);
        EXPECT_DOUBLE_EQ(range->more, more);
    }
}

TEST_F(AttVocabularyTest, FloatingGainsShowTheirAmountAtLeastZero) {
    using namespace AttConst;
    EXPECT_EQ(getFontText(EXP, -3), "j+0");
    EXPECT_EQ(getFontText(EXP), "j+0");
    EXPECT_EQ(getFontText(EXP, 1200), "j+1200");
    EXPECT_EQ(getFontText(HP, 7), "7");
    EXPECT_EQ(getFontText(HP, -7), "0");
    EXPECT_EQ(getFontName(EXP), "fonts/imagefont_g_1.fnt");
    EXPECT_EQ(getFontName(HP, 7), "");
}

TEST(KeyValue, ACopyIsIndependentOfItsSource) {
    KeyValueVo source(102, 5);
    KeyValueVo copy = source.copy();
    copy.setValue(9);
    copy.setKey(103);
    EXPECT_EQ(source.getKey(), 102);
    EXPECT_EQ(source.getValue(), 5);
    KeyValueVo parsed;
    parsed.parseKeyValueVo({7, 12});
    EXPECT_EQ(parsed, KeyValueVo(7, 12));
}

// The shipped tables, as the client reads them from res/config.
TEST(AttTables, TheShippedTablesHoldTheirRows) {
    ClientFixture app{Start::Loaded};
    cfg::View show = ConfigManager::getConfig("attr_cfg");
    ASSERT_TRUE(show);
    EXPECT_EQ(show.size(), 32u);
    int64_t weight = 1000;
    // The ids stand in order of descending weight: 31 of them run from 1000 down to 970, and 420
    // with 833 makes the 32nd row. EXPECT_EQ evaluates its arguments once, so the decrement
    // happens once per id.
    for (int64_t id : {102,  103, 104, 105, 106, 120, 113, 114, 115, 116, 117, 118, 119, 1130, 1140, 1150,
                       1000, 107, 108, 109, 110, 111, 112, 203, 204, 205, 206, 228, 229, 230,  231}) {
        EXPECT_EQ(show.getTable(id).getInt("weight"), weight--) << id;
    }
    EXPECT_EQ(show.getTable(420).getInt("weight"), 833);
    EXPECT_EQ(show.getTable(420).getString("type_color"), "#ff8604");
    cfg::View tips = ConfigManager::getConfig("attr_tips_cfg");
    ASSERT_TRUE(tips);
    EXPECT_EQ(tips.size(), 43u);
    EXPECT_EQ(tips.getTable(102).getInt("weight"), 1000);
    EXPECT_EQ(tips.getTable(233).getInt("weight"), 958);
    EXPECT_EQ(tips.getTable(233).getInt("zhuansheng"), 4);
    EXPECT_EQ(tips.getTable(107).getString("note"), "<font color = '#c6c4bb'>触发时造成1.5倍伤害</font>");
    EXPECT_EQ(tips.getTable(234).getString("note"), "");
    EXPECT_EQ(tips.getTable(110).getInt("attr_type"), 1);
    EXPECT_EQ(tips.getTable(111).getInt("attr_type"), 2);
    for (const cfg::IntEntry& e : tips.table()->intEntries()) {
        EXPECT_NE(tips.getTable(e.key).getInt("type"), 1) << e.key;
    }
    // An empty range table yields null, so callers have to test the pointer before reading less or
    // more.
    EXPECT_EQ(app.module<AttManager>().getFightComRange(), nullptr) << "recommed_fight_color ships without rows";
}

} // namespace
