/*
 * Plays one finger on the joystick view and checks three outputs: the BEGAN, MOVE and STOP events
 * of the joystick model, the steering direction held by the move manager, and the bus requests
 * caught by the recorder. A touch-down places the base, a drag then steers once per frame, and the
 * stop follows in the frame after the lift or during a close. The remaining cases cover the base's
 * limits, the knob's trail, keyboard steering, input switched off and the gestures that leave the
 * campfire dance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/Input.h"
#include "core/ui/UI.h"
#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "game/campHall/CampHallEvents.h"
#include "game/campHall/model/CampfireDanceManager.h"
#include "game/mainui/MainuiEvents.h"
#include "game/mainui/model/JoystickManager.h"
#include "game/mainui/view/sub/HudStickDrag.h"
#include "game/mainui/view/sub/JoystickView.h"
#include "game/move/RoleMoveOperateManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "support/BusRecorder.h"
#include "hud_map/HudMapSupport.h"
#include "support/client/ClientFixture.h"

namespace {

// The joystick model's own events, one line each.
struct StickEar : Lifetime {
    std::vector<std::string> lines;
    void onBegan(const JoystickManager::JoystickPoint& p) {
        lines.push_back("BEGAN " + std::to_string(int(p.point.x)) + "," + std::to_string(int(p.point.y)));
    }
    void onMove(const JoystickManager::JoystickPoint& p) {
        char text[64];
        // Three decimals make directions comparable as text: the square root of one half prints as
        // 0.707.
        std::snprintf(text, sizeof text, "MOVE %.3f,%.3f", p.point.x, p.point.y);
        lines.emplace_back(text);
    }
    void onStop() { lines.emplace_back("STOP"); }
    size_t count(const std::string& prefix) const {
        size_t n = 0;
        for (const auto& l : lines) {
            // rfind with position 0 can match only at the start of the line, so this counts lines
            // that begin with the prefix.
            n += l.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    }
};

// The layout's geometry: the base's rest centre and the knob's rest corner.
constexpr engine::Vector2 kJoystickViewTestKnobRest{110, 420};
constexpr double kTravel = 50; // base radius 80 less knob radius 30

struct JoystickViewTest : ::testing::Test {
    // bus is built from t.bus(), so t has to stay declared before it: members are initialised in
    // the order of their declaration.
    JoystickViewTest() : t(Start::NoWindows), bus(t.bus(), Event::FOLLOW_STOP, Event::CAMP_FIRE_DANCE_REQUEST_EXIT) {
        t.advance(1.0);
        auto& m = t.module<JoystickManager>();
        m.addEventListener<&StickEar::onBegan>(JoystickManager::LocalEvent::BEGAN, &ear);
        m.addEventListener<&StickEar::onMove>(JoystickManager::LocalEvent::MOVE, &ear);
        m.addEventListener<&StickEar::onStop>(JoystickManager::LocalEvent::STOP, &ear);
        enterScene(t, fieldScene());
    }
    JoystickView* view() { return dynamic_cast<JoystickView*>(t.ui().getOpenedUI("JoystickView")); }
    void down(int x, int y) { finger.down(x, y); }
    void move(int x, int y) { finger.move(x, y); }
    void up(int x, int y) { finger.up(x, y); }
    // Top-left corner plus half the size on screen. With a knob radius of 30, the rest corner
    // (110, 420) gives the centre (140, 450).
    engine::Vector2 knobCentre() {
        auto knob = view()->getWidget("imgJoyStick");
        return HudStickDrag::originOf(*knob) + HudStickDrag::screenSizeOf(*knob) / 2;
    }
    // Refers to the manager's own value, so each call shows the current state; empty means no
    // steering.
    const std::optional<engine::Vector3>& steering() { return t.module<RoleMoveOperateManager>().get2DMoveDirection(); }

    ClientFixture t;
    StickEar ear;
    BusRecorder bus;
    Finger finger{t};
};

TEST_F(JoystickViewTest, TheHudOpensTheRealStick) {
    ASSERT_NE(view(), nullptr);
    EXPECT_FALSE(view()->isStartMove());
    EXPECT_EQ(view()->getWidget("imgJoyStickBg")->getParamInt("scale_disabled"), 1);
}

TEST_F(JoystickViewTest, ATapInsideTheDeadZoneSendsBeganAndTwoFollowStopsOnly) {
    down(115, 425);
    move(117, 426);
    t.frames(3);
    up(117, 426);
    t.frames(3);
    // BEGAN carries the finger's own point. The base's centre would be held at y 435 here, see the
    // touch area case below.
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"BEGAN 115,425"}));
    EXPECT_EQ(bus.only("FOLLOW_STOP").size(), 2u);
    EXPECT_FALSE(steering().has_value());
}

TEST_F(JoystickViewTest, ADragSteersOnlyOnceItEnteredTheSteeringAreaAndThenAlsoOutsideIt) {
    // Down above the steering area (its top is at y 400).
    down(300, 370);
    move(300, 380);
    t.frames(3);
    EXPECT_EQ(ear.count("MOVE"), 0u);
    move(300, 450);
    t.frames(1);
    EXPECT_EQ(ear.count("MOVE"), 1u);
    ASSERT_TRUE(steering().has_value());
    // Out of the steering area again, still inside the touch area: it goes on.
    move(420, 380);
    t.frames(2);
    // One MOVE from the frame before and one from each of these two, so steering is published per
    // frame and not per finger movement.
    EXPECT_EQ(ear.count("MOVE"), 3u);
    EXPECT_TRUE(view()->isStartMove());
}

TEST_F(JoystickViewTest, AFarDragKeepsTheKnobOnTheTravelCircleAndStraightUpIsForward) {
    down(200, 460);
    // The finger is 55 pixels above the centre (200, 460), more than the travel of 50, so the knob
    // stops at (200, 410). The frames give it time to get there.
    move(200, 405);
    t.frames(12);
    ASSERT_FALSE(ear.lines.empty());
    EXPECT_EQ(ear.lines.back(), "MOVE 0.000,1.000");
    const engine::Vector2 c = knobCentre();
    EXPECT_NEAR((c - engine::Vector2{200, 460}).length(), kTravel, 1e-9);
    EXPECT_NEAR(c.x, 200, 1e-9);
    // Diagonal: a unit direction, the screen's y turned into forward.
    move(250, 510);
    t.frames(12);
    const double s = std::sqrt(0.5);
    char text[64];
    std::snprintf(text, sizeof text, "MOVE %.3f,%.3f", s, -s);
    EXPECT_EQ(ear.lines.back(), text);
    EXPECT_NEAR((knobCentre() - engine::Vector2{200, 460}).length(), kTravel, 1e-9);
    ASSERT_TRUE(steering().has_value());
    EXPECT_NEAR(steering()->x, s, 1e-9);
    EXPECT_NEAR(steering()->z, -s, 1e-9);
}

TEST_F(JoystickViewTest, TheBaseCentreStaysInsideTheTouchArea) {
    struct Case {
        int x, y;
        engine::Vector2 centre;
    };
    // Touch area: x from the screen's left edge to 440, y from 355 to 540; the base is 160 wide.
    for (const Case& c : {Case{10, 450, {80, 450}}, Case{435, 450, {360, 450}}, Case{200, 360, {200, 435}},
                          Case{200, 535, {200, 460}}, Case{200, 445, {200, 445}}}) {
        down(c.x, c.y);
        EXPECT_EQ(view()->getMoveBeginPos(), c.centre) << c.x << "," << c.y;
        auto base = view()->getWidget("imgJoyStickBg");
        EXPECT_EQ(HudStickDrag::originOf(*base) + engine::Vector2(80, 80), c.centre);
        EXPECT_EQ(knobCentre(), c.centre);
        up(c.x, c.y);
        // No frame has run since the lift, so the knob returns to its rest during the lift itself.
        EXPECT_EQ(HudStickDrag::originOf(*view()->getWidget("imgJoyStick")), kJoystickViewTestKnobRest);
    }
}

TEST_F(JoystickViewTest, TheStopGoesOutOnceInTheFrameAfterTheLift) {
    down(200, 460);
    move(200, 405);
    t.frames(2);
    up(200, 405);
    // The lift only marks the end; the event is published by the next frame, and the further
    // frames show that it is not repeated.
    EXPECT_EQ(ear.count("STOP"), 0u);
    t.frames(1);
    EXPECT_EQ(ear.count("STOP"), 1u);
    EXPECT_FALSE(steering().has_value());
    t.frames(3);
    EXPECT_EQ(ear.count("STOP"), 1u);
    EXPECT_FALSE(view()->isUpdateEnabled());
}

TEST_F(JoystickViewTest, TheStopGoesOutDuringTheCloseWhenTheHudHidesMidDrag) {
    down(200, 460);
    move(200, 405);
    t.frames(2);
    // Remembered so that the frames after the close can be shown to add no further MOVE.
    const size_t moves = ear.count("MOVE");
    t.bus().dispatchEvent(Event::MAIN_HIDE);
    EXPECT_EQ(t.ui().getOpenedUI("JoystickView"), nullptr);
    // Checked before any frame runs: a closed view might get no further frame, so the close itself
    // has to publish the stop that the lift would otherwise have led to.
    EXPECT_EQ(ear.count("STOP"), 1u);
    EXPECT_FALSE(steering().has_value());
    t.frames(3);
    EXPECT_EQ(ear.count("MOVE"), moves);
    EXPECT_EQ(ear.count("STOP"), 1u);
}

TEST_F(JoystickViewTest, InputSwitchedOffMidDragStopsInThatFrame) {
    down(200, 460);
    move(200, 405);
    t.frames(2);
    t.ctx().game().input().setEnable(false);
    // The lift is dropped while input is off.
    up(200, 405);
    t.frames(1);
    EXPECT_EQ(ear.count("STOP"), 1u);
    EXPECT_FALSE(steering().has_value());
    EXPECT_FALSE(view()->isStartMove());
    t.ctx().game().input().setEnable(true);
}

TEST_F(JoystickViewTest, TouchesAreIgnoredWhileTheKeyboardSteers) {
    t.module<JoystickManager>().setIsUsingKeyBoard(true);
    // Hidden by hand, so that its being visible at the end can only come from the touch handling.
    view()->getWidget("conJoystick")->setVisible(false);
    down(200, 460);
    move(200, 405);
    t.frames(2);
    up(200, 405);
    t.frames(1);
    EXPECT_TRUE(ear.lines.empty());
    EXPECT_TRUE(bus.only("FOLLOW_STOP").empty());
    // A move still shows the stick.
    EXPECT_TRUE(view()->getWidget("conJoystick")->isVisible());
}

TEST_F(JoystickViewTest, TheTrailHoldsElevenKnobPositionsAndCatchesUpWithinElevenFirings) {
    down(200, 460);
    // No frame runs between the moves, so nothing drains the queue: 30 positions come in and it
    // stays at its limit.
    for (int i = 0; i < 30; ++i) {
        move(200 + i, 405 + (i % 2));
    }
    EXPECT_EQ(view()->pendingKnobCount(), HudStickDrag::kMaxTrail);
    // The last move is i = 29, at (229, 406). That is about 61.3 from the centre, so the target is
    // pulled in to 50, near (223.7, 415.9). Reaching it shows that the newest position survives
    // the limit.
    const engine::Vector2 last{200 + 29, 406};
    const engine::Vector2 target =
        engine::Vector2{200, 460} + (last - engine::Vector2{200, 460}).normalized() * kTravel;
    // Each firing moves the knob one queued position on.
    int firings = 0;
    // A frame need not fire, so firings are counted by the queue shrinking; the limit of 30 frames
    // ends the loop even if it never empties.
    for (int frame = 0; frame < 30 && view()->pendingKnobCount() > 0; ++frame) {
        const size_t before = view()->pendingKnobCount();
        t.frames(1);
        firings += view()->pendingKnobCount() < before ? 1 : 0;
    }
    EXPECT_EQ(view()->pendingKnobCount(), 0u);
    EXPECT_LE(firings, 11);
    EXPECT_NEAR((knobCentre() - target).length(), 0, 1e-9);
}

// One gesture of the campfire case. A negative gap leaves out the first tap, and a hold of 0 lifts
// the last touch at once.
struct DanceCase {
    const char* name;
    double gap;   // seconds between the two touch-downs; < 0: one touch held
    double hold;  // how long the last touch is held
    size_t exits; // requests expected
};

TEST_F(JoystickViewTest, TheCampfireDanceIsLeftByADoubleTapOrAHold) {
    t.module<CampfireDanceManager>().setRoleIsDanceing(true);
    // The values sit around the two limits: 0.999 s between touch-downs is still a double tap and
    // 1.0 s no longer is, while a hold counts at 0.5 s and not at 0.3 s.
    for (const DanceCase& c : {DanceCase{"999 ms apart", 0.999, 0, 1}, DanceCase{"1000 ms apart", 1.0, 0, 0},
                               DanceCase{"held past 0.4 s", -1, 0.5, 1}, DanceCase{"lifted at 0.3 s", -1, 0.3, 0}}) {
        bus.clear();
        // Longer than the double-tap window, so the last touch of one case cannot pair with the
        // first of the next.
        t.advance(2.0);
        if (c.gap >= 0) {
            down(200, 460);
            up(200, 460);
            t.advance(c.gap);
        }
        down(200, 460);
        if (c.hold > 0) {
            t.advance(c.hold);
        }
        up(200, 460);
        // Time for a late request to show up before the count is taken.
        t.advance(1.0);
        EXPECT_EQ(bus.only("CAMP_FIRE_DANCE_REQUEST_EXIT").size(), c.exits) << c.name;
    }
    // Not dancing: neither gesture asks.
    t.module<CampfireDanceManager>().setRoleIsDanceing(false);
    bus.clear();
    t.advance(2.0);
    // Both gestures in one run: two touch-downs with no time between them, the second held for 0.5
    // s.
    down(200, 460);
    up(200, 460);
    down(200, 460);
    t.advance(0.5);
    up(200, 460);
    EXPECT_TRUE(bus.only("CAMP_FIRE_DANCE_REQUEST_EXIT").empty());
}

} // namespace
