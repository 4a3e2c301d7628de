/*
 * Drives the exit panel, CommonExitView, in a client fixture whose clock, taps and event bus the
 * tests control. Parameters go in through DupMainManager::setExitParam, before or after the panel
 * is opened, and the tests read back widget texts, textures and positions, a counter the exit
 * action raises, and the bus events the panel sends. Server time is fixed before each panel test
 * because the countdown runs against it. The last test stands apart: it ends the client while
 * several windows are still open and expects nothing in the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WindowBases.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/bag/BagEvents.h"
#include "game/common/CommonEvents.h"
#include "game/common/model/MainUIManager.h"
#include "game/common/view/CommonExitView.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/view/Guide.h"
#include "game/guide/view/GuideEffectView.h"
#include "game/mainui/MainuiEvents.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/task/model/TaskManager.h"
#include "support/BusRecorder.h"
#include "support/client/ScreenPlace.h"

namespace {

using Lines = std::vector<std::string>;

// Derives from Lifetime so that a NodeMoveHelper::CallBack can be bound to it; the test then
// destroys it to see the bound action stay silent.
struct Sender : Lifetime {
    int runs = 0;
};

// The client t is declared first because dup and bus are taken from it while the fixture is being
// built. Members are destroyed in reverse order, so the recorder goes before the bus it listens
// to.
struct ExitPanel : ::testing::Test {
    ClientFixture t{windowBasesRes(), Start::NoWindows};
    DupMainManager& dup = t.module<DupMainManager>();
    // Just these three events are recorded; GUIDE_EVENT_DUP_CLOSE, which the tests dispatch
    // themselves, therefore never shows up in events().
    BusRecorder bus{t.bus(), Event::COMMON_EXIT, Event::CLOSE_GUIDE_EFFECT, Event::DUP_EXIT_PROPS_GET_STATE_CHANGE};
    int actions = 0;
    // Half a second into the server's second, so that the ticks (a frame late at most) read
    // the second they are due in.
    void SetUp() override {
        t.ctx().gameManager().setServerTime(100000);
        t.advance(0.5);
    }
    CommonExitView* open() {
        auto* v = t.ui().open<CommonExitView>();
        EXPECT_NE(v, nullptr);
        return v;
    }
    // Opened, then a tenth of a second on: each whole second after that has passed a tick.
    CommonExitView* openAndSettle() {
        CommonExitView* v = open();
        t.advance(0.1);
        return v;
    }
    // The action counts into the fixture, so actions tells how often the panel ran it, whether by
    // the countdown or by a tap.
    ExitParams counting(std::optional<int64_t> seconds) {
        ExitParams p;
        p.time = seconds;
        p.callBack = [this] { ++actions; };
        return p;
    }
    static std::string label(CommonExitView& v) { return v.getWidget<engine::Label>("labTime")->getText(); }
    static bool countdownShown(CommonExitView& v) { return v.getWidget("timeItem")->isVisible(); }
    static std::string icon(CommonExitView& v) { return v.getWidget<engine::Picture>("imgIcon")->getTexture(); }
    // Hands the recorded lines over and leaves the recorder empty, so each check sees what was
    // sent since the previous call.
    Lines events() { return std::exchange(bus.lines, {}); }
};

TEST_F(ExitPanel, TheCountdownRunsFromTenSecondsAndItsActionOnceAtZero) {
    dup.setExitParam(counting(10));
    CommonExitView* v = openAndSettle();
    EXPECT_TRUE(countdownShown(*v));
    EXPECT_EQ(label(*v), "00:10");
    // Nine ticks lead from 00:09 to 00:01. The values have one digit, so a fixed "00:0" prefix is
    // enough.
    for (int left = 9; left >= 1; --left) {
        t.advance(1);
        EXPECT_EQ(label(*v), "00:0" + std::to_string(left));
    }
    EXPECT_EQ(actions, 0);
    // The tenth tick brings the label to zero and runs the action in the same step.
    t.advance(1);
    EXPECT_EQ(label(*v), "00:00");
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(v->hasCountdown());
    t.advance(3);
    EXPECT_EQ(actions, 1) << "once";
    EXPECT_TRUE(countdownShown(*v)) << "it stays at zero until the next refresh";

    // The parameters outlive the countdown, so the tap finds the action still set: one run at zero
    // plus one by the tap makes 2.
    t.tap(*v->getWidget("btnExit"));
    EXPECT_EQ(actions, 2) << "a tap runs the action again";
    EXPECT_TRUE(events().empty()) << "and sends no exit";
}

TEST_F(ExitPanel, ATapWithAnActionRunsItBeforeZeroAndTheActionOfAGoneSenderDoesNotRun) {
    dup.setExitParam(counting(10));
    CommonExitView* v = open();
    t.tap(*v->getWidget("btnExit"));
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(events().empty());

    auto sender = std::make_unique<Sender>();
    ExitParams p;
    p.callBack = NodeMoveHelper::CallBack([](Sender& s) { ++s.runs; }, sender.get());
    // The panel is already open here, so the new action must replace the counting one without a
    // reopening.
    dup.setExitParam(p);
    t.tap(*v->getWidget("btnExit"));
    EXPECT_EQ(sender->runs, 1);
    // The run count dies with the sender, so what can still be checked is that the tap does not
    // turn into an exit: an action whose sender is gone still counts as an action.
    sender.reset();
    t.tap(*v->getWidget("btnExit"));
    EXPECT_TRUE(events().empty());
}

TEST_F(ExitPanel, WithoutAnActionATapSendsTheExitAndClosesTheTutorialHighlightOnce) {
    CommonExitView* v = open();
    EXPECT_FALSE(countdownShown(*v));
    t.tap(*v->getWidget("btnExit"));
    EXPECT_EQ(events(), (Lines{"COMMON_EXIT"}));

    // The panel answers this event by having the tutorial put its highlight on the exit button,
    // and remembers that in isGuideShow().
    t.bus().dispatchEvent(Event::GUIDE_EVENT_DUP_CLOSE);
    EXPECT_TRUE(v->isGuideShow());
    EXPECT_TRUE(t.ui().isOpened("GuideEffectView"));
    t.tap(*v->getWidget("btnExit"));
    // The exit goes out first and the closing of the highlight second. The next tap sends the exit
    // alone, because the highlight is closed once.
    EXPECT_EQ(events(), (Lines{"COMMON_EXIT", "CLOSE_GUIDE_EFFECT"}));
    EXPECT_FALSE(t.ui().isOpened("GuideEffectView")) << "the tutorial closes the highlight it opened";
    t.tap(*v->getWidget("btnExit"));
    EXPECT_EQ(events(), (Lines{"COMMON_EXIT"}));
}

TEST_F(ExitPanel, NewParametersRestartTheCountdownAndClearedOnesHideIt) {
    dup.setExitParam(counting(10));
    CommonExitView* v = openAndSettle();
    // Three ticks after settling: 10 - 3 = 7.
    t.advance(3);
    EXPECT_EQ(label(*v), "00:07");
    // Setting parameters refreshes the open panel at once, so the label reads 00:30 before any
    // tick.
    dup.setExitParam(counting(30));
    EXPECT_EQ(label(*v), "00:30");
    t.advance(1.1);
    EXPECT_EQ(label(*v), "00:29");
    dup.setExitParam(std::nullopt);
    EXPECT_FALSE(countdownShown(*v));
    EXPECT_FALSE(v->hasCountdown());
    // Forty seconds is longer than both the 10 and the 30 set above, so a countdown left running
    // would reach its end and raise actions.
    t.advance(40);
    EXPECT_EQ(actions, 0);
}

// 3725 s is 1 h 2 min 5 s; the hour is dropped and 02:05 remains.
TEST_F(ExitPanel, TheCountdownShowsMinutesAndSecondsWithinTheHour) {
    dup.setExitParam(counting(3725));
    CommonExitView* v = open();
    EXPECT_EQ(label(*v), "02:05");
}

TEST_F(ExitPanel, AnEndTimeAlreadyPastRunsTheActionAtEachRefreshAndHidesTheCountdown) {
    dup.setExitParam(counting(10));
    // The seconds count from setExitParam, not from the opening: 12 s later the end of a 10 s
    // countdown is 2 s past. Opening then runs the action straight away and hides the countdown,
    // whereas one that reaches zero while the panel is open stays visible.
    t.advance(12);
    CommonExitView* v = open();
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(countdownShown(*v));
    EXPECT_EQ(label(*v), "00:00");
    v->close();
    open();
    EXPECT_EQ(actions, 2) << "an activation is a refresh";
}

TEST_F(ExitPanel, TheFactionHomeShowsItsIconOverTheParametersUntilTheNextSceneEntry) {
    ExitParams own;
    own.btnIcon = "component2.Btn_90.png";
    dup.setExitParam(own);
    CommonExitView* v = open();
    EXPECT_EQ(icon(*v), "component2.Btn_34.png") << "outside the home the default replaces it on opening";
    v->close();

    // From here an opening picks Btn_77 instead of the default Btn_34.
    t.module<SceneManager>().setCurSceneBaseVo(SceneBaseVo{2111});
    v = open();
    EXPECT_EQ(icon(*v), "component2.Btn_77.png");
    // On an open panel the latest setter wins: parameters with an icon show it, parameters without
    // one give the default rather than the home icon, and entering a scene brings the home icon
    // back.
    dup.setExitParam(own);
    EXPECT_EQ(icon(*v), "component2.Btn_90.png");
    dup.setExitParam(ExitParams{});
    EXPECT_EQ(icon(*v), "component2.Btn_34.png");
    t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    EXPECT_EQ(icon(*v), "component2.Btn_77.png");
}

TEST_F(ExitPanel, TheGroupSlidesWithTheTracePanel) {
    CommonExitView* v = open();
    auto group = v->getWidget("showGroup");
    const double laidOut = 960;
    EXPECT_EQ(group->getPositionX(), laidOut);
    // A quarter of a second outlasts the 0.2 s slide, so the group has arrived when its position
    // is compared exactly.
    t.advance(0.25);
    EXPECT_EQ(group->getPositionX(), laidOut + 225) << "folded until set: right by the trace width";

    // The flag is set before the event is sent, so the panel finds the new state when it reacts.
    t.module<MainUIManager>().setRightTraceIsExtend(true);
    t.bus().dispatchEvent(Event::TEAM_PANEL_CHANGE);
    // Halfway through the slide the group must lie strictly between both ends, which shows that it
    // moves rather than jumps.
    t.advance(0.1);
    EXPECT_GT(group->getPositionX(), laidOut);
    EXPECT_LT(group->getPositionX(), laidOut + 225);
    t.advance(0.15);
    EXPECT_EQ(group->getPositionX(), laidOut) << "back in 0.2 s";

    // The slide distance follows the width set here, not the 225 of the first fold: 960 + 300 =
    // 1260.
    dup.setSceneWtWidth(300);
    t.module<MainUIManager>().setRightTraceIsExtend(false);
    t.bus().dispatchEvent(Event::TEAM_PANEL_CHANGE);
    t.advance(0.25);
    EXPECT_EQ(group->getPositionX(), laidOut + 300);
}

TEST_F(ExitPanel, TheButtonStaysOnTheScreenWithTheTracePanelFoldedOrNot) {
    // Two screen widths times folded and unfolded make four rounds, each with a fresh opening
    // after the flag is set.
    for (const engine::Size screen : {engine::Size{1280, 720}, engine::Size{1560, 720}}) {
        t.engine().app().setScreenSize(screen);
        for (const bool unfolded : {false, true}) {
            t.module<MainUIManager>().setRightTraceIsExtend(unfolded);
            CommonExitView* v = open();
            t.advance(0.25);
            auto button = v->getWidget("btnExit");
            EXPECT_TRUE(liesOnScreen(t, *button)) << screen.width << (unfolded ? " unfolded" : " folded");
            t.tap(*button);
            EXPECT_EQ(events(), (Lines{"COMMON_EXIT"}));
            v->close();
            // Closing the panel sends an event of its own; it is dropped here so that the next
            // round's check sees just its tap.
            events();
        }
    }
}

TEST_F(ExitPanel, ClosingLetsItemPopUpsShowAgainAndRemovesTheExitNode) {
    CommonExitView* v = open();
    auto& tasks = t.module<TaskManager>();
    auto node = tasks.getExaNodePosition(TaskConst::NodeType::Exit);
    ASSERT_TRUE(node.has_value());
    auto button = v->getWidget("btnExit");
    // The button is 80 high in the layout, and the node holds its height on the screen, hence the
    // scale.
    EXPECT_EQ(node->height, 80 * button->getScreenScale().y);
    EXPECT_EQ(node->y, button->getScreenPosition().y);
    v->close();
    EXPECT_EQ(events(), (Lines{"DUP_EXIT_PROPS_GET_STATE_CHANGE true"}));
    EXPECT_FALSE(tasks.getExaNodePosition(TaskConst::NodeType::Exit).has_value());
}

// Each expected value is written as default plus adjustment. The first corner is (70 - 30, 60 -
// 10) = (40, 50), the third (80 + 40 + 15, 80 + 40 + 15) = (135, 135), and the arrow stands at
// (-50, 45).
TEST_F(ExitPanel, TheTutorialHighlightFramesTheButtonAtTheDefaultCornersPlusThePanelsAdjustments) {
    CommonExitView* v = open();
    t.bus().dispatchEvent(Event::GUIDE_EVENT_DUP_CLOSE);
    auto* highlight = t.module<Guide>().getGuideEffectView();
    ASSERT_NE(highlight, nullptr);
    auto button = v->getWidget("btnExit");
    auto corners = highlight->getCornerOverlay();
    ASSERT_EQ(corners->getParent(), button.get());
    EXPECT_TRUE(corners->isVisible());
    const double w = 80, h = 80;
    const engine::Vector2 expected[] = {{70 - 30, 60 - 10},
                                        {w + 40 + 15, 60 - 10},
                                        {w + 40 + 15, h + 40 + 15},
                                        {70 - 30, h + 40 + 15}};
    // The pieces are named from 1 and run clockwise from the top left, each turned a quarter
    // further than the one before.
    for (int i = 0; i < 4; ++i) {
        auto piece = corners->getChildByName("wtEffect" + std::to_string(i + 1));
        EXPECT_EQ(piece->getPosition(), expected[i]) << i + 1;
        EXPECT_EQ(piece->getRotation(), 90 * i) << i + 1;
    }
    auto arrow = highlight->getArrowOverlay();
    EXPECT_EQ(arrow->getParent(), button.get());
    EXPECT_FALSE(arrow->isVisible()) << "without its arrow";
    EXPECT_EQ(arrow->getPosition(), (engine::Vector2{-10 - 40, h / 2 + 5}));

    // Shown again on another widget with no adjustment, the arrow shown: the defaults.
    auto other = v->getWidget("timeItem");
    // With empty data the adjustments of the first call must not linger: on this 90 by 30 widget
    // the third corner is (130, 70) and the arrow is at half the height, 15.
    t.module<Guide>().showGuideEffectView(GuideEffectData{}, nullptr, other, false);
    EXPECT_EQ(corners->getParent(), other.get()) << "the one overlay moves";
    EXPECT_EQ(corners->getChildByName("wtEffect3")->getPosition(), (engine::Vector2{90 + 40, 30 + 40}));
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(arrow->getPosition(), (engine::Vector2{-10, 15}));

    t.bus().dispatchEvent(Event::CLOSE_GUIDE_EFFECT);
    EXPECT_FALSE(t.ui().isOpened("GuideEffectView"));
    EXPECT_EQ(corners->getParent(), nullptr);
    // This one is opened through the UI directly, so the tutorial does not count it as its own.
    t.ui().open<GuideEffectView>();
    t.bus().dispatchEvent(Event::CLOSE_GUIDE_EFFECT);
    EXPECT_TRUE(t.ui().isOpened("GuideEffectView")) << "a highlight the tutorial did not open stays";
}

} // namespace

namespace {

// Puts windows into states that still hold something when the client ends: filled currency bars,
// and a close button that has just been told to change its look.
TEST(OpenAtShutdown, WindowsStillOpenWhenTheClientEndsGoQuietly) {
    ClientFixture t{windowBasesRes(), Start::NoWindows};
    addWindowBaseViews(t);
    windowSetups().setup("Fs").currencies = {ShopConst::CurrencyType::Gold};
    windowSetups().setup("T101").currencies = {ShopConst::CurrencyType::Gold};
    auto* fs = dynamic_cast<FsWindow*>(t.ui().open("Fs"));
    ASSERT_NE(fs, nullptr);
    fs->setCloseBtnState(false);
    ASSERT_NE(t.ui().open("T101"), nullptr);
    ASSERT_NE(t.ui().open<CommonExitView>(), nullptr);
    // Drops the lines written while opening, so that the final check covers the shutdown alone.
    t.log().clear();
    t.resetContext();
    EXPECT_EQ(t.log().at(0), std::vector<std::string>{});
}

} // namespace
