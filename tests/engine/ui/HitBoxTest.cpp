/*
 * Checks the UI system's hit test against a plain walk of the widget tree that takes no shortcuts.
 * Reference computes the expected list, front to back: first the widgets kept on top, each with
 * its subtree, then the ordinary tree from the root. Both tests build a tree, change it at random
 * and compare the two lists after the changes, so anything the hit test remembers about a subtree
 * must follow every change. The first test varies geometry and structure as well, the second just
 * the state of overlapping siblings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The touch order worked out from the public tree alone, every widget asked whether it holds
// the point: what the hit test answers however it skips subtrees.
struct Reference {
    // A scroll view is entered through its inner container, so that the container's own place and
    // clipping count; what it holds comes up one level further down.
    static std::vector<Widget*> ownChildren(Widget* w) {
        if (auto* s = dynamic_cast<ScrollView*>(w)) {
            return {s->getInnerContainer().get()};
        }
        std::vector<Widget*> out;
        for (const Widget::Ptr& c : w->getChildren()) {
            out.push_back(c.get());
        }
        return out;
    }
    // Appends the hits of one subtree, front to back: later children before earlier ones, and the
    // widget itself after everything drawn over it.
    static void walk(Widget* w, Vector2 p, bool topRoot, std::vector<Widget*>& out) {
        // A hidden widget takes its whole subtree out. One kept on top is left out of the ordinary
        // walk because hits() walks it separately; without the topRoot exception that separate
        // walk would end at once.
        if (!w->isVisible() || (w->isAlwaysOnTop() && !topRoot)) {
            return;
        }
        bool inside = w->containsScreenPoint(p);
        // Children may reach beyond their parent, so a point outside the parent rules them out
        // just when the parent clips.
        if (!w->clipsChildren() || inside) {
            std::vector<Widget*> kids = ownChildren(w);
            bool masterDone = !w->masterUI();
            for (size_t i = kids.size(); i-- > 0;) {
                // The master lies between the children of negative order and the rest. With orders
                // -1, 0 and 2 the walk visits 2, 0, the master and then -1.
                if (!masterDone && kids[i]->getOrder() < 0) {
                    walk(w->masterUI().get(), p, false, out);
                    masterDone = true;
                }
                walk(kids[i], p, false, out);
            }
            // No child had a negative order, so the master is behind them all.
            if (!masterDone) {
                walk(w->masterUI().get(), p, false, out);
            }
        }
        if (inside && w->isTouchEnabled()) {
            out.push_back(w);
        }
    }
    static void collectOnTop(Widget* w, std::vector<Widget*>& out) {
        // walk() starts at this widget and would not notice a hidden ancestor, so being shown is
        // tested here for the whole chain. The search still goes on below, since a widget kept on
        // top may hold others, each of which becomes a start of its own.
        if (w->isAlwaysOnTop() && w->isShownOnScreen()) {
            out.push_back(w);
        }
        for (Widget* c : ownChildren(w)) {
            collectOnTop(c, out);
        }
        if (w->masterUI()) {
            collectOnTop(w->masterUI().get(), out);
        }
    }
    static std::vector<Widget*> hits(Widget* root, Vector2 p) {
        std::vector<Widget*> tops;
        collectOnTop(root, tops);
        // The higher order comes first, and among equals the later stamp.
        std::sort(tops.begin(), tops.end(), [](const Widget* a, const Widget* b) {
            return a->getOrder() != b->getOrder() ? a->getOrder() > b->getOrder() : a->onTopStamp() > b->onTopStamp();
        });
        std::vector<Widget*> out;
        for (Widget* t : tops) {
            walk(t, p, true, out);
        }
        walk(root, p, false, out);
        return out;
    }
};

// A tree under random changes of every kind that moves, hides, clips or regroups widgets,
// asked at random points after each change.
TEST(HitBox, AfterEveryKindOfChangeTheHitTestFindsWhatAFullWalkFinds) {
    EngineFixture f;
    UISystem& ui = f.uiSystem();
    // The fixed seed repeats the same run with the same standard library, so a failing round
    // number can be reached again.
    std::mt19937 rng(11);
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    // An index from 0 to n - 1; n must not be 0, because n - 1 would wrap around.
    auto pick = [&](size_t n) { return static_cast<size_t>(std::uniform_int_distribution<size_t>(0, n - 1)(rng)); };

    std::vector<Widget::Ptr> all;
    auto scroll = ScrollView::create("scroll");
    scroll->setSize({300, 200});
    scroll->setInnerContainerSize({300, 800});
    scroll->setPosition({400, 200});
    ui.getRoot()->addChild(scroll);
    // The scroll view takes index 0 and the stack 1 to 6. The picks below rely on this order.
    all.push_back(scroll);
    // A stack of siblings over one spot, where their order decides.
    for (int i = 0; i < 6; ++i) {
        auto w = Widget::create("stack" + std::to_string(i));
        w->setSize({200, 200});
        w->setPosition({600 + 10.0 * i, 300 + 10.0 * i});
        w->setTouchEnabled(true);
        // Reference does not look at swallowing, so the widgets let touches through and the full
        // list can be compared.
        w->setSwallowTouches(false);
        ui.getRoot()->addChild(w);
        all.push_back(w);
    }
    for (int i = 0; i < 40; ++i) {
        auto w = Widget::create("w" + std::to_string(i));
        w->setSize({real(10, 300), real(10, 300)});
        w->setTouchEnabled(rng() % 4 != 0);
        w->setSwallowTouches(false);
        // The first five go under the root. After them a parent is picked from index 7 on, so the
        // random widgets nest in each other and not in the stack.
        Widget::Ptr parent = i < 5 ? ui.getRoot() : all[7 + pick(all.size() - 7)];
        // Children in and around their parent, some of them beyond its rectangle.
        w->setPosition(i < 5 ? Vector2{real(0, 1100), real(0, 600)} : Vector2{real(-80, 300), real(-80, 300)});
        parent->addChild(w);
        all.push_back(w);
    }

    auto mutate = [&] {
        // Index 0 is left out: the scroll view itself is never moved or hidden, just scrolled in
        // case 9.
        Widget::Ptr w = all[1 + pick(all.size() - 1)];
        switch (rng() % 14) {
        case 0: w->setPosition({real(-80, 500), real(-80, 400)}); break;
        case 1: w->setScale(real(0.5, 2), real(0.5, 2)); break;
        case 2: w->setRotation(real(-180, 180)); break;
        case 3: w->setSize({real(0, 300), real(0, 300)}); break;
        case 4: w->setAnchorPoint({real(0, 1), real(0, 1)}); break;
        case 5: w->setVisible(!w->isVisible()); break;
        case 6: w->setTouchEnabled(!w->isTouchEnabled()); break;
        case 7: w->setAlwaysOnTop(rng() % 3 == 0); break;
        case 8: w->setInheritScale(!w->inheritsScale()); break;
        case 9: scroll->setScrollOffset({0, real(0, 600)}); break;
        case 10: {
            Widget::Ptr to = all[pick(all.size())];
            // Moving a widget below its own descendant would close a ring in the tree. A widget
            // that drops out of the tree stays alive in `all` and can be put back by a later
            // change.
            if (!w->isAncestorOf(to.get())) {
                w->removeFromParent();
                to->addChild(w);
            }
            break;
        }
        // From -2 to 2, so that children fall on both sides of a master. The cast comes before the
        // subtraction because the generator's numbers are unsigned.
        case 12: w->setOrder(static_cast<int>(rng() % 5) - 2); break;
        case 13: {
            Widget::Ptr to = all[pick(all.size())];
            if (!w->isAncestorOf(to.get()) && to != scroll) {
                w->removeFromParent();
                to->insertChild(w, pick(to->getChildrenCount() + 1));
            }
            break;
        }
        case 11: {
            Widget::Ptr host = all[1 + pick(all.size() - 1)];
            if (host != w && !w->isAncestorOf(host.get())) {
                w->removeFromParent();
                host->setMasterUI(w);
            }
            break;
        }
        }
    };

    int compared = 0, found = 0;
    for (int round = 0; round < 400; ++round) {
        mutate();
        if (round % 3 == 0) {
            mutate(); // two changes between two questions now and then
        }
        for (int k = 0; k < 30; ++k) {
            // Odd questions fall anywhere in the screen and 50 around it. Even ones aim at the
            // area the stack starts out in, from 600 to 600 + 50 + 200 = 850 across and from 300
            // to 550 down.
            Vector2 p = k % 2 ? Vector2{real(-50, 1330), real(-50, 770)} : Vector2{real(600, 850), real(300, 550)};
            std::vector<Widget*> want = Reference::hits(ui.getRoot().get(), p);
            std::vector<Widget::Ptr> got = ui.hitTest(p);
            std::vector<Widget*> gotRaw;
            for (const Widget::Ptr& g : got) {
                gotRaw.push_back(g.get());
            }
            ASSERT_EQ(gotRaw, want) << "round " << round << " at " << p.x << ", " << p.y;
            ASSERT_EQ(ui.topWidgetAt(p), want.empty() ? nullptr : want.front());
            ++compared;
            found += !want.empty();
        }
    }
    // The points asked found widgets often enough for the comparison to mean something.
    EXPECT_GT(found, compared / 20);
}

// Siblings over one spot, whose drawing order, visibility, touchability and keeping on top
// change one at a time: the order of the widgets found follows each change.
TEST(HitBox, TheOrderOfOverlappingSiblingsFollowsEveryChange) {
    EngineFixture f;
    UISystem& ui = f.uiSystem();
    std::vector<Widget::Ptr> stack;
    auto holder = Widget::create("holder");
    ui.getRoot()->addChild(holder);
    // The squares are 100 wide and stepped by 10, 50 in all, so they share a common area in which
    // the spot lies.
    for (int i = 0; i < 6; ++i) {
        auto w = Widget::create("s" + std::to_string(i));
        w->setSize({100, 100});
        w->setPosition({10.0 * i, 10.0 * i});
        w->setTouchEnabled(true);
        w->setSwallowTouches(false);
        holder->addChild(w);
        stack.push_back(w);
    }
    std::mt19937 rng(5);
    const Vector2 spot{60, 60};
    for (int round = 0; round < 300; ++round) {
        Widget::Ptr w = stack[rng() % stack.size()];
        switch (rng() % 4) {
        // Orders run from -3 to 3 over six siblings, so equal orders are frequent and the place
        // among the siblings has to decide.
        case 0: w->setOrder(static_cast<int>(rng() % 7) - 3); break;
        case 1: w->setVisible(rng() % 4 != 0); break;
        case 2: w->setTouchEnabled(rng() % 4 != 0); break;
        case 3: w->setAlwaysOnTop(rng() % 5 == 0); break;
        }
        std::vector<Widget*> got;
        for (const Widget::Ptr& g : ui.hitTest(spot)) {
            got.push_back(g.get());
        }
        ASSERT_EQ(got, Reference::hits(ui.getRoot().get(), spot)) << "round " << round;
    }
}

} // namespace
