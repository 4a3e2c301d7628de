/*
 * Runs real windows together with the controllers that fill them: the loading window, the debug
 * button, the alert box and the toasts. Each test starts a client, calls the controller or module,
 * then reads the widgets by name and taps them as a player would. Time moves only when a test runs
 * frames or advances the clock, so progress, tap pauses and toast lifetimes can be checked at
 * exact moments. The alert tests also keep a list of callbacks heard, since the order of the calls
 * is part of what they check.
 */
#include <gtest/gtest.h>

#include "core/global/Game.h"
#include "Probes.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "game/debug/view/DebugBtnView.h"
#include "game/loading/LoadingController.h"
#include "game/loading/view/LoadingView.h"
#include "game/message/Message.h"
#include "game/message/view/MessageView.h"
#include "game/tip/Alert.h"

using Names = std::vector<std::string>;

// The client's own start-up: the loading window counts the steps, closes after the last,
// and the last step opens the debug button.
TEST(JoinedWindows, StartUpShowsTheLoadingWindowThenTheDebugButton) {
    // Built without options, so the normal start-up runs, unlike the other tests here, which begin
    // with no windows.
    ClientFixture app;
    UI& ui = app.game().ui();
    auto& loading = app.ctx().modules().get<LoadingController>();
    auto* view = ui.getView<LoadingView>("LoadingView");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isShow());
    auto bar = view->getWidget<engine::ProgressBar>("pbLoading");
    EXPECT_EQ(bar->getMaxValue(), static_cast<double>(loading.progressMax()));
    EXPECT_EQ(view->getWidget<engine::Picture>("imgBg")->getTexture(), "image/loading/default.jpg");
    double last = bar->getValue();
    // Each pass runs one frame, and the bar must have risen after it and agree with the
    // controller. The second check of isLoading is needed because the frame that ends the loading
    // also closes the window, after which there is no progress left to compare.
    while (loading.isLoading()) {
        app.frames(1);
        if (loading.isLoading()) {
            EXPECT_GT(bar->getValue(), last);
            EXPECT_EQ(bar->getValue(), static_cast<double>(loading.progressValue()));
            last = bar->getValue();
        }
    }
    // A cached window would still be found by getUIObj after closing; null shows that it was let
    // go. The view pointer must not be used from here on.
    EXPECT_EQ(ui.getUIObj("LoadingView"), nullptr) << "not kept in the cache";
    EXPECT_TRUE(ui.isOpened("DebugBtnView"));
    for (const char* line : {"open UI : LoadingView", "close UI : LoadingView", "open UI : DebugBtnView"}) {
        EXPECT_TRUE(app.log().contains(line)) << line;
    }
}

TEST(JoinedWindows, TheRateLabelShowsTheWholePercentOfStepsRun) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    // A controller of the test's own, so the number of steps is known exactly and the steps do
    // nothing.
    LoadingController loading(t.ctx());
    std::vector<LoadingController::Step> steps(3, LoadingController::Step::plain([] {}));
    loading.startLoading(std::move(steps), {});
    auto* view = t.ui().getView<LoadingView>("LoadingView");
    ASSERT_NE(view, nullptr);
    auto rate = view->getWidget<engine::Label>("lblRate");
    // The first step has already run when startLoading returns: 1 of 3 is 33.3, shown as 33. After
    // the next frame 2 of 3 is 66.7, shown as 66, so the fraction is cut off and not rounded.
    EXPECT_EQ(rate->getText(), "33%");
    t.frames(1);
    EXPECT_EQ(rate->getText(), "66%");
    t.frames(1);
    EXPECT_EQ(rate->getText(), "100%");
    t.frames(1); // one step per frame pauses after the last one too
    EXPECT_FALSE(t.ui().isOpened("LoadingView"));
    // The first loading window has closed, so its pointer is dropped before a new one is looked
    // up.
    view = nullptr;
    LoadingController hundred(t.ctx());
    std::vector<LoadingController::Step> many(100, LoadingController::Step::plain([] {}));
    hundred.startLoading(std::move(many), {});
    view = t.ui().getView<LoadingView>("LoadingView");
    // With 100 steps the percentage equals the number of steps run. Here several run together: 3
    // by the time startLoading returns and 4 more in the next frame, giving 7.
    EXPECT_EQ(view->getWidget<engine::Label>("lblRate")->getText(), "3%");
    t.frames(1);
    EXPECT_EQ(view->getWidget<engine::Label>("lblRate")->getText(), "7%");
}

TEST(JoinedWindows, FifteenQuickTapsOnTheDebugButtonAskForTheLogView) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    auto* button = static_cast<DebugBtnView*>(t.ui().open("DebugBtnView"));
    auto btn = button->getWidget("btnDebug");
    // The taps come half a second apart, short enough to count as one run. Fourteen must not be
    // enough: the log view is asked for on the fifteenth, just after the loop.
    for (int i = 0; i < 14; ++i) {
        t.tap(*btn);
        t.advance(0.5);
    }
    EXPECT_EQ(button->tapCount(), 14);
    EXPECT_FALSE(t.log().contains("open UI : DebugLogView"));
    t.tap(*btn);
    EXPECT_TRUE(t.log().contains("open UI : DebugLogView"));
    EXPECT_TRUE(t.ui().isOpened("DebugLogView"));
    t.ui().close("DebugLogView"); // it covers the button
    // Longer than the second that a run of taps may pause, so the next tap counts as 1 and does
    // not carry on from the earlier ones.
    t.advance(1.1);
    t.tap(*btn);
    EXPECT_EQ(button->tapCount(), 1) << "a second's pause starts a new run";
}

namespace {

// Gives each alert test a fresh client. window() looks the box up anew on each call and gives null
// once it has closed, so a pointer kept from before a closing should not be used in its place.
struct AlertWindow : ::testing::Test {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    Alert& alert() { return t.module<Alert>(); }
    View* window() { return t.ui().getOpenedUI("AlertView"); }
};

} // namespace

TEST_F(AlertWindow, AOneButtonBoxShowsItsTextAndItsButtonCallsBack) {
    int ok = 0;
    // The type is left at its default, which shows the single OK button and hides the yes button.
    // The font tag in the content is markup, so the plain text below holds only the two
    // characters.
    AlertData data;
    data.content = "<font color='#ff0000'>小心</font>";
    data.hideClose = true;
    data.okCallback = [&] { ++ok; };
    alert().show(data);
    View* w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getStyle(), UIDefine::MODAL);
    EXPECT_EQ(w->getWidget<engine::RichLabel>("rlblContent")->getPlainText(), "小心");
    EXPECT_TRUE(w->getWidget("btnOk")->isVisible());
    EXPECT_FALSE(w->getWidget("btnYes")->isVisible());
    EXPECT_FALSE(w->getWidget("btnClose")->isVisible());
    EXPECT_FALSE(w->getWidget("chkRemind")->isVisible());
    // A point outside the box. For a modal window such a click neither closes it nor reaches the
    // callback, as the count of exactly 1 after the OK tap confirms.
    t.tap(900, 650);
    EXPECT_TRUE(alert().isShown()) << "a click beside a modal box does nothing";
    t.tap(*w->getWidget("btnOk"));
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(alert().isShown());
    EXPECT_EQ(window(), nullptr);
}

TEST_F(AlertWindow, ATwoButtonBoxWithTheReminderBox) {
    Names calls;
    AlertData data;
    // Type 2 replaces the OK button with a yes and a no button, each with its own label and
    // callback.
    data.type = 2;
    data.yesLabel = "去";
    data.noLabel = "不去";
    data.showCheckbox = true;
    data.checkBoxLabel = "不再提醒";
    data.yesCallback = [&] { calls.push_back("yes"); };
    data.noCallback = [&] { calls.push_back("no"); };
    // An untick would be recorded as "?", so an unexpected report, such as one sent when the box
    // is reset for its next showing, would break the lists below.
    data.checkBoxCallback = [&](bool on) { calls.push_back(on ? "remind off" : "?"); };
    alert().show(data);
    View* w = window();
    EXPECT_EQ(w->getWidget<engine::Button>("btnYes")->getTitleText(), "去");
    EXPECT_EQ(w->getWidget<engine::Button>("btnNo")->getTitleText(), "不去");
    EXPECT_EQ(w->getWidget<engine::RichLabel>("lblRemind")->getPlainText(), "不再提醒");
    EXPECT_FALSE(w->getWidget("btnOk")->isVisible());
    t.tap(*w->getWidget("chkRemind"));
    t.tap(*w->getWidget("btnYes"));
    // The tick is reported at the moment of the tap, hence before the answer.
    EXPECT_EQ(calls, (Names{"remind off", "yes"}));

    alert().show(data);
    EXPECT_FALSE(window()->getWidget<engine::CheckBox>("chkRemind")->isSelected()) << "a new box starts unticked";
    t.tap(*window()->getWidget("btnNo"));
    EXPECT_EQ(calls, (Names{"remind off", "yes", "no"}));
}

// The do-not-remind box reports each change of its state as it happens, whichever button follows:
// a sequence of taps on the box ("T"), on the buttons ("Y", "N", "X" the close button) and ticks
// from code ("t" ticks, "u" unticks), with what the callbacks heard.
TEST_F(AlertWindow, TheReminderBoxReportsEachChangeOfItsStateAsItHappens) {
    struct Case {
        const char* taps;
        bool showCheckbox;
        Names heard;
    };
    // Only a change of state is reported. In "ttN" the second tick finds the box already ticked,
    // so "ticked" is heard once; in "tuuY" the second untick is silent; in "uN" the box was
    // unticked from the start. "TX" shows that closing by the cross takes no report back, and "tN"
    // without the box that a tick from code is then not reported.
    const std::vector<Case> cases{
        {"Y", true, {"yes"}},
        {"N", true, {"no"}},
        {"TY", true, {"ticked", "yes"}},
        {"TN", true, {"ticked", "no"}},
        {"TX", true, {"ticked"}},
        {"TTN", true, {"ticked", "unticked", "no"}},
        {"TTTY", true, {"ticked", "unticked", "ticked", "yes"}},
        {"ttN", true, {"ticked", "no"}},
        {"tuuY", true, {"ticked", "unticked", "yes"}},
        {"uN", true, {"no"}},
        {"tN", false, {"no"}},
    };
    for (const Case& c : cases) {
        // Names the sequence in a failure message, as all the cases share the same checks.
        SCOPED_TRACE(std::string(c.taps) + (c.showCheckbox ? "" : " without the box"));
        Names heard;
        AlertData data;
        data.type = 2;
        data.showCheckbox = c.showCheckbox;
        data.yesCallback = [&] { heard.push_back("yes"); };
        data.noCallback = [&] { heard.push_back("no"); };
        data.checkBoxCallback = [&](bool on) { heard.push_back(on ? "ticked" : "unticked"); };
        alert().show(data);
        View* w = window();
        ASSERT_NE(w, nullptr);
        // The window pointer stays good for the whole string because each sequence has just one
        // closing letter, at its end. That is also why the box must be gone after the loop.
        for (const char* k = c.taps; *k != 0; ++k) {
            switch (*k) {
            case 'T': t.tap(*w->getWidget("chkRemind")); break;
            case 't': alert().setChecked(true); break;
            case 'u': alert().setChecked(false); break;
            case 'Y': t.tap(*w->getWidget("btnYes")); break;
            case 'N': t.tap(*w->getWidget("btnNo")); break;
            case 'X': t.tap(*w->getWidget("btnClose")); break;
            }
        }
        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(alert().isShown());
    }
}

// A sender that went tells nothing of the box, and a box shown anew starts unticked: its first
// tick is a change again.
TEST_F(AlertWindow, TheReminderBoxTellsOnlyALiveSenderAndStartsUntickedEachTime) {
    Names heard;
    AlertData data;
    data.type = 2;
    data.showCheckbox = true;
    data.checkBoxCallback = [&](bool on) { heard.push_back(on ? "ticked" : "unticked"); };
    alert().show(data);
    alert().setChecked(true);
    // Shown again while still ticked. The box returns to unticked without a report: the list later
    // holds two "ticked" entries and no "unticked" between them.
    alert().show(data);
    EXPECT_FALSE(alert().isChecked());
    EXPECT_FALSE(window()->getWidget<engine::CheckBox>("chkRemind")->isSelected());
    t.tap(*window()->getWidget("chkRemind"));
    EXPECT_EQ(heard, (Names{"ticked", "ticked"}));
    alert().close();

    auto sender = std::make_unique<Lifetime>();
    // The data holds a plain pointer to the sender and does not own it. The callback and the list
    // it writes to are still alive when the sender is destroyed, so the silence after the tap can
    // only come from the sender being gone.
    data.sender = sender.get();
    alert().show(data);
    sender.reset();
    t.tap(*window()->getWidget("chkRemind"));
    EXPECT_EQ(heard, (Names{"ticked", "ticked"})) << "not told once its sender went";
    alert().close();
}

// The window shown already is not opened again: the new box still shows in it.
TEST_F(AlertWindow, ASecondBoxReplacesTheShownOneInTheSameWindow) {
    AlertData first;
    first.content = "一";
    alert().show(first);
    View* w = window();
    AlertData second;
    second.type = 2;
    second.content = "二";
    alert().show(second);
    // The same window object is kept, so its contents must be set again in full: the text, and
    // also the buttons, since the first box had one and the second has two.
    ASSERT_EQ(window(), w);
    EXPECT_EQ(w->getWidget<engine::RichLabel>("rlblContent")->getPlainText(), "二");
    EXPECT_TRUE(w->getWidget("btnYes")->isVisible());
    EXPECT_FALSE(w->getWidget("btnOk")->isVisible());
}

TEST_F(AlertWindow, TheCloseButtonAndOtherClosingsTakeTheBoxWithoutACallback) {
    // Counts the OK callback over three ways of closing: the close button, the destruction of all
    // windows, and a call from code. Neither the player's cross nor the program's closing may pass
    // for an answer, so it stays 0. After each closing the box must also count as not shown, or
    // the module and the window would disagree.
    int ok = 0;
    AlertData data;
    data.okCallback = [&] { ++ok; };
    alert().show(data);
    t.tap(*window()->getWidget("btnClose"));
    EXPECT_FALSE(alert().isShown());
    alert().show(data);
    t.ui().destroyAllTopUI();
    EXPECT_FALSE(alert().isShown());
    alert().show(data);
    alert().close();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(ok, 0);
}

TEST(ToastWindow, AToastRisesHoldsAndFadesWhileTheEarlierOnesMakeRoom) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    Message& message = t.ctx().modules().get<Message>();
    message.show("one");
    MessageView* view = message.view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getStyle(), UIDefine::CONTAINER);
    // The resting place of the hidden area widget is the base from which the toast heights below
    // are reckoned.
    const double areaY = view->getWidget("showArea")->getPositionY();
    EXPECT_FALSE(view->getWidget("showArea")->isVisible());
    // Kept as a shared pointer so the test can still look at this toast after it has left the live
    // list.
    engine::Widget::Ptr first = view->liveToasts().at(0);
    t.advance(0.5); // the release timer's tick finds nothing waiting and stops
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->getPositionY(), areaY - MessageView::kRise);
    message.show("two");
    EXPECT_EQ(view->liveToasts().size(), 2u);
    t.advance(0.2);
    // The newcomer pushes the earlier toast up by one gap on top of its own rise, so both stay
    // readable.
    EXPECT_EQ(first->getPositionY(), areaY - MessageView::kRise - MessageView::kGap);
    EXPECT_GT(view->liveToasts()[1]->getOrder(), first->getOrder()) << "the newer toast is drawn over";
    // The first toast is now 0.5 + 0.2 + 1.1 = 1.8 s old, past its 1.6 s, while the second is 1.3
    // s old and stays. The expired one is hidden and kept in the pool.
    t.advance(1.1);
    EXPECT_EQ(view->liveToasts().size(), 1u) << "a toast lives 1.6 s";
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(view->pooledToasts(), 1u);
    message.show("three");
    // The same widget comes back as the newest toast, so a toast pointer held past its lifetime
    // may later show another message.
    EXPECT_EQ(view->liveToasts().back(), first) << "the pool is used first";
}
