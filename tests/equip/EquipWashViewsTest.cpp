/*
 * Tests the resonance window and the wash tab by running a whole client per test. A fixture first
 * gives the client its worn pieces, saved and unsaved lines and bag, then opens a window through
 * the event bus or the UI. The test taps widgets or sends reply events, and reads the result from
 * widgets, view getters and recorded requests. The order of set-up matters: data goes in before
 * opening unless the test is about a later change. Each test builds a fresh client, so choices
 * kept in a manager do not carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "EquipDataProtocol.pb.h"
#include "ForgeTestSupport.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "game/att/AttConst.h"
#include "game/equipData/EquipDataEvents.h"
#include "game/equipWash/EquipWashEvents.h"
#include "game/equipWash/model/EquipWashManager.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/OpenEquipArgs.h"
#include "game/equip/view/EquipView.h"
#include "game/common/ThingTipIcon.h"
#include "game/equipWash/view/EquipWashResonanceView.h"
#include "game/equipWash/view/tab/EquipWashTab.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/tip/Alert.h"
#include "game/tip/AlertData.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/props/PropsConst.h"
#include "support/BusRecorder.h"

namespace {

using namespace forgetest;
namespace D = EquipDataProtocol;
namespace Pos = PropsConst::EquipSubType;
using Wash = WashLines;
using Lines = std::vector<std::string>;
// These ids match type1 in the node table below: node 1 gives 40 of 103 and 500 of 102. Changing
// either here without the table breaks the total panel's expectations.
constexpr int64_t kEquipWashViewsTestHp = 102, kEquipWashViewsTestAtk = 103;

// Five lines of which `orange` are orange.
Wash lines(int orange) {
    // The ratio is what makes a line orange: 0.9 counts, 0.3 does not. lines(2) gives two lines of
    // 102 at 0.9, then three of 103 at 0.3.
    Wash out;
    for (int i = 0; i < 5; ++i) {
        out.emplace_back(i < orange ? kEquipWashViewsTestHp : kEquipWashViewsTestAtk, i < orange ? 0.9 : 0.3);
    }
    return out;
}

// Four nodes: a big one naming attack, then small ones; 1 and 2 both add life. A gap after 40
// steps lets the chart scroll in a window 617 wide.
const char* kNodes =
    "return { [1] = { attr = { { type1 = 103, val1 = 40 }, { type1 = 102, val1 = 500 } }, type = 1, num1 = 10, num2 "
    "= 0 }, [2] = { attr = { { type1 = 102, val1 = 700 } }, type = 2, num1 = 20, num2 = 5 }, [3] = { attr = { { "
    "type1 = 105, val1 = 9 } }, type = 2, num1 = 10, num2 = 60 }, [4] = { attr = { { type1 = 106, val1 = 1 } }, "
    "type = 2, num1 = 20, num2 = 60 } }";

// Expected strings come from the same language table as the windows, so a test compares by text id
// and does not depend on the wording.
std::string text(int64_t id) { return LanguageUtil::getLanguage(id); }
template <class... A>
std::string text(int64_t id, const A&... args) {
    return LanguageUtil::getLanguage(id, args...);
}

// The members depend on their order. The client is built first, Forge and the recorder attach to
// it, and destruction runs backwards, so the recorder goes while the bus still exists.
struct EquipWashResonance : ::testing::Test {
    // The node table is put in place of the config file before the client loads, which is why it
    // is passed as an option and not set later.
    ClientFixture t{options({{"config/equip_wash_suit_cfg.tbl", kNodes}}), Start::Loaded};
    Forge forge{t};
    // Two events are recorded here, so sent.lines holds requests of the window and not the replies
    // that a test dispatches itself.
    BusRecorder sent{t.bus(), Event::EQUIP_WASH_GET_RESONANCE_FIGHT, Event::EQUIP_WASH_RESONANCE_ACTIVE};

    EquipWashManager& model() { return t.module<EquipWashManager>(); }
    // The own worn tier-2 pieces with these numbers of saved orange lines, from the weapon on.
    void orange(std::vector<int> perPiece) {
        std::vector<int> positions;
        for (size_t i = 0; i < perPiece.size(); ++i) {
            // Positions run on from Pos::Clothes by one. orange({5, 5}) therefore wears two
            // neighbouring positions with five orange lines each, ten in all.
            positions.push_back(Pos::Clothes + int(i));
        }
        forge.wear(2, positions);
        for (size_t i = 0; i < perPiece.size(); ++i) {
            forge.record(2, positions[i], wash(lines(perPiece[i])));
        }
    }
    EquipWashResonanceView* open(int activeNum) {
        // The count is set before the window opens, because the first selection and the effect on
        // the next node are chosen from it at opening.
        model().setResonanceActiveNum(activeNum);
        t.bus().dispatchEvent(Event::OPEN_EQUIP_WASH_RESONANCE_VIEW);
        // The lookup below follows two frames after the event, giving the window time to open.
        t.frames(2);
        // The cast gives null for a window that did not open as well as for one of another type,
        // so each caller asserts on the result before using it.
        return dynamic_cast<EquipWashResonanceView*>(t.ui().getOpenedUI("EquipWashResonanceView"));
    }
    static bool shown(EquipWashResonanceView& v, const char* name) {
        auto w = v.getUI()->seekByName(name);
        // A missing widget fails the test under its name and then counts as hidden. Without this,
        // a renamed widget would quietly satisfy an EXPECT_FALSE.
        EXPECT_NE(w, nullptr) << name;
        return w && w->isVisible();
    }
    static std::string rich(EquipWashResonanceView& v, const char* name) {
        return v.getUI()->seek<engine::RichLabel>(name)->getText();
    }
    static std::string icon(EquipWashResonanceView& v, int index) {
        // The active state is read from the picture: the texture name of a lit node contains
        // "Light", that of an unlit one does not.
        return v.getChartUI().getPointWidget(index)->seek<engine::Picture>("imgIcon")->getTexture();
    }
    static double scrollX(EquipWashResonanceView& v) { return v.getUI()->seek<engine::ScrollView>("sv")->getScrollOffset().x; }
    // The two status texts differ in colour as well as in wording, and both are compared whole,
    // markup included.
    static std::string notMet() { return HtmlUtil::color(text(70337), Color::getNotEnoughRedStr()); }
    static std::string activated() { return HtmlUtil::color(text(60096), Color::getEnoughGreenStr()); }
};

// With no active node, node 1 is the next one and gets selected. Its condition counts 0 orange
// lines, so the button gives way to the red text.
TEST_F(EquipWashResonance, NothingActiveAndNoOrangeLine) {
    EquipWashResonanceView* v = open(0);
    ASSERT_NE(v, nullptr);
    // Opening alone sends this one request. The comparison is with the full list, so a second
    // request at opening would fail here.
    EXPECT_EQ(sent.lines, Lines{"EQUIP_WASH_GET_RESONANCE_FIGHT"});
    EXPECT_EQ(v->getSelectedIndex(), 1);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(icon(*v, i).find("Light"), std::string::npos) << "node " << i << " inactive";
    }
    EXPECT_EQ(v->getChartUI().getPointWidget(1)->seek<engine::Label>("labAttType")->getText(), AttConst::getAttStr(kEquipWashViewsTestAtk))
        << "a big node names its first attribute";
    ASSERT_NE(v->getCanActiveEffect(), nullptr);
    // The effect is created on the next node even while the condition is not met, and is merely
    // hidden. A null effect means something else: that there is no next node.
    EXPECT_EQ(v->getCanActiveEffect()->getParent(), v->getChartUI().getPointWidget(1).get());
    EXPECT_FALSE(v->getCanActiveEffect()->isVisible());
    EXPECT_FALSE(shown(*v, "btnActive"));
    EXPECT_TRUE(shown(*v, "labCantActive"));
    EXPECT_EQ(rich(*v, "labCantActive"), notMet());
    EXPECT_EQ(v->getUI()->seek<engine::Label>("labRightTitle")->getText(), text(70339, 1));
    // The condition text is searched and not compared whole, since the label may hold more than
    // the count of 0.
    EXPECT_NE(rich(*v, "labActiveCondition").find(text(70336, 0)), std::string::npos);
    EXPECT_FALSE(shown(*v, "fightArea")) << "until the combat power arrives";
}

// The cached window opened again keeps the chart it built once; its points still select.
TEST_F(EquipWashResonance, APointTapSelectsAtEveryOpening) {
    // The first window's pointer is kept to prove that the second opening reuses the same object.
    // If a new window were built, the test would say nothing about a kept chart.
    EquipWashResonanceView* first = nullptr;
    for (int opening : {1, 2}) {
        SCOPED_TRACE(opening);
        EquipWashResonanceView* v = open(0);
        ASSERT_NE(v, nullptr);
        if (opening == 1) {
            first = v;
        } else {
            ASSERT_EQ(v, first) << "the cached window";
        }
        // The first turn left node 2 selected, so finding 1 here on the second turn shows that
        // opening selects afresh.
        ASSERT_EQ(v->getSelectedIndex(), 1);
        t.tap(*v->getChartUI().getPointWidget(2));
        EXPECT_EQ(v->getSelectedIndex(), 2);
        EXPECT_EQ(v->getUI()->seek<engine::Label>("labRightTitle")->getText(), text(70339, 2));
        t.ui().close("EquipWashResonanceView");
        // One second lets the close finish but is short enough for the window to stay cached,
        // which the pointer check on the next turn confirms.
        t.advance(1.0);
    }
}

// Two orange lines meet the condition of node 1 while no node is active. Node 2 can still be
// selected, but it cannot be activated before node 1.
TEST_F(EquipWashResonance, TwoOrangeLinesOpenNodeOneAndATapSelectsWithoutScrolling) {
    orange({2});
    EquipWashResonanceView* v = open(0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getSelectedIndex(), 1);
    EXPECT_TRUE(shown(*v, "btnActive"));
    EXPECT_FALSE(shown(*v, "labCantActive"));
    EXPECT_TRUE(v->getCanActiveEffect()->isVisible()) << "on node 1";
    t.tap(*v->getUI()->seekByName("btnActive"));
    // The last line is taken because the list already begins with the combat power request sent at
    // opening.
    EXPECT_EQ(sent.lines.back(), "EQUIP_WASH_RESONANCE_ACTIVE");

    t.tap(*v->getChartUI().getPointWidget(2));
    EXPECT_EQ(v->getSelectedIndex(), 2);
    // The button depends on the selected node as well as on the orange lines: with node 2 selected
    // it hides although node 1 could be activated.
    EXPECT_FALSE(shown(*v, "btnActive")) << "node 2 is not the next one";
    EXPECT_EQ(rich(*v, "labCantActive"), notMet());
    const std::string title = v->getUI()->seek<engine::Label>("labRightTitle")->getText();
    EXPECT_EQ(title, text(70339, 2));

    t.tap(*v->getChartUI().getPointWidget(2));
    EXPECT_EQ(v->getSelectedIndex(), 2) << "the same node again changes nothing";
    // Node 3 stands right of the middle: a tap selects it and the view stays where it is.
    ASSERT_DOUBLE_EQ(scrollX(*v), 0);
    // The offset was asserted to be 0 just before, so the 0 after this tap proves that nothing
    // moved.
    t.tap(*v->getChartUI().getPointWidget(3));
    EXPECT_EQ(v->getSelectedIndex(), 3);
    EXPECT_DOUBLE_EQ(scrollX(*v), 0) << "a tap does not scroll";
}

// With all four nodes active there is no next node, so the last one is selected. The window then
// brings it into view by itself, which a tap does not do.
TEST_F(EquipWashResonance, EveryNodeActiveSelectsTheLastAndScrollsToIt) {
    orange({5, 5});
    EquipWashResonanceView* v = open(4);
    ASSERT_NE(v, nullptr);
    // Null and not hidden: the effect belongs to the next node, and none is left to carry it.
    EXPECT_EQ(v->getCanActiveEffect(), nullptr) << "no next node: no effect";
    EXPECT_EQ(v->getSelectedIndex(), 4);
    EXPECT_GT(scrollX(*v), 0) << "the automatic selection scrolls";
    EXPECT_EQ(rich(*v, "labCantActive"), activated());
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NE(icon(*v, i).find("Light"), std::string::npos) << "node " << i << " active";
    }
    // The chart's lines are lit like its nodes, and the line is indexed from 1 as the nodes are.
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Picture>(v->getChartUI().getLineWidget(4))->getTexture(), ResonanceChartUI::kLitLine);
}

// The sum joins equal attributes. Nodes 1 and 2 give 40 attack and 500 + 700 = 1200 life, which
// makes two rows and not three.
TEST_F(EquipWashResonance, TheTotalPanelSumsTheActiveNodes) {
    EquipWashResonanceView* v = open(0);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->getUI()->seekByName("totalAttArea")->seekByName("noArea")->isVisible());
    EXPECT_EQ(v->getUI()->seek<engine::ListView>("lvTotalAtt")->getItemCount(), 0u);

    // The window is open and no event is dispatched by hand here: the change in the model alone
    // has to refresh the panel and the chart.
    model().setResonanceActiveNum(2);
    EXPECT_FALSE(v->getUI()->seekByName("totalAttArea")->seekByName("noArea")->isVisible());
    auto list = v->getUI()->seek<engine::ListView>("lvTotalAtt");
    ASSERT_EQ(list->getItemCount(), 2u) << "attack, and life once";
    // List items count from 0, unlike nodes. Item 1 is the second row, life, because node 1 names
    // attack first.
    EXPECT_EQ(list->getItem(1)->seek<engine::RichLabel>("labType")->getText(), AttConst::getAttStr(kEquipWashViewsTestHp));
    EXPECT_EQ(list->getItem(1)->seek<engine::RichLabel>("labValue")->getText(), AttConst::autoConvertAttValueStr(kEquipWashViewsTestHp, 1200));
    EXPECT_NE(icon(*v, 2).find("Light"), std::string::npos) << "the count change lights node 2";

    auto panel = v->getUI()->seekByName("totalAttArea");
    t.tap(*v->getUI()->seekByName("btnTotalAtt"));
    EXPECT_TRUE(panel->isVisible());
}

// The success event drives the selection here, since the model's active count is still 0 when it
// arrives. The selection moves from the node in the event to the one after it.
TEST_F(EquipWashResonance, ASuccessPlaysOnTheNodeAndSelectsTheNext) {
    orange({5});
    EquipWashResonanceView* v = open(0);
    ASSERT_NE(v, nullptr);
    // The node already has children of its own, such as its icon, so the effect is found by
    // comparing the count before and after.
    const size_t children1 = v->getChartUI().getPointWidget(1)->getChildren().size();
    t.bus().dispatchEvent(Event::EQUIP_WASH_RESONANCE_ACTIVE_SUCCESS, 1);
    EXPECT_EQ(v->getChartUI().getPointWidget(1)->getChildren().size(), children1 + 1) << "effect 7402 on node 1";
    EXPECT_EQ(v->getSelectedIndex(), 2);

    model().setResonanceActiveNum(4);
    // The view is set back to the left end so that node 3 is where a tap can reach it, the
    // position at which the earlier tap test also finds it.
    v->getUI()->seek<engine::ScrollView>("sv")->setScrollOffset({0, 0});
    // Node 3 is selected first so that the outcome can be told apart: a selection wrongly moved to
    // node 4, or cleared, would no longer read 3.
    t.tap(*v->getChartUI().getPointWidget(3));
    const size_t children4 = v->getChartUI().getPointWidget(4)->getChildren().size();
    t.bus().dispatchEvent(Event::EQUIP_WASH_RESONANCE_ACTIVE_SUCCESS, 4);
    EXPECT_EQ(v->getChartUI().getPointWidget(4)->getChildren().size(), children4 + 1);
    EXPECT_EQ(v->getSelectedIndex(), 3) << "no node after the last: nothing new is selected";
}

// The combat power belongs to one opening. Closing drops it, and the next opening hides the area
// again until a new reply arrives.
TEST_F(EquipWashResonance, TheCombatPowerShowsUntilTheWindowCloses) {
    EquipWashResonanceView* v = open(0);
    ASSERT_NE(v, nullptr);
    // The cast gives the payload the type int64_t, where a bare literal would be an int.
    t.bus().dispatchEvent(Event::EQUIP_WASH_GET_RESONANCE_FIGHT_BACK, int64_t(4321));
    EXPECT_TRUE(shown(*v, "fightArea"));
    EXPECT_NE(v->getUI()->seek<engine::Label>("labFight")->getText().find("4321"), std::string::npos);
    t.ui().close("EquipWashResonanceView");
    t.frames(2);
    EquipWashResonanceView* again = open(0);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(shown(*again, "fightArea"));
    EXPECT_EQ(again->getSelectedIndex(), 1);
}

TEST_F(EquipWashResonance, OnlyTheOwnWornTierTwoRecordsRefreshTheCondition) {
    // A piece with an orange line whose detail came before it was worn: the window does not
    // know of it until a record it listens to arrives.
    forge.record(2, Pos::Clothes, wash(lines(1)));
    EquipWashResonanceView* v = open(0);
    ASSERT_NE(v, nullptr);
    // This must hold at the start, or the cases below that expect no refresh would prove nothing.
    ASSERT_FALSE(shown(*v, "btnActive"));
    forge.wear(2, {Pos::Clothes});
    // Each refused case differs from the accepted one in a single field: owner, tier or source. A
    // failure therefore points to the check that let the record through.
    struct Case {
        const char* name;
        int64_t owner;
        int zs;
        int source;
        bool refreshes;
    };
    const std::vector<Case> cases{
        {"another role's piece", kRole + 1, 2, PropsConst::SourceType::Figure, false},
        {"a tier-3 piece", kRole, 3, PropsConst::SourceType::Figure, false},
        {"a piece of another source", kRole, 2, PropsConst::SourceType::Figure + 1, false},
        {"an own worn tier-2 piece", kRole, 2, PropsConst::SourceType::Figure, true},
    };
    // The accepted case has to stay last. Once it has refreshed the window the button is visible,
    // and a refused case after it would find it so.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is for another position than the piece with the orange line. It serves as the
        // trigger, and the fields set here decide whether the window listens to it.
        forge.record(2, Pos::Belt, [&](D::SC_EQUIP_DETAIL& m) {
            m.set_player_id(c.owner);
            m.set_zs_lv(c.zs);
            m.set_source(c.source);
        });
        EXPECT_EQ(shown(*v, "btnActive"), c.refreshes);
    }
}

// The default options are used here without the four-node table. An empty chain must open without
// an error and select nothing.
TEST(EquipWashResonanceEmpty, TheShippedChainShowsNoNode) {
    ClientFixture t{options(), Start::Loaded};
    t.bus().dispatchEvent(Event::OPEN_EQUIP_WASH_RESONANCE_VIEW);
    t.frames(2);
    auto* v = dynamic_cast<EquipWashResonanceView*>(t.ui().getOpenedUI("EquipWashResonanceView"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getChartUI().size(), 0u);
    // With no node the selection is empty and not 0 or 1, so code that reads the index has to
    // check it first.
    EXPECT_EQ(v->getSelectedIndex(), std::nullopt);
    EXPECT_EQ(v->getCanActiveEffect(), nullptr);
    EXPECT_FALSE(v->getUI()->seekByName("btnActive")->isVisible());
    EXPECT_FALSE(v->getUI()->seekByName("labCantActive")->isVisible());
    EXPECT_FALSE(v->getUI()->seekByName("labActiveCondition")->isVisible());
    EXPECT_TRUE(v->getUI()->seekByName("totalAttArea")->seekByName("noArea")->isVisible());
    // A success reply for a node that is not in the chart must leave the empty selection alone.
    t.bus().dispatchEvent(Event::EQUIP_WASH_RESONANCE_ACTIVE_SUCCESS, 1);
    EXPECT_EQ(v->getSelectedIndex(), std::nullopt);
}

// ---- the wash tab

namespace F = ModuleOpenConst::FunctionId;
using NewView = EquipWashTab::NewAreaView;

// Writes the wash requests as lines: "EQUIP_WASH id [locks] mould [materials]".
struct WashEar : Lifetime {
    // Inside the body the name bus means the parameter, which is the same object as the member.
    // Both listeners stay registered for as long as this object lives.
    explicit WashEar(GlobalEventSet& bus) : bus(bus) {
        bus.addEventListener<&WashEar::onWash>(Event::EQUIP_WASH, this);
        bus.addEventListener<&WashEar::onSave>(Event::EQUIP_WASH_SAVE, this);
    }
    // The listeners are removed by hand, so this object has to be destroyed before the bus. The
    // fixture ensures it by declaring it after the client.
    ~WashEar() {
        bus.removeEventListener<&WashEar::onWash>(Event::EQUIP_WASH, this);
        bus.removeEventListener<&WashEar::onSave>(Event::EQUIP_WASH_SAVE, this);
    }
    template <class T>
    static std::string list(const std::vector<T>& v) {
        // The items are joined by one space without a trailing one: {1, 3, 4} gives "[1 3 4]" and
        // an empty list gives "[]".
        std::string out = "[";
        for (size_t i = 0; i < v.size(); ++i) {
            out += (i ? " " : "") + std::to_string(v[i]);
        }
        return out + "]";
    }
    void onWash(const int64_t& id, const std::vector<int>& locks, const int64_t& mould, const std::vector<int64_t>& adds) {
        // The locks are sorted in a copy, so the tests do not depend on the order in which the tab
        // sends them.
        std::vector<int> sorted = locks;
        std::sort(sorted.begin(), sorted.end());
        // A wash of piece 7 with locks 3 and 1 and no mould reads "EQUIP_WASH 7 [1 3] 0 []". The
        // mould is 0 when none is chosen.
        lines.push_back("EQUIP_WASH " + std::to_string(id) + " " + list(sorted) + " " + std::to_string(mould) + " " +
                        list(adds));
    }
    void onSave(const int64_t& id) { lines.push_back("EQUIP_WASH_SAVE " + std::to_string(id)); }
    // The bus is borrowed, not owned, and is kept so that the destructor can reach it.
    GlobalEventSet& bus;
    Lines lines;
};

// The expected id is worked out from tier and position in the same helper that the set-up uses, so
// the requests can be compared exactly.
const int64_t kClothesId = Forge::pieceId(2, Pos::Clothes);

// The client uses its default config here. With it, a wash without locks costs 5 enchant stones,
// and the bags in the tests below are chosen around that cost.
struct EquipWashTabs : ::testing::Test {
    ClientFixture t{options(), Start::Loaded};
    Forge forge{t};
    WashEar sent{t.bus()};

    void SetUp() override {
        // Both functions are opened before each test body, and so before the tab that a test
        // opens.
        forge.open(F::Equip);
        forge.open(F::EquipEnchant);
    }
    EquipWashManager& model() { return t.module<EquipWashManager>(); }
    Alert& alert() { return t.module<Alert>(); }
    // The log keeps its requests in order, newest at the back. It is returned by reference, so a
    // test reads it as it stands at that moment.
    std::vector<TipsHelper::TipsRequest>& tips() { return t.module<TipsHelper::TipsRequestLog>().requests; }
    // The tab opened by its name with the forge window as its host.
    EquipWashTab* open() {
        TabRequest r;
        r.tabType = 4;
        t.bus().dispatchEvent(Event::OPEN_EQUIP_VIEW, std::optional<TabRequest>(r));
        ::View* host = t.ui().getOpenedUI("EquipView");
        // A missing host is reported here, and the caller's own null check then deals with a tab
        // that did not open.
        EXPECT_NE(host, nullptr);
        return dynamic_cast<EquipWashTab*>(t.ui().open("EquipWashTab", host));
    }
    // The clothes worn with these lines, the bag as given, the tab open on the clothes.
    EquipWashTab* clothes(Wash saved, Wash unsaved = {}, std::vector<std::pair<int64_t, int64_t>> bag = {}) {
        // Wear, record and bag all come before the opening, so the tab is built from complete data
        // and no later update is needed.
        forge.wear(2, {Pos::Clothes});
        forge.record(2, Pos::Clothes, wash(std::move(saved), std::move(unsaved)));
        forge.bag(bag);
        EquipWashTab* tab = open();
        // The guard leaves a failed opening to the ASSERT_NE in the test, which reports it in
        // place of a crash here.
        if (tab) {
            tab->selectEquipByPos(Pos::Clothes);
        }
        return tab;
    }
    engine::Widget& w(EquipWashTab& tab, const std::string& name) {
        auto found = tab.getUI()->seekByName(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Lines count from 1: i = 1 finds "att1". The panel is "oldArea" for the saved lines or
    // "newArea" for the unsaved ones, and both use the same names inside.
    engine::Widget& line(EquipWashTab& tab, const char* panel, int i) {
        return *w(tab, panel).seekByName("att" + std::to_string(i));
    }
    std::string label(engine::Widget& parent, const char* name) {
        auto found = parent.seekByName(name);
        // Some texts sit in a rich label and others in a plain one, so the rich type is tried
        // first. A widget of neither type makes the reference cast below throw std::bad_cast.
        if (auto* rich = dynamic_cast<engine::RichLabel*>(found.get())) {
            return rich->getText();
        }
        return dynamic_cast<engine::Label&>(*found).getText();
    }
    // The bag becomes the contents and announces its change.
    void bagChanged(const std::vector<std::pair<int64_t, int64_t>>& contents) {
        forge.bag(contents);
        // Both lists of changes are empty: the contents were already replaced above, and this call
        // serves to tell the listeners.
        t.module<BagManager>().parseDataUpdateMsg({}, {}, PropsConst::BagType::BAG_TYPE_BAG);
    }
    void closeTips() {
        // The list is checked first because back() on an empty vector is undefined.
        if (!tips().empty()) {
            TipsHelper::hideTips(tips().back().type);
        }
    }
    // A touch on the chooser's mask, away from every control.
    void touchMask() { t.tap(2, 2); }
    void tapLock(EquipWashTab& tab, int i) { t.tap(*line(tab, "oldArea", i).seekByName("imgLock")); }
    std::string lastToast() {
        // The frames give a toast time to appear before the list is read. With no toast the result
        // is an empty string, so a comparison fails in place of a crash.
        t.frames(10);
        const Lines toasts = t.toasts();
        return toasts.empty() ? std::string() : toasts.back();
    }
    int64_t lastAccess() {
        // The search runs from the newest request back and skips tips of other kinds, so an item
        // tip opened later does not hide the answer. 0 means that no such tip was opened.
        for (auto it = tips().rbegin(); it != tips().rend(); ++it) {
            if (auto* d = std::get_if<TipsConst::AccessData>(&it->data)) {
                return d->accessId;
            }
        }
        return 0;
    }
    int64_t lastItemTip() {
        // This is the same backward search for item tips. The two kinds are told apart by the type
        // held in data, not by their position in the log.
        for (auto it = tips().rbegin(); it != tips().rend(); ++it) {
            if (auto* d = std::get_if<TipsConst::NormalPropsData>(&it->data)) {
                return d->tid;
            }
        }
        return 0;
    }
};

// Five lines: orange (0.9) where the mask has a 1.
Wash mask(const char* ones) {
    Wash out;
    for (int i = 0; i < 5; ++i) {
        // All five lines have the same attribute, so the tests that use this differ in nothing but
        // the orange count and its places.
        out.emplace_back(kEquipWashViewsTestHp, ones[i] == '1' ? 0.9 : 0.3);
    }
    return out;
}

// Five stones in the bag are exactly the cost of a wash without locks, so this is also the edge
// case in which a wash can just be paid.
TEST_F(EquipWashTabs, APieceNeverWashedThenWashed) {
    EquipWashTab* tab = clothes({}, {}, {{kEnchantStone, 5}});
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getZsLv(), 2);
    EXPECT_EQ(tab->getViewTitle(), "equipWash");
    EXPECT_EQ(tab->getSelectedPos(), Pos::Clothes);
    EXPECT_TRUE(w(*tab, "imgOldNoAtt").isVisible());
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(line(*tab, "oldArea", i).isVisible()) << "no line, no lock";
    }
    EXPECT_FALSE(w(*tab, "mouldItem").isVisible());
    EXPECT_TRUE(w(*tab, "washConsumeItem").isVisible());
    EXPECT_FALSE(w(*tab, "lockConsumeItem").isVisible());
    // The number owned is coloured and the number needed follows it plain. Owning as much as
    // needed already counts as enough and is green.
    EXPECT_EQ(label(w(*tab, "washConsumeItem"), "labNum"),
              HtmlUtil::color("5", Color::getEnoughGreenStr()) + "/5");
    EXPECT_FALSE(w(*tab, "btnSave").isVisible());
    EXPECT_EQ(label(w(*tab, "btnWash"), "lab"), text(70351));

    t.tap(w(*tab, "btnWash"));
    EXPECT_FALSE(alert().isShown()) << "no orange line: no prompt";
    // The request is compared whole: no locks, mould 0 and no spare pieces.
    EXPECT_EQ(sent.lines, Lines{"EQUIP_WASH " + std::to_string(kClothesId) + " [] 0 []"});

    // The server's answer to the wash is played by a record with nothing saved and five unsaved
    // lines. From then on there is a result to save, and the wash button takes another text.
    forge.record(2, Pos::Clothes, wash({}, mask("01000")));
    EXPECT_TRUE(line(*tab, "newArea", 1).isVisible());
    EXPECT_TRUE(w(*tab, "btnSave").isVisible());
    EXPECT_EQ(label(w(*tab, "btnWash"), "lab"), text(3271));
    EXPECT_EQ(tab->getNewOrangeNum(), 1);
    auto bar = line(*tab, "newArea", 2).seek<engine::ProgressBar>("pbAtt");
    EXPECT_EQ(bar->getTexture(), "equipwash.bar5.png");
    // The bar shows the ratio times the attribute's maximum, rounded down: 22000 * 0.9 = 19800.
    EXPECT_DOUBLE_EQ(bar->getValue(), std::floor(22000 * 0.9));
}

// At least one line has to stay open to washing, so five lines allow four locks. Each number of
// locks has its own cost, checked here for one and for three.
TEST_F(EquipWashTabs, LocksStopOneShortOfTheLineCountAndSetTheCost) {
    EquipWashTab* tab = clothes(mask("00000"), {}, {{kEnchantStone, 99}});
    ASSERT_NE(tab, nullptr);
    tapLock(*tab, 1);
    // The material depends on the number of locks: one lock asks for a spare piece, while three
    // ask for lock stones and no piece.
    EXPECT_EQ(tab->getAddRow().shownCount(), 1u) << "one lock: one spare piece";
    tapLock(*tab, 2);
    tapLock(*tab, 3);
    EXPECT_TRUE(w(*tab, "lockConsumeItem").isVisible()) << "three locks: 25 stones and 2 lock stones";
    EXPECT_EQ(label(w(*tab, "washConsumeItem"), "labNum"), HtmlUtil::color("99", Color::getEnoughGreenStr()) + "/25");
    EXPECT_EQ(tab->getAddRow().shownCount(), 0u);
    tapLock(*tab, 4);
    tapLock(*tab, 5);
    // The fifth lock is refused with a toast, and the four locks set before it stay as they were.
    EXPECT_EQ(lastToast(), text(70354));
    EXPECT_EQ(tab->getLockList(), (std::set<int>{1, 2, 3, 4}));
    tapLock(*tab, 2);
    EXPECT_EQ(tab->getLockList(), (std::set<int>{1, 3, 4})) << "a locked line unlocks";

    // The lock cost is short: its item tip opens and nothing is sent.
    t.tap(w(*tab, "btnWash"));
    // The 99 enchant stones are enough, so the tip that opens must be for the lock stone that is
    // missing.
    EXPECT_EQ(lastItemTip(), kLockStone);
    EXPECT_TRUE(sent.lines.empty());
    // The tip is closed before the next tap on the wash button.
    closeTips();
    bagChanged({{kEnchantStone, 99}, {kLockStone, 2}});
    t.tap(w(*tab, "btnWash"));
    EXPECT_EQ(sent.lines, Lines{"EQUIP_WASH " + std::to_string(kClothesId) + " [1 3 4] 0 []"});
}

// The buttons are the reverse of what one may expect: here the confirming one keeps the lines and
// sends nothing, and the other one washes.
TEST_F(EquipWashTabs, EveryLineOrange) {
    EquipWashTab* tab = clothes(mask("11111"), {}, {{kEnchantStone, 5}});
    ASSERT_NE(tab, nullptr);
    t.tap(w(*tab, "btnWash"));
    ASSERT_TRUE(alert().isShown());
    EXPECT_EQ(alert().shown()->content, text(2189));
    EXPECT_EQ(alert().shown()->yesLabel, text(2191));
    EXPECT_EQ(alert().shown()->noLabel, text(2190));
    alert().pressYes();
    EXPECT_TRUE(sent.lines.empty()) << "the confirming button washes nothing";
    t.tap(w(*tab, "btnWash"));
    alert().pressNo();
    // The second tap brings the prompt again, since its box was not ticked, and this answer sends
    // the one request.
    EXPECT_EQ(sent.lines.size(), 1u) << "the other button goes on";
}

TEST_F(EquipWashTabs, UnlockedOrangeLinesAreOfferedALock) {
    EquipWashTab* tab = clothes(mask("10100"), {}, {{kEnchantStone, 5}});
    ASSERT_NE(tab, nullptr);
    t.tap(w(*tab, "btnWash"));
    ASSERT_TRUE(alert().isShown());
    EXPECT_EQ(alert().shown()->content, text(2186));
    EXPECT_EQ(alert().shown()->yesLabel, text(70352));
    alert().pressYes();
    EXPECT_EQ(tab->getLockList(), (std::set<int>{1, 3}));
    EXPECT_TRUE(sent.lines.empty());
    // Every orange line locked: no prompt; twenty stones are needed now.
    const size_t shown = size_t(alert().shownCount());
    t.tap(w(*tab, "btnWash"));
    // The number of prompts shown so far is compared, which also catches a prompt that opened and
    // closed again.
    EXPECT_EQ(size_t(alert().shownCount()), shown);
    // Two locks need 20 enchant stones and the bag has 5, so the stone's own tip opens and no
    // request is sent.
    EXPECT_EQ(lastItemTip(), kEnchantStone);
    EXPECT_TRUE(sent.lines.empty());
}

// Two orange unsaved lines over none saved would be lost by another wash, so the wash button
// offers to save them. In the second half the counts are swapped, and it is the save button that
// asks.
TEST_F(EquipWashTabs, ABetterResultIsOfferedASaveAndAWorseOneAPrompt) {
    EquipWashTab* tab = clothes(mask("00000"), mask("11000"), {{kEnchantStone, 5}});
    ASSERT_NE(tab, nullptr);
    t.tap(w(*tab, "btnWash"));
    ASSERT_TRUE(alert().isShown());
    EXPECT_EQ(alert().shown()->content, text(2188));
    alert().pressYes();
    // The list holds the save and nothing more: confirming does not also start the wash that was
    // tapped.
    EXPECT_EQ(sent.lines, Lines{"EQUIP_WASH_SAVE " + std::to_string(kClothesId)});

    sent.lines.clear();
    forge.record(2, Pos::Clothes, wash(mask("11000"), mask("00000")));
    t.tap(w(*tab, "btnSave"));
    ASSERT_TRUE(alert().isShown());
    EXPECT_EQ(alert().shown()->content, text(2187));
    alert().pressNo();
    EXPECT_TRUE(sent.lines.empty()) << "the other button only closes";
    t.tap(w(*tab, "btnSave"));
    alert().pressYes();
    EXPECT_EQ(sent.lines, Lines{"EQUIP_WASH_SAVE " + std::to_string(kClothesId)});
}

// Each prompt's box, ticked, silences that prompt alone, whichever button answers it: the
// confirming one or the other.
struct EquipWashPrompts : EquipWashTabs {
    // The four cases run on one tab, one after the other. A ticked box stays in force for the
    // later cases, which is what shows that it silences no prompt but its own.
    void silenceEachPromptAnswering(bool confirm) {
        struct Case {
            const char* name;
            Wash saved, unsaved;
            bool save;
            int flag;
        };
        // The order follows the flags, 1 to 4. The check for flags not yet set looks at the cases
        // from the current one on, so it relies on no flag being used twice.
        const std::vector<Case> cases{
            {"better result", mask("00000"), mask("11000"), false, 1},
            {"every line orange", mask("11111"), {}, false, 2},
            {"unlocked orange", mask("10000"), {}, false, 3},
            {"worse result", mask("11000"), mask("00000"), true, 4},
        };
        // Five stones pay for a wash without locks, so a missing cost does not get in before the
        // prompt.
        EquipWashTab* tab = clothes({}, {}, {{kEnchantStone, 5}});
        ASSERT_NE(tab, nullptr);
        for (size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(c.name);
            forge.record(2, Pos::Clothes, wash(c.saved, c.unsaved));
            // For the second case this checks flags 2, 3 and 4. It fails if ticking the first box
            // had set one of them too.
            for (size_t j = i; j < cases.size(); ++j) {
                EXPECT_FALSE(model().getIsNoRemind(cases[j].flag)) << "flag " << cases[j].flag << " not yet";
            }
            t.tap(w(*tab, c.save ? "btnSave" : "btnWash"));
            ASSERT_TRUE(alert().isShown());
            alert().setChecked(true);
            // The flag is read before any button is pressed: ticking the box stores it at once,
            // without waiting for the answer.
            EXPECT_TRUE(model().getIsNoRemind(c.flag)) << "recorded as it is ticked";
            if (confirm) {
                alert().pressYes();
            } else {
                alert().pressNo();
            }
            EXPECT_TRUE(model().getIsNoRemind(c.flag));
            // The answer may have sent a request, so the same lines are delivered once more and
            // the second tap meets the same saved and unsaved lines as the first.
            forge.record(2, Pos::Clothes, wash(c.saved, c.unsaved));
            const int before = alert().shownCount();
            t.tap(w(*tab, c.save ? "btnSave" : "btnWash"));
            EXPECT_EQ(alert().shownCount(), before) << "silenced from then on";
        }
    }
};

// The two answers need separate tests. The flags stay set in the manager, so a second run on the
// same client would fail its first check.
TEST_F(EquipWashPrompts, EachDoNotRemindBoxSilencesOnlyItsPromptAnsweredYes) { silenceEachPromptAnswering(true); }

TEST_F(EquipWashPrompts, EachDoNotRemindBoxSilencesOnlyItsPromptAnsweredNo) { silenceEachPromptAnswering(false); }

// A box ticked and then unticked leaves its prompt asking.
TEST_F(EquipWashTabs, ABoxTickedThenUntickedLeavesThePromptAsking) {
    EquipWashTab* tab = clothes(mask("11111"), {}, {{kEnchantStone, 5}});
    ASSERT_NE(tab, nullptr);
    t.tap(w(*tab, "btnWash"));
    ASSERT_TRUE(alert().isShown());
    alert().setChecked(true);
    alert().setChecked(false);
    alert().pressNo();
    // Flag 2 belongs to the prompt for a piece with all lines orange. Unticking must take back the
    // flag that ticking had set.
    EXPECT_FALSE(model().getIsNoRemind(2));
    // The other button went on with the wash, so the record is delivered again to have the same
    // five orange lines for the next tap.
    forge.record(2, Pos::Clothes, wash(mask("11111"), {}));
    const int before = alert().shownCount();
    t.tap(w(*tab, "btnWash"));
    EXPECT_EQ(alert().shownCount(), before + 1) << "asked again";
}

// A chosen mould replaces the new lines by a preview and sets the locks aside. The locks are
// hidden and left out of the request but kept in the tab, so they come back with the mould's
// removal.
TEST_F(EquipWashTabs, AMouldPreviewsItsLinesAndWashesWithoutLocks) {
    EquipWashTab* tab = clothes(mask("10000"), {}, {{kEnchantStone, 10}, {kHpMould, 3}, {kAtkMould, 1}});
    ASSERT_NE(tab, nullptr);
    tapLock(*tab, 2);
    ASSERT_TRUE(w(*tab, "mouldItem").isVisible());
    EXPECT_EQ(tab->getMouldShowDataList(), (std::vector<EquipWashTab::MouldEntry>{{kHpMould, 3}}))
        << "the attack mould does not fit the clothes";
    t.tap(w(*tab, "mouldItem"));
    EXPECT_TRUE(tab->getIsShowMouldListArea());
    ASSERT_NE(tab->getMouldCell(kHpMould), nullptr);
    t.tap(*tab->getMouldCell(kHpMould));
    EXPECT_EQ(tab->getNowSelectMould(), (EquipWashTab::MouldEntry{kHpMould, 3}));
    EXPECT_EQ(tab->getNewAreaView(), NewView::MouldPreview);
    EXPECT_EQ(label(line(*tab, "newArea", 4), "labAttType"), AttConst::getAttStr(105));
    // The preview knows which attribute a line will get but not its value, so this picture stands
    // in the value's place.
    EXPECT_TRUE(line(*tab, "newArea", 4).seekByName("imgQs")->isVisible());
    EXPECT_FALSE(line(*tab, "newArea", 4).seekByName("labAttValue")->isVisible());
    EXPECT_EQ(line(*tab, "newArea", 1).seek<engine::ProgressBar>("pbAtt")->getTexture(), "equipwash.bar5.png")
        << "in the look of the current line";
    EXPECT_FALSE(line(*tab, "oldArea", 1).seekByName("imgLock")->isVisible());
    EXPECT_EQ(tab->getLockList(), (std::set<int>{2})) << "the locks stay while hidden";
    EXPECT_EQ(label(w(*tab, "btnWash"), "lab"), text(70350));

    // The same kind again changes nothing.
    const bool had = tab->getLastWashHasMould();
    // Tapping the chosen cell again is not a way to drop the mould. It must also leave the state
    // of the last wash untouched.
    t.tap(*tab->getMouldCell(kHpMould));
    EXPECT_EQ(tab->getLastWashHasMould(), had);
    touchMask();
    EXPECT_FALSE(tab->getIsShowMouldListArea()) << "a touch on the mask closes the chooser";
    // The closed state changes at once but the area still fades out, so the widget is checked
    // after the tween's time and a little more.
    t.advance(EquipWashTab::kTweenTime + 0.1);
    EXPECT_FALSE(w(*tab, "mouldListArea").isVisible()) << "faded out, it takes no touch";

    t.tap(w(*tab, "btnWash"));
    EXPECT_FALSE(alert().isShown()) << "an unlocked orange line, but a mould: no prompt, and no spare piece asked";
    EXPECT_EQ(sent.lines, Lines{"EQUIP_WASH " + std::to_string(kClothesId) + " [] 1033202 []"});
    // The view turns to the result as soon as the wash is sent, before any record has come back.
    EXPECT_EQ(tab->getNewAreaView(), NewView::Result);
    forge.record(2, Pos::Clothes, wash(mask("10000"), mask("11100")));
    EXPECT_EQ(tab->getNewAreaView(), NewView::Result) << "the result shows";
    // The unsaved lines have three orange and the saved ones have one, so this save is not held up
    // by the prompt for a worse result.
    t.tap(w(*tab, "btnSave"));
    EXPECT_EQ(tab->getNewAreaView(), NewView::MouldPreview) << "a save returns to the preview";
    t.tap(w(*tab, "btnSubtract"));
    EXPECT_EQ(tab->getNowSelectMould(), std::nullopt);
    EXPECT_EQ(tab->getNewAreaView(), NewView::Result);
    EXPECT_TRUE(line(*tab, "oldArea", 1).seekByName("imgLock")->isVisible());
}

// What a bag change does to the chosen pieces depends on the mould: without one they stay, with
// one they are cleared and the mould's count is read again.
TEST_F(EquipWashTabs, ABagUpdateRefreshesOrDropsTheMould) {
    EquipWashTab* tab = clothes(mask("10000"), {}, {{kEnchantStone, 5}, {kHpMould, 3}});
    ASSERT_NE(tab, nullptr);
    // One lock is needed because a spare piece slot appears with it.
    tapLock(*tab, 2);
    ASSERT_EQ(tab->getAddRow().shownCount(), 1u);
    // The id is put straight into the slot's own list, so no such piece has to be in the bag for
    // this test.
    tab->getAddRow().getSlots()[0].selection->push_back(777);
    bagChanged({{kEnchantStone, 5}, {kHpMould, 3}});
    EXPECT_EQ(tab->getAddRow().chosenIds(), std::vector<int64_t>{777}) << "without a mould the chosen pieces stay";

    t.tap(w(*tab, "mouldItem"));
    t.tap(*tab->getMouldCell(kHpMould));
    touchMask();
    // A second id is added while the mould is chosen, so the list is certainly not empty before
    // the update that should clear it.
    tab->getAddRow().getSlots()[0].selection->push_back(778);
    bagChanged({{kEnchantStone, 5}, {kHpMould, 2}});
    EXPECT_EQ(tab->getNowSelectMould(), (EquipWashTab::MouldEntry{kHpMould, 2})) << "the new count";
    EXPECT_TRUE(tab->getAddRow().chosenIds().empty()) << "the chosen pieces go";
    EXPECT_EQ(tab->getNewAreaView(), NewView::MouldPreview);

    // The last mould of the kind leaves: the selection goes with it.
    bagChanged({{kEnchantStone, 5}});
    EXPECT_EQ(tab->getNowSelectMould(), std::nullopt);
    EXPECT_FALSE(w(*tab, "mouldItem").isVisible());
    tapLock(*tab, 2);
    t.tap(w(*tab, "btnWash"));
    ASSERT_TRUE(alert().isShown()) << "without the mould the unlocked orange line is asked about again";
    alert().pressNo();
    ASSERT_FALSE(sent.lines.empty());
    // The last request must not carry the id of the mould that left the bag.
    EXPECT_EQ(sent.lines.back().find("1033202"), std::string::npos) << sent.lines.back();
}

TEST_F(EquipWashTabs, AnOpenChooserFollowsTheBag) {
    EquipWashTab* tab = clothes(mask("10000"), {}, {{kEnchantStone, 5}, {kHpMould, 3}});
    ASSERT_NE(tab, nullptr);
    t.tap(w(*tab, "mouldItem"));
    ASSERT_TRUE(tab->getIsShowMouldListArea());
    // A missing cell gives a readable text, so the comparison fails with "no cell" in its message
    // in place of a crash.
    auto countOf = [&](int64_t tid) {
        // The cell is looked up anew at each call, because a bag change replaces the cells and an
        // older pointer would show the old one.
        auto cell = tab->getMouldCell(tid);
        return cell ? label(*cell, "lblNum") : std::string("no cell");
    };
    EXPECT_EQ(countOf(kHpMould), "3");
    ASSERT_NE(tab->getMouldCell(kHpMould), nullptr);
    // The chooser's grid content (the chooser itself stands over its mask while open).
    engine::Widget* cells = tab->getMouldCell(kHpMould)->getParent();
    // The container is taken once and used after the rebuilds, so it has to outlive its cells.
    ASSERT_NE(cells, nullptr);

    bagChanged({{kEnchantStone, 5}, {kHpMould, 2}});
    ASSERT_TRUE(tab->getIsShowMouldListArea()) << "a bag change leaves the chooser open";
    EXPECT_EQ(countOf(kHpMould), "2") << "the cell shows the bag's new count";
    // Counting the children shows that the old cell was removed, which a lookup by mould id could
    // not tell.
    EXPECT_EQ(cells->getChildren().size(), 1u) << "one cell per usable mould, the old one gone";
    t.tap(*tab->getMouldCell(kHpMould));
    EXPECT_EQ(tab->getNowSelectMould(), (EquipWashTab::MouldEntry{kHpMould, 2})) << "the rebuilt cell picks the new count";

    bagChanged({{kEnchantStone, 5}});
    EXPECT_EQ(tab->getMouldCell(kHpMould), nullptr) << "the last mould left the bag: its cell goes";
    EXPECT_TRUE(cells->getChildren().empty());
}

// Leaving the tab resets what belongs to one visit: the open chooser, the chosen mould and the
// locks. The tab is still read after its closing, which relies on the UI keeping the closed tab
// for a while.
TEST_F(EquipWashTabs, TheChooserClosesWhenTheTabIsLeft) {
    EquipWashTab* tab = clothes(mask("10000"), {}, {{kHpMould, 1}});
    ASSERT_NE(tab, nullptr);
    t.tap(w(*tab, "mouldItem"));
    ASSERT_TRUE(tab->getIsShowMouldListArea());
    t.tap(*tab->getMouldCell(kHpMould));
    t.ui().close("EquipWashTab");
    EXPECT_FALSE(tab->getIsShowMouldListArea());
    EXPECT_EQ(tab->getNowSelectMould(), std::nullopt);
    EXPECT_TRUE(tab->getLockList().empty());
}

TEST_F(EquipWashTabs, APieceTakenOffShowsWhereToGetOne) {
    EquipWashTab* tab = clothes(mask("00000"));
    ASSERT_NE(tab, nullptr);
    // The piece leaves through the update of the tier-2 equipment bag, with its id in the list of
    // removed ones, so the open tab has to notice by itself.
    t.module<RoleEquipManager>().parseDataUpdateMsg({}, {kClothesId}, PropsConst::getEquipBagTypeByZsLv(2));
    EXPECT_TRUE(w(*tab, "noEquipArea").isVisible());
    EXPECT_FALSE(w(*tab, "btnArea").isVisible());
    t.tap(w(*tab, "btnGetEquip"));
    // The id is 1200 plus the position, so the tip leads to pieces for the selected slot.
    EXPECT_EQ(lastAccess(), 1200 + Pos::Clothes);
}

// The arrow shows the new power against the saved one: 120 - 100 gives a green 20, and 90 - 100
// gives a red 10 without a minus sign. Equal powers hide both arrow and difference.
TEST_F(EquipWashTabs, TheCombatPowersCompare) {
    EquipWashTab* tab = clothes(mask("00000"), mask("10000"));
    ASSERT_NE(tab, nullptr);
    auto& fight = *w(*tab, "newArea").seekByName("fightArea");
    struct Case {
        int64_t id, fight, fightNew;
        bool arrow;
        std::string picture, diff;
    };
    for (const Case& c : {Case{kClothesId, 100, 120, true, "common2.Icon_41.png", HtmlUtil::color("20", Color::getEnoughGreenStr())},
                          Case{kClothesId, 100, 90, true, "common2.Icon_42.png", HtmlUtil::color("10", Color::getNotEnoughRedStr())},
                          Case{kClothesId, 100, 100, false, "", ""}}) {
        t.bus().dispatchEvent(Event::EQUIP_WASH_GET_FIGHT_BACK, c.id, c.fight, c.fightNew);
        EXPECT_EQ(label(fight, "labFight"), std::to_string(c.fightNew));
        EXPECT_EQ(fight.seekByName("imgArrow")->isVisible(), c.arrow);
        EXPECT_EQ(fight.seekByName("labValue")->isVisible(), c.arrow);
        if (c.arrow) {
            EXPECT_EQ(fight.seek<engine::Picture>("imgArrow")->getTexture(), c.picture);
            EXPECT_EQ(label(fight, "labValue"), c.diff);
        }
    }
    // The reply for id 999 carries 5. The label must keep the 100 left by the last case above, so
    // the order of the two parts matters.
    t.bus().dispatchEvent(Event::EQUIP_WASH_GET_FIGHT_BACK, int64_t(999), int64_t(1), int64_t(5));
    EXPECT_EQ(label(fight, "labFight"), "100") << "another piece's reply is ignored";
}

// One lock asks for a spare piece, and the bag has none to offer. The 10 stones keep the stone
// cost from being the reason, so the tip is the one for the piece.
TEST_F(EquipWashTabs, AMaterialCellWithoutCandidatesOpensItsWhereToGet) {
    EquipWashTab* tab = clothes(mask("00000"), {}, {{kEnchantStone, 10}});
    ASSERT_NE(tab, nullptr);
    tapLock(*tab, 1);
    t.tap(w(*tab, "btnWash"));
    EXPECT_EQ(lastAccess(), 2000) << "colour 4, star 0";
    EXPECT_TRUE(sent.lines.empty());
}

// This test has its own client because the lock table must be replaced before loading. Its single
// row asks for a spare piece with colour 5 and star 2 even without a lock.
TEST(EquipWashTabOrange, AnOrangeRequirementOpensItsOwnWhereToGet) {
    ClientFixture t{options({{"config/equip_wash_lock_cfg.tbl",
                              "return { [1] = { lock_num = 0, consume = { { tid = 1033117, num = 1 } }, add = { { pos = "
                              "{4}, default_color = 5, zhuansheng = 2, star = 2, num = 1 } } } }"}}),
                    Start::Loaded};
    Forge forge{t};
    forge.open(F::Equip);
    forge.wear(2, {Pos::Clothes});
    forge.record(2, Pos::Clothes, wash({}));
    // The one stone that the row asks for is in the bag, so the spare piece is all that is
    // missing.
    forge.bag({{kEnchantStone, 1}});
    auto* tab = dynamic_cast<EquipWashTab*>(t.ui().open("EquipWashTab"));
    ASSERT_NE(tab, nullptr);
    tab->selectEquipByPos(Pos::Clothes);
    // The number of lines follows the replaced table: one row gives one line.
    EXPECT_EQ(t.module<EquipWashManager>().getMaxAttNum(), 1);
    t.tap(*tab->getUI()->seekByName("btnWash"));
    const auto& tips = t.module<TipsHelper::TipsRequestLog>().requests;
    ASSERT_FALSE(tips.empty());
    // Colour 5 with star 2 leads to 2102, where the default table's colour 4 with star 0 leads to
    // 2000.
    EXPECT_EQ(std::get<TipsConst::AccessData>(tips.back().data).accessId, 2102);
}

// Three pieces are worn in different states, and the bag is left empty so that no wash can be
// paid. The red point must then come from the unsaved result on the clothes.
TEST_F(EquipWashTabs, RedPointsPickTheFirstSelectionAndLightTheResonanceButton) {
    forge.wear(2, {Pos::Weapon2, Pos::Clothes, Pos::Ring});
    forge.record(2, Pos::Weapon2, wash(mask("00000")));
    forge.record(2, Pos::Clothes, wash({}, mask("00000")));
    forge.record(2, Pos::Ring, wash(mask("11000")));
    EquipWashTab* tab = open();
    ASSERT_NE(tab, nullptr);
    // A red point is a child widget added under a fixed name, so its presence is tested and not
    // its visibility.
    auto badged = [&](const std::string& name) { return w(*tab, name).getChildByName(ThingTipIcon::kAreaName) != nullptr; };
    EXPECT_EQ(tab->getSelectedPos(), Pos::Clothes) << "the first slot with a red point";
    EXPECT_TRUE(badged("entry" + std::to_string(Pos::Clothes))) << "an unsaved result over no saved line";
    EXPECT_FALSE(badged("entry" + std::to_string(Pos::Weapon2))) << "nothing to pay a wash with";
    EXPECT_TRUE(badged("btnResonance")) << "two orange lines, no node active";
    // Two active nodes leave the two orange lines without a node to activate, and the button loses
    // its red point while the tab is open.
    model().setResonanceActiveNum(2);
    EXPECT_FALSE(badged("btnResonance"));

    t.tap(w(*tab, "btnResonance"));
    EXPECT_NE(t.ui().getOpenedUI("EquipWashResonanceView"), nullptr);
    t.ui().close("EquipWashResonanceView");

    // The selection survives leaving the tab, unless the host clears it.
    tab->selectEquipByPos(Pos::Ring);
    // The ring was selected because it is not the tab's own first choice. If the selection were
    // made anew at opening, the clothes would come back.
    t.ui().close("EquipWashTab");
    tab = dynamic_cast<EquipWashTab*>(t.ui().open("EquipWashTab", t.ui().getOpenedUI("EquipView")));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getSelectedPos(), Pos::Ring);
    // After clearing, the selection is empty, so the call below also shows that an unknown
    // position does not fall back to some slot.
    tab->clearSelectData();
    EXPECT_EQ(tab->getSelectedPos(), std::nullopt);
    tab->selectEquipByPos(99);
    EXPECT_EQ(tab->getSelectedPos(), std::nullopt) << "no slot at that position";
}

// The success event alone starts the effect and the sound. No wash was tapped and no record has
// arrived.
TEST_F(EquipWashTabs, AnAcceptedWashPlaysItsEffectAndSound) {
    EquipWashTab* tab = clothes(mask("00000"));
    ASSERT_NE(tab, nullptr);
    auto newArea = tab->getUI()->seekByName("newArea");
    // The effect is added as a child of the panel, so it is recognised by one child more than
    // before.
    const size_t before = newArea->getChildren().size();
    t.bus().dispatchEvent(Event::EQUIP_WASH_SUCCESS, int64_t(kClothesId));
    EXPECT_EQ(newArea->getChildren().size(), before + 1) << "effect 7403";
    const Lines sounds = t.soundsPlayed();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound/ui/ui_xilian01.ogg"), sounds.end());
}

TEST_F(EquipWashTabs, AShortListAndARatioInNoBandAreDrawnSafely) {
    // Three saved lines of five; the second in the gap between two bands.
    EquipWashTab* tab = clothes({{kEquipWashViewsTestAtk, 0.9}, {kEquipWashViewsTestAtk, 0.395}, {kEquipWashViewsTestHp, 0.5}});
    ASSERT_NE(tab, nullptr);
    struct Case {
        int line;
        bool shown;
        std::string style;
        double value;
    };
    for (const Case& c : {Case{1, true, "equipwash.bar5.png", 495}, Case{2, true, "", std::floor(550 * 0.395)},
                          Case{3, true, "equipwash.bar3.png", 11000}, Case{4, false, "", 0}, Case{5, false, "", 0}}) {
        engine::Widget& l = line(*tab, "oldArea", c.line);
        EXPECT_EQ(l.isVisible(), c.shown) << "line " << c.line;
        if (c.shown) {
            auto bar = l.seek<engine::ProgressBar>("pbAtt");
            EXPECT_EQ(bar->getTexture(), c.style) << "line " << c.line;
            EXPECT_DOUBLE_EQ(bar->getValue(), c.value) << "line " << c.line;
        }
    }
    // Of the ratios 0.9, 0.395 and 0.5 just the first counts as orange. The two missing lines must
    // not add to the count.
    EXPECT_EQ(tab->getOldOrangeNum(), 1) << "over the drawn lines";
}

// The slot list stands where the left lists of full-screen windows do, as tall as the screen
// leaves them, and glides to a selected slot out of view.
TEST(EquipWashTabList, TakesTheLeftListPlaceAndGlidesToTheSelection) {
    // The heights are the screen minus both gaps: 720 - 78 - 26 = 616, and 540 - 58.5 - 19.5 =
    // 462.
    struct Case {
        engine::Size screen;
        double top, height;
    };
    // Scale 1: gaps 78 and 26; a 540-high screen scales them by 0.75.
    for (const Case& c : {Case{{1280, 720}, 78, 616}, Case{{1280, 540}, 58.5, 462}}) {
        ClientFixture client{options(), Start::Loaded};
        Forge f{client};
        f.open(F::Equip);
        f.open(F::EquipEnchant);
        // The size is set before the tab opens, so the list is laid out for this screen from the
        // start.
        client.engine().app().setScreenSize(c.screen);
        f.wear(2, {Pos::Clothes});
        TabRequest r;
        r.tabType = 4;
        client.bus().dispatchEvent(Event::OPEN_EQUIP_VIEW, std::optional<TabRequest>(r));
        auto* tab = dynamic_cast<EquipWashTab*>(client.ui().open("EquipWashTab", client.ui().getOpenedUI("EquipView")));
        ASSERT_NE(tab, nullptr);
        auto list = tab->getUI()->seek<engine::ScrollView>("lvEquip");
        EXPECT_DOUBLE_EQ(list->getPosition().y, c.top) << c.screen.height;
        EXPECT_DOUBLE_EQ(list->getSize().height, c.height) << c.screen.height;

        // Ten rows of 60: the last one is out of view only on the short screen.
        const double target = std::max(0.0, 600 - c.height);
        // This selects the last row. On the tall screen 600 - 616 is below zero, so the target is
        // 0 and nothing scrolls; on the short one it is 600 - 462 = 138.
        tab->selectEquipByPos(Pos::Grail);
        EXPECT_DOUBLE_EQ(list->getScrollOffset().y, 0) << "the list does not jump";
        if (target > 0) {
            // Halfway through the scroll time the offset must lie strictly between both ends,
            // which neither a jump nor a missing scroll would satisfy.
            client.advance(engine::ScrollView::kScrollTime / 2);
            EXPECT_GT(list->getScrollOffset().y, 0) << "under way";
            EXPECT_LT(list->getScrollOffset().y, target) << "under way";
        }
        client.advance(engine::ScrollView::kScrollTime);
        EXPECT_DOUBLE_EQ(list->getScrollOffset().y, target) << c.screen.height;
        tab->selectEquipByPos(Pos::Weapon2);
        client.advance(engine::ScrollView::kScrollTime + 0.1);
        EXPECT_DOUBLE_EQ(list->getScrollOffset().y, 0) << "back to the first slot";
    }
}

TEST_F(EquipWashTabs, ClosedWindowsLeaveNoListenerBehind) {
    forge.wear(2, {Pos::Clothes});
    forge.record(2, Pos::Clothes, wash(mask("10000")));
    // Four sources of events are counted, since a window may listen to the managers as well as to
    // the bus. The fixture's own recorder is in both counts and cancels out.
    auto counts = [&] {
        return std::vector<size_t>{t.bus().listenerCount(), model().listenerCount(),
                                   t.module<BagManager>().listenerCount(), t.module<RoleEquipManager>().listenerCount()};
    };
    const std::vector<size_t> before = counts();
    EquipWashTab* tab = open();
    ASSERT_NE(tab, nullptr);
    t.tap(w(*tab, "btnResonance"));
    ASSERT_NE(t.ui().getOpenedUI("EquipWashResonanceView"), nullptr);
    // This makes the last check meaningful: the open windows did add listeners, so equal counts at
    // the end mean that they were removed.
    EXPECT_NE(counts(), before);
    t.ui().close("EquipWashResonanceView");
    t.ui().close("EquipWashTab");
    t.ui().close("EquipView");
    // Closed windows stay cached for a time and may still listen. Going well past that time lets
    // the cache drop them before the counts are compared.
    t.advance(double(UI::kCacheSeconds) + 60);
    t.frames(3);
    EXPECT_EQ(counts(), before);
}

} // namespace
