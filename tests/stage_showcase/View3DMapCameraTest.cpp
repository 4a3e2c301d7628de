/*
 * Drives the place-boss map through the MapRig fixture and checks where its camera ends up. The
 * camera hangs on a rig node: drags, glides and moves to a fort shift the rig, while zooms fly the
 * camera itself to a fort and back, so the tests read the two positions apart. Touches go in as
 * named events with a finger number and a screen position, tests advance the app's time by hand to
 * let flights and glides run, and the window collects the flash and click callbacks in order.
 * Expected positions are worked out from the fixture's fort positions and a plane tilted by 10
 * degrees.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/scene/Effect.h"
#include "engine/scene/Light.h"
#include "engine/scene/TouchShape.h"
#include "stage_showcase/MapRig.h"

using namespace maptest;
using engine::Vector3;

namespace {

// A drag shifts the rig on a plane tilted 10 degrees, two units for each pixel the finger travels.
// Vertical travel splits into y by kSin and z by kCos: 50 pixels make 100 along the plane, about
// 17.4 in y and 98.5 in z.
const double kSin = std::sin(10 * std::numbers::pi / 180);
const double kCos = std::cos(10 * std::numbers::pi / 180);
// Gives the height on the plane from z, for moves computed from a z instead of a distance along
// the plane: z 100 gives y of about 17.6.
const double kTan = std::tan(10 * std::numbers::pi / 180);
// The authored camera of the fixture map, and the limits its map gives: x within 600 of the
// map's centre (half size 300, scale 2) and z from the centre (-200) to 400 beyond it.
const Vector3 kAuthoredPos{0, 800, -1000};
const Vector3 kAuthoredTurn{30, 0, 0};

// Compares axis by axis, so a failure shows which one is off. The tolerance absorbs rounding from
// the trigonometry and the world transforms.
void expectNear(Vector3 got, Vector3 want, const std::string& what = {}) {
    EXPECT_NEAR(got.x, want.x, 1e-6) << what;
    EXPECT_NEAR(got.y, want.y, 1e-6) << what;
    EXPECT_NEAR(got.z, want.z, 1e-6) << what;
}

engine::Node::Ptr rigOf(const View3DMapComponent& m) { return m.getMoveCamera(); }

// Needs an active map: after a deactivation getScene() is null and the lookup would dereference
// it.
bool holyLightOn(const View3DMapComponent& m) {
    return m.getScene()->findNode("HolyLight")->getComponent<engine::Light>(engine::Light::kComponentName)->enabled;
}

} // namespace

TEST(PlaceBossMapCamera, TheRigHoldsTheMainCameraAtTheAuthoredPoseWithinTheMapsLimits) {
    MapRig r;
    r.screen({1280, 720});
    // The rig is declared before the map, so at the end of the test the map is released first,
    // while the parent widget and the window it works with still exist.
    Map m = r.map();
    m->active();
    engine::Camera::Ptr camera = m->getMainCamera();
    engine::Node::Ptr rig = rigOf(*m);
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->getName(), "MoveCameraNode");
    EXPECT_EQ(rig->getParent(), m->getScene()->getRoot().get());
    EXPECT_EQ(camera->getParent(), rig.get());
    // World values are compared because the camera is now a child of the rig: hanging it there
    // must not shift the view.
    expectNear(camera->getWorldPosition(), kAuthoredPos);
    expectNear(camera->getWorldRotation(), kAuthoredTurn);
    EXPECT_EQ(camera->getNearClip(), 2);
    EXPECT_EQ(camera->getFarClip(), 9000);
    EXPECT_EQ(camera->getFov(), 50);
    EXPECT_EQ(camera->getZoom(), 1);
    expectNear(m->getInitCameraPos(), kAuthoredPos);
    // x reaches 300 times 2 to either side of the centre. getLimitPosY() holds the z range in its
    // two components: from -200 to -200 + 400 = 200.
    EXPECT_EQ(m->getLimitPosX(), (engine::Vector2{-600, 600}));
    EXPECT_EQ(m->getLimitPosY(), (engine::Vector2{-200, 200}));
}

TEST(PlaceBossMapCamera, TheCloseOffsetAndZoomFollowTheScreenAndTheUIScaleTheLowerLimit) {
    struct Case {
        engine::Size screen;
        double factor;
        double lowerZ;
    };
    // Wider than 1280 by 720 in proportion: unscaled; taller: both shrink. Below UI scale 1 the
    // lower z limit moves 150 / scale into the map: 187.5 at 1024 by 768 (scale 0.8), 300 at
    // scale 0.5.
    for (const Case& c : {Case{{1280, 720}, 1.0, -200}, Case{{2340, 1080}, 1.0, -200},
                          Case{{1024, 768}, 0.75, -200 + 150 / 0.8}, Case{{640, 360}, 1.0, 100}}) {
        // Each case gets its own rig, so no zoom or limit carries over. The factor compares
        // proportions: at 1024 by 768 it is (1024 / 768) / (1280 / 720) = 0.75.
        MapRig r;
        r.screen(c.screen);
        Map m = r.map();
        m->active();
        std::string what = std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height);
        // The factor shrinks the whole offset: 0.75 gives (-75, 375, -525).
        expectNear(m->getCameraCloseOffset(), Vector3{-100, 500, -700} * c.factor, what);
        EXPECT_NEAR(m->getMainCamera()->getZoom(), c.factor, 1e-9) << what;
        // The limit follows the UI scale and not the factor: 640 by 360 keeps factor 1, yet its
        // scale of 0.5 moves the limit by 300, from -200 to 100.
        EXPECT_NEAR(m->getLimitPosY().x, c.lowerZ, 1e-9) << what;
        EXPECT_NEAR(m->getLimitPosY().y, 200, 1e-9) << what;
    }
}

// A step that would pass a limit is refused whole for that axis, not cut back to the limit. y
// shares the fate of z, as both come from the same travel along the plane.
TEST(PlaceBossMapCamera, ADragMovesEachAxisOnlyWhileItStaysInside) {
    struct Case {
        const char* what;
        Vector3 start;
        engine::Vector2 to; // from (600, 300)
        Vector3 expected;
    };
    // In the second case the finger asks for 100 in x and 40 along the plane: 550 + 100 passes
    // 600, so x stays while z reaches about 39.4. In the third, 60 along the plane would take z
    // from 180 to about 239, past 200, so only the 20 in x is applied.
    const Case cases[] = {
        {"sideways", {0, 0, 0}, {550, 300}, {100, 0, 0}},
        {"x at its limit: only z and y", {550, 0, 0}, {550, 320}, {550, 40 * kSin, 40 * kCos}},
        {"z at its limit: only x", {0, 0, 180}, {590, 330}, {20, 0, 180}},
        {"at a corner nothing", {590, 0, 190}, {580, 320}, {590, 0, 190}},
        {"finger up slides back down the plane", {0, 0, 0}, {600, 250}, {0, -100 * kSin, -100 * kCos}},
    };
    MapRig r;
    Map m = r.shown();
    engine::Node::Ptr rig = rigOf(*m);
    for (const Case& c : cases) {
        rig->setWorldPosition(c.start);
        // No case ends its touch, so this new start has to replace the last position left by the
        // case before; otherwise the next move would be measured from there.
        r.touch("TouchBegan", 0, 600, 300);
        r.touch("TouchMoved", 0, c.to.x, c.to.y);
        expectNear(rig->getWorldPosition(), c.expected, c.what);
    }
}

TEST(PlaceBossMapCamera, DragsPanOnlyInTheFarViewAndWhenMovable) {
    MapRig r;
    Map m = r.shown();
    engine::Node::Ptr rig = rigOf(*m);
    // The drag below asks for 200 in x, well inside the limit of 600, so only the flag can be what
    // holds the rig.
    m->setMapCanMove(false);
    r.touch("TouchBegan", 0, 600, 300);
    r.touch("TouchMoved", 0, 500, 300);
    expectNear(rig->getWorldPosition(), {0, 0, 0}, "not movable");
    m->setMapCanMove(true);
    // With false the map jumps to the near view at once, and it is movable again, so the near view
    // alone has to stop the next move. The zoom moves the camera within the rig, which is why the
    // rig still stands at 0.
    m->makeCameraZoomIn("point1", false);
    r.touch("TouchMoved", 0, 400, 300);
    expectNear(rig->getWorldPosition(), {0, 0, 0}, "near");
}

TEST(PlaceBossMapCamera, WithTouchOffTheParentsTouchesMoveNothing) {
    MapRig r;
    Map m = r.map(false);
    m->active();
    r.touch("TouchBegan", 0, 600, 300);
    r.touch("TouchMoved", 0, 500, 300);
    EXPECT_FALSE(m->getTouchBegin());
    expectNear(rigOf(*m)->getWorldPosition(), {0, 0, 0});
}

// After a lift the rig glides on by ten times the last move, judged for each axis on its own. Here
// x would go from 540 to 940, past 600, and is dropped, while the 10 along the plane still earn a
// glide of 100.
TEST(PlaceBossMapCamera, AFlickNearALimitGlidesOnlyOnTheAxisThatStaysInside) {
    MapRig r;
    Map m = r.shown();
    engine::Node::Ptr rig = rigOf(*m);
    rig->setWorldPosition({500, 0, 0});
    r.touch("TouchBegan", 0, 600, 300);
    r.touch("TouchMoved", 0, 580, 305);
    Vector3 c{540, 10 * kSin, 10 * kCos};
    expectNear(rig->getWorldPosition(), c);
    r.touch("TouchEnded", 0, 580, 305);
    EXPECT_FALSE(m->getTouchBegin());
    r.app.advance(1.6);
    expectNear(rig->getWorldPosition(), {540, c.y + 100 * kSin, c.z + 100 * kCos}, "no x glide past 600");

    // A lift without movement glides nowhere; a touch stops a glide where it is.
    r.touch("Clicked", 0, 600, 300);
    r.app.advance(1.6);
    expectNear(rig->getWorldPosition(), {540, c.y + 100 * kSin, c.z + 100 * kCos});
    // The map covers the screen: the finger flicks at its left edge and slides on off it, the
    // rig following both moves (20, then 12) and the leave gliding on the last (ten times 12).
    rig->setWorldPosition({0, 0, 0});
    r.touch("TouchBegan", 0, 15, 300);
    r.touch("TouchMoved", 0, 5, 300);
    r.touch("TouchLeaved", 0, -1, 300);
    EXPECT_FALSE(m->getTouchBegin());
    expectNear(rig->getWorldPosition(), {32, 0, 0}, "at the leave");
    // Looks in mid-glide: the end would be 32 + 120 = 152, so a position strictly between shows
    // there is still something for the next touch to stop.
    r.app.advance(0.2);
    Vector3 stopped = rig->getWorldPosition();
    EXPECT_GT(stopped.x, 32);
    EXPECT_LT(stopped.x, 32 + 120);
    r.touch("TouchBegan", 0, 600, 300);
    r.app.advance(1.6);
    expectNear(rig->getWorldPosition(), stopped, "stopped by the touch");
}

TEST(PlaceBossMapCamera, ASecondFingerDragsNothingButItsLiftEndsTheDragWithAGlide) {
    MapRig r;
    Map m = r.shown();
    engine::Node::Ptr rig = rigOf(*m);
    r.touch("TouchBegan", 0, 600, 300);
    r.touch("TouchBegan", 1, 100, 100);
    // The stored position stays with the first finger. Were it taken over by the second, the next
    // move would be measured from the wrong place.
    EXPECT_EQ(m->getLastTouchPos(), (engine::Vector2{600, 300}));
    r.touch("TouchMoved", 1, 300, 300);
    expectNear(rig->getWorldPosition(), {0, 0, 0});
    // The lift of the second finger ends the drag of the first. Nothing has moved, so the glide
    // has zero length: an action runs, but the rig stays at 0.
    r.touch("TouchEnded", 1, 300, 300);
    EXPECT_FALSE(m->getTouchBegin());
    EXPECT_GT(rig->getNumberOfRunningActions(), 0u) << "a glide started";
    // Finger 0 was never lifted and would pan by 200 if its drag still ran.
    r.touch("TouchMoved", 0, 500, 300);
    r.app.advance(1.6);
    expectNear(rig->getWorldPosition(), {0, 0, 0}, "the drag had ended");
}

TEST(PlaceBossMapCamera, ATapOnAnOpenFortFliesDownToItsBossAndTheZoomOutBack) {
    MapRig r;
    Map m = r.shown();
    m->addLine(1501, "point1", "point2");
    // The frames let the line's effect load, so the check after the tap sees a loaded line being
    // stopped.
    r.app.frames(2);
    NormalEffectHandle line = m->getEffectList().at({"point1", "point2"}).effect;
    engine::Camera::Ptr camera = m->getMainCamera();

    // The index, the flash and the flight are there right after the tap; the click answer waits
    // for the arrival.
    r.tapFort(*m, "point2");
    EXPECT_EQ(r.window.heard, (Lines{"flash point2"}));
    EXPECT_EQ(m->getClickIndex(), 2);
    EXPECT_TRUE(m->getIsClick());
    EXPECT_TRUE(m->getCameraMoveState());
    EXPECT_TRUE(r.app.log().contains("远征地图点击据点"));
    ASSERT_TRUE(m->getCameraMoveEffect());
    EXPECT_EQ(m->getCameraMoveEffect().getId(), View3DMapComponent::CAMERA_MOVE_EFFECTID);
    EXPECT_EQ(m->getCameraMoveEffect().getEffect()->getParent(), rigOf(*m).get());
    EXPECT_TRUE(holyLightOn(*m));
    EXPECT_EQ(m->getScene()->findNode("HolyLight")->getParent(), m->getScene()->findNode("monstpoint2").get());
    EXPECT_FALSE(playing(line));

    // Taps while zooming in are ignored.
    r.tapFort(*m, "point1");
    EXPECT_EQ(m->getClickIndex(), 2);
    // The two steps bracket the flight: it takes more than 0.3 seconds and is over by 0.6.
    r.app.advance(0.3);
    EXPECT_EQ(r.window.heard, (Lines{"flash point2"}));
    r.app.advance(0.3);
    EXPECT_EQ(r.window.heard, (Lines{"flash point2", "click point2 SUCCESS"}));
    EXPECT_TRUE(m->getCameraClose());
    EXPECT_FALSE(m->getIsClick());
    EXPECT_FALSE(m->getCameraMoveState());
    // point2 stands at (200, 0, 150), so with the unscaled offset the camera ends at (100, 500,
    // -550), turned from (30, 0, 0) to (15, 20, 0).
    expectNear(camera->getWorldPosition(), Vector3{200, 0, 150} + Vector3{-100, 500, -700});
    expectNear(camera->getRotation(), kAuthoredTurn + Vector3{-15, 20, 0});
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(m->getCanvasList()[i - 1]->getWidgetRoot()->getChildByName("fort")->getOpacity(), 0, 1e-6);
    }

    // Near, taps are ignored too: on the fort flown to, the one left in sight.
    r.tapFort(*m, "point2");
    EXPECT_EQ(m->getClickIndex(), 2);
    // The index would be 2 either way; the unchanged number of callbacks is what shows that the
    // tap was dropped.
    EXPECT_EQ(r.window.heard.size(), 2u);

    m->makeCameraZoomOut(true);
    // The light goes off as the flight back starts, not when it arrives.
    EXPECT_FALSE(holyLightOn(*m));
    EXPECT_TRUE(m->getCameraMoveState());
    m->makeCameraZoomOut(true); // a second flight back while one runs
    r.app.advance(0.6);
    EXPECT_FALSE(m->getCameraClose());
    EXPECT_FALSE(m->getCameraMoveState());
    expectNear(camera->getWorldPosition(), kAuthoredPos);
    expectNear(camera->getRotation(), kAuthoredTurn);
    EXPECT_TRUE(playing(line));
    EXPECT_NEAR(m->getCanvasList()[0]->getWidgetRoot()->getChildByName("fort")->getOpacity(), 0, 1e-6)
        << "the forts stay hidden";
    EXPECT_TRUE(playing(m->getCameraMoveEffect())) << "the map does not stop it";
}

// A fort's state has three forms: open starts a flight, false answers FAIL at once, and no entry
// gives no answer at all. The click index moves to the tapped fort in each case.
TEST(PlaceBossMapCamera, ALockedFortAnswersFailAndAFortWithoutStateNothing) {
    MapRig r;
    Map m = r.shown();
    engine::Camera::Ptr camera = m->getMainCamera();
    r.tapFort(*m, "point3");
    EXPECT_EQ(r.window.heard, (Lines{"click point3 FAIL"}));
    EXPECT_FALSE(m->getIsClick());
    EXPECT_FALSE(m->getCameraMoveState());
    // Lets the time of a whole flight pass, to show that none was started behind the answer.
    r.app.advance(0.6);
    expectNear(camera->getWorldPosition(), kAuthoredPos);
    EXPECT_FALSE(m->getCameraClose());

    r.tapFort(*m, "point4");
    r.app.advance(0.6);
    EXPECT_EQ(r.window.heard.size(), 1u);
    EXPECT_FALSE(m->getIsClick());
    EXPECT_EQ(m->getClickIndex(), 4);
    expectNear(camera->getWorldPosition(), kAuthoredPos);
    EXPECT_FALSE(holyLightOn(*m));

    // A shape without an index makes the click index 0: nothing, and the flag is cleared.
    auto stray = m->getScene()->findNode("point5");
    auto shape = stray->createComponent<engine::TouchShape>(engine::TouchShape::kComponentName);
    // The size lets the tap hit the shape; the Index parameter that the forts' shapes carry is
    // left out on purpose.
    shape->width = 100;
    shape->height = 60;
    r.tapFort(*m, "point5");
    EXPECT_EQ(m->getClickIndex(), 0);
    EXPECT_FALSE(m->getIsClick());
    EXPECT_EQ(r.window.heard.size(), 1u);
}

// The key passed in decides between open and locked, but the click index decides where to fly and
// which key is reported. With the index at 1, the locked point3 gives FAIL for point1, and the
// open point2 sends the camera to point1 although that fort is locked.
TEST(PlaceBossMapCamera, TheZoomInChecksTheKeyGivenAndFliesToTheFortOfTheClickIndex) {
    MapRig r;
    Map m = r.shown();
    m->setFortEnable("point1", false);
    ASSERT_EQ(m->getClickIndex(), 1);
    m->makeCameraZoomIn("point3", true);
    EXPECT_EQ(r.window.heard, (Lines{"click point1 FAIL"}));
    m->makeCameraZoomIn("point2", true);
    r.app.advance(0.6);
    EXPECT_EQ(r.window.heard, (Lines{"click point1 FAIL", "flash point1", "click point1 SUCCESS"}));
    expectNear(m->getMainCamera()->getWorldPosition(), Vector3{-400, 0, -50} + Vector3{-100, 500, -700});
}

TEST(PlaceBossMapCamera, TheImmediateFormsJumpWithoutCallbackAndKeepTheHolyLight) {
    MapRig r;
    Map m = r.shown();
    engine::Camera::Ptr camera = m->getMainCamera();
    m->makeCameraZoomOut(true);
    m->makeCameraZoomOut(false);
    EXPECT_FALSE(m->getCameraMoveState()) << "far: nothing";
    expectNear(camera->getWorldPosition(), kAuthoredPos);

    m->makeCameraZoomIn("point2", false);
    // The flash names point1, the fort of the click index. No SUCCESS follows, not even after the
    // wait at the end of the test.
    EXPECT_EQ(r.window.heard, (Lines{"flash point1"}));
    EXPECT_TRUE(m->getCameraClose());
    EXPECT_FALSE(m->getIsClick());
    EXPECT_FALSE(m->getCameraMoveEffect()) << "no camera-move effect";
    expectNear(camera->getWorldPosition(), Vector3{-400, 0, -50} + Vector3{-100, 500, -700});
    expectNear(camera->getRotation(), kAuthoredTurn + Vector3{-15, 20, 0});
    EXPECT_EQ(m->getCanvasList()[1]->getWidgetRoot()->getChildByName("fort")->getOpacity(), 0);

    // The light stays on here, so a caller who jumps back and wants it off has to call
    // setHolyLightVisible(false).
    m->makeCameraZoomOut(false);
    EXPECT_FALSE(m->getCameraClose());
    expectNear(camera->getWorldPosition(), kAuthoredPos);
    expectNear(camera->getRotation(), kAuthoredTurn);
    EXPECT_TRUE(holyLightOn(*m)) << "the immediate zoom-out leaves the light on";
    r.app.advance(1);
    EXPECT_EQ(r.window.heard.size(), 1u);
}

TEST(PlaceBossMapCamera, MovingToAFortPutsTheRigBeforeItWithinTheLimits) {
    MapRig r;
    Map m = r.shown();
    engine::Node::Ptr rig = rigOf(*m);
    // point4 stands at z 1000: the rig 900 before it, up the tilted plane.
    m->moveCameraToFort("point4");
    // z is 1000 - 900 = 100, inside -200 to 200, so nothing is clamped and y is the plane's height
    // at that z.
    expectNear(rig->getWorldPosition(), {-200, 100 * kTan, 100});
    // point5 lies beyond the map's corner: x and z on their limits, y from the unclamped z.
    rig->setWorldPosition({0, 0, 0});
    m->moveCameraToFort("point5");
    // Since y keeps the height for z 2100, about 370, while z is cut to 200, the rig leaves the
    // tilted plane here.
    expectNear(rig->getWorldPosition(), {600, 2100 * kTan, 200});
    m->moveCameraToFort("nowhere");
    expectNear(rig->getWorldPosition(), {600, 2100 * kTan, 200});

    // A glide under way goes on from where the move put the rig.
    rig->setWorldPosition({0, 0, 0});
    r.touch("TouchBegan", 0, 600, 300);
    r.touch("TouchMoved", 0, 590, 300);
    r.touch("TouchEnded", 0, 590, 300);
    m->moveCameraToFort("point4");
    EXPECT_GT(rig->getNumberOfRunningActions(), 0u);
    r.app.advance(1.6);
    // The target was fixed at the lift: 20 from the drag plus ten times 20 is 220, with y and z at
    // 0. Moving the rig to point4 in between changes where the glide continues from, not where it
    // ends.
    expectNear(rig->getWorldPosition(), {220, 0, 0}, "the glide's end");
}

TEST(PlaceBossMapCamera, ADeactivationDuringAZoomLeavesNoArrivalAndDropsTheParentsSubscriptions) {
    MapRig r;
    Map m = r.shown();
    r.tapFort(*m, "point1");
    int hostTaps = 0;
    // This subscription is not the map's own, yet the deactivation drops it too. The counter is
    // declared before the connection, so it outlives the lambda that refers to it.
    engine::ScopedConnection host =
        r.parent->connect(engine::WidgetEvents::TouchBegan, [&hostTaps](const engine::WidgetEvent&) { ++hostTaps; });
    m->deactive();
    // Waits longer than the flight takes, so an arrival left pending would be heard.
    r.app.advance(1);
    EXPECT_EQ(r.window.heard, (Lines{"flash point1"}));
    EXPECT_FALSE(m->getCameraClose());
    r.touch("TouchBegan", 0, 600, 300);
    EXPECT_EQ(hostTaps, 0) << "every subscription of the parent went";
    EXPECT_FALSE(m->getTouchBegin());

    // The next activation builds a fresh rig at the authored pose and clears the click.
    m->active();
    EXPECT_FALSE(m->getIsClick());
    EXPECT_FALSE(m->getCameraMoveState());
    expectNear(m->getMainCamera()->getWorldPosition(), kAuthoredPos);
    r.touch("TouchBegan", 0, 600, 300);
    EXPECT_TRUE(m->getTouchBegin());
}

TEST(PlaceBossMapCamera, ACallbackWhoseOwnerWentIsNotCalled) {
    MapRig r;
    Map m = r.shown();
    auto gone = std::make_unique<Window>();
    Window* w = gone.get();
    // The lambda captures a bare pointer, so a call after the reset would reach a dead Window. The
    // second argument names the owner, and once that is gone the map must skip the call.
    m->setClickItemCallBack([w](const std::string& key, RT) { w->heard.push_back(key); }, w);
    gone.reset();
    // A locked fort answers without a flight, so the tap reaches the point of the callback at
    // once, and the click flag still has to be cleared.
    r.tapFort(*m, "point3");
    EXPECT_FALSE(m->getIsClick());
}
