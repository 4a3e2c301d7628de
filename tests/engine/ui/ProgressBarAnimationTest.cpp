#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ProgressBar.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct AnimatedBar {
    EngineFixture f;
    std::shared_ptr<ProgressBar> bar = ProgressBar::create("pb");
    std::vector<double> values;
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
    EXPECT_NEAR(k.bar->getValue(), 20, 2);
    EXPECT_TRUE(k.bar->isAnimating());
    k.f.advance(1);
    EXPECT_EQ(k.bar->getValue(), 40);
    EXPECT_FALSE(k.bar->isAnimating());
    EXPECT_GT(k.values.size(), 5u);
    EXPECT_EQ(k.values.back(), 40);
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
    k.bar->setValue(0);
    EXPECT_FALSE(k.bar->isAnimating());
    k.f.advance(1);
    EXPECT_EQ(k.bar->getValue(), 0);

    k.bar->setAnimationEnabled(false);
    k.bar->setTargetValue(70);
    EXPECT_EQ(k.bar->getValue(), 70) << "with the switch off a target is set at once";
    k.bar->setAnimationEnabled(true);
    k.bar->setAnimationSpeed(0);
    k.bar->setTargetValue(10);
    EXPECT_EQ(k.bar->getValue(), 10) << "and at a speed of 0";
}

TEST(ProgressBarAnimation, ANewTargetReplacesTheRunningOneAndAClonesStartsStill) {
    AnimatedBar k;
    k.bar->setTargetValue(100);
    k.f.advance(0.2);
    k.bar->setTargetValue(5);
    EXPECT_EQ(k.bar->getNumberOfRunningActions(), 1u);
    k.f.advance(1);
    EXPECT_EQ(k.bar->getValue(), 5);
    k.bar->setTargetValue(50);
    auto copy = std::static_pointer_cast<ProgressBar>(k.bar->clone());
    EXPECT_FALSE(copy->isAnimating());
}

TEST(ProgressBarAnimation, OutsideAnEngineTreeATargetIsSetAtOnce) {
    EngineFixture f;
    auto bar = ProgressBar::create("pb");
    bar->setAnimationSpeed(50);
    bar->setTargetValue(60);
    EXPECT_EQ(bar->getValue(), 60);
    EXPECT_FALSE(bar->isAnimating());
}

} // namespace
