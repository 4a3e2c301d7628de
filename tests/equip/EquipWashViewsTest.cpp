#include <gtest/gtest.h>

#include <functional>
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
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "game/att/AttConst.h"
#include "game/equipData/EquipDataEvents.h"
#include "game/equipWash/EquipWashEvents.h"
#include "game/equipWash/model/EquipWashManager.h"
#include "game/equipWash/view/EquipWashResonanceView.h"
#include "game/props/PropsConst.h"
#include "support/BusRecorder.h"

namespace {

using namespace forgetest;
namespace D = EquipDataProtocol;
namespace Pos = PropsConst::EquipSubType;
using Wash = WashLines;
using Lines = std::vector<std::string>;
constexpr int64_t kHp = 102, kAtk = 103;


// Five lines of which `orange` are orange.
Wash lines(int orange) {
    Wash out;
    for (int i = 0; i < 5; ++i) {
        out.emplace_back(i < orange ? kHp : kAtk, i < orange ? 0.9 : 0.3);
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

std::string text(int64_t id) { return LanguageUtil::getLanguage(id); }
template <class... A>
std::string text(int64_t id, const A&... args) {
    return LanguageUtil::getLanguage(id, args...);
}

struct EquipWashResonance : ::testing::Test {
    ClientFixture t{options({{"config/equip_wash_suit_cfg.tbl", kNodes}}), Start::Loaded};
    Forge forge{t};
    BusRecorder sent{t.bus(), Event::EQUIP_WASH_GET_RESONANCE_FIGHT, Event::EQUIP_WASH_RESONANCE_ACTIVE};

    EquipWashManager& model() { return t.module<EquipWashManager>(); }
    // The own worn tier-2 pieces with these numbers of saved orange lines, from the weapon on.
    void orange(std::vector<int> perPiece) {
        std::vector<int> positions;
        for (size_t i = 0; i < perPiece.size(); ++i) {
            positions.push_back(Pos::Clothes + int(i));
        }
        forge.wear(2, positions);
        for (size_t i = 0; i < perPiece.size(); ++i) {
            forge.record(2, positions[i], wash(lines(perPiece[i])));
        }
    }
    EquipWashResonanceView* open(int activeNum) {
        model().setResonanceActiveNum(activeNum);
        t.bus().dispatchEvent(Event::OPEN_EQUIP_WASH_RESONANCE_VIEW);
        t.frames(2);
        return dynamic_cast<EquipWashResonanceView*>(t.ui().getOpenedUI("EquipWashResonanceView"));
    }
    static bool shown(EquipWashResonanceView& v, const char* name) {
        auto w = v.getUI()->seekByName(name);
        EXPECT_NE(w, nullptr) << name;
        return w && w->isVisible();
    }
    static std::string rich(EquipWashResonanceView& v, const char* name) {
        return v.getUI()->seek<engine::RichLabel>(name)->getText();
    }
    static std::string icon(EquipWashResonanceView& v, int index) {
        return v.getChartUI().getPointWidget(index)->seek<engine::Picture>("imgIcon")->getTexture();
    }
    static double scrollX(EquipWashResonanceView& v) { return v.getUI()->seek<engine::ScrollView>("sv")->getScrollOffset().x; }
    static std::string notMet() { return HtmlUtil::color(text(70337), Color::getNotEnoughRedStr()); }
    static std::string activated() { return HtmlUtil::color(text(60096), Color::getEnoughGreenStr()); }
};

TEST_F(EquipWashResonance, NothingActiveAndNoOrangeLine) {
    EquipWashResonanceView* v = open(0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(sent.lines, Lines{"EQUIP_WASH_GET_RESONANCE_FIGHT"});
    EXPECT_EQ(v->getSelectedIndex(), 1);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(icon(*v, i).find("Light"), std::string::npos) << "node " << i << " inactive";
    }
    EXPECT_EQ(v->getChartUI().getPointWidget(1)->seek<engine::Label>("labAttType")->getText(), AttConst::getAttStr(kAtk))
        << "a big node names its first attribute";
    ASSERT_NE(v->getCanActiveEffect(), nullptr);
    EXPECT_EQ(v->getCanActiveEffect()->getParent(), v->getChartUI().getPointWidget(1).get());
    EXPECT_FALSE(v->getCanActiveEffect()->isVisible());
    EXPECT_FALSE(shown(*v, "btnActive"));
    EXPECT_TRUE(shown(*v, "labCantActive"));
    EXPECT_EQ(rich(*v, "labCantActive"), notMet());
    EXPECT_EQ(v->getUI()->seek<engine::Label>("labRightTitle")->getText(), text(70339, 1));
    EXPECT_NE(rich(*v, "labActiveCondition").find(text(70336, 0)), std::string::npos);
    EXPECT_FALSE(shown(*v, "fightArea")) << "until the combat power arrives";
}

TEST_F(EquipWashResonance, TwoOrangeLinesOpenNodeOneAndATapSelectsWithoutScrolling) {
    orange({2});
    EquipWashResonanceView* v = open(0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getSelectedIndex(), 1);
    EXPECT_TRUE(shown(*v, "btnActive"));
    EXPECT_FALSE(shown(*v, "labCantActive"));
    EXPECT_TRUE(v->getCanActiveEffect()->isVisible()) << "on node 1";
    t.tap(*v->getUI()->seekByName("btnActive"));
    EXPECT_EQ(sent.lines.back(), "EQUIP_WASH_RESONANCE_ACTIVE");

    t.tap(*v->getChartUI().getPointWidget(2));
    EXPECT_EQ(v->getSelectedIndex(), 2);
    EXPECT_FALSE(shown(*v, "btnActive")) << "node 2 is not the next one";
    EXPECT_EQ(rich(*v, "labCantActive"), notMet());
    const std::string title = v->getUI()->seek<engine::Label>("labRightTitle")->getText();
    EXPECT_EQ(title, text(70339, 2));

    t.tap(*v->getChartUI().getPointWidget(2));
    EXPECT_EQ(v->getSelectedIndex(), 2) << "the same node again changes nothing";
    // Node 3 stands right of the middle: a tap selects it and the view stays where it is.
    ASSERT_DOUBLE_EQ(scrollX(*v), 0);
    t.tap(*v->getChartUI().getPointWidget(3));
    EXPECT_EQ(v->getSelectedIndex(), 3);
    EXPECT_DOUBLE_EQ(scrollX(*v), 0) << "a tap does not scroll";
}

TEST_F(EquipWashResonance, EveryNodeActiveSelectsTheLastAndScrollsToIt) {
    orange({5, 5});
    EquipWashResonanceView* v = open(4);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getCanActiveEffect(), nullptr) << "no next node: no effect";
    EXPECT_EQ(v->getSelectedIndex(), 4);
    EXPECT_GT(scrollX(*v), 0) << "the automatic selection scrolls";
    EXPECT_EQ(rich(*v, "labCantActive"), activated());
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NE(icon(*v, i).find("Light"), std::string::npos) << "node " << i << " active";
    }
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Picture>(v->getChartUI().getLineWidget(4))->getTexture(), ResonanceChartUI::kLitLine);
}

TEST_F(EquipWashResonance, TheTotalPanelSumsTheActiveNodes) {
    EquipWashResonanceView* v = open(0);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->getUI()->seekByName("totalAttArea")->seekByName("noArea")->isVisible());
    EXPECT_EQ(v->getUI()->seek<engine::ListView>("lvTotalAtt")->getItemCount(), 0u);

    model().setResonanceActiveNum(2);
    EXPECT_FALSE(v->getUI()->seekByName("totalAttArea")->seekByName("noArea")->isVisible());
    auto list = v->getUI()->seek<engine::ListView>("lvTotalAtt");
    ASSERT_EQ(list->getItemCount(), 2u) << "attack, and life once";
    EXPECT_EQ(list->getItem(1)->seek<engine::RichLabel>("labType")->getText(), AttConst::getAttStr(kHp));
    EXPECT_EQ(list->getItem(1)->seek<engine::RichLabel>("labValue")->getText(), AttConst::autoConvertAttValueStr(kHp, 1200));
    EXPECT_NE(icon(*v, 2).find("Light"), std::string::npos) << "the count change lights node 2";

    auto panel = v->getUI()->seekByName("totalAttArea");
    t.tap(*v->getUI()->seekByName("btnTotalAtt"));
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(EquipWashResonance, ASuccessPlaysOnTheNodeAndSelectsTheNext) {
    orange({5});
    EquipWashResonanceView* v = open(0);
    ASSERT_NE(v, nullptr);
    const size_t children1 = v->getChartUI().getPointWidget(1)->getChildren().size();
    t.bus().dispatchEvent(Event::EQUIP_WASH_RESONANCE_ACTIVE_SUCCESS, 1);
    EXPECT_EQ(v->getChartUI().getPointWidget(1)->getChildren().size(), children1 + 1) << "effect 7402 on node 1";
    EXPECT_EQ(v->getSelectedIndex(), 2);

    model().setResonanceActiveNum(4);
    v->getUI()->seek<engine::ScrollView>("sv")->setScrollOffset({0, 0});
    t.tap(*v->getChartUI().getPointWidget(3));
    const size_t children4 = v->getChartUI().getPointWidget(4)->getChildren().size();
    t.bus().dispatchEvent(Event::EQUIP_WASH_RESONANCE_ACTIVE_SUCCESS, 4);
    EXPECT_EQ(v->getChartUI().getPointWidget(4)->getChildren().size(), children4 + 1);
    EXPECT_EQ(v->getSelectedIndex(), 3) << "no node after the last: nothing new is selected";
}

TEST_F(EquipWashResonance, TheCombatPowerShowsUntilTheWindowCloses) {
    EquipWashResonanceView* v = open(0);
    ASSERT_NE(v, nullptr);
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
    ASSERT_FALSE(shown(*v, "btnActive"));
    forge.wear(2, {Pos::Clothes});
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forge.record(2, Pos::Belt, [&](D::SC_EQUIP_DETAIL& m) {
            m.set_player_id(c.owner);
            m.set_zs_lv(c.zs);
            m.set_source(c.source);
        });
        EXPECT_EQ(shown(*v, "btnActive"), c.refreshes);
    }
}

TEST(EquipWashResonanceEmpty, TheShippedChainShowsNoNode) {
    ClientFixture t{options(), Start::Loaded};
    t.bus().dispatchEvent(Event::OPEN_EQUIP_WASH_RESONANCE_VIEW);
    t.frames(2);
    auto* v = dynamic_cast<EquipWashResonanceView*>(t.ui().getOpenedUI("EquipWashResonanceView"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getChartUI().size(), 0u);
    EXPECT_EQ(v->getSelectedIndex(), std::nullopt);
    EXPECT_EQ(v->getCanActiveEffect(), nullptr);
    EXPECT_FALSE(v->getUI()->seekByName("btnActive")->isVisible());
    EXPECT_FALSE(v->getUI()->seekByName("labCantActive")->isVisible());
    EXPECT_FALSE(v->getUI()->seekByName("labActiveCondition")->isVisible());
    EXPECT_TRUE(v->getUI()->seekByName("totalAttArea")->seekByName("noArea")->isVisible());
    t.bus().dispatchEvent(Event::EQUIP_WASH_RESONANCE_ACTIVE_SUCCESS, 1);
    EXPECT_EQ(v->getSelectedIndex(), std::nullopt);
}

} // namespace
