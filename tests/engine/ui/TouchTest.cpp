/*
 * Drives touches through the UI system and checks who takes them, which events come out and in
 * what order, and how buttons, check boxes, radio buttons and scroll views respond. Most tests
 * build a Screen, whose constructor subscribes to the four global touch events and whose add()
 * places a widget and subscribes to five of its own events, both writing to one log in the order
 * of delivery. A test then sends began, moved and ended calls that share a touch id, and compares
 * the log or the widget's state. Glides, animated scrolls and button repeats depend on time, so
 * their tests also advance the fixture's clock between steps.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ButtonRepeat.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A screen with widgets placed by hand and a record of every event, own and global.
struct Screen {
    struct Rect {
        double x, y, w, h;
    };
    // Declared first because the constructor body subscribes through it; members are destroyed in
    // reverse, so it also goes after the log and the connections.
    EngineFixture f;
    // An own event is logged as name then event, "btn TouchBegan"; a global one as label then
    // sender, "global began btn". Tests that compare the whole log therefore check the order
    // between the two kinds as well.
    std::vector<std::string> log;
    std::vector<Connection> keep;

    Screen() {
        for (auto [kind, name] : {std::pair{GlobalTouchEvent::TouchBegan, "global began"},
                                  std::pair{GlobalTouchEvent::Clicked, "global clicked"},
                                  std::pair{GlobalTouchEvent::TouchEnded, "global ended"},
                                  std::pair{GlobalTouchEvent::TouchLeaved, "global left"}}) {
            // The handler runs long after this loop has ended, so it captures a string of its own
            // by value.
            std::string n = name;
            keep.push_back(f.uiSystem().connectGlobal(kind, [this, n](const WidgetEvent& e) {
                // An event without a sender is logged with "-" in place of the name, so the
                // handler never follows a null pointer.
                log.push_back(n + " " + (e.sender ? e.sender->getName() : "-"));
            }));
        }
    }

    template <class T = Button>
    std::shared_ptr<T> add(const std::string& name, Rect r, const Widget::Ptr& parent = nullptr) {
        // The widget gets its position and size before it joins the tree. Without a parent
        // argument it goes under the UI root; with one, the rectangle is in that parent's
        // coordinates.
        auto w = T::create(name);
        w->setPosition({r.x, r.y});
        w->setSize({r.w, r.h});
        (parent ? parent : f.uiSystem().getRoot())->addChild(w);
        // Only these five events reach the log. Others, such as SelectedChanged or
        // AutoScrollEnded, need a connection made by the test itself.
        for (const char* ev : {WidgetEvents::TouchBegan, WidgetEvents::TouchEnded, WidgetEvents::Clicked,
                               WidgetEvents::TouchLeaved, WidgetEvents::TouchCancelled}) {
            std::string evName = ev;
            keep.push_back(
                w->connect(ev, [this, name, evName](const WidgetEvent&) { log.push_back(name + " " + evName); }));
        }
        return w;
    }
    // Press and release at one point under the same id, with no move between, so the touch can't
    // leave the widget and a scroll view doesn't scroll.
    void tap(Vector2 p, int id = 1) {
        f.uiSystem().touchBegan(id, p);
        f.uiSystem().touchEnded(id, p);
    }
    // A 200 by 100 view at the top-left that scrolls sideways over content of that width, with
    // inertia on.
    std::shared_ptr<ScrollView> sideGlider(double contentWidth) {
        // Built without add(), so none of its own events are logged and a test connects to those
        // it needs. The content is as high as the view, which leaves only sideways travel, up to
        // contentWidth - 200: 60 units for a width of 260, 4800 for 5000.
        auto sv = ScrollView::create("sv");
        sv->setDirection(ScrollView::Direction::Horizontal);
        sv->setSize({200, 100});
        sv->setInnerContainerSize({contentWidth, 100});
        sv->setInertiaScrollEnabled(true);
        f.uiSystem().getRoot()->addChild(sv);
        return sv;
    }
};

using Rect = Screen::Rect;

// Matches a whole line, so "btn Clicked" is not satisfied by "global clicked btn".
bool has(const std::vector<std::string>& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

} // namespace

// Follows the full path from a layout file to a handler: the layout is loaded into a widget
// already in the tree, the button is found by name, and a touch at its screen position has to
// reach it.
TEST(Touch, PressingAButtonOfALoadedLayoutRunsItsClickHandler) {
    EngineFixture f;
    Widget::Ptr root = Widget::create("ui/login.ui");
    f.uiSystem().getRoot()->addChild(root);
    f.uiSystem().layouts().loadInto(*root, "login.ui");
    auto btn = root->seek<Button>("btnStart");
    int clicks = 0;
    Connection c = btn->connect(WidgetEvents::Clicked, [&](const WidgetEvent& e) {
        ++clicks;
        EXPECT_EQ(e.sender, btn);
    });
    Vector2 at = btn->getScreenPosition(); // the anchor, the button's centre
    // The panel's corner at (400, 200) plus the button's own (240, 240) inside it gives (640,
    // 440).
    EXPECT_EQ(at, (Vector2{400 + 240, 200 + 240}));
    f.uiSystem().touchBegan(3, at);
    EXPECT_TRUE(btn->isPressed());
    EXPECT_EQ(btn->getCurrentTexture(), "login.btn_p.png");
    f.uiSystem().touchEnded(3, at);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(btn->isPressed());
    // The hidden button at the panel's corner takes nothing; the touch falls to nothing.
    f.uiSystem().touchBegan(4, {401, 201});
    // A touch that nobody takes is not captured, which is how a caller can tell that the UI left
    // it alone.
    EXPECT_FALSE(f.uiSystem().isTouchCaptured(4));
}

// A held button grows while the touch stays inside, unless its press scaling is off; its own
// scale, and so where it takes touches, stays; a clone keeps the switch.
TEST(Touch, AHeldButtonGrowsOnlyWhileInsideAndOnlyWithItsPressScaling) {
    Screen s;
    auto btn = s.add("btn", {100, 100, 50, 50});
    EXPECT_TRUE(btn->isPressedActionEnabled());
    EXPECT_EQ(btn->getPressedScale(), 1);
    s.f.uiSystem().touchBegan(1, {120, 120});
    EXPECT_DOUBLE_EQ(btn->getPressedScale(), 1 + Button::kPressedZoom);
    EXPECT_EQ(btn->getScale(), (Vector3{1, 1, 1}));
    // The button covers 100 to 150 on both axes, so (300, 300) is well outside. The touch is still
    // held here; only the growth is undone.
    s.f.uiSystem().touchMoved(1, {300, 300});
    EXPECT_EQ(btn->getPressedScale(), 1) << "outside it";
    s.f.uiSystem().touchEnded(1, {300, 300});
    btn->setPressedActionEnabled(false);
    // Cloned after the switch is turned off, so a copy that fell back to the default of a new
    // button would fail the next check.
    auto copy = std::static_pointer_cast<Button>(btn->clone());
    EXPECT_FALSE(copy->isPressedActionEnabled());
    s.f.uiSystem().touchBegan(2, {120, 120});
    // The switch stops the growth and not the press itself: the button still reports pressed while
    // its pressed scale stays at 1.
    EXPECT_TRUE(btn->isPressed());
    EXPECT_EQ(btn->getPressedScale(), 1);
    s.f.uiSystem().touchEnded(2, {120, 120});
}

// Pins the order of one complete tap. The widget hears TouchEnded before Clicked, while globally
// the click comes before the end, so a global listener for the end sees the state left by the
// click handlers. The test of a widget released by its handler relies on this.
TEST(Touch, ReleaseInsideOrderOwnEndedClickedThenGlobalClickedThenGlobalEnded) {
    Screen s;
    s.add("btn", {10, 10, 100, 50});
    s.tap({20, 20});
    EXPECT_EQ(s.log, (std::vector<std::string>{"btn TouchBegan", "global began btn", "btn TouchEnded", "btn Clicked",
                                               "global clicked btn", "global ended btn"}));
}

TEST(Touch, ReleaseOutsideAndCancelGiveNoClick) {
    Screen s;
    s.add("btn", {10, 10, 100, 50});
    s.f.uiSystem().touchBegan(1, {20, 20});
    // The button spans 10 to 110 by 10 to 60, so this move leaves it. The release that follows
    // still goes to the button as TouchEnded, but without a click.
    s.f.uiSystem().touchMoved(1, {300, 300});
    s.f.uiSystem().touchEnded(1, {300, 300});
    EXPECT_EQ(s.log, (std::vector<std::string>{"btn TouchBegan", "global began btn", "btn TouchLeaved",
                                               "global left btn", "btn TouchEnded", "global ended btn"}));
    // The log is compared as a whole, so the first half has to be cleared before the second touch.
    s.log.clear();
    s.f.uiSystem().touchBegan(2, {20, 20});
    s.f.uiSystem().touchCancelled(2, {20, 20});
    // A cancel has its own event on the widget but no global kind in the log: globally it shows up
    // as an ended touch. No leaving is reported, since the touch never moved.
    EXPECT_EQ(s.log, (std::vector<std::string>{"btn TouchBegan", "global began btn", "btn TouchCancelled",
                                               "global ended btn"}));
}

TEST(Touch, TouchLeftFiresOncePerPassageOut) {
    Screen s;
    s.add("btn", {10, 10, 100, 50});
    s.f.uiSystem().touchBegan(1, {20, 20});
    // Starting inside at x = 20: 300 goes out (first), 310 is still out, 20 comes back, 30 stays
    // in, 300 goes out again (second). Counting moves made outside would give three instead of
    // two.
    for (Vector2 p : {Vector2{300, 20}, Vector2{310, 20}, Vector2{20, 20}, Vector2{30, 20}, Vector2{300, 20}}) {
        s.f.uiSystem().touchMoved(1, p);
    }
    EXPECT_EQ(std::count(s.log.begin(), s.log.end(), "btn TouchLeaved"), 2);
    EXPECT_EQ(std::count(s.log.begin(), s.log.end(), "global left btn"), 2);
    // Back inside for the release: a click after all.
    s.f.uiSystem().touchMoved(1, {20, 20});
    s.f.uiSystem().touchEnded(1, {20, 20});
    EXPECT_TRUE(has(s.log, "btn Clicked"));
}

// Each row puts "top" over "bottom" and changes one condition on top or its parent. A widget that
// can't take touches must be passed over completely, so that bottom gets the click even where top
// is set to swallow.
TEST(Touch, HiddenUntouchableAndSwallowingDecideWhoTakesTheTouch) {
    struct Case {
        const char* what;
        bool topVisible, topTouchable, topSwallows, parentHidden;
        bool topClicked, bottomClicked;
    } cases[] = {
        {"swallowing widget above takes it", true, true, true, false, true, false},
        {"a non-swallowing one lets it through", true, true, false, false, true, true},
        {"a hidden one neither takes nor blocks", false, true, true, false, false, true},
        {"an untouchable one neither takes nor blocks", true, false, true, false, false, true},
        {"a hidden parent hides its whole subtree", true, true, true, true, false, true},
    };
    for (const Case& c : cases) {
        // A new screen for each row keeps the widgets and the log of one case out of the next.
        Screen s;
        s.add("bottom", {0, 0, 200, 200});
        // Top sits under a holder so that the last row can hide the parent while top itself
        // remains visible and touchable.
        auto holder = Widget::create("holder");
        s.f.uiSystem().getRoot()->addChild(holder);
        auto top = s.add("top", {50, 50, 100, 100}, holder);
        top->setVisible(c.topVisible);
        top->setTouchEnabled(c.topTouchable);
        top->setSwallowTouches(c.topSwallows);
        holder->setVisible(!c.parentHidden);
        // (60, 60) lies in both rectangles, 0 to 200 for bottom and 50 to 150 for top, so the
        // flags alone decide who is clicked. In the row without swallowing, one touch clicks both.
        s.tap({60, 60});
        EXPECT_EQ(has(s.log, "top Clicked"), c.topClicked) << c.what;
        EXPECT_EQ(has(s.log, "bottom Clicked"), c.bottomClicked) << c.what;
    }
}

TEST(Touch, DrawOrderDecidesWhichSiblingIsOnTop) {
    Screen s;
    // Both buttons cover the same square, which leaves the draw order as the only thing that can
    // separate them.
    auto a = s.add("a", {0, 0, 100, 100});
    auto b = s.add("b", {0, 0, 100, 100});
    s.tap({10, 10});
    EXPECT_TRUE(has(s.log, "b Clicked")) << "the later added is drawn last";
    s.log.clear();
    // Changing the order of a widget already in the tree has to affect the next touch, without
    // adding it again.
    a->setOrder(5);
    s.tap({10, 10});
    EXPECT_TRUE(has(s.log, "a Clicked"));
    EXPECT_FALSE(has(s.log, "b Clicked"));
}

// A master layout stands among its root's children at order 0: a background of a negative
// order lies under its buttons, a child of order 0 or more over them.
TEST(Touch, AMasterLayoutStandsAmongTheChildrenAtOrderZero) {
    Screen s;
    auto root = s.add<Widget>("root", {0, 0, 400, 400});
    auto master = Widget::create("master");
    master->setSize({400, 400});
    root->setMasterUI(master);
    // The button is added to the master after the master was set on root, so the hit test must
    // look into the master's own children.
    s.add("close", {0, 0, 50, 50}, master);
    auto bg = s.add<Widget>("bg", {0, 0, 400, 400});
    bg->setTouchEnabled(true);
    // add() had placed bg under the UI root; this call moves it under root and gives it order -10,
    // below the master's 0.
    root->addChild(bg, -10);
    s.tap({10, 10});
    EXPECT_TRUE(has(s.log, "close Clicked"));
    EXPECT_FALSE(has(s.log, "bg Clicked")) << "the button swallows";
    s.log.clear();
    // (200, 200) is outside the 50 by 50 close button but within the master, which has the same
    // size as the background. The master must not block the tap on its way to bg.
    s.tap({200, 200});
    EXPECT_TRUE(has(s.log, "bg Clicked")) << "the background takes what the frame leaves";

    s.log.clear();
    auto content = s.add("content", {0, 0, 100, 100});
    // The child has the same order as the master, 0, and the tie goes to the child: its 100 by 100
    // area now covers the close button at (10, 10).
    root->addChild(content, 0);
    s.tap({10, 10});
    EXPECT_TRUE(has(s.log, "content Clicked"));
    EXPECT_FALSE(has(s.log, "close Clicked"));
    s.log.clear();
    // One step below 0 is enough to put the child under the master, so the close button is on top
    // again.
    content->setOrder(-1);
    s.tap({10, 10});
    EXPECT_TRUE(has(s.log, "close Clicked"));
    EXPECT_FALSE(has(s.log, "content Clicked"));
}

TEST(Touch, KeepOnTopBeatsDrawOrderAndTheLaterSetWinsAmongEquals) {
    Screen s;
    auto low = s.add("low", {0, 0, 100, 100});
    auto high = s.add("high", {0, 0, 100, 100});
    high->setOrder(1000);
    // The first added of the two, and 1000 behind in order, yet the flag outranks both.
    low->setAlwaysOnTop(true);
    s.tap({10, 10});
    EXPECT_TRUE(has(s.log, "low Clicked"));
    EXPECT_FALSE(has(s.log, "high Clicked"));
    s.log.clear();
    auto later = s.add("later", {0, 0, 100, 100});
    later->setAlwaysOnTop(true);
    s.tap({10, 10});
    EXPECT_TRUE(has(s.log, "later Clicked"));
    EXPECT_FALSE(has(s.log, "low Clicked"));
}

TEST(Touch, DisabledWidgetTakesAndSwallowsButNeverClicks) {
    Screen s;
    // The background lies under the button at the tapped point. The whole log is compared, so a
    // single event reaching the background would show that the disabled button let the touch
    // through.
    s.add("background", {0, 0, 500, 500});
    auto btn = s.add("btn", {10, 10, 100, 50});
    btn->setEnabled(false);
    s.tap({20, 20});
    EXPECT_EQ(s.log,
              (std::vector<std::string>{"btn TouchBegan", "global began btn", "btn TouchEnded", "global ended btn"}));
}

TEST(Touch, ACapturedTouchStaysWithItsWidget) {
    Screen s;
    auto btn = s.add("btn", {10, 10, 100, 50});
    s.f.uiSystem().touchBegan(1, {20, 20});
    btn->setEnabled(false); // disabled while held: still released, not clicked
    // Added after the press, the cover lies above the button at (20, 20). The release must go to
    // the widget that captured touch 1, not to whatever a new hit test would find there.
    s.add("cover", {0, 0, 500, 500});
    s.f.uiSystem().touchEnded(1, {20, 20});
    EXPECT_TRUE(has(s.log, "btn TouchEnded"));
    EXPECT_FALSE(has(s.log, "btn Clicked"));
    EXPECT_FALSE(has(s.log, "cover TouchEnded"));
}

TEST(Touch, AWidgetReleasedByItsHandlerGoesAfterTheEvent) {
    Screen s;
    auto btn = s.add("btn", {10, 10, 100, 50});
    // Watches the widget's lifetime without prolonging it.
    std::weak_ptr<Widget> weak = btn;
    int globalEnded = 0;
    s.keep.push_back(s.f.uiSystem().connectGlobal(GlobalTouchEvent::TouchEnded, [&](const WidgetEvent& e) {
        // The widget is out of the tree but alive until the touch has been delivered.
        EXPECT_FALSE(weak.expired());
        EXPECT_EQ(e.sender.get(), weak.lock().get());
        EXPECT_FALSE(s.f.uiSystem().isInTree(*e.sender));
        ++globalEnded;
    }));
    // The widget is taken from the event because btn is already reset when the tap arrives. This
    // handler runs before the global end of the same touch, which is why that listener finds the
    // widget out of the tree.
    s.keep.push_back(
        btn->connect(WidgetEvents::Clicked, [&](const WidgetEvent& e) { s.f.uiSystem().releaseLater(e.sender); }));
    // Drops the test's own reference, so that a widget still alive after the tap could only be
    // held by the UI system.
    btn.reset();
    s.tap({20, 20});
    EXPECT_EQ(globalEnded, 1);
    EXPECT_TRUE(weak.expired());
    // The queue is emptied at the end of the touch's delivery; no frame has run in this test.
    EXPECT_EQ(s.f.uiSystem().pendingReleases(), 0u);
}

TEST(Touch, ReleaseOutsideADispatchWaitsForTheEndOfTheFrame) {
    EngineFixture f;
    auto w = Widget::create("w");
    f.uiSystem().getRoot()->addChild(w);
    std::weak_ptr<Widget> weak = w;
    // No touch is being delivered here. The widget leaves the tree at once, as the child count
    // shows, but the object is held until the frame has run.
    f.uiSystem().releaseLater(w);
    w.reset();
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(f.uiSystem().getRoot()->getChildrenCount(), 0u);
    f.engine().app().runFrame();
    EXPECT_TRUE(weak.expired());
}

TEST(Touch, CheckBoxTogglesAndRadioButtonsOfAGroupExcludeEachOther) {
    Screen s;
    auto chk = s.add<CheckBox>("chk", {0, 0, 40, 40});
    int changes = 0;
    s.keep.push_back(chk->connect(WidgetEvents::SelectedChanged, [&](const WidgetEvent&) { ++changes; }));
    // Each tap flips the state and emits one SelectedChanged, so two taps return to unselected
    // with two changes counted.
    s.tap({10, 10});
    EXPECT_TRUE(chk->isSelected());
    s.tap({10, 10});
    EXPECT_FALSE(chk->isSelected());
    EXPECT_EQ(changes, 2);

    auto r1 = s.add<RadioButton>("r1", {100, 0, 40, 40});
    auto r2 = s.add<RadioButton>("r2", {200, 0, 40, 40});
    auto other = s.add<RadioButton>("other", {300, 0, 40, 40});
    // r1 and r2 share the group they were created with; only this one is moved elsewhere, before
    // it is selected.
    other->setGroup("g2");
    other->setSelected(true);
    r1->setSelected(true);
    // (210, 10) is inside r2, which starts at x = 200. Selecting it must clear r1 and leave the
    // button of group g2 selected.
    s.tap({210, 10});
    EXPECT_FALSE(r1->isSelected());
    EXPECT_TRUE(r2->isSelected());
    EXPECT_TRUE(other->isSelected()) << "another group is not touched";
    s.tap({210, 10});
    EXPECT_TRUE(r2->isSelected()) << "a selected radio button stays selected";
}

TEST(Touch, ScreenPixelsGoThroughTheFitScaleAndMargins) {
    EngineFixture f;
    f.engine().app().setScreenSize({2560, 1440}); // UI scale 2
    f.uiSystem().setLeftMargin(40);
    f.uiSystem().setRightMargin(40);
    auto root = Widget::create("ui/login.ui");
    f.uiSystem().getRoot()->addChild(root);
    f.uiSystem().layouts().loadInto(*root, "login.ui");
    f.uiSystem().fitToScreen(*root);
    EXPECT_DOUBLE_EQ(f.uiSystem().getUIScale(), 2.0);
    // In design units the width gives up both margins, 1280 - 40 - 40 = 1200, while the height
    // stays at 720.
    EXPECT_EQ(root->getSize(), (Size{1280 - 80, 720}));
    // Screen positions are in pixels, so the left margin of 40 design units appears as 80.
    EXPECT_EQ(root->getScreenPosition(), (Vector2{80, 0}));
    auto btn = root->seek<Button>("btnStart");
    // Design point (640, 440) of the layout, shifted by the left margin, doubled.
    EXPECT_EQ(btn->getScreenPosition(), (Vector2{(640 + 40) * 2, 440 * 2}));
    int clicks = 0;
    Connection c = btn->connect(WidgetEvents::Clicked, [&](const WidgetEvent&) { ++clicks; });
    // The button's centre in pixels: (640 + 40) * 2 = 1360 and 440 * 2 = 880.
    f.uiSystem().touchBegan(1, {1360, 880});
    f.uiSystem().touchEnded(1, {1360, 880});
    EXPECT_EQ(clicks, 1);
    // 80 by 30 design units each side of the centre, doubled on screen; the border is half-open.
    EXPECT_EQ(f.uiSystem().topWidgetAt({1360 + 159, 880}), btn.get());
    EXPECT_NE(f.uiSystem().topWidgetAt({1360 + 160, 880}), btn.get());
}

TEST(Touch, ScrollViewsClipTheirContentAndDragToScroll) {
    Screen s;
    auto sv = ScrollView::create("sv");
    sv->setSize({200, 100});
    sv->setInnerContainerSize({200, 400});
    s.f.uiSystem().getRoot()->addChild(sv);
    auto inside = s.add("inside", {0, 150, 200, 50}, sv);
    // The child spans y 150 to 200 in the content while the view shows only the first 100. The
    // point is inside the child's own rectangle, so only the clipping can keep the tap from it.
    s.tap({10, 160});
    EXPECT_FALSE(has(s.log, "inside Clicked")) << "scrolled out of view: clipped";
    // Drag the view itself up by 100 pixels: the content comes up.
    s.f.uiSystem().touchBegan(1, {10, 90});
    // Moving the finger up from 90 to -10 raises the offset by 100. The end point is above the
    // view, and the move that leaves still counts in full.
    s.f.uiSystem().touchMoved(1, {10, -10});
    s.f.uiSystem().touchEnded(1, {10, -10});
    EXPECT_EQ(sv->getScrollOffset(), (Vector2{0, 100}));
    // With the offset at 100, screen y 60 is content y 160, within the child's 150 to 200.
    s.tap({10, 60});
    EXPECT_TRUE(has(s.log, "inside Clicked"));
}

// With inertia on, a release after a drag glides on and slows down on the clock; the glide's
// end is announced once, a new touch or stopAutoScroll ends it without the announcement, and
// with inertia off (the default) nothing glides.
TEST(Touch, AScrollViewWithInertiaGlidesAfterARelease) {
    struct Case {
        bool inertia;
        const char* interrupt; // "", "touch", "stop"
    };
    for (Case c : {Case{true, ""}, Case{true, "touch"}, Case{true, "stop"}, Case{false, ""}}) {
        SCOPED_TRACE(std::string(c.inertia ? "inertia " : "none ") + c.interrupt);
        Screen s;
        auto sv = ScrollView::create("sv");
        // Scrolling is allowed both ways but the drag is purely horizontal, so the final y must
        // still be 0.
        sv->setDirection(ScrollView::Direction::Both);
        sv->setSize({200, 100});
        sv->setInnerContainerSize({2000, 2000});
        sv->setInertiaScrollEnabled(c.inertia);
        s.f.uiSystem().getRoot()->addChild(sv);
        int ended = 0;
        s.keep.push_back(sv->connect(WidgetEvents::AutoScrollEnded, [&](const WidgetEvent&) { ++ended; }));
        s.f.uiSystem().touchBegan(1, {150, 50});
        s.f.uiSystem().touchMoved(1, {140, 50});
        s.f.uiSystem().touchMoved(1, {130, 50});
        s.f.uiSystem().touchEnded(1, {130, 50});
        const Vector2 released = sv->getScrollOffset();
        // The content follows the finger: 20 to the left from 150 to 130 puts the offset at 20.
        EXPECT_EQ(released, (Vector2{20, 0}));
        EXPECT_EQ(sv->isAutoScrolling(), c.inertia);
        if (std::string(c.interrupt) == "touch") {
            // Lets the glide run a little first, so that the offset where it is stopped can be
            // told apart from the offset at the release.
            s.f.advance(0.1);
            s.f.uiSystem().touchBegan(1, {150, 50});
            EXPECT_FALSE(sv->isAutoScrolling());
            // Released where it was pressed, without a drag, so this touch must not start a new
            // glide.
            s.f.uiSystem().touchEnded(1, {150, 50});
        } else if (std::string(c.interrupt) == "stop") {
            s.f.advance(0.1);
            sv->stopAutoScroll();
        }
        // In the cases without an interruption no time has passed since the release, so this
        // equals the released offset.
        const Vector2 stopped = sv->getScrollOffset();
        s.f.advance(0.5);
        const Vector2 half = sv->getScrollOffset();
        s.f.advance(5);
        const Vector2 end = sv->getScrollOffset();
        if (!c.inertia) {
            EXPECT_EQ(end, released);
            EXPECT_EQ(ended, 0);
            continue;
        }
        if (*c.interrupt != 0) {
            EXPECT_GT(stopped.x, released.x);
            EXPECT_EQ(end, stopped);
            EXPECT_EQ(ended, 0);
            continue;
        }
        // 600 units a second decaying by e^-4t: about 150 units in all, most of it early.
        EXPECT_GT(half.x - released.x, 0.75 * (end.x - released.x));
        EXPECT_NEAR(end.x - released.x, 145, 10);
        EXPECT_EQ(end.y, 0);
        EXPECT_FALSE(sv->isAutoScrolling());
        EXPECT_EQ(ended, 1);
    }
}

// A glide stops at the edge of the content and says so.
TEST(Touch, AGlideEndsAtTheEdge) {
    Screen s;
    auto sv = s.sideGlider(260);
    int ended = 0;
    s.keep.push_back(sv->connect(WidgetEvents::AutoScrollEnded, [&](const WidgetEvent&) { ++ended; }));
    s.f.uiSystem().touchBegan(1, {150, 50});
    s.f.uiSystem().touchMoved(1, {130, 50});
    s.f.uiSystem().touchEnded(1, {130, 50});
    // The offset can reach 260 - 200 = 60 and the drag has used 20 of it. The 40 units left are
    // run through within this half second, and the glide must end there instead of overshooting or
    // staying active.
    s.f.advance(0.5);
    EXPECT_EQ(sv->getScrollOffset(), (Vector2{60, 0}));
    EXPECT_FALSE(sv->isAutoScrolling());
    EXPECT_EQ(ended, 1);
}

// The deceleration rate sets how fast a glide slows: 600 units a second decaying by e^-rate t
// until below 20 covers about (600 - 20) / rate; the offset moves, then stops.
TEST(Touch, TheDecelerationRateSetsHowFarAGlideGoes) {
    struct Case {
        std::optional<double> rate;
        double distance;
    };
    // With (600 - 20) / rate, a rate of 4 gives 145, 2 gives 290 and 1 gives 580. The empty rate
    // leaves the default in place and expects the same distance as 4.
    for (const Case c : {Case{std::nullopt, 145}, Case{4, 145}, Case{1, 580}, Case{2, 290}}) {
        SCOPED_TRACE(c.rate ? std::to_string(*c.rate) : std::string("default"));
        Screen s;
        // 5000 wide leaves 4800 units to travel, so even the longest glide of 580 is stopped by
        // its decay and not by the edge.
        auto sv = s.sideGlider(5000);
        if (c.rate) {
            sv->setDecelerationRate(*c.rate);
        }
        EXPECT_DOUBLE_EQ(sv->getDecelerationRate(), c.rate.value_or(ScrollView::kGlideDecay));
        s.f.uiSystem().touchBegan(1, {150, 50});
        s.f.uiSystem().touchMoved(1, {140, 50});
        s.f.uiSystem().touchEnded(1, {140, 50});
        const double released = sv->getScrollOffset().x;
        s.f.advance(0.2);
        EXPECT_GT(sv->getScrollOffset().x, released) << "moving";
        // Falling from 600 to 20 takes ln(30) / rate seconds, about 3.4 s at the slowest rate of
        // 1, so 10 s outlasts all the cases.
        s.f.advance(10);
        const double end = sv->getScrollOffset().x;
        EXPECT_FALSE(sv->isAutoScrolling());
        // The tolerance grows with the distance: about 12 units for 145 and 46 for 580.
        EXPECT_NEAR(end - released, c.distance, c.distance * 0.08);
        s.f.advance(1);
        EXPECT_EQ(sv->getScrollOffset().x, end) << "stopped";
    }
}

// An animated scroll takes kScrollTime, or moves evenly at the auto-scroll speed (units per
// 1/60 s frame): 7 a frame covers 840 units in 2 s; then the offset stays.
TEST(Touch, TheAutoScrollSpeedSetsHowLongAnAnimatedScrollTakes) {
    struct Case {
        double speed;
        double seconds;
    };
    // The range is 940 - 100 = 840 units: at 7 a frame that is 120 frames or 2 s, at 14 it is 60
    // frames or 1 s. A speed of 0 selects the fixed kScrollTime.
    for (const Case c : {Case{0, ScrollView::kScrollTime}, Case{7, 2.0}, Case{14, 1.0}}) {
        SCOPED_TRACE(c.speed);
        Screen s;
        auto sv = ScrollView::create("sv");
        sv->setSize({200, 100});
        sv->setInnerContainerSize({200, 940});
        sv->setAutoScrollSpeed(c.speed);
        EXPECT_EQ(sv->getAutoScrollSpeed(), c.speed);
        s.f.uiSystem().getRoot()->addChild(sv);
        // Past the bottom: the scroll runs to the bottom, 840, at the speed.
        sv->scrollTo({0, 5000}, true);
        s.f.advance(c.seconds / 2);
        // Within a frame's run of the half.
        EXPECT_NEAR(sv->getScrollOffset().y, 420, 840 / (c.seconds * 60) + 1) << "half way at half the time";
        // The extra 0.05 s, three frames at 60 a second, keeps the check from depending on which
        // frame is the last. The offset must then be exactly 840, not merely close.
        s.f.advance(c.seconds / 2 + 0.05);
        EXPECT_EQ(sv->getScrollOffset().y, 840);
        s.f.advance(1);
        EXPECT_EQ(sv->getScrollOffset().y, 840) << "and stays";
    }
}

// A drag whose touch leaves the view: kept to its release with the switch on (the moves outside
// scroll, the release ends it and glides); let go as cancelled where it leaves with it off.
TEST(Touch, ATouchThatLeavesTheViewIsKeptOnlyWithTheSwitchOn) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "let go");
        Screen s;
        auto sv = s.sideGlider(5000);
        sv->setTouchOutsideEnabled(keep);
        EXPECT_EQ(sv->isTouchOutsideEnabled(), keep);
        // The view from sideGlider() does not write to the screen's log, so its two possible
        // endings are collected here.
        std::vector<std::string> events;
        for (const char* ev : {WidgetEvents::TouchEnded, WidgetEvents::TouchCancelled}) {
            std::string name = ev;
            s.keep.push_back(sv->connect(ev, [&events, name](const WidgetEvent&) { events.push_back(name); }));
        }
        s.f.uiSystem().touchBegan(1, {150, 50});
        // From 150 to 100 scrolls 50, and the next move to 50 makes it 100. Going on to -50 would
        // add another 100, which only the kept touch may do.
        s.f.uiSystem().touchMoved(1, {100, 50});
        s.f.uiSystem().touchMoved(1, {50, 150}); // leaves below: the move still counts
        EXPECT_EQ(sv->getScrollOffset().x, 100);
        s.f.uiSystem().touchMoved(1, {-50, 150});
        // With the switch off the touch has already been cancelled, so this release must not add a
        // TouchEnded to the list.
        s.f.uiSystem().touchEnded(1, {-50, 150});
        if (keep) {
            EXPECT_EQ(sv->getScrollOffset().x, 200) << "the move outside scrolls";
            EXPECT_EQ(events, (std::vector<std::string>{WidgetEvents::TouchEnded}));
            EXPECT_TRUE(sv->isAutoScrolling());
        } else {
            EXPECT_EQ(sv->getScrollOffset().x, 100) << "nothing after the touch left";
            EXPECT_EQ(events, (std::vector<std::string>{WidgetEvents::TouchCancelled}));
            EXPECT_FALSE(sv->isAutoScrolling());
        }
        // The next touch is the view's again.
        events.clear();
        const double at = sv->getScrollOffset().x;
        // Ends the glide left over in the kept case, so that any further change of the offset
        // comes from the new touch.
        sv->stopAutoScroll();
        s.f.uiSystem().touchBegan(2, {150, 50});
        s.f.uiSystem().touchMoved(2, {140, 50});
        s.f.uiSystem().touchEnded(2, {140, 50});
        EXPECT_GT(sv->getScrollOffset().x, at);
        EXPECT_EQ(events, (std::vector<std::string>{WidgetEvents::TouchEnded}));
    }
}

namespace {

// A button with repeat on: held, it clicks again after the delay and then once per period,
// until the touch ends or leaves it.
TEST(ButtonRepeatTest, AHeldButtonClicksAgainUntilTheTouchEndsOrLeaves) {
    Screen s;
    auto b = s.add("btn", {100, 100, 80, 40});
    ButtonRepeat::setEnabled(b, true);
    // Enabling it again must not start a second repeat; if it did, the counts below would come out
    // too high.
    ButtonRepeat::setEnabled(b, true);
    int clicks = 0;
    s.keep.push_back(b->connect(WidgetEvents::Clicked, [&](const WidgetEvent&) { ++clicks; }));
    const Vector2 in{120, 120};

    s.f.uiSystem().touchBegan(1, in);
    // The checks fall between repeats, at 0.35, 0.45 and 0.75 s, so a small shift in timing does
    // not change the counts. Repeats at 0.4, 0.5, 0.6 and 0.7 s give 0, then 1, then 4.
    s.f.advance(0.35);
    EXPECT_EQ(clicks, 0) << "no repeat before the delay";
    EXPECT_TRUE(ButtonRepeat::isHolding(*b));
    s.f.advance(0.1);
    EXPECT_EQ(clicks, 1) << "the first repeat at 0.4 s; switched on twice, still one repeat";
    s.f.advance(0.3);
    EXPECT_EQ(clicks, 4) << "then one every 0.1 s";
    s.f.uiSystem().touchEnded(1, in);
    EXPECT_EQ(clicks, 5) << "the release is the ordinary click";
    s.f.advance(1);
    EXPECT_EQ(clicks, 5);
    EXPECT_FALSE(ButtonRepeat::isHolding(*b));

    // Leaving the button ends the hold.
    clicks = 0;
    s.f.uiSystem().touchBegan(1, in);
    // 0.55 s covers the repeats at 0.4 and 0.5 s, hence two clicks before the touch leaves.
    s.f.advance(0.55);
    const int held = clicks;
    EXPECT_EQ(held, 2);
    s.f.uiSystem().touchMoved(1, {400, 400});
    // A whole second outside would hold many periods, so an unchanged count shows that leaving
    // stops the repeat and does not just delay it.
    s.f.advance(1);
    EXPECT_EQ(clicks, held);
    s.f.uiSystem().touchEnded(1, {400, 400});
    EXPECT_EQ(clicks, held) << "released outside: no click";

    // Without repeat a hold is one click.
    ButtonRepeat::setEnabled(b, false);
    EXPECT_FALSE(ButtonRepeat::isEnabled(*b));
    clicks = 0;
    s.f.uiSystem().touchBegan(1, in);
    // Long enough for several repeats if the switch were still on; the single click comes from the
    // release.
    s.f.advance(1);
    s.f.uiSystem().touchEnded(1, in);
    EXPECT_EQ(clicks, 1);
}

} // namespace
