#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ForgeTestSupport.h"
#include "core/common/Network.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "game/bag/model/BagManager.h"
#include "game/equipWash/EquipWashEvents.h"
#include "game/props/PropsConst.h"
#include "game/equipWash/model/EquipExerciseManager.h"
#include "game/equipWash/view/EquipExerciseResonanceView.h"
#include "game/equipWash/view/ResonanceChart.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "support/BusRecorder.h"
#include "support/FakeGameServer.h"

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
    EXPECT_DOUBLE_EQ(p1.y, 25 * 8) << "counted from the top";
    const ResonanceChart::Point& p2 = chart.getPoints()[1];
    EXPECT_DOUBLE_EQ(p2.x, 80 + 14 * 8);
    EXPECT_DOUBLE_EQ(p2.y, 12 * 8);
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
    const double bearing = std::atan2(14.0, 13.0) * 180 / M_PI;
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

// ---- the resonance window

struct EquipExerciseResonance : ::testing::Test {
    ClientFixture t{options(), Start::Loaded};
    Forge forge{t};
    BusRecorder sent{t.bus(), Event::EQUIP_EXERCISE_RESONANCE_ACTIVE};
    size_t mark = 0;

    void SetUp() override {
        t.game().network().connect("127.0.0.1", t.server().port());
        ASSERT_TRUE(pumpUntil(t, [&] { return t.server().accepted() == 1; }));
        t.advance(1.0);
    }
    EquipExerciseManager& model() { return t.module<EquipExerciseManager>(); }
    EquipExerciseResonanceView* open(int activeNum) {
        model().setResonanceActiveNum(activeNum);
        mark = t.server().received().size();
        t.bus().dispatchEvent(Event::OPEN_EQUIP_EXERCISE_RESONANCE);
        t.frames(2);
        return dynamic_cast<EquipExerciseResonanceView*>(t.ui().getOpenedUI("EquipExerciseResonanceView"));
    }
    std::vector<std::string> sent_() {
        std::vector<std::string> out = sentSince(t, mark, "EquipWashProtocol.proto");
        mark = t.server().received().size();
        return out;
    }
    bool shown(EquipExerciseResonanceView& v, const char* name) {
        auto w = v.getUI()->seekByName(name);
        EXPECT_NE(w, nullptr) << name;
        return w && w->isVisible();
    }
    size_t costCells(EquipExerciseResonanceView& v) { return v.getUI()->seek<engine::ListView>("lvConsume")->getItemCount(); }
    std::vector<TipsHelper::TipsRequest>& tips() { return t.module<TipsHelper::TipsRequestLog>().requests; }
    const TipsConst::NormalPropsData* lastItemTipData() {
        for (auto it = tips().rbegin(); it != tips().rend(); ++it) {
            if (auto* d = std::get_if<TipsConst::NormalPropsData>(&it->data)) {
                return d;
            }
        }
        return nullptr;
    }
    int64_t lastItemTip() { return lastItemTipData() ? lastItemTipData()->tid : 0; }
    int64_t lastItemTipNeed() { return lastItemTipData() ? lastItemTipData()->needNum : 0; }
};

TEST_F(EquipExerciseResonance, NothingActiveSelectsLevelOneWithItsCosts) {
    EquipExerciseResonanceView* v = open(0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getSelectedLevel(), 1);
    EXPECT_EQ(costCells(*v), 2u) << "1033004 x 4 and colour 4 x 6";
    EXPECT_TRUE(shown(*v, "btnActive"));
    EXPECT_FALSE(shown(*v, "labCantActive"));
    EXPECT_FALSE(shown(*v, "imgCanActive")) << "nothing held: no marker";
    EXPECT_EQ(sent_(), (std::vector<std::string>{"CS_EQUIP_QUENCHING_SUIT_ATTR type: 1",
                                                 "CS_EQUIP_QUENCHING_SUIT_ATTR lv: 1 type: 2"}));
    EXPECT_EQ(v->getPointWidget(1)->seek<engine::Picture>("imgIcon")->getTexture(), "equipWash.ResonancePoint.png");

    model().setColorLst({{4, 6}});
    BagBaseManager::Records update(1);
    update[0].set_id(6001);
    update[0].set_tid(kResonanceStone);
    update[0].set_count(4);
    update[0].set_pos(1);
    t.module<BagManager>().parseDataUpdateMsg(update, {}, PropsConst::BagType::BAG_TYPE_BAG);
    EXPECT_TRUE(shown(*v, "imgCanActive")) << "a bag update shows the marker once both are held";
    EXPECT_EQ(v->getUI()->seekByName("imgCanActive")->getPositionX(), v->getChart().getPoint(1)->x);

    // Level 3: no button, no label, its costs; level 3 is not above 3, so no glide.
    t.tap(*v->getPointWidget(3));
    EXPECT_EQ(v->getSelectedLevel(), 3);
    EXPECT_FALSE(shown(*v, "btnActive"));
    EXPECT_FALSE(shown(*v, "labCantActive"));
    EXPECT_TRUE(shown(*v, "lvConsume"));
    EXPECT_TRUE(shown(*v, "wtConsumeTitle"));
    EXPECT_EQ(costCells(*v), 2u);
    EXPECT_FALSE(v->getLastScrollGlided());
    EXPECT_EQ(sent_(), (std::vector<std::string>{"CS_EQUIP_QUENCHING_SUIT_ATTR lv: 3 type: 2"}));
}

TEST_F(EquipExerciseResonance, AnActivatedLevelShowsItsLabelAndNoCosts) {
    EquipExerciseResonanceView* v = open(2);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getSelectedLevel(), 3);
    t.tap(*v->getPointWidget(1));
    EXPECT_EQ(v->getSelectedLevel(), 1);
    EXPECT_TRUE(shown(*v, "labCantActive"));
    EXPECT_FALSE(shown(*v, "lvConsume"));
    EXPECT_FALSE(shown(*v, "wtConsumeTitle"));
    EXPECT_FALSE(shown(*v, "btnActive"));
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Picture>(v->getLineWidget(2))->getTexture(),
              EquipExerciseResonanceView::kLitLine);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Picture>(v->getLineWidget(3))->getTexture(),
              EquipExerciseResonanceView::kDarkLine);
}

TEST_F(EquipExerciseResonance, EveryLevelActiveSelectsTheLastWithoutMarkerOrButton) {
    model().setColorLst({{4, 999}, {5, 999}});
    forge.bag({{kResonanceStone, 99}});
    EquipExerciseResonanceView* v = open(120);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getSelectedLevel(), 120);
    EXPECT_EQ(v->getPointWidget(120)->seek<engine::Picture>("imgIcon")->getTexture(),
              "equipWash.ResonanceBigPointLight.png");
    EXPECT_FALSE(shown(*v, "imgCanActive"));
    EXPECT_FALSE(shown(*v, "btnActive"));
    EXPECT_TRUE(shown(*v, "labCantActive"));
}

TEST_F(EquipExerciseResonance, TheActivateButtonOpensTheTipsOfTheFirstShortCost) {
    model().setColorLst({{5, 5}});
    forge.bag({{kResonanceStone, 4}});
    EquipExerciseResonanceView* v = open(5);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->getSelectedLevel(), 6);
    t.tap(*v->getUI()->seekByName("btnActive"));
    EXPECT_EQ(lastItemTip(), kOrangePointItem);
    EXPECT_EQ(lastItemTipNeed(), 6);
    forge.bag({{kResonanceStone, 3}});
    t.tap(*v->getUI()->seekByName("btnActive"));
    EXPECT_EQ(lastItemTip(), kResonanceStone) << "the material comes first";
    EXPECT_TRUE(sent.lines.empty()) << "nothing is asked for";

    model().setColorLst({{5, 6}});
    forge.bag({{kResonanceStone, 4}});
    t.tap(*v->getUI()->seekByName("btnActive"));
    EXPECT_EQ(sent.lines, (std::vector<std::string>{"EQUIP_EXERCISE_RESONANCE_ACTIVE"}));
    const std::vector<std::string> out = sent_();
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), "CS_EQUIP_QUENCHING_SUIT");
}

TEST_F(EquipExerciseResonance, AnActivationPlaysOnItsPointAndGlidesToTheNext) {
    EquipExerciseResonanceView* v = open(6);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->getSelectedLevel(), 7);
    sent_();
    const size_t before = v->getPointWidget(7)->getChildren().size();
    model().setResonanceActiveNum(7);
    EXPECT_EQ(v->getPointWidget(7)->getChildren().size(), before + 1) << "effect 7402 on point 7";
    EXPECT_EQ(v->getSelectedLevel(), 8);
    EXPECT_TRUE(v->getLastScrollGlided());
    EXPECT_EQ(sent_(), (std::vector<std::string>{"CS_EQUIP_QUENCHING_SUIT_ATTR lv: 8 type: 2"}));
}

TEST_F(EquipExerciseResonance, RepliesFillTheAttributesAndTheCombatPower) {
    EquipExerciseResonanceView* v = open(0);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(shown(*v, "fightArea")) << "no combat power known";
    model().setFight(4321);
    model().setQuenchingSuitAttr(1, 0, {});
    EXPECT_TRUE(shown(*v, "fightArea"));
    EXPECT_TRUE(shown(*v, "noArea")) << "no totals";
    model().setQuenchingSuitAttr(1, 0, {{{103, 5}, 0}, {{102, 50}, 0}});
    EXPECT_FALSE(shown(*v, "noArea"));
    EXPECT_EQ(v->getUI()->seek<engine::ListView>("lvTotalAtt")->getItemCount(), 2u);
    model().setQuenchingSuitAttr(1, 0, {{{103, 5}, 0}});
    EXPECT_EQ(v->getUI()->seek<engine::ListView>("lvTotalAtt")->getItemCount(), 1u) << "left-over rows leave the list";
    v->close();
    t.frames(2);
    EXPECT_EQ(v->getSelectedLevel(), std::nullopt);
}

} // namespace
