/*
 * Presses, releases and taps the widgets of one opened window, then checks the scale animation,
 * the click effect and the click sound that follow. Most of the tests share a fixture that opens
 * the window, and each looks its widgets up by name and moves the clock by hand, because the
 * swelling and settling take time. The last two tests need no window and check the text helpers of
 * UIUtil.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FeedbackWindows.h"
#include "core/global/Game.h"
#include "core/global/Audio.h"
#include "core/ui/UIUtil.h"
#include "engine/Engine.h"

namespace {

constexpr const char* kClickSound = "sound/ui/ui_button.ogg";

struct TouchFeedback : ::testing::Test {
    ClientFixture t{feedbackRes(), Start::Loaded};
    View* panel = nullptr;
    void SetUp() override {
        // The windows are registered before the open below, which finds its window by name.
        addFeedbackWindows(t.uiList());
        panel = t.ui().open("Panel");
        ASSERT_NE(panel, nullptr);
        // Drops whatever setting up and opening recorded, so that a test sees only the sounds of
        // its own touches.
        t.engine().audio().clearHistory();
    }
    engine::Widget::Ptr widget(const char* name) { return panel->getWidget(name); }
};

TEST_F(TouchFeedback, APressSwellsTheButtonFromItsRestScaleAndTheReleaseSettlesItBack) {
    auto btn = widget("btnScale");
    t.press(*btn);
    EXPECT_DOUBLE_EQ(btn->getParamReal("defaultScale"), 0.8) << "the first press stores the rest scale";
    t.advance(0.2);
    // The press multiplies the rest scale by 1.05: 0.8 * 1.05 = 0.84. A button resting at 1
    // reaches 1.05 in the same way.
    EXPECT_NEAR(btn->getScale().x, 0.84, 1e-9);
    EXPECT_NEAR(btn->getScale().y, 0.84, 1e-9);
    EXPECT_NEAR(btn->getScale().z, 0.84, 1e-9) << "the press action scales all three axes";
    t.release(*btn);
    t.advance(0.2);
    EXPECT_NEAR(btn->getScale().x, 0.8, 1e-9);
    EXPECT_NEAR(btn->getScale().y, 0.8, 1e-9);
}

TEST_F(TouchFeedback, AQuickTapEndsAtTheRestScaleSinceTheReleaseStartsAfterThePress) {
    auto btn = widget("btnScale");
    t.tap(*btn);
    // Right after a tap both the press's and the release's scale actions are still on the button.
    // The 0.3 s that follow are enough for the two together.
    EXPECT_EQ(btn->getNumberOfRunningActions(), 2u) << "the press is not stopped by the release";
    t.advance(0.3);
    EXPECT_NEAR(btn->getScale().x, 0.8, 1e-9);
    // A later press starts from the stored rest scale, whatever the button shows.
    btn->setScale(0.5);
    // No time passes between the press and the check, so it is the press itself that puts 0.8
    // back. Swelling from the shown 0.5 would carry a wrong scale into the release.
    t.press(*btn);
    EXPECT_DOUBLE_EQ(btn->getScale().x, 0.8);
}

TEST_F(TouchFeedback, TheParametersSwitchPartsOfTheFeedbackOff) {
    // What one press and release on a widget should give; an empty sound list means silence.
    struct Case {
        const char* widget;
        bool scales;
        bool effect;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"btnPlain", true, true, {kClickSound}},
        {"btnNoScale", false, true, {kClickSound}},
        {"btnNoEffect", true, false, {kClickSound}},
        {"btnNoAudio", true, true, {}},
        {"btnOwnSound", true, true, {"sound/ui/ui_qiehuan.ogg"}},
        {"chkBox", false, true, {kClickSound}},
        {"btnOff", false, false, {}},
        {"lblText", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget);
        auto w = widget(c.widget);
        // All the rows share one window and one engine, so the sounds are cleared and the effects
        // counted anew for each row.
        t.engine().audio().clearHistory();
        size_t effectsBefore = clickEffects(t);
        t.press(*w);
        t.advance(0.2);
        // These widgets rest at exactly 1, so any difference means that the press scaled them:
        // btnPlain has moved away from 1, while chkBox has not.
        EXPECT_EQ(w->getScale().x != 1.0, c.scales);
        t.release(*w);
        // Counted straight after the release, before the clock can move on and end the effect.
        EXPECT_EQ(clickEffects(t) - effectsBefore, c.effect ? 1u : 0u);
        EXPECT_EQ(t.soundsPlayed(), c.sounds);
        t.advance(0.7); // the effect and the release end
        EXPECT_EQ(w->getScale().x, 1.0);
    }
    EXPECT_EQ(clickEffects(t), 0u) << "each click effect removes itself when it has played";
}

TEST_F(TouchFeedback, TheClickEffectSitsAtTheTouchPointAboveEverything) {
    auto btn = widget("btnPlain");
    t.tap(*btn);
    const auto& children = t.engine().uiSystem().getRoot()->getChildren();
    // The newest child of the UI root is the last, so a tap's effect is found at the back.
    auto effect = children.back();
    ASSERT_EQ(clickEffects(t), 1u);
    // The tap lands on the button's middle, so half its size, converted to screen coordinates, is
    // the touch point.
    engine::Vector2 centre = btn->convertToScreen({btn->getSize().width / 2, btn->getSize().height / 2});
    EXPECT_EQ(effect->getPosition(), centre);
    EXPECT_TRUE(effect->isAlwaysOnTop());
    EXPECT_EQ(effect->getOrder(), 99999999);
}

TEST_F(TouchFeedback, WithTheTwoDimensionalEffectsOffClicksShowTheEffectWithoutSound) {
    // This switch silences the click sound only; the visual click effect does not depend on it.
    t.game().audio().setIsOpen2DEffect(false);
    t.tap(*widget("btnPlain"));
    EXPECT_EQ(clickEffects(t), 1u);
    EXPECT_TRUE(t.soundsPlayed().empty());
}

TEST_F(TouchFeedback, AButtonWhoseClickClosesItsWindowIsAtRestAtOnceAndStaysSoWhenTheWindowComesBack) {
    auto btn = widget("btnClose");
    t.press(*btn);
    t.advance(0.2);
    ASSERT_NEAR(btn->getScale().x, 0.84, 1e-9);
    // The release fires the click, which closes the window during this call. No time passes before
    // the checks, so the drop from 0.84 to 0.8 is a direct set and not an animation.
    t.release(*btn);
    EXPECT_FALSE(t.ui().isOpened("Panel"));
    EXPECT_DOUBLE_EQ(btn->getScale().x, 0.8) << "the rest scale, not 1";
    EXPECT_DOUBLE_EQ(btn->getScale().y, 0.8);
    EXPECT_EQ(btn->getNumberOfRunningActions(), 0u) << "no animation on a hidden button";
    ASSERT_EQ(t.ui().open("Panel"), panel) << "the cached window comes back";
    EXPECT_DOUBLE_EQ(btn->getScale().x, 0.8);
}

TEST_F(TouchFeedback, AButtonEnabledWhileHeldHasNoRestScaleToReturnTo) {
    auto btn = widget("btnOff");
    // A press on a disabled button stores no rest scale, so the release finds the button enabled
    // but has nothing to go back to.
    t.press(*btn);
    btn->setEnabled(true);
    t.release(*btn);
    t.advance(0.2);
    EXPECT_DOUBLE_EQ(btn->getScale().x, 1.0) << "the scale is left as it was, not sent to 0";
}

TEST_F(TouchFeedback, AButtonDisabledWhileHeldKeepsTheScaleItReached) {
    auto btn = widget("btnPlain");
    t.press(*btn);
    t.advance(0.2);
    btn->setEnabled(false);
    // The release does nothing on a disabled button, so the swollen scale of 1.05 stays.
    t.release(*btn);
    t.advance(0.2);
    EXPECT_NEAR(btn->getScale().x, 1.05, 1e-9);
}

TEST_F(TouchFeedback, SlidingOffAButtonSettlesItBack) {
    auto btn = widget("btnPlain");
    t.press(*btn);
    t.advance(0.2);
    // The move off the button starts the settling by itself; no release is sent.
    t.engine().uiSystem().touchMoved(1, {1200, 700});
    t.advance(0.2);
    EXPECT_NEAR(btn->getScale().x, 1.0, 1e-9);
}

// Takes a number or its text. Only whole numbers in the range have a numeral: 21 lies outside it
// and 2.5 is not whole, so both give nullopt and neither is clamped or rounded.
TEST(UIUtil, ChineseNumeralsFromZeroToTwentyOnly) {
    EXPECT_EQ(UIUtil::toChineseNumber(15.0), "十五");
    EXPECT_EQ(UIUtil::toChineseNumber(std::string_view("20")), "二十");
    EXPECT_EQ(UIUtil::toChineseNumber(0.0), "零");
    EXPECT_EQ(UIUtil::toChineseNumber(21.0), std::nullopt);
    EXPECT_EQ(UIUtil::toChineseNumber(2.5), std::nullopt);
}

TEST(UIUtil, CheckWordsMasksEveryCharacterOfAListedWord) {
    // checkWords is static and takes no engine, so the fixture must be up to provide the word
    // filter it works with.
    ClientFixture t{feedbackRes(), Start::Loaded};
    t.engine().wordFilter().setWords({"坏蛋", "bad"});
    // One star stands for one character, not one byte: the two Chinese characters give two stars
    // although they take six bytes in UTF-8, and "bad" gives three.
    EXPECT_EQ(UIUtil::checkWords("你是坏蛋吗 bad!"), "你是**吗 ***!");
    EXPECT_EQ(UIUtil::checkWords("good"), "good");
}

} // namespace
