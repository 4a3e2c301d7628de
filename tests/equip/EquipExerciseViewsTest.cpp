#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ForgeTestSupport.h"
#include "game/equipWash/model/EquipExerciseManager.h"
#include "game/equipWash/view/ResonanceChart.h"

namespace {

using namespace forgetest;
using Node = ResonanceChart::Node;

// The chart of the shipped chain in a scroll area 400 high: a step of 8.
struct EquipExerciseChart : ::testing::Test {
    ClientFixture t{options(), Start::Loaded};
    ResonanceChart chart;
    void SetUp() override {
        const EquipExerciseManager& m = t.module<EquipExerciseManager>();
        std::vector<Node> nodes;
        for (int i = 1; i <= m.getResonanceMaxNum(); ++i) {
            const EquipExerciseResonanceVo* vo = m.getResonanceVoByIndex(i);
            nodes.push_back({i, vo->getIsBig(), vo->getColumnValue(), vo->getLineValue(), vo->getRareAttType()});
        }
        chart.build(nodes, 400);
    }
};

TEST_F(EquipExerciseChart, PointsFollowTheTableInSteps) {
    EXPECT_DOUBLE_EQ(chart.getStep(), 8);
    ASSERT_EQ(chart.getPoints().size(), 120u) << "one point per level of the table";
    ASSERT_EQ(chart.getLines().size(), 119u) << "one line per level from 2 on";
    const ResonanceChart::Point& p1 = chart.getPoints()[0];
    EXPECT_DOUBLE_EQ(p1.x, 80) << "level 1 stands at 80 whatever its num2";
    EXPECT_DOUBLE_EQ(p1.y, 400 - 25 * 8);
    const ResonanceChart::Point& p2 = chart.getPoints()[1];
    EXPECT_DOUBLE_EQ(p2.x, 80 + 14 * 8);
    EXPECT_DOUBLE_EQ(p2.y, 400 - 12 * 8);
    ASSERT_NE(chart.getPoint(6), nullptr);
    EXPECT_TRUE(chart.getPoint(6)->big);
    EXPECT_EQ(chart.getPoint(6)->attType, 211);
    EXPECT_FALSE(chart.getPoint(5)->big);
    EXPECT_EQ(chart.getPoint(121), nullptr);
    EXPECT_DOUBLE_EQ(chart.getContentWidth(), chart.getPoints().back().x + 80);

    // Line 2 runs from point 1 up and to the right: as long as the gap, turned by its bearing.
    const ResonanceChart::Line& l2 = chart.getLines()[0];
    EXPECT_EQ(l2.index, 2);
    EXPECT_DOUBLE_EQ(l2.x, p1.x);
    EXPECT_DOUBLE_EQ(l2.y, p1.y);
    EXPECT_DOUBLE_EQ(l2.length, std::hypot(14 * 8.0, 13 * 8.0));
    EXPECT_TRUE(l2.visible);
    const double bearing = std::atan2(14.0, -13.0) * 180 / M_PI;
    EXPECT_NEAR(l2.rotation, bearing - 90, 1e-9) << "the y difference flipped, then less 90 degrees";
}

TEST(EquipExerciseChartShapes, APointOnThePreviousOneHidesItsLine) {
    ResonanceChart chart;
    const std::vector<Node> nodes{{1, false, 20, 0, {}}, {2, false, 20, 0, {}}, {3, true, 20, 5, 211}};
    chart.build(nodes, 100);
    ASSERT_EQ(chart.getLines().size(), 2u);
    EXPECT_FALSE(chart.getLines()[0].visible);
    EXPECT_DOUBLE_EQ(chart.getLines()[0].length, 0);
    EXPECT_TRUE(chart.getLines()[1].visible);
    EXPECT_NEAR(chart.getLines()[1].rotation, 0, 1e-9) << "straight to the right";

    chart.build({}, 100);
    EXPECT_TRUE(chart.getPoints().empty());
    EXPECT_DOUBLE_EQ(chart.getContentWidth(), 0);
}

TEST(EquipExerciseChartShapes, TheMarkerBandIncludesItsStartAndNotItsEnd) {
    struct Case {
        double x, viewX;
        bool in;
    };
    for (const Case& c : {Case{60, 0, true}, Case{59.5, 0, false}, Case{596.9, 0, true}, Case{597, 0, false},
                          Case{1060, 1000, true}, Case{1597, 1000, false}}) {
        EXPECT_EQ(ResonanceChart::inBand(c.x, c.viewX), c.in) << c.x << " at " << c.viewX;
    }
}

} // namespace
