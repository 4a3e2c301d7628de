/*
 * Checks when coroutine bodies run, wait, fail and are dropped by the Async service. run()
 * executes a body at once up to its first suspension, and each Timer update then resumes those
 * that are due. No frames pass by themselves: a test calls update() for each one, so it can state
 * the exact update in which something happens. Frame lifetime is observed through Alive objects
 * held in the bodies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/common/Async.h"
#include "core/common/ScriptError.h"
#include "core/common/Timer.h"
#include "support/CoreFixture.h"

namespace {

// Counts how many of its kind are alive, to see frames go.
struct Alive {
    int* count;
    explicit Alive(int* c) : count(c) { ++*count; }
    // A copy would lower the count on its destruction without having raised it.
    Alive(const Alive&) = delete;
    ~Alive() { --*count; }
};

// Async is built on a reference to the timer, so the timer is declared before it and destroyed
// after it.
struct AsyncTest : ::testing::Test {
    CoreFixture app;
    std::unique_ptr<Timer> timer = std::make_unique<Timer>(app.ctx());
    std::unique_ptr<Async> async = std::make_unique<Async>(*timer);
    std::vector<std::string> trace;

    void update(double dt = 1.0 / 30) { timer->update(dt); }
};

// Suspends for one frame before giving its value, so whoever awaits it is held up too.
Task<int> twice(int v) {
    co_await Async::pause();
    co_return v * 2;
}

// Finishes without suspending, for awaits that should cost no frame.
Task<int> immediate(int v) { co_return v; }

// Throws only after a frame has passed, so the error arises during an update and not inside run().
Task<> failLater() {
    co_await Async::pause();
    error("inner failed");
}

TEST_F(AsyncTest, ABodyThatNeverSuspendsRunsInsideRun) {
    CoPtr co = async->run([this](Co&) -> Task<> {
        trace.push_back("ran");
        co_return;
    });
    EXPECT_EQ(trace, std::vector<std::string>{"ran"});
    EXPECT_TRUE(co->finished());
    // A finished coroutine stays in the list until the next update clears it out.
    EXPECT_EQ(async->count(), 1u);
    update();
    EXPECT_EQ(async->count(), 0u);
}

TEST_F(AsyncTest, ABodyKeepsItsLocalsAcrossFrames) {
    int alive = 0;
    async->run([&](Co&) -> Task<> {
        Alive guard(&alive);
        std::string text = "kept across frames";
        for (int i = 0; i < 3; ++i) {
            co_await Async::pause();
            trace.push_back(text + " " + std::to_string(i));
        }
    });
    EXPECT_EQ(alive, 1);
    // The first two updates end at the next pause; the third writes "2", leaves the loop and ends
    // the body, which destroys the guard.
    for (int i = 0; i < 3; ++i) {
        update();
    }
    EXPECT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace.back(), "kept across frames 2");
    EXPECT_EQ(alive, 0);
}

TEST_F(AsyncTest, WaitsForTimeAndForConditions) {
    struct Case {
        double wait;
        double frame;
        int resumedAt; // update number
    };
    // A wait ends on the first update at which enough time has passed. With frames of 0.3 a wait
    // of 0.5 ends on the second, at 0.6, and a wait of 0 still takes one update.
    for (Case c : {Case{0, 1.0 / 30, 1}, Case{1, 1.0 / 30, 30}, Case{1, 0.25, 4}, Case{0.5, 0.3, 2}}) {
        int at = 0;
        int updates = 0;
        async->run([&](Co& co) -> Task<> {
            co_await Async::waitTime(co, c.wait);
            at = updates;
        });
        // The limit of 100 makes a wait that never ends fail the test instead of hanging it.
        while (at == 0 && updates < 100) {
            ++updates;
            update(c.frame);
        }
        EXPECT_EQ(at, c.resumedAt) << c.wait << " at " << c.frame;
    }

    bool ready = false;
    int asked = 0;
    bool done = false;
    // No capturing lambda inside a co_await expression: GCC 12 miscompiles that.
    auto isReady = [&] {
        ++asked;
        return ready;
    };
    async->run([&](Co& co) -> Task<> {
        co_await Async::waitCondition(co, isReady);
        done = true;
    });
    update();
    update();
    EXPECT_FALSE(done);
    ready = true;
    update();
    EXPECT_TRUE(done);
    // The condition is asked once per update and not when the await begins; otherwise there would
    // be a fourth call.
    EXPECT_EQ(asked, 3);
}

TEST_F(AsyncTest, AwaitedFunctionsSuspendInsideTheBody) {
    int result = 0;
    async->run([&](Co&) -> Task<> {
        int sum = 0;
        // Awaits that finish at once, many times over: the stack must not grow.
        for (int i = 0; i < 20000; ++i) {
            sum += co_await immediate(1);
        }
        sum += co_await twice(21);
        result = sum;
    });
    // The 20000 immediate awaits are already done, but twice() has paused the body before the
    // result is stored.
    EXPECT_EQ(result, 0);
    update();
    // 20000 from the loop plus 42 from twice(21).
    EXPECT_EQ(result, 20042);
}

TEST_F(AsyncTest, ErrorsReachWhoeverResumed) {
    // Before the first suspension: the caller of run.
    EXPECT_THROW(async->run([](Co&) -> Task<> {
        error("first step failed");
        co_return;
    }),
                 ScriptError);

    // After it: the timer update; the other coroutines go on in the next one.
    int others = 0;
    // Started before the endless one below, so the walk reaches the failure first and the other
    // body misses that update.
    async->run([&](Co&) -> Task<> {
        co_await Async::pause();
        error("later step failed");
    });
    async->run([&](Co&) -> Task<> {
        for (;;) {
            co_await Async::pause();
            ++others;
        }
    });
    EXPECT_THROW(update(), ScriptError);
    EXPECT_EQ(others, 0); // the rest of that walk was abandoned
    update();
    EXPECT_EQ(others, 1);
    // Only the endless coroutine is left; those that failed are no longer listed.
    EXPECT_EQ(async->count(), 1u);

    // An error of an awaited function can be caught by the body.
    std::string caught;
    async->run([&](Co&) -> Task<> {
        try {
            co_await failLater();
        } catch (const ScriptError& e) {
            caught = e.what();
        }
    });
    // The error is caught inside the body, so this update must return normally.
    update();
    EXPECT_EQ(caught, "inner failed");
}

// The child runs once inside run(), and the walk still in progress then reaches it at the end of
// the list and resumes it again. That makes 2 after a single update.
TEST_F(AsyncTest, ACoroutineStartedDuringAnUpdateIsResumedTwiceInIt) {
    int child = 0;
    async->run([&](Co&) -> Task<> {
        co_await Async::pause();
        async->run([&](Co&) -> Task<> {
            for (;;) {
                ++child;
                co_await Async::pause();
            }
        });
    });
    update();
    EXPECT_EQ(child, 2);
}

TEST_F(AsyncTest, StoppedCoroutinesAreNeverResumed) {
    int a = 0, b = 0;
    CoPtr ca = async->run([&](Co&) -> Task<> {
        for (;;) {
            co_await Async::pause();
            ++a;
        }
    });
    // Declared apart from the assignment so that the body can refer to it. The body pauses before
    // using it, by which time run() has returned and self is set.
    CoPtr self;
    self = async->run([&](Co&) -> Task<> {
        co_await Async::pause();
        async->stop(self);
        ++b; // runs on to its next suspension
        co_await Async::pause();
        ++b;
    });
    update();
    async->stop(ca);
    // Both coroutines have been stopped, yet one is still listed; the updates that follow drop it
    // without resuming it.
    EXPECT_EQ(async->count(), 1u);
    update();
    update();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(async->count(), 0u);
    async->stop(ca); // not in the list any more
    // A Co that was never started through this service is ignored as well.
    async->stop(std::make_shared<Co>());
    EXPECT_EQ(async->count(), 0u);
}

// The body is suspended inside an awaited function when the service goes, so both nested frames
// have to be destroyed for the guard to disappear.
TEST_F(AsyncTest, TheServiceTakesItsFramesAndFrameTimerWithIt) {
    int alive = 0;
    async->run([&](Co&) -> Task<> {
        Alive guard(&alive);
        co_await twice(1);
    });
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(timer->frameTimerCount(), 1u);
    async.reset();
    EXPECT_EQ(alive, 0);
    // The timer outlives the service, so this update also shows that it no longer calls into it;
    // the frame timer count is read afterwards.
    update();
    EXPECT_EQ(timer->frameTimerCount(), 0u);
}

} // namespace
