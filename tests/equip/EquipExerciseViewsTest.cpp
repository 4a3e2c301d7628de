/*
 * Exercises the resonance chart, the resonance window and the quench tab of the equipment view,
 * checking what is shown, which tips are requested and which messages reach a fake server. The
 * chart tests feed nodes straight into the geometry. The other fixtures start a loaded client,
 * connect it, open the view through a bus event, then tap widgets or change the models underneath.
 * State reaches a view by model setters, by bag and equipment records, or by a server reply. Both
 * window fixtures keep a mark into the server's received messages, so reading the sent messages
 * covers what came after the last read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EquipWashProtocol.pb.h"
#include "ForgeTestSupport.h"
#include "core/common/Network.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/att/AttConst.h"
#include "game/common/ThingTipIcon.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/OpenEquipArgs.h"
#include "game/equip/view/EquipView.h"
#include "game/equipWash/view/tab/EquipExerciseTab.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "support/OggWriter.h"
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
        // Levels count from 1 and the maximum is included, so level n ends up at index n - 1 of
        // the chart's points.
        for (int i = 1; i <= m.getResonanceMaxNum(); ++i) {
            const EquipExerciseResonanceVo* vo = m.getResonanceVoByIndex(i);
            // The column value is the vertical grid coordinate and the line value the horizontal
            // one. Swapping them would still compile, but it would turn the chart on its side.
            nodes.push_back({i, vo->getIsBig(), vo->getColumnValue(), vo->getLineValue(), vo->getRareAttType()});
        }
        // The height sets the scale: 400 gives the step of 8 by which the expected coordinates
        // below are multiplied.
        chart.build(nodes, 400);
    }
};

TEST_F(EquipExerciseChart, PointsFollowTheTableInSteps) {
    EXPECT_DOUBLE_EQ(chart.getStep(), 8);
    ASSERT_EQ(chart.getPoints().size(), 120u) << "one point per level of the table";
    ASSERT_EQ(chart.getLines().size(), 119u) << "one line per level from 2 on";
    // The reference stays valid because the chart is not built again within this test.
    const ResonanceChart::Point& p1 = chart.getPoints()[0];
    EXPECT_DOUBLE_EQ(p1.x, 80) << "level 1 stands at 80 whatever its num2";
    EXPECT_DOUBLE_EQ(p1.y, 25 * 8) << "counted from the top";
    const ResonanceChart::Point& p2 = chart.getPoints()[1];
    // Grid value 14 is multiplied by the step and added to the left margin: 80 + 112 = 192. The
    // vertical value has no margin, so 12 steps give 96, which is above level 1 at 200.
    EXPECT_DOUBLE_EQ(p2.x, 80 + 14 * 8);
    EXPECT_DOUBLE_EQ(p2.y, 12 * 8);
    // Asserted rather than expected, since the next lines dereference the result. Lookup is by
    // level, and a level past the end gives null, as 121 shows.
    ASSERT_NE(chart.getPoint(6), nullptr);
    EXPECT_TRUE(chart.getPoint(6)->big);
    EXPECT_EQ(chart.getPoint(6)->attType, 211);
    EXPECT_FALSE(chart.getPoint(5)->big);
    EXPECT_EQ(chart.getPoint(121), nullptr);
    // The margin of 80 on the left is repeated to the right of the last point.
    EXPECT_DOUBLE_EQ(chart.getContentWidth(), chart.getPoints().back().x + 80);

    // Line 2 runs from point 1 up and to the right: as long as the gap, turned by its bearing.
    const ResonanceChart::Line& l2 = chart.getLines()[0];
    EXPECT_EQ(l2.index, 2);
    EXPECT_DOUBLE_EQ(l2.x, p1.x);
    EXPECT_DOUBLE_EQ(l2.y, p1.y);
    // The gap is 112 across and 104 up, which makes the line about 152.8 long.
    EXPECT_DOUBLE_EQ(l2.length, std::hypot(14 * 8.0, 13 * 8.0));
    EXPECT_TRUE(l2.visible);
    // The horizontal difference is the first argument, so this is a bearing measured from straight
    // up: about 47.1 degrees. Taking off 90 leaves about -42.9, the turn for a line that lies to
    // the right when unrotated.
    const double bearing = std::atan2(14.0, 13.0) * 180 / M_PI;
    EXPECT_NEAR(l2.rotation, bearing - 90, 1e-9) << "the y difference flipped, then less 90 degrees";
}

TEST(EquipExerciseChartShapes, APointOnThePreviousOneHidesItsLine) {
    ResonanceChart chart;
    // Nodes 1 and 2 share both grid values, so the line between them has no length and no
    // direction. Node 3 differs from node 2 in the horizontal value alone.
    const std::vector<Node> nodes{{1, false, 20, 0, {}}, {2, false, 20, 0, {}}, {3, true, 20, 5, 211}};
    chart.build(nodes, 100);
    // The line of zero length is hidden but stays in the list, so line positions still follow the
    // levels.
    ASSERT_EQ(chart.getLines().size(), 2u);
    EXPECT_FALSE(chart.getLines()[0].visible);
    EXPECT_DOUBLE_EQ(chart.getLines()[0].length, 0);
    EXPECT_TRUE(chart.getLines()[1].visible);
    // The bearing is atan2(5, 0) = 90 degrees, and 90 - 90 = 0.
    EXPECT_NEAR(chart.getLines()[1].rotation, 0, 1e-9) << "straight to the right";

    // Building again replaces the earlier content. With no nodes the width is 0 and not the sum of
    // the two margins.
    chart.build({}, 100);
    EXPECT_TRUE(chart.getPoints().empty());
    EXPECT_DOUBLE_EQ(chart.getContentWidth(), 0);
}

TEST(EquipExerciseChartShapes, TheMarkerBandIncludesItsStartAndNotItsEnd) {
    struct Case {
        double x, viewX;
        bool in;
    };
    // The band moves with the scroll offset and runs from viewX + 60 up to, but not including,
    // viewX + 597. At offset 1000 that makes 1060 the first x inside and 1597 the first one
    // outside.
    for (const Case& c : {Case{60, 0, true}, Case{59.5, 0, false}, Case{596.9, 0, true}, Case{597, 0, false},
                          Case{1060, 1000, true}, Case{1597, 1000, false}}) {
        EXPECT_EQ(ResonanceChart::inBand(c.x, c.viewX), c.in) << c.x << " at " << c.viewX;
    }
}

// ---- the resonance window

struct EquipExerciseResonance : ::testing::Test {
    // Must stay the first member: forge and sent are constructed from it, and members are built in
    // declaration order and destroyed in reverse.
    ClientFixture t{options(), Start::Loaded};
    Forge forge{t};
    BusRecorder sent{t.bus(), Event::EQUIP_EXERCISE_RESONANCE_ACTIVE};
    // How many of the server's received messages have already been read.
    size_t mark = 0;

    void SetUp() override {
        t.game().network().connect("127.0.0.1", t.server().port());
        // Waits for the server to accept the connection, so that the requests made by the tests
        // have a receiver.
        ASSERT_TRUE(pumpUntil(t, [&] { return t.server().accepted() == 1; }));
        t.advance(1.0);
    }
    EquipExerciseManager& model() { return t.module<EquipExerciseManager>(); }
    // The active count is set before the window opens, so the window starts from it. The mark is
    // taken before the event, so the requests made by the opening itself count as unread. The
    // result is null if the window did not open, which the tests assert on first.
    EquipExerciseResonanceView* open(int activeNum) {
        model().setResonanceActiveNum(activeNum);
        mark = t.server().received().size();
        t.bus().dispatchEvent(Event::OPEN_EQUIP_EXERCISE_RESONANCE);
        t.frames(2);
        return dynamic_cast<EquipExerciseResonanceView*>(t.ui().getOpenedUI("EquipExerciseResonanceView"));
    }
    // Reading also moves the mark, so a message is returned once. Calling this and dropping the
    // result discards what was sent so far.
    std::vector<std::string> sent_() {
        std::vector<std::string> out = sentSince(t, mark, "EquipWashProtocol.proto");
        mark = t.server().received().size();
        return out;
    }
    // A missing widget fails the test here. Without that, a misspelt name would simply read as
    // hidden and satisfy an EXPECT_FALSE.
    bool shown(EquipExerciseResonanceView& v, const char* name) {
        auto w = v.getUI()->seekByName(name);
        EXPECT_NE(w, nullptr) << name;
        return w && w->isVisible();
    }
    size_t costCells(EquipExerciseResonanceView& v) { return v.getUI()->seek<engine::ListView>("lvConsume")->getItemCount(); }
    std::vector<TipsHelper::TipsRequest>& tips() { return t.module<TipsHelper::TipsRequestLog>().requests; }
    // Searches from the newest request backwards and skips tips of other kinds. The pointer leads
    // into the log itself, so use it before another tip is requested.
    const TipsConst::NormalPropsData* lastItemTipData() {
        for (auto it = tips().rbegin(); it != tips().rend(); ++it) {
            if (auto* d = std::get_if<TipsConst::NormalPropsData>(&it->data)) {
                return d;
            }
        }
        return nullptr;
    }
    // Gives 0 when no item tip has been requested yet.
    int64_t lastItemTip() { return lastItemTipData() ? lastItemTipData()->tid : 0; }
    int64_t lastItemTipNeed() { return lastItemTipData() ? lastItemTipData()->needNum : 0; }
};

TEST_F(EquipExerciseResonance, NothingActiveSelectsLevelOneWithItsCosts) {
    EquipExerciseResonanceView* v = open(0);
    ASSERT_NE(v, nullptr);
    // The window selects the level after the last active one: 0 active gives 1, 2 active gives 3.
    EXPECT_EQ(v->getSelectedLevel(), 1);
    EXPECT_EQ(costCells(*v), 2u) << "1033004 x 4 and colour 4 x 6";
    EXPECT_TRUE(shown(*v, "btnActive"));
    EXPECT_FALSE(shown(*v, "labCantActive"));
    EXPECT_FALSE(shown(*v, "imgCanActive")) << "nothing held: no marker";
    // Opening asks twice: type 1 carries no level and concerns the totals, type 2 concerns the
    // selected level.
    EXPECT_EQ(sent_(), (std::vector<std::string>{"CS_EQUIP_QUENCHING_SUIT_ATTR type: 1",
                                                 "CS_EQUIP_QUENCHING_SUIT_ATTR lv: 1 type: 2"}));
    EXPECT_EQ(v->getPointWidget(1)->seek<engine::Picture>("imgIcon")->getTexture(), "equipWash.ResonancePoint.png");

    // Level 1 costs four stones and six of colour 4, and this supplies exactly that much. The
    // stack goes through the bag manager's update parser so that the window, already open, gets to
    // hear of it.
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
    // Selecting a level asks for that level's attributes alone; the type 1 request of the opening
    // is not repeated.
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
    // With two levels active, the line leading to level 2 is lit, while the one leading on to
    // level 3 is still dark.
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Picture>(v->getLineWidget(2))->getTexture(),
              EquipExerciseResonanceView::kLitLine);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Picture>(v->getLineWidget(3))->getTexture(),
              EquipExerciseResonanceView::kDarkLine);
}

// The chart is built once: on the cached window opened again a tap on a point still selects it
// and asks for its attributes.
TEST_F(EquipExerciseResonance, APointTapSelectsAndAsksAtEveryOpening) {
    // Kept across both rounds to prove that the second opening reuses the same window object. With
    // a new object the test would say nothing about a chart that is built once.
    EquipExerciseResonanceView* first = nullptr;
    for (int opening : {1, 2}) {
        SCOPED_TRACE(opening);
        EquipExerciseResonanceView* v = open(2);
        ASSERT_NE(v, nullptr);
        if (opening == 1) {
            first = v;
        } else {
            ASSERT_EQ(v, first) << "the cached window";
        }
        ASSERT_EQ(v->getSelectedLevel(), 3);
        // Drops the requests made by the opening, leaving just those caused by the tap for the
        // comparison below.
        sent_();
        t.tap(*v->getPointWidget(5));
        EXPECT_EQ(v->getSelectedLevel(), 5);
        EXPECT_EQ(sent_(), (std::vector<std::string>{"CS_EQUIP_QUENCHING_SUIT_ATTR lv: 5 type: 2"}));
        t.ui().close("EquipExerciseResonanceView");
        t.advance(1.0);
    }
}

TEST_F(EquipExerciseResonance, EveryLevelActiveSelectsTheLastWithoutMarkerOrButton) {
    // More than enough of both costs is held, so the missing marker and button come from the
    // finished chain and not from a shortage.
    model().setColorLst({{4, 999}, {5, 999}});
    forge.bag({{kResonanceStone, 99}});
    EquipExerciseResonanceView* v = open(120);
    ASSERT_NE(v, nullptr);
    // The level after the last active one would be 121, which does not exist, so the selection
    // stays at 120.
    EXPECT_EQ(v->getSelectedLevel(), 120);
    EXPECT_EQ(v->getPointWidget(120)->seek<engine::Picture>("imgIcon")->getTexture(),
              "equipWash.ResonanceBigPointLight.png");
    EXPECT_FALSE(shown(*v, "imgCanActive"));
    EXPECT_FALSE(shown(*v, "btnActive"));
    EXPECT_TRUE(shown(*v, "labCantActive"));
}

TEST_F(EquipExerciseResonance, TheActivateButtonOpensTheTipsOfTheFirstShortCost) {
    // Level 6 needs four stones and six of colour 5. Five of the colour are held, so the stones
    // pass and the colour is the first shortage.
    model().setColorLst({{5, 5}});
    forge.bag({{kResonanceStone, 4}});
    EquipExerciseResonanceView* v = open(5);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->getSelectedLevel(), 6);
    t.tap(*v->getUI()->seekByName("btnActive"));
    // A short colour is shown as the tip of an item that stands for it, with the whole cost of 6
    // as the needed number rather than the missing 1.
    EXPECT_EQ(lastItemTip(), kOrangePointItem);
    EXPECT_EQ(lastItemTipNeed(), 6);
    // Now both costs are short, which shows the order in which they are checked.
    forge.bag({{kResonanceStone, 3}});
    t.tap(*v->getUI()->seekByName("btnActive"));
    EXPECT_EQ(lastItemTip(), kResonanceStone) << "the material comes first";
    EXPECT_TRUE(sent.lines.empty()) << "nothing is asked for";

    // Holding exactly the cost, 6 and 4, is enough to activate.
    model().setColorLst({{5, 6}});
    forge.bag({{kResonanceStone, 4}});
    t.tap(*v->getUI()->seekByName("btnActive"));
    EXPECT_EQ(sent.lines, (std::vector<std::string>{"EQUIP_EXERCISE_RESONANCE_ACTIVE"}));
    const std::vector<std::string> out = sent_();
    ASSERT_FALSE(out.empty());
    // The requests made by the opening have not been read yet and are part of this batch, so just
    // the last message is compared.
    EXPECT_EQ(out.back(), "CS_EQUIP_QUENCHING_SUIT");
}

TEST_F(EquipExerciseResonance, AnActivationPlaysOnItsPointAndGlidesToTheNext) {
    EquipExerciseResonanceView* v = open(6);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->getSelectedLevel(), 7);
    sent_();
    // The effect is added as a child of the point's widget, so the child count before and after
    // shows that it was played.
    const size_t before = v->getPointWidget(7)->getChildren().size();
    // Raising the count on the model takes the place of a server reply. The window responds by
    // itself: the effect goes to the level just reached, and the selection moves on to the one
    // after it.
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
    // The combat power goes in before the attribute reply, and the area is checked once both have
    // arrived.
    model().setFight(4321);
    model().setQuenchingSuitAttr(1, 0, {});
    EXPECT_TRUE(shown(*v, "fightArea"));
    EXPECT_TRUE(shown(*v, "noArea")) << "no totals";
    // Each entry holds an attribute id with its value, followed by a further number that is zero
    // here. Two entries make two rows in the totals list.
    model().setQuenchingSuitAttr(1, 0, {{{103, 5}, 0}, {{102, 50}, 0}});
    EXPECT_FALSE(shown(*v, "noArea"));
    EXPECT_EQ(v->getUI()->seek<engine::ListView>("lvTotalAtt")->getItemCount(), 2u);
    model().setQuenchingSuitAttr(1, 0, {{{103, 5}, 0}});
    EXPECT_EQ(v->getUI()->seek<engine::ListView>("lvTotalAtt")->getItemCount(), 1u) << "left-over rows leave the list";
    // The pointer can still be used after closing because the window is cached. Closing clears the
    // selection, so the level is empty and not the last one chosen.
    v->close();
    t.frames(2);
    EXPECT_EQ(v->getSelectedLevel(), std::nullopt);
}

// ---- the equipExerciseViewsTestQuench tab

namespace Pos = PropsConst::EquipSubType;
namespace F = ModuleOpenConst::FunctionId;

// A piece's equipExerciseViewsTestQuench state in its detail: the current slot and the counts of slots 1 to n.
std::function<void(EquipDataProtocol::SC_EQUIP_DETAIL&)> equipExerciseViewsTestQuench(int slot, std::vector<int64_t> counts) {
    // Captures by value, because the function is run later, when the arguments of this call no
    // longer exist.
    return [=](EquipDataProtocol::SC_EQUIP_DETAIL& m) {
        m.set_exercise_pos(slot);
        // Slots beyond the given counts get no record at all, which differs from a count of 0.
        // Passing {150, 150, 8} leaves slot 4 out of the message.
        for (size_t i = 0; i < counts.size(); ++i) {
            pt::pt_kv* kv = m.add_exercise_num();
            kv->set_key(int(i + 1));
            kv->set_value(counts[i]);
        }
    };
}

// Counts the widget itself and everything below it. Effects can occur more than once under the
// same name, which a lookup by name would not reveal.
size_t equipExerciseViewsTestCountNamed(const engine::Widget& w, const std::string& name) {
    size_t n = w.getName() == name;
    for (const auto& c : w.getChildren()) {
        n += equipExerciseViewsTestCountNamed(*c, name);
    }
    return n;
}

// Three seconds of sound is long enough for the first quench to be still playing when the second
// tap follows.
FixtureOptions withQuenchSound() { return options({{"sound/ui/ui_dz_cl.ogg", oggfile::vorbisSeconds(3)}}); }

struct EquipExerciseTabs : ::testing::Test {
    ClientFixture t{withQuenchSound(), Start::Loaded};
    Forge forge{t};
    size_t mark = 0;
    // The id under which the server's messages refer to the worn tier 3 clothes.
    const int64_t kClothesId = Forge::pieceId(3, Pos::Clothes);

    void SetUp() override {
        t.game().network().connect("127.0.0.1", t.server().port());
        ASSERT_TRUE(pumpUntil(t, [&] { return t.server().accepted() == 1; }));
        t.advance(1.0);
        // Opened here so that every test can reach the equipment view and its exercise tab.
        forge.open(F::Equip);
        forge.open(F::EquipExercise);
    }
    EquipExerciseManager& model() { return t.module<EquipExerciseManager>(); }
    // Here the mark is taken after the opening, unlike in the resonance fixture, so requests made
    // by opening the tab are left out. Null means that the view did not open or is showing another
    // tab.
    EquipExerciseTab* open() {
        TabRequest r;
        r.tabType = 5;
        t.bus().dispatchEvent(Event::OPEN_EQUIP_VIEW, std::optional<TabRequest>(r));
        auto* view = dynamic_cast<EquipView*>(t.ui().getOpenedUI("EquipView"));
        auto* tab = view ? dynamic_cast<EquipExerciseTab*>(view->getNowTabShowView()) : nullptr;
        mark = t.server().received().size();
        return tab;
    }
    engine::Widget& w(EquipExerciseTab& tab, const std::string& name) {
        auto found = tab.getUI()->seekByName(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Names such as labNum and lab1 repeat in several rows and slots, so the search has to start
    // from the area that is meant.
    engine::Widget& in(EquipExerciseTab& tab, const std::string& area, const std::string& name) {
        auto found = w(tab, area).seekByName(name);
        EXPECT_NE(found, nullptr) << area << "/" << name;
        return *found;
    }
    std::string text(EquipExerciseTab& tab, const std::string& area, const std::string& name) {
        auto& found = in(tab, area, name);
        // The fields mix two label classes, and the rich one is tried first. For a widget that is
        // neither, the reference cast throws and the test fails.
        if (auto* rich = dynamic_cast<engine::RichLabel*>(&found)) {
            return std::string(rich->getText());
        }
        return std::string(dynamic_cast<engine::Label&>(found).getText());
    }
    // An effect that was never created and one that is merely hidden both count as not shown.
    bool effectShown(EquipExerciseTab& tab, int slot, const char* effect) {
        auto e = w(tab, "wtAttr" + std::to_string(slot)).getChildByName(effect);
        return e && e->isVisible();
    }
    // Tests for the presence of the badge and not its visibility, so a red point that goes out has
    // to be removed from the row.
    bool badged(EquipExerciseTab& tab, int pos) {
        return w(tab, "entry" + std::to_string(pos)).getChildByName(ThingTipIcon::kAreaName) != nullptr;
    }
    std::vector<TipsHelper::TipsRequest>& tips() { return t.module<TipsHelper::TipsRequestLog>().requests; }
    std::vector<std::string> quenchesSent() {
        std::vector<std::string> out;
        for (const std::string& l : sentSince(t, mark, "EquipWashProtocol.proto")) {
            // The trailing space keeps out CS_EQUIP_QUENCHING_SUIT and its relatives, which begin
            // with the same letters. The bare name matches a message without any field set.
            if (l.rfind("CS_EQUIP_QUENCHING ", 0) == 0 || l == "CS_EQUIP_QUENCHING") {
                out.push_back(l);
            }
        }
        // Moves past everything received, including the messages filtered out above.
        mark = t.server().received().size();
        return out;
    }
    // A bag update (which the tab hears) setting the stack of that id.
    void bagUpdate(int64_t id, int64_t tid, int64_t count) {
        BagBaseManager::Records update(1);
        update[0].set_id(id);
        update[0].set_tid(tid);
        update[0].set_count(count);
        // The position follows from the id, for example 6101 % 400 = 101, so a later update of the
        // same id addresses the same place.
        update[0].set_pos(int(id % 400));
        t.module<BagManager>().parseDataUpdateMsg(update, {}, PropsConst::BagType::BAG_TYPE_BAG);
    }
    void reply(int64_t id) {
        EquipWashProtocol::SC_EQUIP_QUENCHING q;
        // The reply names the piece but carries no counts; those come with a separate detail
        // record.
        q.set_id(id);
        t.server().send(q);
        t.frames(20);
    }
};

TEST_F(EquipExerciseTabs, NothingWornSelectsTheFirstRowWithItsWhereToGet) {
    EquipExerciseTab* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getSelectedPos(), Pos::Weapon2);
    EXPECT_EQ(tab->getZsLv(), 3);
    EXPECT_EQ(tab->getViewTitle(), "equipExercise");
    EXPECT_TRUE(in(*tab, "midArea", "noArea").isVisible());
    EXPECT_FALSE(w(*tab, "wtCenter").isVisible());
    EXPECT_EQ(dynamic_cast<engine::Picture&>(in(*tab, "midArea", "imgPos")).getTexture(),
              "common2.EquipTypeIcon" + std::to_string(Pos::Weapon2) + "_2.png");
    t.tap(w(*tab, "btnGetEquip"));
    ASSERT_FALSE(tips().empty());
    // The where-to-get id is 1300 plus the position of the selected row.
    EXPECT_EQ(std::get<TipsConst::AccessData>(tips().back().data).accessId, 1300 + Pos::Weapon2);
    EXPECT_EQ(std::string(dynamic_cast<engine::Label&>(w(*tab, "labTips")).getText()),
              LanguageUtil::getLanguage(EquipExerciseTab::kTipsText));
}

TEST_F(EquipExerciseTabs, ACappedPieceShowsTheMaxPanelWithoutFramesOrRedPoint) {
    forge.wear(3, {Pos::Clothes});
    // All four slots stand at their caps of 150, 150, 75 and 15. The stones and spare pieces added
    // next rule out a shortage as the reason for the missing red point.
    forge.record(3, Pos::Clothes, equipExerciseViewsTestQuench(4, {150, 150, 75, 15}));
    forge.bag({{kQuenchStone, 99}, {spareTid(3, Pos::Clothes), 2}});
    EquipExerciseTab* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getSelectedPos(), Pos::Clothes) << "the first worn row";
    EXPECT_TRUE(w(*tab, "wtCenter").isVisible());
    EXPECT_TRUE(w(*tab, "maxLvArea").isVisible());
    EXPECT_FALSE(w(*tab, "upgradeArea").isVisible());
    EXPECT_FALSE(badged(*tab, Pos::Clothes));
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(effectShown(*tab, i, "eff43005"));
        EXPECT_FALSE(effectShown(*tab, i, "eff43004"));
        // The number on a slot is what is left up to its cap, for example 75 - 75 = 0 for slot 3.
        EXPECT_EQ(text(*tab, "wtAttr" + std::to_string(i), "labNum"), "0");
    }
    EXPECT_TRUE(effectShown(*tab, 3, "eff43002")) << "the fire stays";
    // Clothes: HP_MAX 640 x 150 first in display order.
    EXPECT_NE(text(*tab, "wtLab", "labAttNum1").find(AttConst::autoConvertAttValueStr(102, 150.0 * 640)),
              std::string::npos);
    EXPECT_EQ(text(*tab, "entry" + std::to_string(Pos::Clothes), "lab2"), "75") << "slot 3's count";
    EXPECT_EQ(text(*tab, "entry" + std::to_string(Pos::Clothes), "lab1"), "15") << "slot 4's count";
}

TEST_F(EquipExerciseTabs, TheLastSlotWithoutAFittingPieceAsksForOne) {
    forge.wear(3, {Pos::Clothes});
    // One quench short of the cap of 15, so the upgrade panel still applies. The four stones are
    // exactly the cost, which leaves the fitting piece as the one thing missing.
    forge.record(3, Pos::Clothes, equipExerciseViewsTestQuench(4, {150, 150, 75, 14}));
    forge.bag({{kQuenchStone, 4}});
    EquipExerciseTab* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(w(*tab, "upgradeArea").isVisible());
    EXPECT_FALSE(w(*tab, "maxLvArea").isVisible());
    EXPECT_TRUE(effectShown(*tab, 4, "eff43005")) << "the frame on the current slot only";
    EXPECT_FALSE(effectShown(*tab, 1, "eff43005"));
    ASSERT_EQ(tab->getAddRow().shownCount(), 1u);
    auto& num = dynamic_cast<engine::Label&>(in(*tab, "addSlot1", "labNum"));
    EXPECT_EQ(std::string(num.getText()), "0/1");
    // A scratch label coloured by the same helper supplies the expected colour, so no colour value
    // has to be written out here.
    auto red = engine::Label::create();
    Color::setLabelColor(*red, Color::getNotEnoughRedStr());
    EXPECT_EQ(num.getTextColor(), red->getTextColor()) << "none chosen: red";
    EXPECT_FALSE(badged(*tab, Pos::Clothes));

    t.tap(w(*tab, "btnBuy"));
    ASSERT_FALSE(tips().empty());
    const auto* access = std::get_if<TipsConst::AccessData>(&tips().back().data);
    ASSERT_NE(access, nullptr) << "the piece's where-to-get";
    EXPECT_EQ(access->accessId, model().getQuenchingAddData(4).at(0).getAccessId());
    EXPECT_TRUE(quenchesSent().empty());
    TipsHelper::hideTips(TipsConst::TipsType::Access);

    forge.bag({{kQuenchStone, 3}});
    // The log still holds the earlier requests, so the search below starts at the first one added
    // by this tap.
    const size_t before = tips().size();
    t.tap(w(*tab, "btnBuy"));
    const TipsConst::NormalPropsData* item = nullptr;
    for (size_t i = before; i < tips().size() && !item; ++i) {
        item = std::get_if<TipsConst::NormalPropsData>(&tips()[i].data);
    }
    ASSERT_NE(item, nullptr) << "a missing stone comes first";
    EXPECT_EQ(item->tid, kQuenchStone);
    EXPECT_EQ(item->needNum, 4);
    EXPECT_TRUE(quenchesSent().empty());
}

TEST_F(EquipExerciseTabs, AChosenPieceGoesWithTheQuenchAndTheReplyEmptiesTheChoice) {
    forge.wear(3, {Pos::Clothes});
    forge.record(3, Pos::Clothes, equipExerciseViewsTestQuench(4, {150, 150, 75, 10}));
    forge.bag({{kQuenchStone, 8}, {spareTid(3, Pos::Clothes), 1}});
    EquipExerciseTab* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_NE(in(*tab, "addSlot1", "labNum").getParentPtr()->getChildByName(ThingTipIcon::kAreaName), nullptr)
        << "stones held and a fitting piece in the bag: the cell is red";
    t.tap(in(*tab, "materialCon", "addSlot1"));
    ASSERT_FALSE(tips().empty());
    auto* pick = std::get_if<TipsConst::EquipMaterialAddData>(&tips().back().data);
    ASSERT_NE(pick, nullptr);
    ASSERT_EQ(pick->candidateIds.size(), 1u);
    // The tip data shares its selection list with the tab. Adding to that list and sending the
    // change event does what a player's pick would do.
    pick->selection->push_back(pick->candidateIds[0]);
    // Copied now because pick points into the log, whose entries may move when another tip is
    // requested.
    const int64_t chosen = pick->candidateIds[0];
    t.bus().dispatchEvent(Event::EQUIP_MATERIAL_SELECT_LIST_CHANGE);
    EXPECT_EQ(text(*tab, "addSlot1", "labNum"), "1/1");
    EXPECT_NE(w(*tab, "addSlot1").getChildByName(ThingTipIcon::kAreaName), nullptr) << "whatever is chosen";
    TipsHelper::hideTips(TipsConst::TipsType::EquipMaterialAdd);

    t.tap(w(*tab, "btnBuy"));
    // The first id is the worn piece being quenched, the second the chosen piece it uses up.
    EXPECT_EQ(quenchesSent(), (std::vector<std::string>{"CS_EQUIP_QUENCHING equipid: " + std::to_string(kClothesId) +
                                                        " equip_list: " + std::to_string(chosen)}));
    reply(kClothesId);
    EXPECT_EQ(text(*tab, "addSlot1", "labNum"), "0/1") << "the reply empties the choice";
    EXPECT_TRUE(tab->getAddRow().getSlots().at(0).selection->empty());
}

TEST_F(EquipExerciseTabs, AQuenchedSlotCountsDownWithItsEffectsAndFliesToItsTotal) {
    forge.wear(3, {Pos::Clothes, Pos::Weapon});
    forge.record(3, Pos::Clothes, equipExerciseViewsTestQuench(1, {10, 0, 0, 0}));
    forge.record(3, Pos::Weapon, equipExerciseViewsTestQuench(1, {2, 0, 0, 0}));
    forge.bag({{kQuenchStone, 5}});
    EquipExerciseTab* tab = open();
    ASSERT_NE(tab, nullptr);
    // Weapon comes before Clothes in the list, and is red as well: the first red row wins.
    ASSERT_EQ(tab->getSelectedPos(), Pos::Weapon);
    t.tap(w(*tab, "entry" + std::to_string(Pos::Clothes)));
    ASSERT_EQ(tab->getSelectedPos(), Pos::Clothes);
    EXPECT_EQ(equipExerciseViewsTestCountNamed(*tab->getUI(), "eff43006"), 0u) << "selecting another row plays nothing";
    EXPECT_EQ(tab->getFlyingCount(), 0u);
    // Ten of 150 are done, so 140 are left.
    EXPECT_EQ(text(*tab, "wtAttr1", "labNum"), "140");
    EXPECT_TRUE(effectShown(*tab, 1, "eff43005"));

    t.tap(w(*tab, "btnBuy"));
    EXPECT_EQ(quenchesSent(), (std::vector<std::string>{"CS_EQUIP_QUENCHING equipid: " + std::to_string(kClothesId)}));
    reply(kClothesId);
    // The new count arrives here: 150 - 11 = 139. The drop from 140 is what starts the effects on
    // slot 1.
    forge.record(3, Pos::Clothes, equipExerciseViewsTestQuench(1, {11, 0, 0, 0}));
    EXPECT_EQ(text(*tab, "wtAttr1", "labNum"), "139");
    EXPECT_EQ(equipExerciseViewsTestCountNamed(w(*tab, "wtAttr1"), "eff43006"), 1u);
    EXPECT_EQ(equipExerciseViewsTestCountNamed(w(*tab, "wtAttr2"), "eff43006"), 0u) << "only the slot that dropped";
    EXPECT_EQ(tab->getFlyingCount(), 1u);
    EXPECT_EQ(tab->getUI()->getChildByName("eff43008") != nullptr, true) << "slot 1 flies 43008 over the tab";
    // Slot 1 gives 640 per quench, so the total becomes 11 x 640 = 7040. The label holds other
    // text too, hence the search within it.
    EXPECT_NE(text(*tab, "wtLab", "labAttNum1").find(AttConst::autoConvertAttValueStr(102, 11.0 * 640)),
              std::string::npos);
    // Stops a tenth of a second before landing. The end is then awaited frame by frame, since it
    // need not fall exactly on a frame.
    t.advance(EquipExerciseTab::kFlyTime - 0.1);
    EXPECT_EQ(tab->getFlyingCount(), 1u) << "still on its way";
    ASSERT_TRUE(pumpUntil(t, [&] { return tab->getFlyingCount() == 0; }));
    EXPECT_EQ(equipExerciseViewsTestCountNamed(*tab->getUI(), "eff43008"), 0u) << "gone on landing";
    EXPECT_EQ(equipExerciseViewsTestCountNamed(w(*tab, "wtLab"), "eff43007"), 1u) << "landing on total 1";

    // Back to the other row and again: still no effect, the Weapon's counts are its own.
    t.tap(w(*tab, "entry" + std::to_string(Pos::Weapon)));
    EXPECT_EQ(text(*tab, "wtAttr1", "labNum"), "148");
    EXPECT_EQ(tab->getFlyingCount(), 0u);
}

TEST_F(EquipExerciseTabs, ASecondQuenchStopsTheFirstSound) {
    forge.wear(3, {Pos::Clothes});
    forge.record(3, Pos::Clothes, equipExerciseViewsTestQuench(1, {10, 0, 0, 0}));
    forge.bag({{kQuenchStone, 5}});
    EquipExerciseTab* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->getQuenchSound());
    t.tap(w(*tab, "btnBuy"));
    const Audio::Handle first = tab->getQuenchSound();
    ASSERT_TRUE(first);
    EXPECT_TRUE(t.game().audio().isPlaying(first));
    // No reply to the first quench has been sent, so this also shows that the tab does not wait
    // for one before sending again.
    t.tap(w(*tab, "btnBuy"));
    const Audio::Handle second = tab->getQuenchSound();
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_FALSE(t.game().audio().isPlaying(first)) << "the first one stopped";
    EXPECT_TRUE(t.game().audio().isPlaying(second));
    EXPECT_EQ(quenchesSent().size(), 2u) << "every tap that passes sends";
}

TEST_F(EquipExerciseTabs, OnlyTheOwnWornTierThreeDetailMovesTheCounters) {
    forge.wear(3, {Pos::Weapon});
    // A second weapon of another tier at the same position, so that position alone cannot tell the
    // two details apart.
    forge.wear(2, {Pos::Weapon});
    forge.record(3, Pos::Weapon, equipExerciseViewsTestQuench(3, {150, 150, 7, 1}));
    EquipExerciseTab* tab = open();
    ASSERT_NE(tab, nullptr);
    const std::string row = "entry" + std::to_string(Pos::Weapon);
    EXPECT_EQ(text(*tab, row, "lab2"), "7");
    EXPECT_EQ(text(*tab, row, "lab1"), "1");
    forge.record(2, Pos::Weapon, equipExerciseViewsTestQuench(3, {150, 150, 40, 9}));
    EXPECT_EQ(text(*tab, row, "lab2"), "7") << "a tier-2 detail at the same position";
    EXPECT_EQ(text(*tab, row, "lab1"), "1");
    // Three counts are given, so slot 4 has no record in this detail and its counter must keep the
    // 1 from before.
    forge.record(3, Pos::Weapon, equipExerciseViewsTestQuench(3, {150, 150, 8}));
    EXPECT_EQ(text(*tab, row, "lab2"), "8");
    EXPECT_EQ(text(*tab, row, "lab1"), "1") << "a counter without its record keeps its text";
}

TEST_F(EquipExerciseTabs, ALateRedPointTakesTheSelectionOnce) {
    forge.wear(3, {Pos::Weapon, Pos::Clothes, Pos::Ring});
    // The weapon is at its caps and cannot turn red. Clothes and ring could still be quenched but
    // lack stones, so no row is red when the tab opens.
    forge.record(3, Pos::Weapon, equipExerciseViewsTestQuench(4, {150, 150, 75, 15}));
    forge.record(3, Pos::Clothes, equipExerciseViewsTestQuench(2, {150, 0, 0, 0}));
    forge.record(3, Pos::Ring, equipExerciseViewsTestQuench(2, {150, 0, 0, 0}));
    EquipExerciseTab* tab = open();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getSelectedPos(), Pos::Weapon) << "no red point: the first worn row";
    EXPECT_FALSE(badged(*tab, Pos::Clothes));
    // Two stones are enough for slot 2, so both rows turn red in the same update and the earlier
    // one in the list takes the selection.
    bagUpdate(6101, kQuenchStone, 2);
    EXPECT_TRUE(badged(*tab, Pos::Clothes));
    EXPECT_TRUE(badged(*tab, Pos::Ring));
    EXPECT_EQ(tab->getSelectedPos(), Pos::Clothes) << "the first row to turn red";
    t.tap(w(*tab, "entry" + std::to_string(Pos::Weapon)));
    // Raises the same stack to 3 while both rows are still red. The player's own choice must
    // survive this update.
    bagUpdate(6101, kQuenchStone, 3);
    EXPECT_TRUE(badged(*tab, Pos::Ring));
    EXPECT_EQ(tab->getSelectedPos(), Pos::Weapon) << "only once since activation";
}

TEST_F(EquipExerciseTabs, TheResonanceButtonOpensTheWindowAndShowsItsRedPoint) {
    EquipExerciseTab* tab = open();
    ASSERT_NE(tab, nullptr);
    // Looks the button up afresh at each call, because the badge is added and removed while the
    // test runs.
    auto dot = [&] { return w(*tab, "btnGo").getChildByName(ThingTipIcon::kAreaName) != nullptr; };
    EXPECT_FALSE(dot());
    model().setColorLst({{4, 6}});
    bagUpdate(6102, kResonanceStone, 4);
    EXPECT_TRUE(dot()) << "level 1 payable";
    // The cost of level 1 is still held, so the red point goes out because of the finished chain
    // alone.
    model().setResonanceActiveNum(model().getResonanceMaxNum());
    EXPECT_FALSE(dot()) << "nothing left to activate";
    t.tap(w(*tab, "btnGo"));
    t.frames(2);
    EXPECT_NE(t.ui().getOpenedUI("EquipExerciseResonanceView"), nullptr);
}

} // namespace
