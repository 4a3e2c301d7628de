#include <gtest/gtest.h>

#include <vector>

#include "core/common/Timer.h"
#include "support/CoreFixture.h"

namespace {

// Frame timers given as member functions of their listener, at run time or named at
// compile time: each reaches the object it was meant for, whatever the class layout, and a
// virtual one the override of the object as it is when the timer runs.
struct TimerMemberCallTest : ::testing::Test {
    CoreFixture app;
    Timer timer{app.ctx()};
};

struct Padding {
    double pad[3] = {1, 2, 3};
};

struct Ticker {
    std::vector<double> seen;
    const Ticker* self = nullptr;
    void onFrame(double dt) {
        seen.push_back(dt);
        self = this;
    }
};

// The ticker sits behind other bases, away from the start of the object.
struct Listener : Lifetime, Padding, Ticker {};

TEST_F(TimerMemberCallTest, AMemberOfABaseBehindOthersRunsOnThatBase) {
    Listener l;
    const Ticker* base = &l;
    ASSERT_NE(static_cast<const void*>(base), static_cast<const void*>(&l));
    timer.addFrameTimer(&Ticker::onFrame, &l);
    // The same function seen as a member of the whole class carries the offset itself.
    void (Listener::*whole)(double) = &Ticker::onFrame;
    timer.addFrameTimer(whole, &l);
    timer.addFrameTimer<&Ticker::onFrame>(&l);
    timer.addFrameTimer<&Listener::onFrame>(&l);
    timer.update(0.25);
    EXPECT_EQ(l.seen, (std::vector<double>{0.25, 0.25, 0.25, 0.25}));
    EXPECT_EQ(l.self, base);
    EXPECT_EQ(l.pad[0], 1);
    EXPECT_EQ(l.pad[2], 3);
}

struct Shape : Lifetime {
    int base = 0;
    explicit Shape(Timer& timer) {
        timer.addFrameTimer(&Shape::onFrame, this);
        timer.addFrameTimer<&Shape::onFrame>(this);
    }
    virtual ~Shape() = default;
    virtual void onFrame(double) { ++base; }
};

struct Circle : Shape {
    int circle = 0;
    using Shape::Shape;
    void onFrame(double) override { ++circle; }
};

TEST_F(TimerMemberCallTest, AVirtualMemberRunsTheOverrideOfTheObjectWhenCalled) {
    // Registered while only the base was made: by the first update the object is whole.
    Circle c(timer);
    Shape plain(timer);
    timer.update(0.016);
    timer.update(0.016);
    EXPECT_EQ(c.circle, 4);
    EXPECT_EQ(c.base, 0);
    EXPECT_EQ(plain.base, 4);
}

struct Watcher : Lifetime {
    mutable int looks = 0;
    mutable double last = 0;
    void look(double dt) const noexcept {
        ++looks;
        last = dt;
    }
};

TEST_F(TimerMemberCallTest, ConstAndNoexceptMembersRunOnTheirListener) {
    Watcher a, b;
    timer.addFrameTimer(&Watcher::look, &a);
    timer.addFrameTimer(&Watcher::look, &b);
    timer.addFrameTimer<&Watcher::look>(&b);
    timer.update(0.5);
    EXPECT_EQ(a.looks, 1);
    EXPECT_EQ(b.looks, 2);
    EXPECT_EQ(a.last, 0.5);
    EXPECT_EQ(b.last, 0.5);
}

} // namespace
