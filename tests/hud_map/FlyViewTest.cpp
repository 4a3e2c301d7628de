/*
 * Plays finger touches and button taps to the flight HUD and checks what comes out: the role's fly
 * step, the vertical move direction (1 climb, -1 sink, 0 none) and the flight requests on the bus.
 * The fixture enters a field scene with flight permitted; most stick cases then call fly() before
 * touching the track. Touches reach the view through the engine's input, and the frames run
 * afterwards let a held stick publish. The last case covers the button for putting a heavy object
 * down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/Input.h"
#include "core/ui/UI.h"
#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "game/fight/FightEvents.h"
#include "game/findPath/FindPathManager.h"
#include "game/mainui/MainuiEvents.h"
#include "game/mainui/view/sub/FlyView.h"
#include "game/mainui/view/sub/HudStickDrag.h"
#include "game/mainui/view/sub/PickHeavyView.h"
#include "game/move/RoleMoveOperateManager.h"
#include "game/role/FlyController.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "support/BusRecorder.h"
#include "hud_map/HudMapSupport.h"
#include "support/client/ClientFixture.h"

namespace {

using Step = LivethingConst::FlyStep;

// The flight requests, with whether path finding was on when each went out.
struct FlyEar : Lifetime {
    // Must be set before the first request arrives, as on() reads it unchecked; the fixture does
    // so before it adds the listener.
    FindPathManager* path = nullptr;
    std::vector<std::string> lines;
    // Path finding is read while the request is being dispatched, so the line records the order of
    // the two: "Exit cd click pathOff" means it was already off when the request went out.
    void on(const Event::FlyStateRequest& r) {
        lines.push_back(std::string(r.state == LivethingConst::FlyState::Exit ? "Exit" : "Enter") +
                        (r.checkCd ? " cd" : "") + (r.isClick ? " click" : "") +
                        (path->getIsAutoFindPath() ? " pathOn" : " pathOff"));
    }
};

// Layout: the track's top-left corner at (830, 380), 40 by 240; the knob rests at (830, 480).
constexpr engine::Vector2 kKnobRest{830, 480};

struct FlyViewTest : ::testing::Test {
    FlyViewTest() : t(Start::NoWindows) {
        t.advance(1.0);
        ear.path = &t.module<FindPathManager>();
        t.bus().addEventListener<&FlyEar::on>(Event::REQUEST_CHANGE_FLY_STATE, &ear);
        // Permission comes before enter(), so it already holds when scene entry builds the HUD
        // views.
        t.module<FlyController>().setCanShowFlyView(true);
        enter();
    }
    void enter() { enterScene(t, fieldScene()); }
    // Looked up afresh on each call; null once the view is closed.
    FlyView* view() { return dynamic_cast<FlyView*>(t.ui().getOpenedUI("FlyView")); }
    RoleBaseVo& role() { return t.module<RoleManager>().getRoleBaseVo(); }
    int yDir() { return t.module<RoleMoveOperateManager>().getYMoveDirection(); }
    void down(int x, int y) { finger.down(x, y); }
    void move(int x, int y) { finger.move(x, y); }
    void up(int x, int y) { finger.up(x, y); }
    engine::Vector2 knob() { return HudStickDrag::originOf(*view()->getWidget("imgStick")); }
    void fly() {
        role().setIsFly(true);
        t.frames(1);
    }

    ClientFixture t;
    FlyEar ear;
    Finger finger{t};
};

TEST_F(FlyViewTest, TheAreasFollowTheFlightPermissionAndTheRolesFlight) {
    ASSERT_NE(view(), nullptr);
    EXPECT_TRUE(view()->getWidget("flyArea")->isVisible());
    EXPECT_FALSE(view()->getWidget("optionArea")->isVisible());
    fly();
    EXPECT_TRUE(view()->getWidget("optionArea")->isVisible());
    t.module<FlyController>().setCanShowFlyView(false);
    role().dispatchEvent(LivethingVoEvent::LEVEL_CHANGE);
    EXPECT_FALSE(view()->getWidget("flyArea")->isVisible());
}

TEST_F(FlyViewTest, TheButtonTakesOffAndLandsAndSwitchesPathFindingOffFirst) {
    t.tap(*view()->getWidget("btnFlyBtn"));
    fly();
    t.module<FindPathManager>().setIsAutoFindPath(true);
    // A left-over climb, so that the 0 checked below shows the landing tap cleared it. Path
    // finding is switched on for the same reason: the second line must still say pathOff.
    t.module<RoleMoveOperateManager>().saveYMoveDirection(1);
    t.tap(*view()->getWidget("btnFlyBtn"));
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"Enter cd click pathOff", "Exit cd click pathOff"}));
    EXPECT_EQ(yDir(), 0);
    // Locked: nothing.
    t.module<RoleManager>().setHorseOptionLock(true);
    t.tap(*view()->getWidget("btnFlyBtn"));
    EXPECT_EQ(ear.lines.size(), 2u);
}

TEST_F(FlyViewTest, ATouchWithinTheDeadZonePublishesNoClimbOrSink) {
    fly();
    // Starts from a climb so that the reset to FlyIng by the touch-down itself can be seen.
    role().setFlyStep(Step::FlyUpIng);
    down(850, 485);
    EXPECT_EQ(role().getFlyStep(), Step::FlyIng);
    // Three pixels down from the touch, too little to count as a sink.
    move(850, 488);
    t.frames(3);
    up(850, 488);
    t.frames(2);
    EXPECT_EQ(role().getFlyStep(), Step::FlyIng);
    EXPECT_EQ(yDir(), 0);
    EXPECT_EQ(knob(), kKnobRest);
}

TEST_F(FlyViewTest, HoldingAboveClimbsEveryFrameAndTheReleaseStopsTwice) {
    fly();
    // x 850 is the middle of the track, which spans 830 to 870. Screen y grows downwards, so the
    // move to 400 is a climb.
    down(850, 500);
    move(850, 400);
    t.frames(3);
    for (int i = 0; i < 3; ++i) {
        // Step and direction are wiped before each frame, so a view that published only on a
        // change would fail here.
        role().setFlyStep(Step::FlyIng);
        t.module<RoleMoveOperateManager>().saveYMoveDirection(0);
        t.frames(1);
        EXPECT_EQ(role().getFlyStep(), Step::FlyUpIng);
        EXPECT_EQ(yDir(), 1);
    }
    up(850, 400);
    EXPECT_EQ(role().getFlyStep(), Step::FlyIng);
    EXPECT_EQ(yDir(), 0);
    // The lift stops the climb at once but leaves the per-frame update running; the next frame
    // switches it off.
    EXPECT_TRUE(view()->isUpdateEnabled());
    t.frames(1);
    EXPECT_FALSE(view()->isUpdateEnabled());
    EXPECT_EQ(yDir(), 0);
    // Below the rest: a sink.
    down(850, 500);
    move(850, 600);
    t.frames(3);
    EXPECT_EQ(role().getFlyStep(), Step::FlyDownIng);
    EXPECT_EQ(yDir(), -1);
}

TEST_F(FlyViewTest, ADragBesideTheTrackActsOnlyOnReachingIt) {
    fly();
    down(850, 500);
    // 900 lies right of the track's edge at 870, so the drag does not start. The same height at x
    // 850 starts it, without a new touch-down.
    move(900, 400);
    t.frames(3);
    EXPECT_EQ(yDir(), 0);
    EXPECT_FALSE(view()->isStartMove());
    move(850, 400);
    t.frames(3);
    EXPECT_EQ(yDir(), 1);
}

TEST_F(FlyViewTest, LandingWhileHeldEndsTheClimb) {
    fly();
    down(850, 500);
    move(850, 400);
    t.frames(3);
    ASSERT_EQ(yDir(), 1);
    // No lift is sent: landing alone ends the drag at once, and the direction is 0 after the next
    // frame.
    role().setIsFly(false);
    EXPECT_FALSE(view()->isStartMove());
    t.frames(1);
    EXPECT_EQ(yDir(), 0);
    EXPECT_EQ(role().getFlyStep(), Step::FlyIng);
    EXPECT_FALSE(view()->isUpdateEnabled());
    EXPECT_FALSE(view()->getWidget("optionArea")->isVisible());
}

TEST_F(FlyViewTest, SceneEntryPutsTheKnobBack) {
    fly();
    down(850, 600);
    // The touch-down alone has moved the knob; without this check the comparison after the event
    // could pass with nothing put back.
    ASSERT_NE(knob(), kKnobRest);
    t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    EXPECT_EQ(knob(), kKnobRest);
}

TEST_F(FlyViewTest, ClosingTheViewWhileHeldEndsTheDrag) {
    fly();
    down(850, 500);
    // Seven moves, y 450 down to 390, with no frame between them, so knob positions can queue up
    // for the close to clear.
    for (int y = 450; y > 380; y -= 10) {
        move(850, y);
    }
    t.frames(1);
    ASSERT_TRUE(view()->isStartMove());
    // Taken before the close, because view() finds only open views; the checks below rely on the
    // closed object still being alive.
    FlyView* v = view();
    t.ui().close("FlyView");
    // No frame runs after the close, so the stop has to happen within it.
    EXPECT_EQ(yDir(), 0);
    EXPECT_EQ(role().getFlyStep(), Step::FlyIng);
    EXPECT_EQ(v->pendingKnobCount(), 0u);
    EXPECT_FALSE(v->isUpdateEnabled());
}

TEST_F(FlyViewTest, InputSwitchedOffWhileHeldEndsTheClimbInThatFrame) {
    fly();
    down(850, 500);
    move(850, 400);
    t.frames(3);
    ASSERT_EQ(yDir(), 1);
    // Switched off before the lift, so the stop has to come from the frame that follows and not
    // from the touch ending.
    t.ctx().game().input().setEnable(false);
    up(850, 400);
    t.frames(1);
    EXPECT_EQ(yDir(), 0);
    EXPECT_EQ(role().getFlyStep(), Step::FlyIng);
    t.ctx().game().input().setEnable(true);
}

TEST_F(FlyViewTest, ThePutDownButtonTakesTheSkillPanelsPlaceAndAsksOncePerClick) {
    BusRecorder bus(t.bus(), Event::REQUEST_PICK_DOWN_HEAVY);
    role().setIsPickHeavyState(true);
    t.frames(1);
    auto* button = dynamic_cast<PickHeavyView*>(t.ui().getOpenedUI("PickHeavyView"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(t.ui().isOpened("SkillHoldView"));
    t.tap(*button->getWidget("btn"));
    // The first click does not use the button up: a second one sends a second request.
    t.tap(*button->getWidget("btn"));
    EXPECT_EQ(bus.only("REQUEST_PICK_DOWN_HEAVY").size(), 2u);
    role().setIsPickHeavyState(false);
    t.frames(1);
    EXPECT_FALSE(t.ui().isOpened("PickHeavyView"));
    EXPECT_TRUE(t.ui().isOpened("SkillHoldView"));
}

} // namespace
