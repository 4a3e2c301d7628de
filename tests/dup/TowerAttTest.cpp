/*
 * Checks the tower attribute window: which attribute it selects, how a cell looks when it is
 * locked, open or at its highest level, and how it reacts to taps and server answers. A test sends
 * the list with towerList(), giving the floor reached, the stars owned, the attributes and
 * optionally the combat power, and then opens the window. TowerAtt's helpers look up cells by
 * position, counted from 1, and read them afresh each time, as an answer may rebuild the grid.
 * Tests that run several cases close the window between them, so that the next opening selects
 * anew.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TowerWindowsSupport.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "game/dup/tower/view/TowerAttView.h"

namespace {

using namespace towertest;

// Two values decide the state: needFloor above the floor reached locks the attribute, and the
// tests write the highest level as level 5 with needStar 0.
TP::pt_tower_attr att(int64_t key, int64_t level, int64_t needStar, int64_t needFloor, int64_t value = 0) {
    TP::pt_tower_attr a;
    a.set_attr_key(key);
    a.set_level(level);
    a.set_need_star(needStar);
    a.set_need_floor(needFloor);
    a.set_value(value);
    return a;
}

struct TowerAtt : TowerWire {
    TowerAttView* win() { return view<TowerAttView>(TowersController::kAttView); }
    // Gives null when the window did not come up, so tests assert on the result before using
    // helpers that go through win() unchecked.
    TowerAttView* open() {
        towers().dispatchEvent(LE::OPEN_ATT_VIEW);
        return win();
    }
    engine::Widget::Ptr cell(int64_t p) { return win()->shopCell(p); }
    // A missing cell or child gives null, which visible() turns into false. A negative check
    // therefore can't tell a hidden widget from one that is not there.
    engine::Widget::Ptr in(int64_t p, const char* name) {
        auto c = cell(p);
        return c ? c->seekByName(name) : nullptr;
    }
    // Goes by the presence of the child, not by its visibility: the red point is attached and
    // removed.
    bool red(int64_t p) { return cell(p) && cell(p)->getChildByName("thingTipIconArea") != nullptr; }
    bool visible(int64_t p, const char* name) {
        auto w = in(p, name);
        return w && w->isVisible();
    }
    double scrollY() { return win()->getWidget<engine::GridView>("gvAttLevUp")->getScrollOffset().y; }
    double maxScrollY() { return win()->getWidget<engine::GridView>("gvAttLevUp")->getMaxScrollOffset().y; }
    double rowHeight() {
        // The distance from one row to the next: the cell's height plus a gap of 10.
        return win()->getWidget<engine::GridView>("gvAttLevUp")->getItemModel()->getSize().height + 10;
    }
    void settleToasts() { t.advance(0.6); }
};

// A (highest level), B (open, 3 stars), C (locked, never levelled), D (open, 3 stars).
std::vector<TP::pt_tower_attr> abcd() {
    // With floor 10 and 3 stars, as most tests use it, B and D can be levelled at once, while C
    // needs floor 20.
    return {att(101, 5, 0, 1, 50), att(102, 1, 3, 1, 10), att(103, 0, 5, 20), att(104, 2, 3, 1, 20)};
}

TEST_F(TowerAtt, OpeningSelectsTheFirstLevelableAndShowsEachState) {
    towerList(10, 3, abcd(), 1234);
    ASSERT_NE(open(), nullptr);
    // A is at its highest level and is passed over, so B at position 2 is the first that can be
    // levelled.
    EXPECT_EQ(towers().getAttSelect(), 2);
    EXPECT_EQ(scrollY(), 0);
    EXPECT_EQ(win()->selectionFrame()->getParent(), cell(2).get());
    // A: highest level.
    EXPECT_TRUE(visible(1, "WtMax"));
    EXPECT_FALSE(visible(1, "WtOpen"));
    EXPECT_FALSE(red(1));
    // B, selected: its button with the breathing icon, no red point.
    EXPECT_TRUE(visible(2, "WtOpen"));
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(in(2, "txtLevStarNum"))->getText(), "3");
    EXPECT_TRUE(visible(2, "btnLevUp"));
    EXPECT_TRUE(visible(2, "iconLevUp"));
    EXPECT_GT(in(2, "iconLevUp")->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(in(2, "txtLev"))->getText(),
              "1" + LanguageUtil::getLanguage(60067));
    // C: locked, never levelled.
    EXPECT_TRUE(visible(3, "WtLock"));
    EXPECT_TRUE(visible(3, "iconLock"));
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(in(3, "txtLock"))->getText(),
              LanguageUtil::getLanguage(11304, 10, 20));
    // D, not selected, affordable: red point, no button.
    EXPECT_TRUE(red(4));
    EXPECT_FALSE(visible(4, "btnLevUp"));
    EXPECT_EQ(win()->getWidget<engine::Label>("txtStarNum")->getText(), "3");
    EXPECT_EQ(win()->getWidget<engine::Label>("txtFightNum")->getText(), "1234");
    // The search for the selected cell runs on after the opening, so it gets a moment to finish
    // before it is checked.
    t.advance(0.15);
    EXPECT_FALSE(win()->isSearching()) << "the selected cell was found";
}

TEST_F(TowerAtt, StarsEqualOrOneShortOfTheNeed) {
    const struct {
        int64_t stars;
        bool icon;
        bool red;
    } cases[] = {{3, true, true}, {2, false, false}};
    // B and D both need 3 stars. Having exactly 3 is enough; with 2 the button stays, but its icon
    // and D's red point go.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        towerList(10, c.stars, abcd());
        ASSERT_NE(open(), nullptr);
        EXPECT_TRUE(visible(2, "btnLevUp")) << "the button shows for every open attribute below its top";
        EXPECT_EQ(visible(2, "iconLevUp"), c.icon);
        EXPECT_EQ(red(4), c.red);
        ui().close(TowersController::kAttView);
    }
}

TEST_F(TowerAtt, LockTextsByLevel) {
    // Both are locked, since 20 and 30 lie above floor 10. The level picks the text: level 2 has
    // its own without the lock icon, level 0 gets the icon and the other text.
    towerList(10, 0, {att(101, 2, 5, 20), att(102, 0, 5, 30)});
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(visible(1, "iconLock"));
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(in(1, "txtLock"))->getText(),
              LanguageUtil::getLanguage(11314, 10, 20));
    EXPECT_TRUE(visible(2, "iconLock"));
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(in(2, "txtLock"))->getText(),
              LanguageUtil::getLanguage(11304, 10, 30));
}

TEST_F(TowerAtt, NothingLevelableKeepsTheSelectionAndALockedOneToastsOnce) {
    // One attribute is at the top and the other needs floor 20, so even 9 stars level nothing. The
    // selection set beforehand must survive the opening.
    towerList(10, 9, {att(101, 5, 0, 1), att(102, 0, 5, 20)});
    towers().setAttSelect(2);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(towers().getAttSelect(), 2);
    t.advance(0.3);
    // Comparing the whole list of toasts, not just the last, proves that the message came exactly
    // once.
    EXPECT_EQ(t.toasts(), std::vector<std::string>{LanguageUtil::getLanguage(11321, 20)});
    EXPECT_FALSE(visible(2, "btnLevUp"));
}

TEST_F(TowerAtt, ScrollingToTheSelectionWithTwentyAttributes) {
    const struct {
        int64_t position;
        const char* where;
    } cases[] = {{5, "top"}, {9, "three rows"}, {13, "bottom"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        std::vector<TP::pt_tower_attr> list;
        for (int64_t p = 1; p <= 20; ++p) {
            // Only the wanted position can be levelled.
            list.push_back(p == c.position ? att(100 + p, 1, 1, 1) : att(100 + p, 5, 0, 1));
        }
        // No stars are owned although the wanted position needs one: the selection looks for an
        // attribute that is open and below its top, not for one that can be paid.
        towerList(10, 0, list);
        ASSERT_NE(open(), nullptr);
        ASSERT_EQ(towers().getAttSelect(), c.position);
        // The target comes from the grid's own measures, so a change of cell size does not break
        // the test.
        const double want = std::string(c.where) == "top"      ? 0
                            : std::string(c.where) == "bottom" ? maxScrollY()
                                                               : 3 * rowHeight();
        EXPECT_DOUBLE_EQ(scrollY(), want);
        ui().close(TowersController::kAttView);
    }
}

TEST_F(TowerAtt, OwnedListScrollsPastFourteenAndShowsThePlaceholderWhenEmpty) {
    const struct {
        int owned;
        bool area;
        engine::ScrollView::Direction direction;
    } cases[] = {{14, true, engine::ScrollView::Direction::None},
                 {15, true, engine::ScrollView::Direction::Vertical},
                 {0, false, engine::ScrollView::Direction::None}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owned);
        std::vector<TP::pt_tower_attr> list;
        for (int p = 1; p <= 15; ++p) {
            // The shop always has 15 entries; the value decides how many count as owned. An
            // attribute with value 0 must not appear in the owned list.
            list.push_back(att(100 + p, 1, 1, 1, p <= c.owned ? 10 : 0));
        }
        towerList(10, 0, list);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(win()->getWidget("wtAtt")->isVisible(), c.area);
        EXPECT_EQ(win()->getWidget("wtNoAtt")->isVisible(), !c.area);
        if (c.area) {
            auto grid = win()->getWidget<engine::GridView>("gvAttr");
            // 14 entries fit without scrolling and the fifteenth turns it on. Cells of this grid
            // are counted from 0, so cell 0 holds the first key, 101.
            EXPECT_EQ(grid->getItemCount(), size_t(c.owned));
            EXPECT_EQ(grid->getDirection(), c.direction);
            EXPECT_EQ(grid->getCell(0)->getParamInt("attKey"), 101);
        }
        ui().close(TowersController::kAttView);
    }
}

TEST_F(TowerAtt, ALevelUpFlashesTheSelectedCellOnceAndTheStarsFollow) {
    towerList(10, 3, abcd());
    ASSERT_NE(open(), nullptr);
    t.tap(*in(2, "btnLevUp"));
    auto up = last<TP::CS_DUP_TOWER_ATTR_LV_UP>();
    EXPECT_EQ(up.attr_key(), 102);
    TP::SC_DUP_TOWER_ATTR_UPDATE answer;
    // The answer brings the new record and the combat power; the remaining stars follow in a
    // message of their own, so both are needed before the checks.
    answer.set_fight(2000);
    *answer.mutable_attr() = att(102, 2, 4, 1, 20);
    receive(answer);
    TP::SC_DUP_TOWER_STAR_UPDATE stars;
    stars.set_cur_star(0);
    receive(stars);
    EXPECT_TRUE(visible(2, "effectNode"));
    EXPECT_GT(in(2, "effectNode")->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(in(2, "txtLev"))->getText(),
              "2" + LanguageUtil::getLanguage(60067));
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(in(2, "txtLevStarNum"))->getText(), "4");
    EXPECT_EQ(win()->getWidget<engine::Label>("txtStarNum")->getText(), "0");
    // D still needs 3 stars and none are left, so its red point has to go although D itself was
    // not changed.
    EXPECT_FALSE(red(4));
    EXPECT_EQ(win()->getWidget<engine::Label>("txtFightNum")->getText(), "2000");
    // A rebuild without a new record does not flash again.
    win()->fillShopGrid(false);
    EXPECT_FALSE(visible(2, "effectNode"));
}

TEST_F(TowerAtt, PressingCellsMovesTheSelectionAndTheSelectedOneDoesNothing) {
    towerList(10, 3, abcd());
    ASSERT_NE(open(), nullptr);
    // Listens on the controller's own dispatcher, not on the common bus.
    BusRecorder changes{towers(), LE::ATT_SELECT_CHANGE};
    t.tap(*cell(2));
    EXPECT_TRUE(changes.lines.empty());
    t.tap(*cell(4));
    EXPECT_EQ(towers().getAttSelect(), 4);
    EXPECT_EQ(win()->selectionFrame()->getParent(), cell(4).get());
    EXPECT_TRUE(visible(4, "btnLevUp"));
    // Button and red point change places: the selected cell shows the button, while an affordable
    // one that is not selected shows the red point.
    EXPECT_FALSE(visible(2, "btnLevUp"));
    EXPECT_TRUE(red(2)) << "the old cell gets its red point back";
    EXPECT_FALSE(red(4));
}

TEST_F(TowerAtt, TheCombatPowerGroupShiftsByPartOfTheLabelsGrowth) {
    towerList(10, 3, abcd(), 5);
    ASSERT_NE(open(), nullptr);
    auto group = win()->getWidget("wtFight");
    auto label = win()->getWidget("txtFightNum");
    // Position and width are read while the label shows 5, before the longer 123456 widens it.
    const double x = group->getPositionX();
    const double width = label->getSize().width;
    TP::SC_DUP_TOWER_ATTR_UPDATE answer;
    answer.set_fight(123456);
    *answer.mutable_attr() = att(102, 2, 4, 1, 20);
    receive(answer);
    const double grown = label->getSize().width - width;
    // Without real growth the comparison below would hold for a group that never moved.
    ASSERT_GT(grown, 0);
    // The group moves left by 0.4 of the growth: a label 50 wider shifts it by 20.
    EXPECT_DOUBLE_EQ(group->getPositionX(), x - 0.4 * grown);
}

TEST_F(TowerAtt, AnEmptyShopSearchesUntilTheWindowCloses) {
    towerList(10, 3, {});
    // The counts to compare with are taken before the opening that the test is about.
    const LiveCounts start = baselineAfter(TowersController::kAttView);
    ASSERT_NE(open(), nullptr);
    t.advance(1.0);
    // With no cell to find the search is still running after 1 s, whereas the opening test sees it
    // finished after 0.15 s.
    EXPECT_TRUE(win()->isSearching());
    ui().close(TowersController::kAttView);
    t.advance(0.5);
    // The search must end with the window: a timer or listener left behind would show as a higher
    // count.
    EXPECT_EQ(t.liveCounts().timers, start.timers);
    EXPECT_EQ(t.liveCounts().listeners, start.listeners);
}

} // namespace
