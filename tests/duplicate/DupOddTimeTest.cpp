/*
 * Drives the dungeon countdown window through the client's event bus and a simulated clock. Each
 * test dispatches a request carrying seconds and a callback, advances the time, then reads the
 * window's label, the sounds played and the callbacks that ran. One recording object owns the
 * callbacks, so the order and number of its entries show which countdown finished and how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "duplicate/DupWire.h"
#include "engine/ui/Label.h"
#include "game/duplicate/view/DupOddTimeNotifiView.h"

namespace {

using namespace duptest;

struct Finish : Lifetime {
    std::vector<std::string> runs;
    void first() { runs.push_back("first"); }
    void second() { runs.push_back("second"); }
};

struct OddTime : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    Finish f;
    void SetUp() override { t.advance(1.0); }
    // The dispatch opens or restarts the window before it returns, so the view can be looked up at
    // once. The pointer is the cached window's: tests still read it after the window has closed.
    DupOddTimeNotifiView* show(int64_t seconds, OwnerCallBack cb) {
        t.bus().dispatchEvent(Event::DUP_ODD_TIME_VIEW, OddTimeRequest{seconds, std::move(cb)});
        return t.ui().getView<DupOddTimeNotifiView>(DupOddTimeNotifiView::kModuleName);
    }
    bool open() { return t.ui().isOpened(DupOddTimeNotifiView::kModuleName); }
    // Counts over every sound since the client started, so the expected numbers add up across
    // calls to show.
    size_t starts() {
        size_t n = 0;
        for (const std::string& s : t.soundsPlayed()) {
            n += s.find("ui_jjc_star") != std::string::npos;
        }
        return n;
    }
};

TEST_F(OddTime, CountsDownOneASecondThenCallsBackAndCloses) {
    // A first window starts the window cache's own sweep timer.
    show(0, {});
    // Lets the zero-second window run out, so the timer baseline holds no countdown timer. Its own
    // start sound is the first of the two expected below.
    t.advance(1.1);
    const LiveCounts before = t.liveCounts();
    DupOddTimeNotifiView* v = show(10, OwnerCallBack(&Finish::first, &f));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->timeLabel()->getText(), "10");
    EXPECT_EQ(v->timeLabel()->getScale().x, DupOddTimeNotifiView::kPopScale) << "each number pops in large";
    EXPECT_EQ(starts(), 2u);
    // The extra 0.05 s keeps each check just past a tick: "9" at 1.05 s, "1" at 9.05 s, and the
    // callback at 10.05 s.
    t.advance(1.05);
    EXPECT_EQ(v->timeLabel()->getText(), "9");
    t.advance(8.0);
    EXPECT_EQ(v->timeLabel()->getText(), "1");
    EXPECT_TRUE(f.runs.empty());
    EXPECT_TRUE(open());
    t.advance(1.0);
    EXPECT_EQ(f.runs, std::vector<std::string>{"first"});
    EXPECT_FALSE(open());
    t.advance(2.0);
    EXPECT_EQ(f.runs.size(), 1u) << "once";
    EXPECT_EQ(v->timerCount(), 0u);
    EXPECT_EQ(t.liveCounts().timers, before.timers) << "its timer went with it";
}

TEST_F(OddTime, ZeroOrLessShowsForOneSecond) {
    for (int64_t seconds : {int64_t(0), int64_t(-1)}) {
        // The recorder is shared by both passes, so the first pass's entry has to go.
        f.runs.clear();
        DupOddTimeNotifiView* v = show(seconds, OwnerCallBack(&Finish::first, &f));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->timeLabel()->getText(), std::to_string(seconds));
        t.advance(0.5);
        EXPECT_TRUE(f.runs.empty());
        t.advance(0.6);
        EXPECT_EQ(f.runs, std::vector<std::string>{"first"}) << seconds;
        EXPECT_FALSE(open());
    }
}

TEST_F(OddTime, ARestartMidCountReplacesTheCallback) {
    DupOddTimeNotifiView* v = show(5, OwnerCallBack(&Finish::first, &f));
    t.advance(2.0);
    EXPECT_EQ(show(3, OwnerCallBack(&Finish::second, &f)), v);
    EXPECT_EQ(v->timeLabel()->getText(), "3");
    EXPECT_EQ(starts(), 2u) << "the sound plays again";
    // The new count has half a second left here. The old one would have ended 3 s after the
    // restart, a moment the later advances pass.
    t.advance(2.5);
    EXPECT_TRUE(f.runs.empty());
    t.advance(1.0);
    EXPECT_EQ(f.runs, std::vector<std::string>{"second"});
    t.advance(5.0);
    EXPECT_EQ(f.runs, std::vector<std::string>{"second"}) << "the first never runs";
}

TEST_F(OddTime, WithoutACallbackItStillClosesAndAGoneOwnerIsNotCalled) {
    show(2, {});
    t.advance(2.1);
    EXPECT_FALSE(open());
    {
        // The owner dies at the end of this scope, while the window still holds the callback and
        // has a second to run.
        Finish gone;
        show(1, OwnerCallBack(&Finish::first, &gone));
    }
    t.advance(1.1);
    EXPECT_FALSE(open());
}

TEST_F(OddTime, LeavingTheSceneClosesWithoutTheCallback) {
    show(5, OwnerCallBack(&Finish::first, &f));
    t.advance(1.0);
    t.bus().dispatchEvent(Event::LEAVE_SCENE);
    EXPECT_FALSE(open());
    // Goes well past the four seconds that were left, so a surviving timer would have called back.
    t.advance(10.0);
    EXPECT_TRUE(f.runs.empty());
    // A cached window starts again from its next countdown.
    DupOddTimeNotifiView* v = show(2, OwnerCallBack(&Finish::second, &f));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->timeLabel()->getText(), "2");
    t.advance(2.1);
    EXPECT_EQ(f.runs, std::vector<std::string>{"second"});
}

} // namespace
