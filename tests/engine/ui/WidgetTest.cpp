/*
 * Checks the parts of a widget that need no touch input: its place on screen, the order and
 * ownership of its children, its parameters, its event connections and its cloning. The geometry
 * tests hang a small tree under the UI root and compare converted points with a tolerance, going
 * both from local to screen and back. The tests of ordering, reparenting, parameters and
 * connections work on widgets outside any UI system, so those features must not depend on one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/actions/FadeTo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Converted points pass through floating-point scaling and rotation, where a quarter turn need not
// give an exact 0, so they are compared within 1e-9. Values that are only stored and read back are
// compared exactly elsewhere.
void expectNear(Vector2 a, Vector2 b, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, 1e-9) << what;
    EXPECT_NEAR(a.y, b.y, 1e-9) << what;
}

// Has no relation to Widget, so the parameter test can ask for a stored object as the wrong type.
struct Thing {
    int n = 0;
};

} // namespace

TEST(Widget, ScreenPositionFollowsAnchorScaleRotationAndParents) {
    EngineFixture f;
    auto parent = Widget::create("parent");
    parent->setPosition({100, 50});
    parent->setSize({200, 100});
    parent->setScale(2);
    f.uiSystem().getRoot()->addChild(parent);
    auto child = Widget::create("child");
    child->setSize({20, 10});
    child->setAnchorPoint({0.5, 0.5});
    child->setPosition({10, 10});
    parent->addChild(child);

    expectNear(parent->convertToScreen({0, 0}), {100, 50}, "parent anchor (0, 0) is its top-left");
    // The local position is scaled and then moved by the parent: 100 + 10 * 2 = 120 and 50 + 10 *
    // 2 = 70.
    expectNear(child->getScreenPosition(), {120, 70}, "(10, 10) in a parent scaled by 2");
    // The child's anchor is its centre, (10, 5) from its corner; doubled, that is (20, 10) back
    // from (120, 70).
    expectNear(child->convertToScreen({0, 0}), {100, 60}, "the child's top-left, its half size scaled");
    expectNear(child->getScreenScale(), {2, 2});
    // The way back: the point on the anchor turns into (10, 5), since local points count from the
    // top-left corner and not from the anchor.
    expectNear(child->convertFromScreen({120, 70}), {10, 5});

    // Moving the parent moves the child (cached transforms follow).
    parent->setPosition({0, 0});
    expectNear(child->getScreenPosition(), {20, 20});

    // A positive rotation turns clockwise on screen (y down): +x goes to +y.
    parent->setScale(1);
    parent->setRotation(90);
    expectNear(parent->convertToScreen({10, 0}), {0, 10});

    // Setting the screen position and scale back-solves the local ones.
    parent->setRotation(0);
    parent->setScale(4);
    // The parent stands at (0, 0) with scale 4, so (60, 40) becomes the local (15, 10), and a
    // screen scale of 2 below becomes 2 / 4 = 0.5.
    child->setScreenPosition({60, 40});
    expectNear(child->getPosition(), {15, 10});
    child->setScreenScale({2, 2});
    EXPECT_DOUBLE_EQ(child->getScale().x, 0.5);
}

TEST(Widget, AnAlignedPositionIsAnOffsetFromThatPointOfTheParentAndFollowsItsSize) {
    EngineFixture f;
    auto parent = Widget::create("parent");
    parent->setPosition({100, 50});
    parent->setSize({200, 100});
    f.uiSystem().getRoot()->addChild(parent);
    auto child = Widget::create("child");
    child->setSize({20, 10});
    child->setAnchorPoint({0.5, 0.5});
    child->setPosition({10, -5});
    parent->addChild(child);
    EXPECT_EQ(child->getHorizontalAlignment(), Widget::HAlign::Left);
    EXPECT_EQ(child->getVerticalAlignment(), Widget::VAlign::Top);
    expectNear(child->getScreenPosition(), {110, 45}, "from the top-left corner by default");

    struct Row {
        Widget::HAlign h;
        Widget::VAlign v;
        Vector2 screen;
    };
    // The parent covers x 100 to 300 and y 50 to 150. Center gives 200 + 10 = 210 and 100 - 5 =
    // 95, Right and Bottom give 300 + 10 = 310 and 150 - 5 = 145. The offset keeps its sign
    // whichever side it is measured from.
    const Row rows[] = {
        {Widget::HAlign::Center, Widget::VAlign::Center, {210, 95}},
        {Widget::HAlign::Right, Widget::VAlign::Bottom, {310, 145}},
        {Widget::HAlign::Left, Widget::VAlign::Bottom, {110, 145}},
        {Widget::HAlign::Right, Widget::VAlign::Top, {310, 45}},
        {Widget::HAlign::Center, Widget::VAlign::Top, {210, 45}},
    };
    for (const Row& row : rows) {
        child->setAlignment(row.h, row.v);
        expectNear(child->getScreenPosition(), row.screen);
        EXPECT_EQ(child->getPosition(), (Vector2{10, -5})) << "the position stays the offset";
        EXPECT_EQ(child->clone()->getHorizontalAlignment(), row.h) << "a copy keeps it";
    }

    child->setAlignment(Widget::HAlign::Center, Widget::VAlign::Bottom);
    parent->setSize({400, 300});
    // The bottom centre is now (100 + 200, 50 + 300) = (300, 350), and the offset (10, -5) is
    // added to it.
    expectNear(child->getScreenPosition(), {310, 345}, "the anchor moves with the parent's size");
    // Hit testing must use the aligned place too: the 20 by 10 child centred on (310, 345) covers
    // x 300 to 320 and y 340 to 350.
    EXPECT_TRUE(child->containsScreenPoint({305, 342}));
    child->setScreenPosition({300, 300});
    // Measured from the aligned point (300, 350), the screen point (300, 300) is the offset (0,
    // -50).
    expectNear(child->getPosition(), {0, -50}, "back-solved from the aligned point");
    expectNear(child->getScreenPosition(), {300, 300});
}

TEST(Widget, AChildThatDoesNotInheritScaleKeepsItsOwn) {
    EngineFixture f;
    auto parent = Widget::create("parent");
    parent->setScale(2);
    f.uiSystem().getRoot()->addChild(parent);
    auto child = Widget::create("child");
    child->setSize({10, 10});
    child->setInheritScale(false);
    parent->addChild(child);
    expectNear(child->getScreenScale(), {1, 1});
    expectNear(child->convertToScreen({10, 10}), {10, 10});
    // Set and read back, so the back-solving has to leave out the parent's scale in the same way
    // as the forward conversion does.
    child->setScreenPosition({30, 30});
    expectNear(child->getScreenPosition(), {30, 30});
}

TEST(Widget, ChildrenSortStablyByDrawOrder) {
    auto p = Widget::create("p");
    for (auto [name, order] : {std::pair{"a", 1}, std::pair{"b", 0}, std::pair{"c", 1}, std::pair{"d", -1}}) {
        auto w = Widget::create(name);
        p->addChild(w, order);
    }
    std::string names;
    for (const auto& c : p->getChildren()) names += c->getName();
    // By order d is -1, b is 0, a and c are both 1; a stays before c because it was added first.
    EXPECT_EQ(names, "dbac");
    p->getChildByName("d")->setOrder(2);
    names.clear();
    for (const auto& c : p->getChildren()) names += c->getName();
    EXPECT_EQ(names, "bacd");
    p->insertChild(Widget::create("x"), 1);
    // An index past the end appends instead of failing.
    p->insertChild(Widget::create("y"), 99);
    names.clear();
    for (const auto& c : p->getChildren()) names += c->getName();
    EXPECT_EQ(names, "bxacdy");
    // x went in between b at 0 and a at 1 and reports order 1, so the list is still sorted after
    // an insertion by index.
    EXPECT_EQ(p->getChildByName("x")->getOrder(), 1);
}

TEST(Widget, ReparentingMovesAndCyclesAreRefused) {
    auto a = Widget::create("a");
    auto b = Widget::create("b");
    auto c = Widget::create("c");
    a->addChild(b);
    b->addChild(c);
    // a holds b and b holds c, so putting a under c would close a loop of owners. The refusal must
    // also leave the tree usable, as the next step moves c again.
    EXPECT_THROW(c->addChild(a), std::logic_error);
    // Adding a child that already has a parent moves it; no removal from b is needed first.
    a->addChild(c);
    EXPECT_EQ(c->getParent(), a.get());
    EXPECT_EQ(b->getChildrenCount(), 0u);
    // A parent that goes leaves its surviving children without a parent.
    a.reset();
    // b and c outlive a because the test still holds them. getParent() gives a plain pointer, so
    // it must be cleared when the parent goes or it would point at a destroyed widget.
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(c->getParent(), nullptr);
}

TEST(Widget, ObjectParametersHoldTheirObjectAndAnswerOnlyItsType) {
    auto w = Widget::create("cell");
    auto thing = std::make_shared<Thing>();
    std::weak_ptr<Thing> weak = thing;
    w->setParamObject("ptr", thing);
    thing.reset();
    ASSERT_FALSE(weak.expired()) << "the parameter keeps it";
    EXPECT_EQ(w->getParamObject<Thing>("ptr").get(), weak.lock().get());
    // Asking for another type gives null rather than the same address under the wrong type, and
    // reading the object as a number gives 0.
    EXPECT_EQ(w->getParamObject<Widget>("ptr"), nullptr);
    EXPECT_EQ(w->getParamInt("ptr"), 0);
    w->removeParam("ptr");
    // The parameter was the last owner, so removing it destroys the object.
    EXPECT_TRUE(weak.expired());
}

TEST(Widget, ConnectionsReportWhetherTheyStillHold) {
    auto w = Widget::create("w");
    int calls = 0;
    Connection c = w->connect(WidgetEvents::Clicked, [&](const WidgetEvent&) { ++calls; });
    Connection d = w->connect(WidgetEvents::Clicked, [&](const WidgetEvent&) { ++calls; });
    Connection e = w->connect(WidgetEvents::TouchBegan, [&](const WidgetEvent&) {});
    EXPECT_EQ(w->handlerCount(WidgetEvents::Clicked), 2u);
    EXPECT_TRUE(c.connected());
    c.disconnect();
    EXPECT_FALSE(c.connected());
    EXPECT_EQ(w->handlerCount(WidgetEvents::Clicked), 1u) << "a handler let go no longer counts";
    e.disconnect();
    using Counts = std::vector<std::pair<std::string_view, size_t>>;
    // The handler of TouchBegan was its only one, so that event drops out of the list altogether
    // instead of staying with a count of 0.
    EXPECT_EQ(w->handlerCounts(), (Counts{{WidgetEvents::Clicked, 1}})) << "an event left without handlers is left out";
    EXPECT_EQ(w->handlerCount(WidgetEvents::TouchEnded), 0u);
    w->emit({.name = WidgetEvents::Clicked});
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(d.connected());
    w.reset();
    // d was never disconnected, so the handle has to notice by itself that its widget is gone, and
    // it must not keep the widget alive.
    EXPECT_FALSE(d.connected()) << "a connection of a gone widget does not hold";
}

// A held subscription ends with its holder: when it goes, when it takes another one, and
// not when it is moved to a new holder.
TEST(Widget, AScopedConnectionDisconnectsWhenItsHolderLetsGo) {
    auto w = Widget::create("w");
    int first = 0;
    int second = 0;
    {
        ScopedConnection held = w->connect(WidgetEvents::Clicked, [&](const WidgetEvent&) { ++first; });
        w->emit({.name = WidgetEvents::Clicked});
        EXPECT_EQ(first, 1);
    }
    w->emit({.name = WidgetEvents::Clicked});
    EXPECT_EQ(first, 1) << "gone with its holder";

    ScopedConnection held = w->connect(WidgetEvents::Clicked, [&](const WidgetEvent&) { ++first; });
    std::vector<ScopedConnection> moved;
    moved.push_back(std::move(held));
    // The first push made room for little more than one element, so growing to 8 relocates it.
    // Neither the emptied source nor the relocated original may end the subscription when
    // destroyed.
    moved.reserve(8);
    EXPECT_TRUE(moved[0].connected()) << "a move, and the vector's growth, hand the subscription over";
    w->emit({.name = WidgetEvents::Clicked});
    EXPECT_EQ(first, 2);

    // Assigning over a held subscription has to end the old one before or while taking the new
    // one; otherwise both handlers would run on the next emit.
    moved[0] = w->connect(WidgetEvents::Clicked, [&](const WidgetEvent&) { ++second; });
    w->emit({.name = WidgetEvents::Clicked});
    EXPECT_EQ(first, 2) << "the one replaced is gone";
    EXPECT_EQ(second, 1);
    moved.clear();
    w->emit({.name = WidgetEvents::Clicked});
    EXPECT_EQ(second, 1);
}

TEST(Widget, CloneCopiesStateParametersAndChildrenButNotHandlersOrActions) {
    EngineFixture f;
    auto tpl = Button::create("rewardItem");
    tpl->setVisible(false);
    tpl->setSize({80, 80});
    tpl->setPosition({5, 6});
    tpl->setTitleText("领取");
    tpl->setParam("index", int64_t{3});
    auto lbl = Label::create("lblNum");
    lbl->setText("99");
    tpl->addChild(lbl);
    f.uiSystem().getRoot()->addChild(tpl);
    int clicks = 0;
    // Connected before the cloning, so the copy has a handler that it must not take over.
    Connection c = tpl->connect(WidgetEvents::Clicked, [&](const WidgetEvent&) { ++clicks; });

    auto copy = std::dynamic_pointer_cast<Button>(tpl->clone());
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->isVisible()) << "a hidden template copies hidden";
    // The template hangs in the tree but its copy belongs to nobody yet; the caller decides where
    // to add it.
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_EQ(copy->getTitleText(), "领取");
    EXPECT_EQ(copy->getParamInt("index"), 3);
    EXPECT_EQ(copy->getSize(), (Size{80, 80}));
    auto copyLbl = copy->seek<Label>("lblNum");
    ASSERT_TRUE(copyLbl);
    // The child is found by name in the copy but is a different object, so changing the copy's
    // label leaves the template's alone.
    EXPECT_NE(copyLbl, lbl);
    EXPECT_EQ(copyLbl->getText(), "99");
    EXPECT_FALSE(copy->hasHandlers(WidgetEvents::Clicked));
    // A copy can run actions at once, before it is added anywhere.
    EXPECT_NO_THROW(copy->runAction(std::make_unique<FadeTo>(1, 0)));
    EXPECT_EQ(copy->getNumberOfRunningActions(), 1u);
}
