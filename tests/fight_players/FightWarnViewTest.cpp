/*
 * Checks when a timed warning view shows its text and when it goes away, on a client whose clock
 * the tests move themselves. A test opens the view through the UI, gives showText a duration in
 * milliseconds, advances the clock and asks the UI whether the module is still open. Hiding and
 * closing happen on separate frames, so the tests count frames as well as seconds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "engine/ui/Label.h"
#include "game/fight/view/FightWarnView.h"
#include "support/client/ClientFixture.h"

namespace {

struct Warning : ::testing::Test {
    ClientFixture app{Start::NoWindows};

    void SetUp() override { app.advance(1.0); }
    void TearDown() override { app.ui().destroyAllTopUI(); }

    FightWarnView& open() {
        auto* view = app.ui().open<FightWarnView>();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    bool isOpen() { return app.ui().isOpened(FightWarnView::kModuleName); }
    std::shared_ptr<engine::Label> text(FightWarnView& v) {
        return std::dynamic_pointer_cast<engine::Label>(v.getUI()->getChildByName(FightWarnView::kTextName));
    }
    // Runs frames until the clock has moved on by the seconds, and a frame more.
    void after(double seconds) { app.advance(seconds); }
};

TEST_F(Warning, TheViewMakesItsRedOutlinedLabelOnceAndReusesIt) {
    FightWarnView& view = open();
    // Opening makes no label; the first showText does.
    EXPECT_EQ(view.getUI()->getChildrenCount(), 0u);
    view.showText("首领即将狂暴", 3000);
    std::shared_ptr<engine::Label> label = text(view);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getText(), "首领即将狂暴");
    EXPECT_EQ(label->getTextEffect(), engine::Label::kTextEffectOutline);
    EXPECT_EQ(label->getTextEffectColor(), Color::BLACK);
    EXPECT_EQ(label->getTextColor(), Color::RED);
    EXPECT_EQ(label->getAnchorPoint(), (engine::Vector2{0.5, 1}));
    EXPECT_EQ(label->getTextHorizontalAlignment(), engine::Label::HAlign::Center);
    EXPECT_EQ(label->getTextVerticalAlignment(), engine::Label::VAlign::Center);
    EXPECT_EQ(label->getFontSize(), 40);

    view.showText("第二条", 3000);
    EXPECT_EQ(view.getUI()->getChildrenCount(), 1u);
    // Comparing the pointers catches a label that was destroyed and made anew, which would still
    // leave one child.
    EXPECT_EQ(text(view), label);
    EXPECT_EQ(label->getText(), "第二条");
}

TEST_F(Warning, AWarningStaysItsTimeAndClosesOnTheFrameAfter) {
    open().showText("a", 3000);
    after(2.9);
    EXPECT_TRUE(isOpen());
    after(0.1);
    EXPECT_TRUE(isOpen());
    app.frames(1); // the hide falls due
    EXPECT_TRUE(isOpen());
    app.frames(2); // the close, asked for the next frame
    EXPECT_FALSE(isOpen());
}

TEST_F(Warning, ASecondWarningRestartsTheTimeFromItsArrival) {
    open().showText("a", 3000);
    after(1.0);
    FightWarnView& again = open();
    again.showText("b", 3000);
    EXPECT_EQ(text(again)->getText(), "b");
    after(2.5); // 3.5 s after the first
    EXPECT_TRUE(isOpen());
    after(0.5);
    // One frame for the hide and two for the close, as in the test above.
    app.frames(3);
    EXPECT_FALSE(isOpen());
}

TEST_F(Warning, ClosingFromOutsideCancelsTheHide) {
    FightWarnView& view = open();
    view.showText("a", 3000);
    EXPECT_TRUE(view.isHidePending());
    app.ui().close(FightWarnView::kModuleName);
    EXPECT_FALSE(isOpen());
    // A view opened later is not closed by the old time.
    open().showText("b", 10000);
    // Past the first view's 3000 ms but well inside the second's 10000, so a leftover hide would
    // show as a closed view.
    after(4.0);
    EXPECT_TRUE(isOpen());
}

TEST_F(Warning, AWarningInTheFrameBeforeTheCloseStays) {
    FightWarnView& view = open();
    view.showText("a", 1000);
    view.hide();
    // The text arrives after hide() but before a frame has run, so it has to withdraw the pending
    // close and start its own 1000 ms.
    view.showText("b", 1000);
    app.frames(3);
    EXPECT_TRUE(isOpen());
    after(1.0);
    app.frames(2);
    EXPECT_FALSE(isOpen());
}

} // namespace
