/*
 * Tests the two timed notices of the tower: the floor notice, which counts a number of seconds,
 * and the star warning, which counts down to an end time. A test opens the window, calls
 * showNotifi with the time and an action bound to an owner, and then advances the clock in steps
 * that land just before or after a change. Widgets, runs of the action and live listener and timer
 * counts tell whether the notice went through its stages and left nothing running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TowerWindowsSupport.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/dup/tower/view/TowerLeftView.h"
#include "game/dup/tower/view/TowerOddDescView.h"
#include "game/dup/tower/view/TowerOddStarWarmingView.h"

namespace {

using namespace towertest;

// Owner of the actions under test. It counts runs and does not just flag them, so an action that
// ran twice would show.
struct Counter : Lifetime {
    int runs = 0;
    void run() { ++runs; }
};

// The plain getters give null while their window is not open; the open functions open it first and
// return its view.
struct TowerOdd : TowerWire {
    TowerOddDescView* desc() { return view<TowerOddDescView>(TowersController::kOddDescView); }
    TowerOddStarWarmingView* warn() { return view<TowerOddStarWarmingView>(TowersController::kStarWarmingView); }
    TowerOddDescView* openDesc() { return dynamic_cast<TowerOddDescView*>(ui().open(TowersController::kOddDescView)); }
    TowerOddStarWarmingView* openWarn() {
        return dynamic_cast<TowerOddStarWarmingView*>(ui().open(TowersController::kStarWarmingView));
    }
    // Binds the counter by address, so the runs land in the test's own object.
    static OwnerCallBack counting(Counter& c) {
        return OwnerCallBack([](Counter& k) { k.run(); }, &c);
    }
};

TEST_F(TowerOdd, DescThreeSecondsPictureThenFloorThenActionThenClose) {
    // Taken before the window is opened for the test, so that what its first opening leaves behind
    // is already in the numbers compared at the end.
    const LiveCounts start = baselineAfter(TowersController::kOddDescView);
    towers().setSelectFloor(7);
    Counter done;
    auto* v = openDesc();
    ASSERT_NE(v, nullptr);
    // For a count of 3 the picture stands until second 2, the floor number until second 3, then
    // the action runs and the window closes at second 4.
    v->showNotifi(3, counting(done));
    auto img = v->getWidget("imgDesc");
    auto panel = v->getWidget("wtLvUp");
    EXPECT_TRUE(img->isVisible());
    EXPECT_FALSE(panel->isVisible());
    // The picture starts enlarged and has shrunk to its normal size 0.2 seconds later.
    EXPECT_DOUBLE_EQ(img->getScale().x, 1.5);
    t.advance(0.2);
    EXPECT_DOUBLE_EQ(img->getScale().x, 1.0);
    t.advance(1.0);
    EXPECT_TRUE(img->isVisible()) << "the picture stands for the first two seconds";
    t.advance(0.85); // 2.05 s
    EXPECT_FALSE(img->isVisible());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(v->getWidget<engine::Label>("labLvl")->getText(), "7");
    EXPECT_EQ(panel->getSize().width, 350);
    EXPECT_EQ(effects(panel, TowerOddDescView::kFloorEffect), 1u);
    EXPECT_EQ(done.runs, 0);
    t.advance(1.0); // 3.05 s
    EXPECT_EQ(done.runs, 1);
    EXPECT_TRUE(ui().isOpened(TowersController::kOddDescView));
    t.advance(1.0); // 4.05 s
    EXPECT_EQ(done.runs, 1);
    EXPECT_FALSE(ui().isOpened(TowersController::kOddDescView));
    // The view can still be asked after closing, and it must have no timer left.
    EXPECT_EQ(v->timerCount(), 0u);
    t.advance(1.0);
    EXPECT_EQ(t.liveCounts().listeners, start.listeners);
    EXPECT_EQ(t.liveCounts().frameTimers, start.frameTimers);
}

TEST_F(TowerOdd, DescShownAgainMidCountRunsOnlyTheNewAction) {
    Counter first, second;
    auto* v = openDesc();
    v->showNotifi(3, counting(first));
    // Half way through the first count, whose action would have been due at second 3.
    t.advance(1.5);
    v->showNotifi(3, counting(second));
    // 4.1 seconds after the first call but only 2.6 into the new count, so neither action may have
    // run; the next 0.5 brings the new count to 3.1.
    t.advance(2.6);
    EXPECT_EQ(second.runs, 0) << "the count started over";
    t.advance(0.5);
    EXPECT_EQ(first.runs, 0);
    EXPECT_EQ(second.runs, 1);
}

TEST_F(TowerOdd, DescShortCounts) {
    // A count of 1 shows the picture, acts at second 1 and closes at 2. Zero and negative counts
    // show no picture, and both act and close at second 1.
    const struct {
        int64_t seconds;
        double actionAt;
        double closedAt;
        bool picture;
    } cases[] = {{1, 1.0, 2.0, true}, {0, 1.0, 1.0, false}, {-2, 1.0, 1.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        Counter done;
        auto* v = openDesc();
        v->showNotifi(c.seconds, counting(done));
        auto img = v->getWidget<engine::Picture>("imgDesc");
        if (c.picture) {
            EXPECT_EQ(img->getTexture(), "tower_desc1.png");
        }
        // Stops 0.05 seconds before the action is due, and the next step ends 0.05 after it.
        t.advance(c.actionAt - 0.05);
        EXPECT_EQ(done.runs, 0);
        t.advance(0.1);
        EXPECT_EQ(done.runs, 1);
        EXPECT_FALSE(v->getWidget("wtLvUp")->isVisible()) << "a short count never shows the floor";
        // At this point the window is open only if its closing lies later: 2.0 > 1.05 holds for
        // the count of 1, 1.0 > 1.05 fails for the others.
        EXPECT_EQ(ui().isOpened(TowersController::kOddDescView), c.closedAt > c.actionAt + 0.05);
        t.advance(c.closedAt - c.actionAt);
        EXPECT_FALSE(ui().isOpened(TowersController::kOddDescView));
        EXPECT_EQ(done.runs, 1);
    }
}

TEST_F(TowerOdd, DescActionOfAGoneOwnerDoesNotRun) {
    auto owner = std::make_unique<Counter>();
    int runs = 0;
    auto* v = openDesc();
    // Counts in a local variable and not in the owner, so the result can be read after the owner
    // is destroyed.
    v->showNotifi(1, OwnerCallBack([&runs](Counter&) { ++runs; }, owner.get()));
    owner.reset();
    t.advance(2.1);
    EXPECT_EQ(runs, 0);
    // Closing does not depend on the action: the count of 1 ends at second 2 even with the owner
    // gone.
    EXPECT_FALSE(ui().isOpened(TowersController::kOddDescView));
}

TEST_F(TowerOdd, StarWarningCountsHundredthsAndClosesAfterTheWholeSecondPasses) {
    const LiveCounts start = baselineAfter(TowersController::kStarWarmingView);
    t.ctx().gameManager().setServerTime(kNow);
    // Moves the fine clock off the whole second, so that the hundredths in the label are not zero.
    t.advance(0.25);
    const int64_t end = kNow + 10; // 9.75 s ahead on the fine clock
    Counter done;
    auto* v = openWarn();
    ASSERT_NE(v, nullptr);
    v->showNotifi(end, counting(done));
    auto lab = v->getWidget<engine::Label>("labTime");
    // 9.75 seconds remain: the seconds show as 10 and the hundredths as 75, parted by a full-width
    // colon. The search for an ordinary colon below guards that character.
    EXPECT_EQ(lab->getText(), "10：75");
    t.advance(0.05);
    const std::string later = lab->getText();
    EXPECT_NE(later, "10：75");
    EXPECT_EQ(later.find(':'), std::string::npos);
    // Open while the whole-second clock (rounded up) stands at or before the end time, closed
    // on the first frame past it.
    for (int i = 0; i < 400 && ui().isOpened(TowersController::kStarWarmingView); ++i) {
        ASSERT_LE(now(), end);
        EXPECT_EQ(done.runs, 0);
        // The loop's 400 steps of 0.05 make 20 seconds, about twice the wait, so a window that
        // stays open fails the test instead of hanging it.
        t.advance(0.05);
    }
    EXPECT_FALSE(ui().isOpened(TowersController::kStarWarmingView));
    EXPECT_GT(now(), end);
    EXPECT_EQ(done.runs, 1);
    t.advance(0.1);
    EXPECT_EQ(t.liveCounts().frameTimers, start.frameTimers);
}

TEST_F(TowerOdd, StarWarningWithAPassedEndClosesOnTheFirstFrame) {
    Counter done;
    auto* v = openWarn();
    // An end time already past still runs the action once, on the first frame and not inside the
    // call.
    v->showNotifi(now() - 1, counting(done));
    t.advance(0.02);
    EXPECT_FALSE(ui().isOpened(TowersController::kStarWarmingView));
    EXPECT_EQ(done.runs, 1);
}

TEST_F(TowerOdd, TheTraceAsksForTheWarningAndTheSettlementClosesItWithoutItsAction) {
    enterTower();
    const int64_t starTime = now() + 12;
    trace(1, 3, starTime);
    ui().open(TowerLeftView::kModuleName);
    ASSERT_EQ(warn(), nullptr);
    // The star time was 12 seconds ahead, so a little under ten seconds remain after this step.
    t.advance(2.05);
    ASSERT_NE(warn(), nullptr) << "asked at ten seconds";
    EXPECT_EQ(warn()->endTime(), starTime - 1);
    Counter done;
    // Shows the warning again with an action that can be counted, since the one given by the panel
    // cannot be seen from here.
    warn()->showNotifi(now() + 5, counting(done));
    report(0, {1});
    EXPECT_EQ(warn(), nullptr);
    EXPECT_EQ(done.runs, 0);
}

} // namespace
