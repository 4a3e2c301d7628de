/*
 * Pins down the life of a red-point badge: what it displays, how it is built, and when its widgets
 * are reused. Tests call ThingTipIcon::show and hide on plain widgets, then look at the resulting
 * child area and at the kit's counters. A badge moves between active and pooled, and showing one
 * takes a pooled area first, then one whose parent has gone, and builds a new one when neither
 * exists. Ids start at 0 and rise with each badge built, so nextId() tells reuse from
 * construction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowBases.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/UISystem.h"
#include "game/common/ThingTipIcon.h"
#include "game/common/ThingTipIconKit.h"

namespace {

// GoogleTest makes a new instance for each test, so the kit's counters and pool start from zero
// every time. The fixture member must stay above kit, because members are initialised in
// declaration order and kit is fetched from it.
struct RedPoints : ::testing::Test {
    ClientFixture t{windowBasesRes(), Start::NoWindows};
    ThingTipIconKit& kit = t.module<ThingTipIconKit>();
    // The root holds the widget too, so it outlives a dropped return value; a test that wants it
    // destroyed must remove it from the parent as well.
    engine::Widget::Ptr widget(const std::string& name, engine::Size size = {100, 40}) {
        auto w = engine::Widget::create(name);
        w->setSize(size);
        t.uiSystem().getRoot()->addChild(w);
        return w;
    }
    // Gives null for a widget that carries no badge, which is how tests see that hide has worked.
    static engine::Widget::Ptr area(const engine::Widget::Ptr& w) { return w->getChildByName("thingTipIconArea"); }
    // Dereferences the area, as dot does, so the widget must carry a badge when either is called.
    static std::shared_ptr<engine::Label> label(const engine::Widget::Ptr& w) {
        return area(w)->seek<engine::Label>("labelNum");
    }
    static std::shared_ptr<engine::Picture> dot(const engine::Widget::Ptr& w) {
        return area(w)->seek<engine::Picture>("thingTipIcon");
    }
};

TEST_F(RedPoints, WhatABadgeShows) {
    struct Case {
        const char* name;
        BadgeValue num;
        bool labelShown;
        std::string text;
        double scale;
    };
    // Numbers and texts part ways at zero: the number 0 gives a plain dot, the text "0" is shown.
    // Both are capped at 99, so 100 and "120" read "99+". A badge with a visible label has scale
    // 1, a plain dot 0.8.
    const Case cases[] = {
        {"none", {}, false, "", 0.8},
        {"the number 0", int64_t(0), false, "", 0.8},
        {"5", int64_t(5), true, "5", 1},
        {"99", int64_t(99), true, "99", 1},
        {"100", int64_t(100), true, "99+", 1},
        {"a negative number", int64_t(-3), true, "-3", 1},
        {"the text 5", std::string("5"), true, "5", 1},
        {"the text 0", std::string("0"), true, "0", 1},
        {"the text 120", std::string("120"), true, "99+", 1},
        {"a marker", std::string("新"), true, "新", 1},
        {"an empty text", std::string(""), true, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = widget(c.name);
        ThingTipIcon::show(w, 90, 10, c.num);
        ASSERT_NE(area(w), nullptr);
        EXPECT_EQ(area(w)->getPosition(), (engine::Vector2{90, 10}));
        EXPECT_EQ(label(w)->isVisible(), c.labelShown);
        // The text is compared for visible labels alone, so whatever a hidden label holds does not
        // matter.
        if (c.labelShown) {
            EXPECT_EQ(label(w)->getText(), c.text);
        }
        EXPECT_EQ(dot(w)->getScale().x, c.scale);
        EXPECT_EQ(dot(w)->getScale().y, c.scale);
    }
}

TEST_F(RedPoints, ABadgeIsBuiltOnceAsTheKitDescribesIt) {
    auto w = widget("btnTab", {120, 60});
    ThingTipIcon::show(w);
    // The cast is unchecked and relies on the area being a Picture; the texture check below needs
    // that type.
    auto a = std::static_pointer_cast<engine::Picture>(area(w));
    EXPECT_EQ(a->getPosition(), (engine::Vector2{0, 0})) << "no coordinates: the point (0, 0)";
    EXPECT_EQ(a->getSize(), (engine::Size{120, 60}));
    EXPECT_EQ(a->getAnchorPoint(), (engine::Vector2{0.5, 0.5}));
    EXPECT_EQ(a->getOrder(), 99999);
    EXPECT_EQ(a->getTexture(), "");
    EXPECT_FALSE(a->isTouchEnabled());
    EXPECT_EQ(a->getParamInt("thingTipIconId"), 0);
    EXPECT_EQ(dot(w)->getTexture(), "common2.Icon_17.png");
    EXPECT_EQ(dot(w)->getSize(), (engine::Size{30, 28})) << "the picture's own size";
    // Half of the parent's 120 by 60, so the dot sits at the centre of the area.
    EXPECT_EQ(dot(w)->getPosition(), (engine::Vector2{60, 30}));
    EXPECT_EQ(dot(w)->getOrder(), 1);
    EXPECT_EQ(label(w)->getFontSize(), 16);
    EXPECT_EQ(label(w)->getTextColor(), engine::Color4F(1, 1, 1, 1));
    EXPECT_EQ(label(w)->getOrder(), 2);
}

TEST_F(RedPoints, ShowingAgainMovesAndRenumbersTheOneBadge) {
    auto w = widget("w");
    ThingTipIcon::show(w, 10, 10, int64_t(7));
    // With the number left out the badge falls back to the dot, although the same label showed 7 a
    // moment ago.
    ThingTipIcon::show(w, 30, 5);
    EXPECT_EQ(w->getChildrenCount(), 1u);
    EXPECT_EQ(area(w)->getPosition(), (engine::Vector2{30, 5}));
    EXPECT_FALSE(label(w)->isVisible()) << "a numbered badge turns back into a plain dot";
    EXPECT_EQ(dot(w)->getScale().x, 0.8);
    EXPECT_EQ(kit.activeCount(), 1u);
    // The single badge took id 0, and the second show used up no further id.
    EXPECT_EQ(kit.nextId(), 1);
    ThingTipIcon::hide(widget("plain"));
    EXPECT_EQ(kit.activeCount(), 1u) << "hiding a widget without a badge does nothing";
}

TEST_F(RedPoints, TheLastBadgeHiddenIsTheNextShownAndKeepsItsFirstSize) {
    auto a = widget("a", {100, 40});
    auto b = widget("b", {50, 50});
    auto c = widget("c", {80, 80});
    ThingTipIcon::show(a);
    ThingTipIcon::show(b);
    // Holding the areas themselves lets the later checks compare identity, not just equal looks.
    auto areaOfA = area(a);
    auto areaOfB = area(b);
    // b is hidden before a, so a's area ends on top of the pool and is the one c receives.
    ThingTipIcon::hide(b);
    ThingTipIcon::hide(a);
    EXPECT_EQ(area(a), nullptr);
    EXPECT_EQ(kit.pooledCount(), 2u);
    ThingTipIcon::show(c, 5, 5, int64_t(2));
    EXPECT_EQ(area(c), areaOfA) << "last in, first out";
    // c measures 80 by 80, so 100 by 40 shows that reuse does not fit the area to its new parent.
    EXPECT_EQ(area(c)->getSize(), (engine::Size{100, 40})) << "the size of the parent it was built on";
    EXPECT_EQ(area(c)->getParamInt("thingTipIconId"), 0);
    ThingTipIcon::show(a);
    EXPECT_EQ(area(a), areaOfB);
    EXPECT_EQ(kit.nextId(), 2) << "nothing new was built";
}

TEST_F(RedPoints, BadgesWhoseParentWentWithoutHideAreReusedWhenThePoolIsEmpty) {
    auto gone = widget("gone");
    ThingTipIcon::show(gone, 1, 1, int64_t(4));
    auto orphan = area(gone);
    // Taking the widget off the root and dropping the handle destroys it without hide. The area
    // survives through orphan, and the kit goes on counting it as active.
    gone->removeFromParent();
    gone.reset();
    EXPECT_EQ(orphan->getParent(), nullptr);
    EXPECT_EQ(kit.activeCount(), 1u);

    auto next = widget("next");
    // The pool is empty here, since nothing was hidden; the orphaned badge is taken over, and the
    // active count stays at 1.
    ThingTipIcon::show(next);
    EXPECT_EQ(area(next), orphan) << "the same widgets";
    EXPECT_EQ(area(next)->getParamInt("thingTipIconId"), 0) << "the same id";
    EXPECT_EQ(kit.activeCount(), 1u);
    EXPECT_EQ(kit.nextId(), 1);
}

TEST_F(RedPoints, ACopyOfABadgedWidgetLeavesTheOriginalsBadgeAlone) {
    auto original = widget("original");
    ThingTipIcon::show(original, 20, 20, int64_t(3));
    // Cloning copies the children, so the copy gets an area that the kit did not hand out and does
    // not count.
    auto copy = original->clone();
    t.uiSystem().getRoot()->addChild(copy);
    ASSERT_NE(area(copy), nullptr) << "the copy carries a stray area";

    ThingTipIcon::hide(copy);
    EXPECT_EQ(area(copy), nullptr) << "hide takes the stray area off";
    EXPECT_EQ(kit.pooledCount(), 0u) << "and does nothing more";
    auto copy2 = original->clone();
    t.uiSystem().getRoot()->addChild(copy2);
    // The stray area is replaced, not adopted: one child remains, with id 1 because the original
    // still holds id 0.
    ThingTipIcon::show(copy2, 5, 5, int64_t(8));
    EXPECT_EQ(copy2->getChildrenCount(), 1u);
    EXPECT_EQ(area(copy2)->getParamInt("thingTipIconId"), 1) << "a badge of its own";
    EXPECT_EQ(label(copy2)->getText(), "8");

    ASSERT_NE(area(original), nullptr);
    EXPECT_EQ(area(original)->getPosition(), (engine::Vector2{20, 20}));
    EXPECT_EQ(label(original)->getText(), "3");
    EXPECT_EQ(kit.activeCount(), 2u);
    // The original's badge goes to the pool, which proves that the work on the copies had not
    // detached it from the kit.
    ThingTipIcon::hide(original);
    EXPECT_EQ(area(original), nullptr);
    EXPECT_EQ(kit.pooledCount(), 1u);
}

} // namespace
