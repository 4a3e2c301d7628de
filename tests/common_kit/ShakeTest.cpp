/*
 * Drives IconShakeHelper on the fixture's simulated clock and reads the effect from the widgets'
 * rotation and position. The helper does two separate jobs: it shakes one widget at a time, where
 * a new start releases the previous one, and it floats a set of widgets that move together. The
 * tests depend on exact elapsed time, so the order and size of the advances matter as much as the
 * calls on the helper. The last test ends both jobs through bus events instead of direct calls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/global/GlobalEventSet.h"
#include "core/global/CoreEvents.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"
#include "game/common/uiAnimation/IconShakeHelper.h"
#include "support/client/ClientFixture.h"

namespace {

struct ShakeTest : ::testing::Test {
    ClientFixture app{Start::Loaded};

    engine::Widget::Ptr widget(double x = 100, double y = 200) {
        auto w = engine::Widget::create("w");
        w->setPosition({x, y});
        app.uiSystem().getRoot()->addChild(w);
        return w;
    }
    // Frames 25 ms apart, so that every swing's end falls on a frame.
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame count. Without it a quotient such as 0.25 / 0.025
        // that lands just under 10 would be cut to 9 and lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / 0.025 + 0.5); ++i) {
            app.advance(0.025);
        }
    }
};

TEST_F(ShakeTest, ABurstSwingsSixTimesSettlesAndPausesTwoSeconds) {
    IconShakeHelper shaker;
    auto w = widget();
    shaker.start(w);
    run(0.05);
    EXPECT_NEAR(w->getRotation(), -15, 0.5);
    run(0.05);
    EXPECT_NEAR(w->getRotation(), 15, 0.5);
    run(0.25);
    EXPECT_NEAR(w->getRotation(), 0, 0.01);
    // Resting through the pause.
    run(1.9);
    // The clock stands at 2.25 s here. At 2.45 s, below, the tilt is negative again, so the next
    // burst has begun on the same side as the first.
    EXPECT_NEAR(w->getRotation(), 0, 0.01);
    run(0.2);
    EXPECT_LT(w->getRotation(), -1);
    EXPECT_TRUE(shaker.isShaking());
}

TEST_F(ShakeTest, StopMidSwingKeepsTheTiltAndCancelsTheNextBurst) {
    IconShakeHelper shaker;
    auto w = widget();
    shaker.start(w);
    // 0.07 s lies between the swing ends at 0.05 s and 0.10 s, so the widget is caught on its way
    // from -15 to 15.
    app.advance(0.07);
    const double tilt = w->getRotation();
    EXPECT_NE(tilt, 0);
    shaker.stop();
    EXPECT_FALSE(shaker.isShaking());
    // Three seconds outlast the two-second pause, so a burst still scheduled would have changed
    // the tilt by now.
    app.advance(3);
    EXPECT_DOUBLE_EQ(w->getRotation(), tilt);
    shaker.stop(); // idle: nothing
}

TEST_F(ShakeTest, StartingAnotherWidgetStopsTheFirst) {
    IconShakeHelper shaker;
    auto a = widget();
    auto b = widget();
    shaker.start(a);
    app.advance(0.03);
    const double tilt = a->getRotation();
    shaker.start(b);
    app.advance(0.05);
    EXPECT_DOUBLE_EQ(a->getRotation(), tilt);
    EXPECT_NEAR(b->getRotation(), -15, 0.5);
}

TEST_F(ShakeTest, FloatsGoThereAndBackAlongTheirAxis) {
    struct Case {
        double off;
        double time;
        std::optional<bool> offIsY;
        bool alongY;
    };
    // Without the axis flag the float runs along y, and with false along x. The first case goes
    // from y 200 to 210 at 0.5 s and back at 1 s; the second from x 100 to 115 at 0.3 s and back
    // at 0.6 s.
    for (const Case& c : {Case{10, 0.5, std::nullopt, true}, Case{15, 0.3, false, false}}) {
        IconShakeHelper shaker;
        auto w = widget(100, 200);
        shaker.floatItem(w, c.off, c.time, c.offIsY);
        app.advance(c.time);
        EXPECT_NEAR(c.alongY ? w->getPositionY() : w->getPositionX(), (c.alongY ? 200 : 100) + c.off, 0.5);
        EXPECT_DOUBLE_EQ(c.alongY ? w->getPositionX() : w->getPositionY(), c.alongY ? 100 : 200);
        app.advance(c.time);
        EXPECT_NEAR(c.alongY ? w->getPositionY() : w->getPositionX(), c.alongY ? 200 : 100, 0.5);
        shaker.stopAllFloat();
    }
}

TEST_F(ShakeTest, ReRegisteringDoesNotDriftAndASecondWidgetRestartsTheFirstFromWhereItIs) {
    IconShakeHelper shaker;
    auto a = widget(0, 100);
    shaker.floatItem(a, 10, 1);
    app.advance(0.5);
    shaker.floatItem(a, 10, 1);
    // Registering again puts the widget back at its first y of 100. Taking the mid-float y as the
    // new base would add a little height each time.
    EXPECT_DOUBLE_EQ(a->getPositionY(), 100);
    app.advance(0.5);
    const double half = a->getPositionY();
    EXPECT_NEAR(half, 105, 0.5);
    auto b = widget(0, 300);
    shaker.floatItem(b, 20, 1);
    app.advance(1);
    // Adding b restarted a from about 105, so a full swing takes it to about 115, not 110.
    EXPECT_NEAR(a->getPositionY(), half + 10, 0.5);
    EXPECT_NEAR(b->getPositionY(), 320, 0.5);
    shaker.stopFloatItem(a);
    // Stopping returns a to its registered 100, not to the 105 its last swing began from, and
    // leaves b floating.
    EXPECT_DOUBLE_EQ(a->getPositionY(), 100);
    EXPECT_EQ(shaker.floatCount(), 1u);
}

TEST_F(ShakeTest, RestartAndReconnectionStopTheSharedInstance) {
    // Both passes use the same app, so the shared instance must also work again after the restart
    // event of the first pass.
    for (bool reconnect : {false, true}) {
        IconShakeHelper& shared = IconShakeHelper::shared();
        EXPECT_EQ(&shared, &app.module<IconShakeHelper>());
        auto w = widget(0, 100);
        auto f = widget(50, 60);
        shared.start(w);
        shared.floatItem(f, 10, 1);
        app.advance(0.4);
        app.bus().dispatchEvent(reconnect ? Event::RECONNECTED : Event::GAME_RESTARTED);
        EXPECT_FALSE(shared.isShaking()) << reconnect;
        EXPECT_EQ(shared.floatCount(), 0u) << reconnect;
        // The event cancels the float and also puts the widget back at its starting y.
        EXPECT_DOUBLE_EQ(f->getPositionY(), 60) << reconnect;
        app.advance(3);
        EXPECT_DOUBLE_EQ(f->getPositionY(), 60) << reconnect;
    }
}

} // namespace
