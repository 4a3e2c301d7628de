#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A 200 by 100 view at the top-left over content 200 by 400, a button of the content at its
// top taking and swallowing touches, every event of both written down.
struct ListOfButtons {
    EngineFixture f;
    std::shared_ptr<ScrollView> view = ScrollView::create("view");
    std::shared_ptr<Button> item = Button::create("item");
    std::vector<std::string> log;
    std::vector<Connection> keep;

    ListOfButtons() {
        view->setSize({200, 100});
        view->setInnerContainerSize({200, 400});
        f.uiSystem().getRoot()->addChild(view);
        item->setSize({200, 50});
        view->addChild(item);
        listen(*view);
        listen(*item);
        keep.push_back(f.uiSystem().connectGlobal(GlobalTouchEvent::TouchEnded, [this](const WidgetEvent& e) {
            log.push_back("global ended " + e.sender->getName());
        }));
    }
    void listen(Widget& w) {
        for (const char* ev : {WidgetEvents::TouchBegan, WidgetEvents::TouchEnded, WidgetEvents::Clicked,
                               WidgetEvents::TouchCancelled}) {
            std::string line = w.getName() + " " + ev;
            keep.push_back(w.connect(ev, [this, line](const WidgetEvent&) { log.push_back(line); }));
        }
    }
    // A finger put down at the point, moved in steps by the distance, and lifted there.
    void drag(Vector2 from, Vector2 by, int steps = 4) {
        UISystem& ui = f.uiSystem();
        ui.touchBegan(1, from);
        for (int i = 1; i <= steps; ++i) {
            ui.touchMoved(1, {from.x + by.x * i / steps, from.y + by.y * i / steps});
        }
        ui.touchEnded(1, {from.x + by.x, from.y + by.y});
    }
    bool has(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
};

} // namespace

// Past the distance the view takes the drag over from the button it began on: the button's
// touch is cancelled (no click), the view hears the touch from its start and scrolls by the
// whole drag. Under it, or along an axis the view does not scroll, or while the view takes no
// touches, the touch stays the button's and ends as its click.
TEST(DragTakeover, AScrollViewTakesADragBegunOnItsContentOnlyPastTheDistance) {
    struct Case {
        const char* what;
        Vector2 by;
        bool viewTouchable;
        bool takenOver;
    };
    const double d = UISystem::kDragStartDistance;
    // Every drag ends inside the view, and over the button where it keeps the touch.
    for (const Case& c : {Case{"a long drag up", {0, -40}, true, true},
                          Case{"a long drag down at the top", {0, 40}, true, true},
                          Case{"just past the distance", {0, -(d + 1)}, true, true},
                          Case{"within the distance", {0, -d}, true, false},
                          Case{"sideways: the view scrolls only up and down", {-60, 0}, true, false},
                          Case{"the view takes no touches", {0, -40}, false, false}}) {
        SCOPED_TRACE(c.what);
        ListOfButtons s;
        s.view->setTouchEnabled(c.viewTouchable);
        s.drag({100, 45}, c.by);
        if (c.takenOver) {
            EXPECT_TRUE(s.has("item TouchCancelled"));
            EXPECT_TRUE(s.has("global ended item"));
            EXPECT_FALSE(s.has("item Clicked"));
            EXPECT_TRUE(s.has("view TouchBegan"));
            EXPECT_TRUE(s.has("view TouchEnded"));
            EXPECT_DOUBLE_EQ(s.view->getScrollOffset().y, std::clamp(-c.by.y, 0.0, 300.0)) << "from the start";
        } else {
            EXPECT_TRUE(s.has("item Clicked")) << "a tap stays a tap";
            EXPECT_FALSE(s.has("item TouchCancelled"));
            EXPECT_FALSE(s.has("view TouchBegan"));
            EXPECT_EQ(s.view->getScrollOffset(), (Vector2{0, 0}));
        }
    }
}

// The view glides after a drag it took over as after one on itself, and the next tap on the
// button is the button's again.
TEST(DragTakeover, ATakenOverDragGlidesAndTheNextTapIsTheButtons) {
    ListOfButtons s;
    s.view->setInertiaScrollEnabled(true);
    s.drag({100, 40}, {0, -30}, 3);
    const double released = s.view->getScrollOffset().y;
    EXPECT_DOUBLE_EQ(released, 30);
    EXPECT_TRUE(s.view->isAutoScrolling());
    s.f.advance(2);
    EXPECT_GT(s.view->getScrollOffset().y, released);
    s.view->jumpToTop();
    s.log.clear();
    s.f.uiSystem().touchBegan(1, {100, 20});
    s.f.uiSystem().touchEnded(1, {100, 20});
    EXPECT_TRUE(s.has("item Clicked"));
    EXPECT_FALSE(s.has("view TouchBegan"));
}

// Nested views: each drag goes to the innermost view that moves along it. A vertical list of
// buttons on each of two pages of a page view: up and down scrolls the list, sideways turns the
// page; a list whose rows fit leaves an up-and-down drag to an outer view that scrolls so.
TEST(DragTakeover, ADragGoesToTheInnermostViewThatMovesAlongIt) {
    EngineFixture f;
    auto pages = PageView::create("pages");
    pages->setSize({300, 200});
    f.uiSystem().getRoot()->addChild(pages);
    std::vector<std::shared_ptr<ListView>> lists;
    std::vector<int> clicks(2, 0);
    std::vector<Connection> keep;
    for (int p = 0; p < 2; ++p) {
        auto list = ListView::create("list" + std::to_string(p));
        list->setSize({300, 200});
        for (int row = 0; row < 8; ++row) {
            auto b = Button::create("row");
            b->setSize({300, 50});
            list->pushBackItem(b);
            keep.push_back(b->connect(WidgetEvents::Clicked, [&clicks, p](const WidgetEvent&) { ++clicks[size_t(p)]; }));
        }
        pages->addPage(list);
        lists.push_back(list);
    }
    UISystem& ui = f.uiSystem();
    auto drag = [&ui](Vector2 from, Vector2 by) {
        ui.touchBegan(1, from);
        ui.touchMoved(1, {from.x + by.x / 2, from.y + by.y / 2});
        ui.touchMoved(1, {from.x + by.x, from.y + by.y});
        ui.touchEnded(1, {from.x + by.x, from.y + by.y});
    };
    drag({150, 100}, {0, -80});
    EXPECT_DOUBLE_EQ(lists[0]->getScrollOffset().y, 80);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0u);
    drag({200, 100}, {-150, 10});
    EXPECT_EQ(pages->getCurrentPageIndex(), 1u) << "sideways turns the page";
    EXPECT_DOUBLE_EQ(lists[0]->getScrollOffset().y, 80) << "the list kept its place";
    EXPECT_EQ(clicks, (std::vector<int>{0, 0})) << "no row was clicked by a drag";

    // An outer view that scrolls up and down around a list whose rows all fit.
    auto outer = ScrollView::create("outer");
    outer->setSize({300, 200});
    outer->setInnerContainerSize({300, 600});
    outer->setPosition({400, 0});
    ui.getRoot()->addChild(outer);
    auto shortList = ListView::create("short");
    shortList->setSize({300, 200});
    auto row = Button::create("row");
    row->setSize({300, 50});
    shortList->pushBackItem(row);
    outer->addChild(shortList);
    drag({550, 40}, {0, -30});
    EXPECT_DOUBLE_EQ(outer->getScrollOffset().y, 30);
    EXPECT_DOUBLE_EQ(shortList->getScrollOffset().y, 0);
}
