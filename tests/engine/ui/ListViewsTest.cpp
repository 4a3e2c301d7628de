/*
 * Checks how list, grid and page views place their children, which events they send and how they
 * answer scrolling, and ends with a short check of a progress bar and a state container. The list
 * and grid tests load the same layout through Lists, so their expected numbers rest on the sizes
 * set in lists.ui. GridLog turns cells entering and leaving a grid into strings: a test changes
 * the grid, then takes the strings gathered since the last take. What is not taken turns up in the
 * next comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/StateContainer.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The engine fixture is declared before root, so it exists when the constructor loads the layout
// and is destroyed after root lets go of it.
struct Lists {
    EngineFixture f;
    Widget::Ptr root;
    Lists() {
        root = f.uiSystem().layouts().load("lists.ui");
        f.uiSystem().getRoot()->addChild(root);
    }
};

// Records the grid's cell events as "+i" and "-i".
struct GridLog {
    std::vector<std::string> events;
    std::vector<Connection> keep;
    // The handlers capture this, so a log has to stay where it was built; a copy's connections
    // would still write to the first one.
    explicit GridLog(GridView& g) {
        keep.push_back(g.connect(WidgetEvents::ItemEnter, [this](const WidgetEvent& e) {
            events.push_back("+" + std::to_string(e.index));
            // Writing the index as the cell enters lets a test read it back from the cell. The
            // result of seek is used unchecked, so the model of a logged grid needs a label named
            // lblNum.
            e.item->seek<Label>("lblNum")->setText(std::to_string(e.index));
        }));
        keep.push_back(g.connect(WidgetEvents::ItemLeave,
                                 [this](const WidgetEvent& e) { events.push_back("-" + std::to_string(e.index)); }));
    }
    // Hands over the events and leaves an empty list, so the next call returns only what came
    // after this one.
    std::vector<std::string> take() { return std::exchange(events, {}); }
};

} // namespace

TEST(ListView, LaysItemsOutOneAfterAnother) {
    Lists l;
    auto lv = l.root->seek<ListView>("lvChat");
    ASSERT_EQ(lv->getItemCount(), 2u);
    // Item 0 is 50 high and the spacing is 10, which puts item 1 at 60. With its own height of 80
    // the content is 50 + 10 + 80 = 140, less than the view's 200.
    EXPECT_EQ(lv->getItem(1)->getPosition(), (Vector2{0, 60}));
    EXPECT_EQ(lv->getContentHeight(), 140);
    EXPECT_EQ(lv->getVisibleHeight(), 200);
    auto extra = Widget::create("item2");
    extra->setSize({300, 100});
    // Inserting at 0 pushes the others down: item0 becomes item 1 and starts at 100 + 10 = 110.
    lv->insertItem(extra, 0);
    EXPECT_EQ(lv->getIndex(extra.get()), 0u);
    EXPECT_EQ(lv->getItem(1)->getName(), "item0");
    EXPECT_EQ(lv->getItem(1)->getPosition(), (Vector2{0, 110}));
    EXPECT_EQ(lv->getContentHeight(), 100 + 10 + 50 + 10 + 80);

    int bottoms = 0;
    Connection c = lv->connect(WidgetEvents::ScrollToBottom, [&](const WidgetEvent&) { ++bottoms; });
    lv->jumpToBottom();
    // The furthest offset is content height less visible height, here 50, and reaching it by a
    // jump reports the bottom once.
    EXPECT_EQ(lv->getScrollOffset().y, 250 - 200);
    EXPECT_EQ(bottoms, 1);
    lv->jumpToTop();
    lv->removeItem(0);
    EXPECT_EQ(lv->getItemCount(), 2u);
    EXPECT_EQ(lv->getContentHeight(), 140);
    lv->removeAllItems();
    EXPECT_EQ(lv->getContentHeight(), 0);
}

TEST(GridView, MakesOnlyTheCellsOfRowsInViewCountingFromZero) {
    Lists l;
    auto gv = l.root->seek<GridView>("gvItem");
    GridLog log(*gv);
    // Rows of 100 with spacing 10 after a margin of 5: rows 0 and 1 and the top of row 2 are
    // in a view 250 high.
    gv->setItemCount(10);
    // Three columns make rows of three, so the three rows in view hold cells 0 to 8. Row 3 starts
    // at 5 + 3 * 110 = 335, below the view, and cell 9 is not made yet.
    EXPECT_EQ(log.take(), (std::vector<std::string>{"+0", "+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8"}));
    EXPECT_EQ(gv->getRowCount(), 4u);
    EXPECT_EQ(gv->getContentHeight(), 5 + 4 * 100 + 3 * 10 + 5);
    ASSERT_TRUE(gv->getCell(4));
    // Cell 4 is column 1 of row 1. A column step is 90 + 10 and a row step 100 + 10, both counted
    // after the margin of 5.
    EXPECT_EQ(gv->getCell(4)->getPosition(), (Vector2{5 + 100, 5 + 110}));
    EXPECT_EQ(gv->getCell(4)->seek<Label>("lblNum")->getText(), "4");

    gv->jumpToBottom(); // offset 190: rows 1 to 3 in view
    // Row 0 ends at 105, above the offset of 190, so its cells go. Leaving cells are reported
    // before entering ones.
    EXPECT_EQ(log.take(), (std::vector<std::string>{"-0", "-1", "-2", "+9"}));
    EXPECT_EQ(gv->getVisibleIndices(), (std::vector<size_t>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(gv->getCell(0), nullptr);

    // Four items need two rows, 5 + 2 * 100 + 10 + 5 = 220 high, which fits in 250, so the offset
    // falls back to 0. Cell 3 was in view before and still is, so it sends no event.
    gv->setItemCount(4);
    EXPECT_EQ(gv->getScrollOffset().y, 0) << "the content shrank";
    EXPECT_EQ(log.take(), (std::vector<std::string>{"-4", "-5", "-6", "-7", "-8", "-9", "+0", "+1", "+2"}));
    gv->reloadData();
    // A reload reports cells that stay in view too: they leave first, then enter again.
    EXPECT_EQ(log.take(), (std::vector<std::string>{"-0", "-1", "-2", "-3", "+0", "+1", "+2", "+3"}));
    EXPECT_EQ(gv->getInnerContainer()->getChildrenCount(), 4u) << "cells left are kept aside, not in the grid";
}

TEST(GridView, ScrollingSidewaysTheContentIsAsWideAsItsColumns) {
    Lists l;
    auto gv = l.root->seek<GridView>("gvItem");
    // One row of five cells of 90 with spacing 10 after margins of 5: 5 + 5 * 90 + 4 * 10 + 5.
    gv->setColumns(5);
    gv->setItemCount(5);
    EXPECT_EQ(gv->getInnerContainerSize().width, 300) << "a vertical grid keeps its own width";
    gv->setDirection(ScrollView::Direction::Horizontal);
    gv->reloadData();
    EXPECT_EQ(gv->getInnerContainerSize().width, 500);
    gv->jumpToRight();
    // The content is 500 wide in a view of 300, which leaves 200 to scroll.
    EXPECT_EQ(gv->getScrollOffset().x, 200);
    // Columns that fit leave the width as it is.
    gv->setColumns(2);
    // Two columns need only 5 + 2 * 90 + 10 + 5 = 200.
    EXPECT_EQ(gv->getInnerContainerSize().width, 300);
}

TEST(GridView, ANewModelMakesNewCellsAndTheOldOnesLeave) {
    Lists l;
    auto gv = l.root->seek<GridView>("gvItem");
    gv->setItemCount(3);
    // Holding the old cells keeps them alive, so a new cell can't get the address of an old one
    // and the pointer comparison stays meaningful.
    const std::vector<Widget::Ptr> oldCells = {gv->getCell(0), gv->getCell(1), gv->getCell(2)};
    // Emptying the grid before the log is connected sets three cells aside without recording their
    // leaving.
    gv->setItemCount(0);
    GridLog log(*gv);
    gv->setItemCount(2);
    auto isOld = [&](const Widget::Ptr& cell) {
        return std::find(oldCells.begin(), oldCells.end(), cell) != oldCells.end();
    };
    EXPECT_TRUE(isOld(gv->getCell(0))) << "a cell of the same model is reused";

    auto other = Widget::create("otherModel");
    other->setSize({100, 100});
    // GridLog writes to lblNum on entry, so the new model must have one as well.
    auto mark = Label::create("lblNum");
    other->addChild(mark);
    auto tag = Widget::create("onlyInTheNewModel");
    other->addChild(tag);
    // Drops the "+0" and "+1" of the two reused cells, so the next check sees only what the change
    // of model causes.
    log.take();
    gv->setItemModel(other);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"-0", "-1", "+0", "+1"}));
    for (size_t i : {size_t{0}, size_t{1}}) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(gv->getCell(i));
        // oldCells also holds the third cell, which was still a spare when the model changed, so a
        // spare of the old model would be noticed here.
        EXPECT_FALSE(isOld(gv->getCell(i)));
        EXPECT_TRUE(gv->getCell(i)->seekByName("onlyInTheNewModel")) << "made of the new model, spares and all";
    }
    EXPECT_EQ(gv->getInnerContainer()->getChildrenCount(), 2u);
}

TEST(GridView, ACloneCopiesTheModelNotTheCells) {
    Lists l;
    auto gv = l.root->seek<GridView>("gvItem");
    gv->setItemCount(3);
    auto copy = std::dynamic_pointer_cast<GridView>(gv->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getItemCount(), 3u);
    EXPECT_EQ(copy->getColumns(), 3);
    // The copy made cells of its own, from its own model.
    ASSERT_TRUE(copy->getCell(0));
    EXPECT_NE(copy->getCell(0), gv->getCell(0));
    EXPECT_NE(copy->getItemModel(), gv->getItemModel());
    EXPECT_EQ(copy->getInnerContainer()->getChildrenCount(), 3u);
}

TEST(PageView, TurnsBySwipeAndByCode) {
    EngineFixture f;
    auto pv = PageView::create("pgvMain");
    pv->setSize({400, 300});
    f.uiSystem().getRoot()->addChild(pv);
    for (int i = 0; i < 3; ++i) {
        auto page = Widget::create("page" + std::to_string(i));
        page->setSize({400, 300});
        pv->addPage(page);
    }
    std::vector<int> turned;
    Connection c = pv->connect(WidgetEvents::PageChanged, [&](const WidgetEvent& e) { turned.push_back(e.index); });
    EXPECT_EQ(pv->getPage(1)->getPosition(), (Vector2{400, 0}));
    // The finger goes 150 to the left on a page 400 wide, which is enough to turn to the next
    // page. The index is read right after the release, with no frame in between.
    f.uiSystem().touchBegan(1, {300, 100});
    f.uiSystem().touchMoved(1, {150, 100});
    f.uiSystem().touchEnded(1, {150, 100});
    EXPECT_EQ(pv->getCurrentPageIndex(), 1u);
    EXPECT_EQ(pv->getPage(1)->getPosition(), (Vector2{0, 0}));
    f.uiSystem().touchBegan(1, {300, 100});
    f.uiSystem().touchEnded(1, {280, 100}); // too short a swipe
    EXPECT_EQ(pv->getCurrentPageIndex(), 1u);
    // An index past the end is held to the last page, 2. The short swipe turned nothing, so only
    // two changes are reported.
    pv->scrollToPage(9);
    EXPECT_EQ(turned, (std::vector<int>{1, 2}));
}

TEST(Widgets, ProgressAndStates) {
    auto pb = ProgressBar::create("pbExp");
    int changes = 0;
    Connection c = pb->connect(WidgetEvents::ValueChanged, [&](const WidgetEvent&) { ++changes; });
    pb->setMaxValue(200);
    pb->setValue(50);
    EXPECT_DOUBLE_EQ(pb->getPercent(), 25);
    pb->setValue(500);
    EXPECT_DOUBLE_EQ(pb->getPercent(), 100);
    pb->setMaxValue(0);
    EXPECT_DOUBLE_EQ(pb->getPercent(), 0);
    // Only the two setValue calls count; neither change of the maximum reports a value change,
    // though the last one takes the percentage to 0.
    EXPECT_EQ(changes, 2);

    auto con = StateContainer::create("conState");
    for (int i = 0; i < 3; ++i) con->addChild(Widget::create("s" + std::to_string(i)));
    // States count from zero, so 2 shows the third child.
    con->setState(2);
    EXPECT_FALSE(con->getChildByName("s0")->isVisible());
    EXPECT_TRUE(con->getChildByName("s2")->isVisible());
}
