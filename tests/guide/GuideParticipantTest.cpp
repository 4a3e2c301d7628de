/*
 * Checks how a window takes part in guides by declaring its steps to a participant object and
 * forwarding its life cycle and taps to it. The test window covers the variants in one table: a
 * plain step, a forced step with its own mask, one under the forced-guide mask, one that refuses
 * other taps, and one taken over from a previous guide. Each test sets the guide, opens or taps
 * the window, and compares the guide step, the arrow's target and the events caught by a recorder.
 * The forced steps also lock the character and stop its fighting, so the tests follow that hold
 * through every way it can end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "engine/ui/WidgetEvent.h"
#include "game/fight/FightEvents.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/GuideParticipant.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/guide/view/GuideView.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/RoleManager.h"
#include "guide/GuideRes.h"

namespace {

using Lines = std::vector<std::string>;
using Step = GuideParticipant::Step;

// 301 of four steps; 302 of two chains into 303, whose step 2 the window takes over.
constexpr int64_t kGuideParticipantTestGuide = 301, kFirst = 302, kSuccessor = 303;

FixtureOptions participantRes() {
    // kFirst names kSuccessor as its next guide, so stepping past its second and last step starts
    // the successor without another call.
    FixtureOptions options = guideRes({{.guideId = kGuideParticipantTestGuide, .taskId = 7001, .steps = 4, .firstWord = 8300},
                                       {.guideId = kFirst, .taskId = 7002, .steps = 2, .nextGuide = kSuccessor},
                                       {.guideId = kSuccessor, .taskId = 7003, .steps = 3}});
    addHostRes(options);
    return options;
}

// A window taking part: step 1 on `btnA`; step 2 on `btnB`, forced with its own mask; step 3 on
// `btnA` under the forced-guide mask, moving to the last step without continue; step 4 on
// `btnB`, other taps refused; step 2 of the successor taken over from its step 1.
class TakingPartView : public View {
public:
    GAME_VIEW(TakingPartView, View);
    static constexpr std::string_view kModuleName = "TakingPartView";
    static constexpr const char* UI_FILENAME = "ui/test/guideHost.ui";
    using View::View;

    void configUI() override {
        a = getWidget("btnA");
        b = getWidget("btnB");
        c = getWidget("btnC");
    }
    // The participant is told after the base class has activated the window, as it may show an
    // arrow on the window's widgets at once. Closing keeps the same order, and the base class's
    // answer is what gets returned.
    void active(const ViewArgs& args) override {
        View::active(args);
        part.onActive();
    }
    bool deactive() override {
        const bool was = View::deactive();
        part.onDeactive();
        return was;
    }
    void bindAllEvents() override {
        View::bindAllEvents();
        for (const auto& w : {a, b, c}) {
            bindEvent(w, engine::WidgetEvents::Clicked,
                      [this, raw = w.get()](const engine::WidgetEvent&) { onTap(*raw); });
        }
    }
    void onTap(const engine::Widget& w) {
        // Refusal is asked first, and a refused tap ends here: the step does not move and the tap
        // is not recorded. An accepted tap is passed to the participant before the window does its
        // own work, which stands in here as an entry in taps.
        if (part.refuse(&w)) {
            return;
        }
        part.onTap(&w);
        taps.push_back(w.getName());
    }

    std::shared_ptr<engine::Widget> a, b, c;
    Lines taps;
    // The targets are functions because the widgets are still null when this member is built;
    // configUI fills them in later. The member comes after the widgets, so it is also destroyed
    // before them.
    GuideParticipant part{
        *this,
        {Step{.guides = {kGuideParticipantTestGuide}, .step = 1, .target = [this] { return a; }},
         Step{.guides = {kGuideParticipantTestGuide},
              .step = 2,
              .target = [this] { return b; },
              .direction = GuideConst::DirectionType::Left,
              .ownMask = true},
         Step{.guides = {kGuideParticipantTestGuide},
              .step = 3,
              .target = [this] { return a; },
              .isContinue = false,
              .forceMask = true,
              .closeButton = [this] { return c; }},
         Step{.guides = {kGuideParticipantTestGuide}, .step = 4, .target = [this] { return b; }, .refuseOthers = true},
         Step{.guides = {kSuccessor}, .step = 2, .target = [this] { return b; }, .takeOverAtOne = true}}};
};

struct GuideParticipantTest : ::testing::Test {
    ClientFixture t{participantRes(), Start::NoWindows};
    GuideManager& guide = t.module<GuideManager>();
    Guide& display = t.module<Guide>();
    // Lists just the events the tests compare. Several tests check the recorded lines in full, so
    // adding an event here can change their results.
    BusRecorder bus{t.bus(),
                    Event::CLOSE_GUIDE_VIEW,
                    Event::GUIDE_EVENT_GUIDE_STEP_CHANGE,
                    Event::FORCE_GUIDE_MASK_CLICK,
                    Event::STOP_AUTO_FIGHT,
                    Event::STOP_COUNTERATTACK,
                    Event::STOP_FIGHT,
                    Event::START_AUTO_FIGHT,
                    Event::GUIDE_MODULE_END};

    void SetUp() override {
        // The window is registered but not opened, because the tests differ in whether the guide
        // is set before or after it opens.
        t.uiList().add<TakingPartView>(UIRow::of("test/TakingPartView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    }
    TakingPartView* open() { return t.ui().open<TakingPartView>(); }
    void close() { t.ui().close(TakingPartView::kModuleName); }
    void at(int64_t id, int64_t step) {
        guide.setCurrentGuideTid(id);
        guide.setCurrentGuideStepId(step, true);
    }
    GuideView* arrow() { return display.getGuideView(); }
    // The arrow counts as pointing at a widget when its box is a child of that widget. A missing
    // arrow or box gives false instead of a crash.
    bool pointsAt(const std::shared_ptr<engine::Widget>& w) {
        return arrow() && arrow()->getArrowBox() && arrow()->getArrowBox()->getParent() == w.get();
    }
    // Hands over the recorded lines and leaves the recorder empty, so each call returns what has
    // happened since the last one.
    Lines events() { return std::exchange(bus.lines, {}); }
    bool locked() { return t.module<RoleManager>().isLocked(); }
};

TEST_F(GuideParticipantTest, WithoutAGuideNoMarkAndNoCloseEvent) {
    auto* v = open();
    EXPECT_FALSE(v->mGuide);
    EXPECT_EQ(arrow(), nullptr);
    close();
    EXPECT_TRUE(events().empty());
    // A guide the window does not carry, or a step it does not carry: the same.
    at(kFirst, 1);
    v = open();
    EXPECT_FALSE(v->mGuide);
    close();
    EXPECT_TRUE(bus.only("CLOSE_GUIDE_VIEW").empty());
}

TEST_F(GuideParticipantTest, ClosedBeforeTheTapTheArrowGoesAndReopeningPointsAgain) {
    at(kGuideParticipantTestGuide, 1);
    auto* v = open();
    EXPECT_TRUE(v->mGuide);
    EXPECT_TRUE(pointsAt(v->a));
    EXPECT_TRUE(t.ui().isOpened("GuideEffectView"));
    close();
    // The close event carries no value, so the arrow and the highlight both go. The step is still
    // 1 afterwards, and that is why the reopened window points at the same button.
    EXPECT_EQ(bus.only("CLOSE_GUIDE_VIEW"), (Lines{"CLOSE_GUIDE_VIEW nil"}));
    EXPECT_FALSE(t.ui().isOpened("GuideRightView"));
    EXPECT_FALSE(t.ui().isOpened("GuideEffectView"));
    EXPECT_EQ(guide.getCurrentGuideStepId(), 1);
    v = open();
    EXPECT_TRUE(pointsAt(v->a));
}

TEST_F(GuideParticipantTest, TheTapMovesTheStepAndTheWindowPointsAtTheNext) {
    at(kGuideParticipantTestGuide, 1);
    auto* v = open();
    bus.clear();
    // The tap has to do both jobs: move the guide from 1 to 2 and still reach the button's own
    // action.
    t.tap(*v->a);
    EXPECT_EQ(v->taps, Lines{"btnA"}) << "the tap does what it does";
    EXPECT_EQ(guide.getCurrentGuideStepId(), 2);
    EXPECT_EQ(bus.only("GUIDE_EVENT_GUIDE_STEP_CHANGE"), (Lines{"GUIDE_EVENT_GUIDE_STEP_CHANGE 2 true nil nil"}));
    // The update pointed at step 2; the controller's close then took the arrow (no noClose).
    EXPECT_TRUE(v->part.shown());
    EXPECT_EQ(v->part.shown()->step, 2);
}

TEST_F(GuideParticipantTest, WrongTapsAreRefusedWhileTheStepShows) {
    at(kGuideParticipantTestGuide, 4);
    auto* v = open();
    bus.clear();
    // Step 4 points at btnB and refuses others, so a tap on btnC is dropped and reported as a mask
    // click, the event that makes an arrow shake.
    t.tap(*v->c);
    EXPECT_TRUE(v->taps.empty());
    EXPECT_EQ(bus.only("FORCE_GUIDE_MASK_CLICK"), Lines{"FORCE_GUIDE_MASK_CLICK"});
    // At a step without refusal the other controls answer.
    close();
    at(kGuideParticipantTestGuide, 1);
    v = open();
    t.tap(*v->c);
    EXPECT_EQ(v->taps, Lines{"btnC"});
}

TEST_F(GuideParticipantTest, AMoveOntoTheLastStepWithoutContinueIsRefused) {
    at(kGuideParticipantTestGuide, 3);
    auto* v = open();
    EXPECT_TRUE(t.ui().isOpened("ForceGuideView"));
    EXPECT_TRUE(v->c->isAlwaysOnTop()) << "the close button above the mask";
    // The tap asks for a move from step 3 to 4, the last of this guide, and the step is declared
    // with isContinue false, so the move is refused. The arrow, the mask and the window's mark
    // still go, and the close button loses its raised place.
    t.tap(*v->a);
    EXPECT_FALSE(v->c->isAlwaysOnTop());
    EXPECT_EQ(guide.getCurrentGuideStepId(), 3) << "the guide stays";
    EXPECT_FALSE(t.ui().isOpened("ForceGuideView"));
    EXPECT_FALSE(t.ui().isOpened("GuideRightView"));
    EXPECT_FALSE(v->mGuide);
    // The next check shows it again, as the window still carries the step.
    v->part.check();
    EXPECT_TRUE(pointsAt(v->a));
}

TEST_F(GuideParticipantTest, ASuccessorsStepOneIsMovedToStepTwoByTheWindow) {
    auto* v = open();
    at(kFirst, 2);
    // Step 3 lies past kFirst's two steps, so the guide changes to kSuccessor at step 1. The open
    // window has an entry with takeOverAtOne for step 2 and moves the guide there right away,
    // which puts the arrow on btnB.
    guide.setCurrentGuideStepId(3, true);
    EXPECT_EQ(guide.getCurrentGuideTid(), kSuccessor);
    EXPECT_EQ(guide.getCurrentGuideStepId(), 2);
    EXPECT_TRUE(pointsAt(v->b));
    // Without the flag, step 1 stays.
    close();
    // Here the guide is set to step 1 directly instead of being reached from kFirst, and opening
    // the window must not move it.
    at(kSuccessor, 1);
    open();
    EXPECT_EQ(guide.getCurrentGuideStepId(), 1);
}

TEST_F(GuideParticipantTest, AForcedStepHoldsTheCharacterUntilItIsDone) {
    t.advance(1.0);
    at(kGuideParticipantTestGuide, 2);
    // Clearing after the guide is set leaves just the events of the opening itself, so the exact
    // list below can be compared, order included.
    bus.clear();
    auto* v = open();
    EXPECT_EQ(events(), (Lines{"STOP_AUTO_FIGHT", "STOP_COUNTERATTACK", "STOP_FIGHT"}));
    EXPECT_TRUE(locked());
    ASSERT_TRUE(v->part.isHolding());
    auto mask = v->getUI()->getChildByName("imgGuideMask");
    ASSERT_TRUE(mask);
    EXPECT_NEAR(mask->getOpacity(), GuideParticipant::kMaskAlpha, 1e-6);
    EXPECT_TRUE(mask->isTouchEnabled());
    // The mask covers the whole window and takes touches, so the target has to be lifted above it
    // or the player could not finish the step.
    EXPECT_TRUE(v->b->isAlwaysOnTop()) << "the target above the mask";
    // A check again does not hold twice.
    v->part.check();
    EXPECT_TRUE(bus.only("STOP_AUTO_FIGHT").empty());

    // The mask keeps other taps from the window.
    t.tapCovered(*v->c);
    EXPECT_TRUE(v->taps.empty());

    t.tap(*v->b);
    EXPECT_FALSE(locked());
    EXPECT_FALSE(v->b->isAlwaysOnTop());
    EXPECT_EQ(v->getUI()->getChildByName("imgGuideMask"), nullptr);
    // Auto-battle comes back before the step moves (the recorder hears the step change after
    // the controller has handled it).
    const Lines after = events();
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), "START_AUTO_FIGHT nil true");
    EXPECT_EQ(bus.only("GUIDE_EVENT_GUIDE_STEP_CHANGE").size(), 0u);
    EXPECT_NE(std::find(after.begin(), after.end(), "GUIDE_EVENT_GUIDE_STEP_CHANGE 3 true nil nil"), after.end());
    EXPECT_EQ(guide.getCurrentGuideStepId(), 3);
}

// Closing the window during its forced step lets the character go; the step stays and
// auto-battle is not restarted.
TEST_F(GuideParticipantTest, AWindowClosedDuringItsForcedStepUnlocksTheRole) {
    at(kGuideParticipantTestGuide, 2);
    open();
    ASSERT_TRUE(locked());
    bus.clear();
    // The guide was not finished, so closing lifts the lock but must not start the auto-battle
    // again; that happens when the step itself is done.
    close();
    EXPECT_FALSE(locked());
    EXPECT_TRUE(bus.only("START_AUTO_FIGHT").empty());
    EXPECT_EQ(guide.getCurrentGuideStepId(), 2);
    // A step moved on elsewhere lifts the hold as well.
    auto* v = open();
    ASSERT_TRUE(locked());
    // The window stays open here and is not tapped. It notices that the guide has left its forced
    // step and releases the character by itself.
    at(kGuideParticipantTestGuide, 1);
    EXPECT_FALSE(locked());
    EXPECT_FALSE(v->part.isHolding());
}

TEST_F(GuideParticipantTest, OutOfSightEndsTheArrowAndBackInSightPointsAgain) {
    at(kGuideParticipantTestGuide, 1);
    auto* v = open();
    bus.clear();
    // The window is still open, but its target can no longer be seen. The arrow and highlight end
    // while the step stays at 1, so coming back into sight can point at the same button again.
    v->part.outOfSight();
    EXPECT_EQ(bus.only("GUIDE_MODULE_END"), Lines{"GUIDE_MODULE_END nil"});
    EXPECT_FALSE(t.ui().isOpened("GuideRightView"));
    EXPECT_EQ(guide.getCurrentGuideStepId(), 1);
    v->part.backInSight();
    EXPECT_TRUE(pointsAt(v->a));
    v->part.cellDropped();
    EXPECT_EQ(bus.only("CLOSE_GUIDE_VIEW"), Lines{"CLOSE_GUIDE_VIEW nil"});
    EXPECT_FALSE(t.ui().isOpened("GuideRightView"));
}

TEST_F(GuideParticipantTest, NothingOutlivesTheWindowsAndTheirMasks) {
    t.advance(1.0);
    auto round = [&] {
        // One round goes through a plain step, a forced step with its own mask and a step under
        // the forced-guide mask. The last window is closed without a tap, so its mask has to be
        // removed by the closing alone.
        at(kGuideParticipantTestGuide, 1);
        auto* v = open();
        t.tap(*v->a);
        t.tap(*v->b);
        t.advance(0.5);
        close();
        at(kGuideParticipantTestGuide, 3);
        open();
        close();
        t.advance(1.0);
    };
    round();
    // The first round may fill caches that stay, so the counts are taken after it and compared
    // with those after an identical second round.
    const LiveCounts after = t.liveCounts();
    round();
    EXPECT_EQ(t.liveCounts(), after);
    EXPECT_FALSE(t.ui().isOpened("ForceGuideView"));
    EXPECT_FALSE(locked());
}

} // namespace
