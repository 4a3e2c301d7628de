/*
 * Opens the information window by its event, feeds it replies and checks what its tabs draw.
 * Opening the window, tapping a faction button or expanding a step asks the server unless the
 * cached answer is still fresh; the reply goes into the manager and the shown tab redraws from
 * there. The helpers look widgets up in the current tab, so a test must open the window and choose
 * the tab first. The strength tests build on the land fixture and switch to the second tab. The
 * layout rule for expanded steps is tested on its own, without a client.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "CampLandProtocol.pb.h"
#include "camp/CampWire.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "game/base/view/BaseViewT101.h"
#include "game/campLand/CampLandConst.h"
#include "game/campLand/CampLandEvents.h"
#include "game/campLand/model/CampLandInformationManager.h"
#include "game/campLand/view/information/CampLandInformationLandTab.h"
#include "game/campLand/view/information/CampLandInformationPowerTab.h"
#include "game/campLand/view/information/CampLandInformationView.h"

namespace {

using namespace camptest;
namespace L = CampLandProtocol;
using M = CampLandInformationManager;
using Power = CampLandInformationPowerTab;

pt::pt_kv entry(int key, int64_t value) {
    pt::pt_kv r;
    r.set_key(key);
    r.set_value(value);
    return r;
}

// The own faction is 2 here so that putting it first changes the order: the cells read 2, 1, 3,
// which plain ascending order would not give.
struct CampLandInformationWindow : CampWire {
    void SetUp() override {
        CampWire::SetUp();
        setOwnCamp(2);
        wire.settle();
    }
    M& intel() { return t.module<M>(); }
    BaseViewT101* window() {
        // The cast gives null when there is no such window. tab() dereferences the result
        // unchecked, so a test has to open the window before it uses tab() or w().
        return dynamic_cast<BaseViewT101*>(t.ui().getOpenedUI(CampLandInformationView::kModuleName));
    }
    void open() { t.bus().dispatchEvent(Event::CAMP_LAND_OPEN_INFORMATION_VIEW); }
    void close() { t.ui().close(CampLandInformationView::kModuleName); }
    View& tab() { return *window()->getNowTabShowView(); }
    template <class T = engine::Widget>
    std::shared_ptr<T> w(const std::string& name) {
        // The search runs in the tab shown at this moment. The same name, such as gvTotal,
        // therefore means another widget after setTab.
        return tab().getWidget<T>(name);
    }
    // Button 0 is the overview, buttons 1 to 3 are the factions.
    void tapBar(int camp) { t.tap(*w("btnBarItem" + std::to_string(camp))); }
    // A land overview: each faction's counts for keys 50, 1, 2, 3, 4.
    void landTotal(const std::map<int, std::vector<int64_t>>& counts) {
        L::SC_CAMP_LAND_VS m;
        m.set_camp_id(2);
        m.set_camp_lv(5);
        m.set_land_num(7);
        m.set_town_id(24001);
        for (const auto& [camp, values] : counts) {
            L::pt_camp_land_vs* c = m.add_list();
            c->set_camp_id(camp);
            const int keys[] = {50, 1, 2, 3, 4};
            // The values index into keys, so pass at most five per faction. A shorter list simply
            // leaves the later keys out of the message.
            for (size_t i = 0; i < values.size(); ++i) {
                *c->add_vs_list() = entry(keys[i], values[i]);
            }
        }
        wire.receive(m);
    }
    void lands(int camp, const std::vector<std::pair<int64_t, int>>& rows) {
        L::SC_CAMP_LAND_DETAILS m;
        m.set_camp_id(camp);
        for (auto [id, lv] : rows) {
            L::pt_camp_land_detail* d = m.add_list();
            d->set_land_id(id);
            d->set_land_lv(lv);
            // The manager keeps only stations with a held or obtained post, so without this one
            // the row would never reach the list.
            d->add_privilege_list()->set_state(CampLandConst::PostState::Living);
        }
        wire.receive(m);
    }
    // The widths of the three cells' bars in a drawn overview row, and the cells' factions.
    std::vector<double> bars(size_t row) {
        auto cell = w<engine::GridView>("gvTotal")->getCell(row);
        std::vector<double> out;
        for (int i = 1; i <= 3; ++i) {
            auto c = cell->seekByName("cell" + std::to_string(i));
            // Besides collecting the widths this checks each cell's layout: the value label starts
            // 10 to the right of the bar's end, so it moves with the bar.
            const double width = c->seekByName("imgBar")->getSize().width;
            out.push_back(width);
            EXPECT_DOUBLE_EQ(c->seekByName("labValue")->getPositionX(),
                             c->seekByName("imgBar")->getPositionX() + width + 10);
        }
        return out;
    }
    std::vector<std::string> cellCamps(size_t row) {
        auto cell = w<engine::GridView>("gvTotal")->getCell(row);
        std::vector<std::string> out;
        for (int i = 1; i <= 3; ++i) {
            // The texts come in the order of display, which starts with the own faction, and not
            // by faction number.
            out.push_back(cell->seekByName("cell" + std::to_string(i))->seek<engine::Label>("labCamp")->getText());
        }
        return out;
    }
    std::vector<std::string> landNames() {
        std::vector<std::string> out;
        auto gv = w<engine::GridView>("gvSingle");
        for (size_t i = 0; i < gv->getItemCount(); ++i) {
            out.push_back(gv->getCell(i)->seek<engine::Label>("labName")->getText());
        }
        return out;
    }
};

TEST_F(CampLandInformationWindow, TheOverviewIsAskedForOnceAndDrawnFromTheCacheWithinThreeSeconds) {
    open();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->getNowTabType(), 1);
    EXPECT_EQ(wire.sent<L::CS_CAMP_LAND_VS>(), 1u);
    EXPECT_TRUE(w("totalTab")->isVisible());
    // Nothing is cached at the first opening, so the grid stays empty until the reply comes, and
    // the five rows below stand for the five keys.
    EXPECT_EQ(w<engine::GridView>("gvTotal")->getItemCount(), 0u);

    landTotal({{1, {3, 1, 0, 0, 0}}, {2, {5, 2, 1, 0, 0}}, {3, {1, 0, 0, 0, 0}}});
    EXPECT_EQ(w<engine::GridView>("gvTotal")->getItemCount(), 5u);
    EXPECT_EQ(w<engine::Label>("labLev")->getText(), "5" + lang(2031));
    EXPECT_EQ(w<engine::Label>("labStation")->getText(), "7");
    EXPECT_EQ(w<engine::Label>("labTown")->getText(), "风暴营地");
    EXPECT_EQ(w<engine::Picture>("imgcampBg")->getTexture(), "unpack/campIconBg2.png");
    // The own mark sits on the own faction's button only.
    EXPECT_FALSE(w("btnBarItem1")->seekByName("imgSelf")->isVisible());
    EXPECT_TRUE(w("btnBarItem2")->seekByName("imgSelf")->isVisible());

    close();
    // Two seconds are within the cache's time, so this opening draws the five rows without a
    // second request.
    t.advance(2.0);
    open();
    EXPECT_EQ(wire.sent<L::CS_CAMP_LAND_VS>(), 1u);
    EXPECT_EQ(w<engine::GridView>("gvTotal")->getItemCount(), 5u);
    // Opened again while shown: the land tab stays, and the cache has expired now.
    window()->setTab(2);
    // That makes 3.5 seconds since the reply. Opening the window while it is shown switches it
    // from tab 2 back to tab 1 and, with the cache expired, sends the second request.
    t.advance(1.5);
    open();
    EXPECT_EQ(window()->getNowTabType(), 1);
    EXPECT_EQ(wire.sent<L::CS_CAMP_LAND_VS>(), 2u);
}

TEST_F(CampLandInformationWindow, BarsScaleToTheRowsLargestValueWithTheOwnFactionFirst) {
    // A bar is value / largest * 400 wide but at least 40. So 2 of 8 gives 100, while 1 of 100
    // would give 4 and is raised to 40. A largest value of 0 also gives 40, with no division by
    // zero.
    EXPECT_DOUBLE_EQ(CampLandInformationTab::barWidth(8, 8), 400);
    EXPECT_DOUBLE_EQ(CampLandInformationTab::barWidth(2, 8), 100);
    EXPECT_DOUBLE_EQ(CampLandInformationTab::barWidth(0, 8), 40);
    EXPECT_DOUBLE_EQ(CampLandInformationTab::barWidth(1, 100), 40);
    EXPECT_DOUBLE_EQ(CampLandInformationTab::barWidth(-3, 0), 40);
    // The own faction moves to the front and the others follow in ascending order. Faction 0
    // matches none of them, which leaves 1, 2, 3.
    EXPECT_EQ(CampLandInformationTab::cellOrder(3), (std::array<int64_t, 3>{3, 1, 2}));
    EXPECT_EQ(CampLandInformationTab::cellOrder(0), (std::array<int64_t, 3>{1, 2, 3}));

    open();
    // Own faction 2 holds 8 of the largest size, faction 1 holds 2, faction 3 none; key 50 is 0 for all.
    landTotal({{1, {0, 2, 0, 0, 0}}, {2, {0, 8, 0, 0, 0}}});
    EXPECT_EQ(cellCamps(1), (std::vector<std::string>{lang(70153), lang(70145), lang(70150)}));
    // Row 1 shows key 1 in the order 2, 1, 3: 8 of 8 gives 400, 2 of 8 gives 100, and faction 3
    // gets the least width of 40. In row 0 all values are zero, so the three bars are 40 wide.
    EXPECT_EQ(bars(1), (std::vector<double>{400, 100, 40}));
    EXPECT_EQ(bars(0), (std::vector<double>{40, 40, 40}));
    // The third cell belongs to faction 3, which the reply left out; it still shows a zero and not
    // an empty label.
    auto cell = w<engine::GridView>("gvTotal")->getCell(1)->seekByName("cell3");
    EXPECT_EQ(cell->seek<engine::Label>("labValue")->getText(), "0" + lang(70234));
}

TEST_F(CampLandInformationWindow, TheLandListSortsFromEveryReplyAndByItsButtons) {
    open();
    tapBar(1);
    EXPECT_FALSE(w("totalTab")->isVisible());
    EXPECT_TRUE(w("singleTab")->isVisible());
    auto asked = wire.sentOf<L::CS_CAMP_LAND_DETAILS>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].camp_id(), 1);

    lands(1, {{14001, 3}, {11001, 1}, {14002, 5}, {12001, 2}, {13001, 4}});
    // These are the names of 11001, 12001, 13001, 14002 and 14001, so the two stations of size 4
    // stand with level 5 before level 3.
    const std::vector<std::string> downDown{"平原1488号", "西林据点", "东谷据点", "北原据点", "亚特兰大营地"};
    EXPECT_EQ(landNames(), downDown);
    // Five rows fit, so the grid does not scroll; the reply with six rows further down turns
    // vertical scrolling on.
    EXPECT_EQ(w<engine::GridView>("gvSingle")->getDirection(), engine::ScrollView::Direction::None);
    EXPECT_FALSE(w("wtEmpty")->isVisible());
    // The arrow is flipped by its vertical scale: -1 while sorting down, 1 while sorting up.
    EXPECT_DOUBLE_EQ(w("btnScope")->seekByName("imgArrow")->getScale().y, -1);

    // Each button turns only its own direction. After this tap size runs up but level still runs
    // down, so 14002 with level 5 leads 14001 with level 3 until the level button is tapped as
    // well.
    t.tap(*w("btnScope"));
    EXPECT_EQ(landNames(), (std::vector<std::string>{"北原据点", "亚特兰大营地", "东谷据点", "西林据点", "平原1488号"}));
    EXPECT_DOUBLE_EQ(w("btnScope")->seekByName("imgArrow")->getScale().y, 1);
    t.tap(*w("btnLevel"));
    EXPECT_EQ(landNames(), (std::vector<std::string>{"亚特兰大营地", "北原据点", "东谷据点", "西林据点", "平原1488号"}));
    // Every reply starts again from the largest size, higher levels first.
    lands(1, {{14001, 3}, {11001, 1}, {14002, 5}, {12001, 2}, {13001, 4}, {12002, 6}});
    EXPECT_EQ(landNames(), (std::vector<std::string>{"平原1488号", "平原1487号", "西林据点", "东谷据点", "北原据点",
                                                     "亚特兰大营地"}));
    EXPECT_EQ(w<engine::GridView>("gvSingle")->getDirection(), engine::ScrollView::Direction::Vertical);
    // Every second row has a background.
    EXPECT_FALSE(w<engine::GridView>("gvSingle")->getCell(0)->seekByName("imgBg")->isVisible());
    EXPECT_TRUE(w<engine::GridView>("gvSingle")->getCell(1)->seekByName("imgBg")->isVisible());

    // A reply for another faction redraws the shown one; an empty list shows the notice.
    tapBar(3);
    lands(3, {});
    EXPECT_TRUE(w("wtEmpty")->isVisible());
    EXPECT_EQ(w("wtEmpty")->seek<engine::Label>("labEmpty")->getText(), lang(40064));
    // The window still shows faction 3. This reply goes into faction 1's cache, and the redraw
    // takes faction 3's empty list, so no row appears.
    lands(1, {{14001, 3}});
    EXPECT_TRUE(landNames().empty());
    // Back on the overview the faction area is emptied, its notice too.
    tapBar(0);
    EXPECT_FALSE(w("wtEmpty")->isVisible());
    EXPECT_FALSE(w("singleTab")->isVisible());
}

// Strength is the second tab. Switching to it sends the overview request, and the step and member
// lists follow only when a faction and then a step is chosen.
struct CampLandInformationStrength : CampLandInformationWindow {
    void openStrength() {
        open();
        window()->setTab(2);
    }
    // A cast to a reference throws std::bad_cast if another tab is shown, so openStrength() has to
    // come first.
    Power& power() { return dynamic_cast<Power&>(tab()); }
    void steps(int camp, const std::vector<std::pair<int, int>>& list) {
        L::SC_CAMP_LAND_MEMBER_DETAILS m;
        m.set_camp_id(camp);
        for (auto [step, num] : list) {
            L::pt_camp_land_member_step* s = m.add_list();
            s->set_step_id(step);
            s->set_step_num(num);
        }
        wire.receive(m);
    }
    void members(int camp, int step, const std::vector<int64_t>& ids) {
        L::SC_CAMP_LAND_MEMBER_STEP_DETAILS m;
        m.set_camp_id(camp);
        m.set_step_id(step);
        for (int64_t id : ids) {
            L::pt_camp_land_member_info* p = m.add_list();
            p->set_player_id(id);
            // The name is made from the id, so a test can tell from a label which member was
            // drawn.
            p->set_name("p" + std::to_string(id));
            p->set_level(30);
        }
        wire.receive(m);
    }
};

TEST(CampLandInformationLayout, StepsStackWithTheMemberAreaBelowTheExpandedOne) {
    struct Case {
        std::vector<double> heights;
        std::optional<size_t> expanded;
        double area;
        size_t members;
        std::vector<double> ys;
        std::optional<double> areaY;
        double height;
    };
    // With the first step open, its area starts at 70 and takes 210, and a gap of 3 follows, so
    // the next step lies at 70 + 210 + 3 = 283 and the one after at 353. With the last step open,
    // the steps keep their places, the area lies at 210 and the gap still counts: 210 + 70 + 3 =
    // 283 in all.
    const std::vector<Case> cases{
        {{70, 70, 70}, std::nullopt, 0, 0, {0, 70, 140}, std::nullopt, 210},
        {{70, 70, 70}, 0, 210, 5, {0, 283, 353}, 70, 423},
        {{70, 70, 70}, 2, 70, 1, {0, 70, 140}, 210, 283},
        // An expanded step without members yet takes no room.
        {{70, 70}, 0, 0, 0, {0, 70}, std::nullopt, 140},
        {{}, std::nullopt, 0, 0, {}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const Power::ListPos pos = Power::updateListPos(c.heights, c.expanded, c.area, c.members);
        EXPECT_EQ(pos.itemY, c.ys);
        EXPECT_EQ(pos.areaY, c.areaY);
        EXPECT_DOUBLE_EQ(pos.height, c.height);
    }
}

TEST_F(CampLandInformationStrength, AStepExpandsToItsMembersInRowsOfTwo) {
    openStrength();
    EXPECT_EQ(wire.sent<L::CS_CAMP_LAND_MEMBER>(), 1u);
    tapBar(1);
    EXPECT_FALSE(w("btnOff")->isVisible());
    // The steps are sent out of order on purpose; the items come in the order 3, 2, 1, so item 0
    // is step 3.
    steps(1, {{1, 3}, {3, 5}, {2, 4}});
    ASSERT_EQ(power().getStepItems().size(), 3u);
    // Holding the items keeps the same widgets at hand over the later taps, so their new positions
    // can be read after the list is laid out again.
    const auto items = power().getStepItems();
    const double h = items[0]->getSize().height;
    EXPECT_DOUBLE_EQ(items[2]->getPositionY(), 2 * h);

    // The highest step comes first; expanding it asks for its members.
    t.tap(*items[0]);
    EXPECT_EQ(power().getNowSelectBigItem(), 0u);
    EXPECT_TRUE(w("btnOff")->isVisible());
    auto asked = wire.sentOf<L::CS_CAMP_LAND_MEMBER_STEP_DETAILS>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].step_id(), 3);
    EXPECT_EQ(items[0]->seek<engine::Picture>("imgArrow")->getTexture(), "campLandInfomatoin_icon6.png");

    const int64_t own = t.module<RoleManager>().getRoleBaseVo().getID();
    // The own player is sent third and must be drawn first. The five members fill two rows of two
    // and one row with a single member.
    members(1, 3, {11, 12, own, 13, 14});
    const auto& shown = power().getMemberItems();
    ASSERT_EQ(shown.size(), 5u);
    const double mh = shown[0]->getSize().height;
    std::vector<std::pair<double, double>> places;
    for (const auto& m : shown) {
        places.emplace_back(m->getPositionX(), m->getPositionY());
    }
    // The columns lie one member width plus 10 apart, and the rows follow each other without a
    // gap.
    const double mw = shown[0]->getSize().width + 10;
    EXPECT_EQ(places, (std::vector<std::pair<double, double>>{{0, 0}, {mw, 0}, {0, mh}, {mw, mh}, {0, 2 * mh}}));
    EXPECT_DOUBLE_EQ(power().getMemberArea()->getSize().height, 3 * mh);
    // The second step moves below the area: its own place h, then three rows of members, then the
    // gap of 3.
    EXPECT_DOUBLE_EQ(items[1]->getPositionY(), h + 3 * mh + 3);
    EXPECT_DOUBLE_EQ(power().getMemberArea()->getPositionY(), h);
    // The own player first, in the own colour.
    auto first = shown[0]->seek<engine::Label>("labName");
    EXPECT_EQ(first->getText(), "p" + std::to_string(own));
    EXPECT_EQ(first->getTextColor(), Color::convertToColor("#74fd55"));
    EXPECT_EQ(shown[1]->seek<engine::Label>("labName")->getTextColor(), Color::convertToColor("#d6c1a5"));

    // Collapsed again within the cache's time: no new request on the next expansion.
    t.tap(*items[0]);
    EXPECT_FALSE(power().getNowSelectBigItem().has_value());
    EXPECT_FALSE(w("btnOff")->isVisible());
    EXPECT_DOUBLE_EQ(items[1]->getPositionY(), h);
    t.tap(*items[0]);
    EXPECT_EQ(power().getMemberItems().size(), 5u);
    EXPECT_EQ(wire.sent<L::CS_CAMP_LAND_MEMBER_STEP_DETAILS>(), 1u);
    // Now the member list has expired. The next tap only collapses the step, and the one after
    // expands it and sends the second request.
    t.clock().advanceMs(3000);
    t.tap(*items[0]);
    t.tap(*items[0]);
    EXPECT_EQ(wire.sent<L::CS_CAMP_LAND_MEMBER_STEP_DETAILS>(), 2u);
}

TEST_F(CampLandInformationStrength, SwitchingFactionsCollapsesAndTheButtonCollapsesToo) {
    openStrength();
    tapBar(1);
    steps(1, {{3, 5}, {2, 4}});
    t.tap(*power().getStepItems()[1]);
    members(1, 2, {11});
    // The selection is the item's index and not the step's id: step 2 is the second item of the
    // list 3, 2, so it reads 1.
    ASSERT_EQ(power().getNowSelectBigItem(), 1u);
    tapBar(2);
    steps(2, {{4, 1}, {2, 2}});
    EXPECT_FALSE(power().getNowSelectBigItem().has_value());
    EXPECT_FALSE(w("btnOff")->isVisible());
    for (const auto& item : power().getStepItems()) {
        // This picture is the collapsed arrow; an expanded step shows the one ending in icon6.
        EXPECT_EQ(item->seek<engine::Picture>("imgArrow")->getTexture(), "campLandInfomatoin_icon7.png");
    }
    // The first click on any of them expands it.
    t.tap(*power().getStepItems()[0]);
    EXPECT_EQ(power().getNowSelectBigItem(), 0u);
    // The button does the same as a second tap on the open step, and the member items go with the
    // selection.
    t.tap(*w("btnOff"));
    EXPECT_FALSE(power().getNowSelectBigItem().has_value());
    EXPECT_FALSE(w("btnOff")->isVisible());
    EXPECT_TRUE(power().getMemberItems().empty());
}

TEST_F(CampLandInformationStrength, AStepWithoutARankRecordShowsNothing) {
    openStrength();
    tapBar(1);
    // Step 999 has no rank record but still sorts first as the highest. It keeps its place as item
    // 0 and stays blank, while the step after it is drawn as usual.
    steps(1, {{999, 5}, {1, 4}});
    ASSERT_EQ(power().getStepItems().size(), 2u);
    auto unknown = power().getStepItems()[0];
    EXPECT_EQ(unknown->seek<engine::Picture>("imgIcon")->getTexture(), "");
    EXPECT_EQ(unknown->seek<engine::Label>("labStep")->getText(), "");
    EXPECT_EQ(unknown->seek<engine::Label>("labNum")->getText(), "");
    auto known = power().getStepItems()[1];
    EXPECT_NE(known->seek<engine::Label>("labNum")->getText(), "");
    EXPECT_NE(known->seek<engine::Picture>("imgIcon")->getTexture(), "");
}

TEST_F(CampLandInformationStrength, TheOverviewShowsZeroForAFactionWithoutTheStep) {
    openStrength();
    L::SC_CAMP_LAND_MEMBER m;
    m.set_camp_id(2);
    for (auto [camp, key, value] : std::vector<std::tuple<int, int, int>>{{1, 3, 6}, {2, 5, 4}, {1, 5, 2}}) {
        L::pt_camp_land_member* c = nullptr;
        // Faction 1 comes twice in the triples. Its entry is looked up first, so steps 3 and 5 end
        // up in one entry per faction.
        for (auto& e : *m.mutable_list()) {
            if (e.camp_id() == camp) {
                c = &e;
            }
        }
        if (!c) {
            c = m.add_list();
            c->set_camp_id(camp);
        }
        *c->add_list() = entry(key, value);
    }
    wire.receive(m);
    EXPECT_EQ(w<engine::GridView>("gvTotal")->getItemCount(), 2u);
    // Rows: step 5, then step 3; cells own (2), then 1, 3.
    EXPECT_EQ(bars(0), (std::vector<double>{400, 200, 40}));
    EXPECT_EQ(bars(1), (std::vector<double>{40, 400, 40}));
    EXPECT_EQ(w<engine::GridView>("gvTotal")->getDirection(), engine::ScrollView::Direction::None);
}

} // namespace
