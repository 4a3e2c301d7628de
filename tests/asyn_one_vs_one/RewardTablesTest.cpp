/*
 * Checks the reward tables shipped with the game as the arena model hands them out: row order, the
 * places a row covers, the awards by tier, and the marks a panel message sets. Small helpers turn
 * rows and awards into plain lists of keys, so one comparison covers both content and order.
 * Except for the panel test, nothing here needs a server message.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "asyn_one_vs_one/AsynWire.h"

namespace {

using namespace asyntest;

// Keeps the order of the awards but drops their counts, which the tests check separately.
std::vector<int64_t> tids(const std::vector<PropsVo>& list) {
    std::vector<int64_t> out;
    for (const PropsVo& p : list) {
        out.push_back(p.getTid());
    }
    return out;
}

template <class Rows>
std::vector<int64_t> indexes(const Rows& rows) {
    std::vector<int64_t> out;
    for (const auto& r : rows) {
        out.push_back(r.getIndex());
    }
    return out;
}

// Returns the first row covering the place, or nullopt when the place lies outside the table.
template <class Rows>
std::optional<int64_t> rowOfPlace(const Rows& rows, int64_t place) {
    for (const auto& r : rows) {
        if (r.covers(place)) {
            return r.getIndex();
        }
    }
    return std::nullopt;
}

struct RewardTables : AsynWire {};

TEST_F(RewardTables, TheFiveShippedTablesLoadSortedByRowKey) {
    EXPECT_EQ(indexes(arena().getFirstRankVoList()), (std::vector<int64_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(indexes(arena().getDayRankVoList()), (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(indexes(arena().getWeekRankVoList()), (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(indexes(arena().getWeekAttendRankVoList()), (std::vector<int64_t>{1, 2, 3, 4, 5}));
    // Row keys start at 1 and there are three rows, so 0 and 4 must both give null.
    ASSERT_NE(arena().getCampRankBaseData(3), nullptr);
    EXPECT_EQ(arena().getCampRankBaseData(4), nullptr);
    EXPECT_EQ(arena().getCampRankBaseData(0), nullptr);
    EXPECT_EQ(arena().getFirstRankVoList()[2].getRank(), 10);
    EXPECT_EQ(arena().getWeekAttendRankVoList()[4].getAttendNum(), 18);
    EXPECT_TRUE(t.log().at(0).empty()) << "no table error";
}

TEST_F(RewardTables, APlaceFindsTheRowCoveringIt) {
    // The places sit on the edges of the ranges: 4 to 6 share row 4, 7 starts row 5, 50 is still
    // row 7, and 51 to 100 belong to row 8. Places 0 and 101 have no row.
    const struct {
        int64_t place;
        std::optional<int64_t> row;
    } cases[] = {{1, 1}, {4, 4}, {5, 4}, {6, 4}, {7, 5}, {50, 7}, {51, 8}, {100, 8}, {101, std::nullopt},
                 {0, std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(rowOfPlace(arena().getDayRankVoList(), c.place), c.row) << c.place;
        EXPECT_EQ(rowOfPlace(arena().getWeekRankVoList(), c.place), c.row) << c.place;
    }
}

TEST_F(RewardTables, AwardsComeInCellKeyOrderAndAreMadeOnce) {
    const auto& day = arena().getDayRankVoList();
    EXPECT_EQ(tids(day[6].getAwardList()), (std::vector<int64_t>{10007, 1300127, 1011007}));
    EXPECT_EQ(tids(day[7].getAwardList()), (std::vector<int64_t>{10007, 1300127}));
    EXPECT_EQ(day[0].getAwardList()[2].getCount(), 4);
    // Comparing addresses shows that a second call returns the very same list instead of building
    // another.
    EXPECT_EQ(&day[6].getAwardList(), &day[6].getAwardList());
    EXPECT_EQ(tids(arena().getFirstRankVoList()[0].getAwardList()),
              (std::vector<int64_t>{10007, 10006, 1011007, 4003002}));
}

TEST_F(RewardTables, TierAwardsFollowTheRebirthTier) {
    const auto& attend = arena().getWeekAttendRankVoList();
    for (int64_t tier = 0; tier <= 6; ++tier) {
        // In the fourth and fifth attendance rows tier 1 has an item of its own, while the first
        // row gives the same item in every tier.
        const bool one = tier == 1;
        EXPECT_EQ(tids(attend[3].getAwardListByZsLv(tier)), (std::vector<int64_t>{one ? 9100102 : 9100100})) << tier;
        EXPECT_EQ(tids(attend[4].getAwardListByZsLv(tier)), (std::vector<int64_t>{one ? 9100103 : 9100101})) << tier;
        EXPECT_EQ(tids(attend[0].getAwardListByZsLv(tier)), (std::vector<int64_t>{9100097})) << tier;
    }
    const auto& zero = attend[3].getAwardListByZsLv(0);
    EXPECT_EQ(&zero, &attend[3].getAwardListByZsLv(0));
    // Each tier has its own stored list, so asking for tier 1 must not hand back that of tier 0.
    EXPECT_NE(&zero, &attend[3].getAwardListByZsLv(1));
    EXPECT_TRUE(attend[3].getAwardListByZsLv(7).empty()) << "a tier the row lacks";
    EXPECT_TRUE(attend[3].getAwardListByZsLv(-1).empty());

    const AsynOneVsOneCampRankBaseVo* first = arena().getCampRankBaseData(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(tids(first->getAwardListByZsLv(3)), (std::vector<int64_t>{10007, 1000000, 1000006, 1011062}));
    EXPECT_EQ(first->getAwardListByZsLv(3)[2].getCount(), 1750);
    for (int64_t row = 1; row <= 3; ++row) {
        for (int64_t tier = 0; tier <= 6; ++tier) {
            EXPECT_EQ(arena().getCampRankBaseData(row)->getAwardListByZsLv(tier).size(), 4u) << row << " " << tier;
        }
    }
    EXPECT_EQ(arena().getCampRankBaseData(3)->getAwardListByZsLv(0)[2].getCount(), 60);
}

// Rank 7 reaches row 3, whose limit is 10, and the easier rows after it. Attendance runs the other
// way: more is better, so the early rows 1 to 3 are reached. A claimed row stays in canGet too, as
// row 4 does here, so the two marks are independent.
TEST_F(RewardTables, APanelMarksTheReachedRows) {
    info(Panel().rank(7).today(8).firstAwards({4}).attendAwards({2}));
    std::vector<int64_t> canGet, hasGet;
    for (const auto& r : arena().getFirstRankVoList()) {
        if (r.getCanGet()) {
            canGet.push_back(r.getIndex());
        }
        if (r.getHasGet()) {
            hasGet.push_back(r.getIndex());
        }
    }
    EXPECT_EQ(canGet, (std::vector<int64_t>{3, 4, 5, 6}));
    EXPECT_EQ(hasGet, (std::vector<int64_t>{4}));
    // Both lists are used again for the second table, so the rows of the first have to go.
    canGet.clear();
    hasGet.clear();
    for (const auto& r : arena().getWeekAttendRankVoList()) {
        if (r.getCanGet()) {
            canGet.push_back(r.getIndex());
        }
        if (r.getHasGet()) {
            hasGet.push_back(r.getIndex());
        }
    }
    EXPECT_EQ(canGet, (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(hasGet, (std::vector<int64_t>{2}));
}

} // namespace
