/*
 * Drives the audio debug window through its buttons and edit boxes and checks the result on
 * AudioManager or the global Audio object, in the labels and in the toasts. The fixture opens the
 * window before each test, and its tap waits after the press so that a later toast is not held
 * back as a repeat. The test that needs a quick repeat presses the widget through the client
 * fixture instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "game/audio/model/AudioManager.h"
#include "game/debugTools/view/DebugAudioView.h"
#include "support/client/ClientFixture.h"

namespace {

struct DebugAudio : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    DebugAudioView* view = nullptr;

    void SetUp() override {
        view = dynamic_cast<DebugAudioView*>(t.ui().open("DebugAudioView"));
        ASSERT_NE(view, nullptr);
    }
    AudioManager& audio() { return t.module<AudioManager>(); }
    void tap(const char* name) {
        t.tap(*view->getWidget(name));
        t.advance(0.6); // past the toast service's repeat window
    }
    std::string label(const char* name) { return view->getWidget<engine::Label>(name)->getText(); }
    // Values set directly on the manager are read from the labels after a new opening, and the
    // pointer is renewed from what open returns.
    void reopen() {
        t.ui().close("DebugAudioView");
        view = dynamic_cast<DebugAudioView*>(t.ui().open("DebugAudioView"));
    }
};

TEST_F(DebugAudio, VolumeStepsStopAtTheBoundsWithTheirToasts) {
    struct Case {
        bool music;
        double at;
        const char* button;
        const char* toast;
    };
    const Case cases[] = {
        {true, 1, "btnBgmAdd", "当前Bgm音量已经最大了"},
        {true, 0, "btnBgmMinus", "当前Bgm音量已经最小了"},
        {false, 1, "btn2DEffectAdd", "当前2DEffect音量已经最大了"},
        {false, 0, "btn2DEffectMinus", "当前2DEffect音量已经最小了"},
    };
    for (const Case& c : cases) {
        // Despite the names, the sound volume is what the Bgm buttons change and the audio volume
        // what the 2DEffect buttons change.
        c.music ? audio().setSoundVolume(c.at) : audio().setAudioVolume(c.at);
        tap(c.button);
        EXPECT_EQ(t.toasts().back(), c.toast);
        EXPECT_EQ(c.music ? audio().getSoundVolume() : audio().getAudioVolume(), c.at) << c.button;
    }
    audio().setSoundVolume(0.5);
    // One press is a step of 0.1: up from 0.5 to 0.6, then twice down to 0.4.
    tap("btnBgmAdd");
    EXPECT_NEAR(audio().getSoundVolume(), 0.6, 1e-9);
    EXPECT_EQ(label("lblBgmVolumn"), "当前Bgm音量：60/100");
    tap("btnBgmMinus");
    tap("btnBgmMinus");
    EXPECT_NEAR(audio().getSoundVolume(), 0.4, 1e-9);
}

TEST_F(DebugAudio, ARefusedPressRepeatedWithinHalfASecondToastsOnce) {
    audio().setSoundVolume(1);
    const size_t before = t.toasts().size();
    t.tap(*view->getWidget("btnBgmAdd"));
    // 0.2 s is inside the repeat window, so the second refusal adds no toast.
    t.advance(0.2);
    t.tap(*view->getWidget("btnBgmAdd"));
    EXPECT_EQ(t.toasts().size(), before + 1);
}

TEST_F(DebugAudio, LabelsShowTheNumbersCutTowardZero) {
    EXPECT_EQ(DebugAudioView::wholeText(0.7 * 100), "70");
    EXPECT_EQ(DebugAudioView::wholeText(0.7999999 * 100), "79");
    // Cut, not rounded down: -12.5 gives -12, where a floor would give -13.
    EXPECT_EQ(DebugAudioView::wholeText(-12.5), "-12");
    audio().setSoundVolume(0.7999999);
    audio().setAudioVolume(0.7);
    reopen();
    EXPECT_EQ(label("lblBgmVolumn"), "当前Bgm音量：79/100");
    EXPECT_EQ(label("lbl2DEffectVolumn"), "当前2DEffect音量：70/100");
    EXPECT_EQ(label("lblNearDistance"), "最近距离（当前600）：");
    EXPECT_EQ(label("lblFarDistance"), "最远距离（当前1800）：");
}

TEST_F(DebugAudio, DistanceFieldsTakeDecimalNumbersOnly) {
    view->getWidget<engine::EditBox>("ebNearDistance")->setText("12.5");
    tap("btnNearSet");
    EXPECT_EQ(t.game().audio().getNearDistance(), 12.5);
    EXPECT_EQ(label("lblNearDistance"), "最近距离（当前12）：");
    struct Case {
        const char* text;
        const char* toast;
    };
    // Refused text leaves the distance at 1800. 12abc fails although it begins with a number,
    // since the whole text has to parse.
    for (const Case c : {Case{"", "请先输入最远距离值再操作"}, Case{"abc", "只能输入数字"}, Case{"12abc", "只能输入数字"}}) {
        view->getWidget<engine::EditBox>("ebFarDistance")->setText(c.text);
        tap("btnFarSet");
        EXPECT_EQ(t.toasts().back(), c.toast) << c.text;
        EXPECT_EQ(t.game().audio().getFarDistance(), 1800) << c.text;
    }
    view->getWidget<engine::EditBox>("ebFarDistance")->setText("-2e3");
    tap("btnFarSet");
    EXPECT_EQ(t.game().audio().getFarDistance(), -2000);
}

TEST_F(DebugAudio, AllOffThenMusicOnLeavesTheEffectsOff) {
    Audio& a = t.game().audio();
    tap("btnCloseAudio");
    EXPECT_FALSE(a.getIsOpenBgm());
    // Music can be opened again alone; getIsOpenAll is expected only after btnStartAudio.
    tap("btnStartBgm");
    EXPECT_TRUE(a.getIsOpenBgm());
    EXPECT_FALSE(a.getIsOpen2DEffect());
    EXPECT_FALSE(a.getIsOpen3DEffect());
    tap("btnStartAudio");
    EXPECT_TRUE(a.getIsOpenAll());
}

} // namespace
