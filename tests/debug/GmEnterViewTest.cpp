/*
 * Checks a floating button that opens a debug view: first the snapping arithmetic on plain
 * numbers, then the opened view under simulated touches. The fixture opens the view, records the
 * open event on the bus and moves time by hand, so fades, the idle wait and the slide to an edge
 * finish at moments the test chooses. The drag test feeds the settled position back into the same
 * static function, so both halves hold the button to one rule.
 */
#include <gtest/gtest.h>

#include "core/ui/UI.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"
#include "game/debug/DebugEvents.h"
#include "game/debugTools/view/GmEnterView.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

namespace {

TEST(GmEnterSnap, TheButtonSnapsToTheEdgeOfTheSmallerGap) {
    struct Case {
        const char* what;
        double x, y;
        double wantX, wantY;
    };
    // A 100 x 50 button in a 1000 x 600 area.
    const Case cases[] = {
        {"near the left edge", 30, 200, 10, 200},
        {"near the top edge", 300, 20, 300, 10},
        {"near the right edge", 880, 300, 890, 300},
        {"near the bottom edge", 400, 540, 400, 540},
        {"centre on the vertical middle line: high side", 450, 100, 450, 10},
        {"centre on both middle lines: high sides", 450, 275, 450, 540},
        {"equal gaps snap along x", 40, 40, 10, 40},
        {"dragged out past the right: clamped, then snapped", 950, 100, 890, 100},
        {"dragged out past the top left: clamped, then snapped", -30, -20, 10, 0},
    };
    // At 880, 300 the gaps are 880 left, 20 right, 300 above and 250 below, so x becomes 1000 -
    // 100 - 10 = 890 and y stays. At 40, 40 the two smallest gaps tie and x wins. A start at 950
    // is first clamped to 900, the last x that fits.
    for (const Case& c : cases) {
        const engine::Vector2 at = GmEnterView::fixBtnPos(c.x, c.y, 100, 50, 1000, 600);
        EXPECT_DOUBLE_EQ(at.x, c.wantX) << c.what;
        EXPECT_DOUBLE_EQ(at.y, c.wantY) << c.what;
    }
}

struct GmEnter : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    BusRecorder bus{t.bus(), Event::DEBUG_OPEN_DEBUG_VIEW};
    GmEnterView* view = nullptr;
    engine::Widget::Ptr btn;

    void SetUp() override {
        view = dynamic_cast<GmEnterView*>(t.ui().open("GmEnterView"));
        ASSERT_NE(view, nullptr);
        btn = view->getWidget("btnGm");
        t.advance(0.2);
    }
    engine::Vector2 centre() {
        const engine::Vector2 at = btn->getScreenPosition();
        const double s = btn->getScreenScale().x;
        return {at.x + btn->getSize().width * s / 2, at.y + btn->getSize().height * s / 2};
    }
};

TEST_F(GmEnter, ATapSnapsAndOpensTheConsoleADragNever) {
    EXPECT_NEAR(btn->getOpacity(), GmEnterView::kRestAlpha, 1e-6);
    t.press(*btn);
    EXPECT_TRUE(view->isHeld());
    t.advance(0.2);
    EXPECT_NEAR(btn->getOpacity(), 1, 1e-6);
    t.release(*btn);
    EXPECT_EQ(bus.lines.size(), 1u);
    t.advance(1);
    const engine::Vector2 rest = btn->getScreenPosition();
    // Screen units: the layout may be scaled to the screen.
    const double s = btn->getScreenScale().x;
    const engine::Vector2 area{view->getWidget("touchArea")->getSize().width * s,
                               view->getWidget("touchArea")->getSize().height * s};
    // Snapping a settled position again must change nothing: at the margin, that edge already has
    // the smallest gap.
    const engine::Vector2 want =
        GmEnterView::fixBtnPos(rest.x, rest.y, btn->getSize().width * s, btn->getSize().height * s, area.x, area.y);
    EXPECT_NEAR(rest.x, area.x - btn->getSize().width * s - GmEnterView::kEdgeMargin, 1e-6) << "the right edge";
    EXPECT_NEAR(rest.x, want.x, 1e-6);
    EXPECT_NEAR(rest.y, want.y, 1e-6);
    // A drag to the middle of the left half: moved, snapped to the left edge, nothing opened.
    bus.clear();
    t.uiSystem().touchBegan(1, centre());
    // A quarter across and half down makes the left gap the smallest: in a 1000 x 600 area a 100 x
    // 50 button has 200 on the left against 275 above and below.
    const engine::Vector2 to{area.x / 4, area.y / 2};
    // In steps the finger never leaves the button it carries.
    const engine::Vector2 from = centre();
    for (int i = 1; i <= 100; ++i) {
        t.uiSystem().touchMoved(1, {from.x + (to.x - from.x) * i / 100, from.y + (to.y - from.y) * i / 100});
    }
    EXPECT_TRUE(view->isDragged());
    EXPECT_NEAR(centre().x, to.x, 1e-6) << "the centre follows the finger";
    t.uiSystem().touchEnded(1, to);
    EXPECT_TRUE(bus.lines.empty());
    EXPECT_FALSE(view->isDragged());
    t.advance(1);
    EXPECT_NEAR(btn->getScreenPosition().x, GmEnterView::kEdgeMargin, 1e-6);
}

TEST_F(GmEnter, ATouchWithinThreeSecondsCancelsTheFadeAndOneTouchReleasesOnce) {
    t.press(*btn);
    t.release(*btn);
    EXPECT_TRUE(view->hasFadeTimer());
    t.advance(2);
    t.press(*btn);
    EXPECT_FALSE(view->hasFadeTimer());
    t.advance(2);
    // Four seconds have passed since the first release, longer than the three-second wait, so only
    // a cancelled timer leaves the button opaque.
    EXPECT_NEAR(btn->getOpacity(), 1, 1e-6) << "the first wait was cancelled";
    // The finger slides off, then the touch ends elsewhere: one release.
    t.uiSystem().touchMoved(1, {btn->getScreenPosition().x - 200, btn->getScreenPosition().y});
    EXPECT_FALSE(view->isHeld());
    EXPECT_TRUE(view->hasFadeTimer());
    t.advance(2);
    t.uiSystem().touchEnded(1, {0, 0});
    // This makes 3.5 seconds since the slide-off but 1.5 since the touch ended; a wait restarted
    // by that end would still be pending.
    t.advance(1.5);
    EXPECT_FALSE(view->hasFadeTimer()) << "the wait of the slide-off ran";
    t.advance(0.2);
    EXPECT_NEAR(btn->getOpacity(), GmEnterView::kRestAlpha, 1e-6);
}

} // namespace
