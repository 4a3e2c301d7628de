/*
 * Checks the fixed lookups of CampWarConst by value, then the element table that a loaded client
 * carries. The first three tests call free functions and need no client; the later ones run on a
 * fixture that builds a client and a war scene on top of it. Several checks are tables of input
 * and expected answer walked in a loop, with the input streamed into the failure message so that a
 * failing row can be told from its neighbours.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "camp_war/CampWarScene.h"
#include "core/utils/LanguageUtil.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/model/vo/CampWarElementVo.h"

using namespace campwartest;
namespace CampWarC = CampWarConst;

TEST(CampWarConstants, GuideTextsAndDiscountsAnswerOnlyTheirEntries) {
    // An empty optional is the answer for a target without a text, so 0, 9 and -1 pin both ends of
    // the range 1 to 8. The text ids don't follow the targets: 1 gives 20073 but 3 gives 20072, so
    // an id can't be computed from its target.
    const std::pair<int, std::optional<int64_t>> guides[] = {
        {0, std::nullopt}, {9, std::nullopt}, {-1, std::nullopt}, {1, 20073}, {2, 20074}, {3, 20072},
        {4, 20078},        {5, 20071},        {6, 20075},         {7, 20079}, {8, 20080},
    };
    for (auto [target, text] : guides) {
        EXPECT_EQ(CampWarC::getGuideText(target), text) << target;
    }
    const std::pair<int, std::optional<int>> discounts[] = {{1, 5}, {2, 8}, {3, std::nullopt}, {0, std::nullopt}};
    for (auto [rank, d] : discounts) {
        EXPECT_EQ(CampWarC::ResultDiscount(rank), d) << rank;
    }
    // Tiers 1 and 6 are the ends of the range; 0 and 7 lie just outside it and have no id.
    const std::pair<int, std::optional<int>> tids[] = {{0, std::nullopt}, {1, 1035001}, {6, 1035012}, {7, std::nullopt}};
    for (auto [tier, tid] : tids) {
        EXPECT_EQ(CampWarC::ResultDiscountTid(tier), tid) << tier;
    }
    const std::pair<int64_t, std::optional<int64_t>> doors[] = {
        {1, CampWarC::DoorID::ID_1}, {3, CampWarC::DoorID::ID_3}, {4, std::nullopt}, {0, std::nullopt}};
    for (auto [camp, door] : doors) {
        EXPECT_EQ(CampWarC::ownDoorOf(camp), door) << camp;
    }
}

TEST(CampWarConstants, TheTabListIsFreshOnEveryCall) {
    std::vector<TabEntry> first = CampWarC::getTabShowList();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].type, CampWarC::StatisticViewTab::Statistic);
    EXPECT_EQ(first[0].viewName, "CampWarStatisticTab");
    EXPECT_EQ(first[0].tabLabel, "campWar_Statistic");
    EXPECT_EQ(first[1].type, CampWarC::StatisticViewTab::Award);
    EXPECT_EQ(first[1].viewName, "CampWarAwardTab");
    // The first list is changed in content and in length, so a list shared between calls would
    // show below as a changed label or a size of 1.
    first[0].tabLabel = "changed";
    first.pop_back();
    const std::vector<TabEntry> second = CampWarC::getTabShowList();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].tabLabel, "campWar_Statistic");
}

TEST(CampWarConstants, SecondStageCollectPointsAreOnePerSideAndTheDefenders) {
    ASSERT_EQ(CampWarC::CollectPos_2(1).size(), 3u);
    EXPECT_EQ(CampWarC::CollectPos_2(1)[1].x, 115679) << "side 2's point is the second";
    ASSERT_EQ(CampWarC::CollectPos_2(CampWarC::WarCamp::Camp_4).size(), 1u);
    EXPECT_TRUE(CampWarC::CollectPos_2(2).empty());
}

namespace {

// The scene is built from the client, so the client has to be declared first: members are
// constructed in this order and destroyed in reverse.
struct CampWarRecords : ::testing::Test {
    ClientFixture t{Start::Loaded};
    WarScene w{t};
};

} // namespace

TEST_F(CampWarRecords, AwardCaptionsAreTheirTexts) {
    EXPECT_EQ(CampWarC::AwardViewTypeStr(CampWarC::AwardViewType::Attend), LanguageUtil::getLanguage(20077));
    EXPECT_EQ(CampWarC::AwardViewTypeStr(CampWarC::AwardViewType::Mvp), "Mvp");
    EXPECT_EQ(CampWarC::AwardViewTypeStr(CampWarC::AwardViewType::Rank), LanguageUtil::getLanguage(20076));
    EXPECT_EQ(CampWarC::AwardViewTypeStr(CampWarC::AwardViewType::Score), LanguageUtil::getLanguage(10301));
    EXPECT_EQ(CampWarC::AwardViewTypeStr(5), "");
}

TEST_F(CampWarRecords, TheShippedTableKnowsEachKindOfElement) {
    struct Case {
        int64_t id;
        bool tower, special, door;
        int showType;
    };
    // Rows 1 and 4 both count as doors, so only showType tells a gate from a light gate. Rows 18
    // and 89 exist but are none of the three kinds, and their showType is 0.
    const Case cases[] = {
        {1, false, false, true, CampWarC::ElementShowType::Door},       {4, false, false, true, CampWarC::ElementShowType::LightDoor},
        {6, true, false, false, CampWarC::ElementShowType::ArrowTower}, {24, false, true, false, CampWarC::ElementShowType::Tower},
        {18, false, false, false, 0},                            {89, false, false, false, 0},
    };
    for (const Case& c : cases) {
        const CampWarElementBaseVo* row = w.war().getElementBaseVo(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(row->isTower(), c.tower) << c.id;
        EXPECT_EQ(row->isSpecialTower(), c.special) << c.id;
        EXPECT_EQ(row->isDoor(), c.door) << c.id;
        EXPECT_EQ(row->showType(), c.showType) << c.id;
    }
    for (int64_t id = 1; id <= 89; ++id) {
        EXPECT_NE(w.war().getElementBaseVo(id), nullptr) << id;
    }
    EXPECT_EQ(w.war().getElementBaseVo(90), nullptr);
    EXPECT_GT(w.war().getElementBaseVo(24)->sort(), 17) << "the tower is shown after the arrow towers";
}

TEST_F(CampWarRecords, ABaseRecordFillsTheNineFieldsAndLeavesTheAliveFlags) {
    CampWarElementVo vo;
    EXPECT_TRUE(vo.isAlive);
    EXPECT_TRUE(vo.preIsAlive);
    // Set away from its default of true, so that a setBaseVo which reset the flag would be caught.
    vo.isAlive = false;
    vo.setBaseVo(*w.war().getElementBaseVo(8));
    EXPECT_EQ(vo.id, 8);
    EXPECT_EQ(vo.monTid, 2001);
    EXPECT_EQ(vo.posX, 114552);
    EXPECT_EQ(vo.posY, 85190);
    EXPECT_EQ(vo.type, 1);
    EXPECT_EQ(vo.camp, 2);
    EXPECT_EQ(vo.showType, CampWarC::ElementShowType::ArrowTower);
    EXPECT_EQ(vo.name, "防御塔");
    EXPECT_EQ(vo.sort, 6);
    EXPECT_FALSE(vo.isAlive);
    EXPECT_TRUE(vo.preIsAlive);
}
