/*
 * Checks that a progress bar moves to a target value over time, and when it jumps there instead.
 * AnimatedBar puts a bar in the engine's tree with a speed of 50 and records the value at each
 * change it reports; a test sets a target, advances the clock and reads the bar. The last test
 * leaves animation aside and checks fractions and the layout keys for the kind and direction of a
 * bar.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct AnimatedBar {
    EngineFixture f;
    std::shared_ptr<ProgressBar> bar = ProgressBar::create("pb");
    std::vector<double> values;
    // Members are built in order, so bar and values have to come before the connection, whose
    // handler uses both through this.
    Connection c =
        bar->connect(WidgetEvents::ValueChanged, [this](const WidgetEvent&) { values.push_back(bar->getValue()); });
    AnimatedBar() {
        f.uiSystem().getRoot()->addChild(bar);
        bar->setAnimationSpeed(50);
    }
};

TEST(ProgressBarAnimation, MovesToItsTargetAtItsSpeedReportingEveryStep) {
    AnimatedBar k;
    k.bar->setTargetValue(40);
    EXPECT_EQ(k.bar->getValue(), 0) << "nothing before the next frame";
    k.f.advance(0.4);
    // 0.4 s at a speed of 50 gives 20; the tolerance of 2 allows for time passing in whole frames.
    EXPECT_NEAR(k.bar->getValue(), 20, 2);
    EXPECT_TRUE(k.bar->isAnimating());
    k.f.advance(1);
    EXPECT_EQ(k.bar->getValue(), 40);
    EXPECT_FALSE(k.bar->isAnimating());
    // Two advances give more than five reports, so the steps on the way are reported and not just
    // the end.
    EXPECT_GT(k.values.size(), 5u);
    EXPECT_EQ(k.values.back(), 40);
    // The action that moves the bar is gone once the target is reached, so finished ones don't
    // pile up on the widget.
    EXPECT_EQ(k.bar->getNumberOfRunningActions(), 0u);
    // Downwards too.
    k.bar->setTargetValue(30);
    k.f.advance(1);
    EXPECT_EQ(k.bar->getValue(), 30);
}

TEST(ProgressBarAnimation, SettingAtOnceOrSwitchingOffStopsIt) {
    AnimatedBar k;
    k.bar->setTargetValue(100);
    k.f.advance(0.2);
    // After 0.2 s the bar is near 10 with its action still running. Setting the value has to end
    // that action, or the next second would carry the bar away from 0.
    k.bar->setValue(0);
    EXPECT_FALSE(k.bar->isAnimating());
    k.f.advance(1);
    EXPECT_EQ(k.bar->getValue(), 0);

    k.bar->setAnimationEnabled(false);
    k.bar->setTargetValue(70);
    EXPECT_EQ(k.bar->getValue(), 70) << "with the switch off a target is set at once";
    k.bar->setAnimationEnabled(true);
    // At a speed of 0 a movement would never arrive, so the target is taken directly.
    k.bar->setAnimationSpeed(0);
    k.bar->setTargetValue(10);
    EXPECT_EQ(k.bar->getValue(), 10) << "and at a speed of 0";
}

TEST(ProgressBarAnimation, ANewTargetReplacesTheRunningOneAndAClonesStartsStill) {
    AnimatedBar k;
    k.bar->setTargetValue(100);
    k.f.advance(0.2);
    // The bar is near 10 here, so the new target also turns it round. One running action shows
    // that the old one, heading for 100, was replaced and not joined.
    k.bar->setTargetValue(5);
    EXPECT_EQ(k.bar->getNumberOfRunningActions(), 1u);
    k.f.advance(1);
    EXPECT_EQ(k.bar->getValue(), 5);
    k.bar->setTargetValue(50);
    // The clone is taken while the bar is on its way to 50; the running movement is not copied.
    auto copy = std::static_pointer_cast<ProgressBar>(k.bar->clone());
    EXPECT_FALSE(copy->isAnimating());
}

TEST(ProgressBarAnimation, OutsideAnEngineTreeATargetIsSetAtOnce) {
    EngineFixture f;
    auto bar = ProgressBar::create("pb");
    // The speed is set so that the jump can only come from the bar having no parent in the
    // engine's tree, not from a speed of 0.
    bar->setAnimationSpeed(50);
    bar->setTargetValue(60);
    EXPECT_EQ(bar->getValue(), 60);
    EXPECT_FALSE(bar->isAnimating());
}

} // namespace

namespace {

// The filled share is held to 0 to 1 whatever is asked, and a bar without a maximum reads empty;
// the layout names a dial and the direction.
TEST(ProgressBarFraction, TheShareStaysWithinTheBarAndTheLayoutNamesADial) {
    EngineFixture f;
    auto bar = ProgressBar::create("pb");
    bar->setMaxValue(600);
    struct Case {
        double asked, value, fraction;
    };
    // With a maximum of 600, 0.25 gives 150, and 1.5 is held to 600. NaN compares false with any
    // bound, so an ordinary clamp would pass it on; the bar has to read 0 instead.
    for (const Case& c : {Case{0.25, 150, 0.25}, Case{1.5, 600, 1}, Case{-0.5, 0, 0}, Case{std::nan(""), 0, 0}}) {
        SCOPED_TRACE(c.asked);
        bar->setFraction(c.asked);
        EXPECT_EQ(bar->getValue(), c.value);
        EXPECT_EQ(bar->getFraction(), c.fraction);
    }
    // With no maximum, value over maximum would be 0 / 0; the fraction is given as 0.
    bar->setMaxValue(0);
    EXPECT_EQ(bar->getFraction(), 0);
    EXPECT_EQ(bar->getBarType(), ProgressBar::BarType::Linear);
    EXPECT_FALSE(bar->isReverse());

    auto loaded = std::dynamic_pointer_cast<ProgressBar>(f.uiSystem().layouts().loadText(
        R"({"name": "cd", "kind": "ProgressBar", "max": 100, "barType": "radial", "reverse": true})", "ui/dial.ui"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getBarType(), ProgressBar::BarType::Radial);
    EXPECT_TRUE(loaded->isReverse());
    // The copy a template makes keeps them.
    auto copy = std::dynamic_pointer_cast<ProgressBar>(loaded->clone());
    EXPECT_EQ(copy->getBarType(), ProgressBar::BarType::Radial);
    // A name that is not a known bar type fails the load instead of falling back to the linear
    // default.
    EXPECT_THROW(f.uiSystem().layouts().loadText(R"({"name": "cd", "kind": "ProgressBar", "barType": "round"})",
                                                  "ui/dial.ui"),
                 LayoutError);
}

} // namespace
