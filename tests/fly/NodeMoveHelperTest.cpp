/*
 * Tests NodeMoveHelper, a pooled mover that flies a scene node to a point or after a target node
 * and then calls back. The tests launch a flight in a started client, run frames of fixed length
 * and compare position, scale, frame count and arrivals with values worked out from distance,
 * speed and time. A mover goes from Flying, through Resting if a stop delay was given, to
 * Released, after which the pool may hand the same object out again. Several tests therefore check
 * that an old handle, timer or callback can't reach the next flight.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/global/ModulesDefine.h"
#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/common/Lifetime.h"
#include "game/common/NodeMoveHelper.h"
#include "core/common/Timer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/pool/ObjectPool.h"
#include "support/client/ClientFixture.h"

using engine::Node;
using engine::Vector3;
using State = NodeMoveHelper::State;

namespace {

constexpr double kFrame = 0.022222; // the desktop build's frame, 1/45 s in whole microseconds

// The default tolerance absorbs rounding during a flight. Callers pass 0 for end points, which
// must be met exactly.
void expectNear(const Vector3& got, const Vector3& want, double tol = 1e-6) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// A started client with a ball and a target hanging under the scene.
struct Flight {
    ClientFixture app;
    Node::Ptr ball = Node::create("ball");
    Node::Ptr target = Node::create("target");
    int arrivals = 0;

    Flight() {
        app.game().getScene()->getRoot()->addChild(ball);
        app.game().getScene()->getRoot()->addChild(target);
        app.frames(1);
    }
    ObjectPool& pool() { return app.ctx().modules().get<ObjectPool>(); }
    Timer& timer() { return app.game().timer(); }
    // Each call takes an instance out of the pool, so a test keeps the reference instead of
    // calling this again for the same flight.
    NodeMoveHelper& mover() { return pool().getObject<NodeMoveHelper>(); }
    NodeMoveHelper::CallBack counter() {
        return [this] { ++arrivals; };
    }
    size_t freeMovers() { return pool().freeCount<NodeMoveHelper>(); }
    // Frames until the mover is back in the pool; the count of frames it took.
    int untilReleased(NodeMoveHelper& m, int limit = 400) {
        int n = 0;
        // The limit ends the loop if the mover is never released; the result is then the limit
        // itself. Reading the state after the release works because the pool keeps the object.
        while (m.state() != State::Released && n < limit) {
            app.frames(1);
            ++n;
        }
        return n;
    }
};

// An owner whose lifetime a callback can depend on.
struct Owner : Lifetime {
    int calls = 0;
    void onArrive() { ++calls; }
};

} // namespace

TEST(NodeMoveHelper, AStraightFlightToAPointTakesDistanceOverSpeedAndEndsOnThePoint) {
    Flight f;
    NodeMoveHelper& m = f.mover();
    // No speed is given, so the default applies: 500 units in 0.1 s is 5000 units per second, the
    // value of Speed::Bullet.
    m.play2(f.ball, {0, 0, 0}, {500, 0, 0}, std::nullopt, std::nullopt, f.counter());
    EXPECT_EQ(m.state(), State::Flying);
    EXPECT_NEAR(m.leg().moveTime(), 0.1, 1e-12);
    EXPECT_NEAR(m.speed(), NodeMoveHelper::Speed::Bullet, 1e-12);
    int frames = 0;
    double lastX = 0;
    while (f.arrivals == 0 && frames < 20) {
        f.app.frames(1);
        ++frames;
        // The flight runs along +x while the node's direction reads -x, so the expected vector
        // points back towards the start.
        expectNear(f.ball->getDirection(), {-1, 0, 0});
        EXPECT_GT(f.ball->getPosition().x, lastX);
        lastX = f.ball->getPosition().x;
    }
    // Five frames of 1/45 s cover the 0.1 s.
    EXPECT_EQ(frames, 5);
    expectNear(f.ball->getPosition(), {500, 0, 0}, 0);
    expectNear(f.ball->getScale(), {1, 1, 1}, 0);
    EXPECT_EQ(m.state(), State::Released);
    EXPECT_EQ(f.freeMovers(), 1u);
    f.app.frames(3);
    EXPECT_EQ(f.arrivals, 1);
}

TEST(NodeMoveHelper, EveryPathKindEndsExactlyOnItsPointAtTheTargetScale) {
    struct Case {
        const char* name;
        std::function<void(NodeMoveHelper&, Flight&)> launch;
        NodeMoveHelper::MoveType type;
        double seconds;
    };
    const Vector3 from{10, 5, 20};
    const Vector3 to{410, 45, 320}; // 500 away along the ground, 40 up
    // The length is the root of 400² + 40² + 300², about 501.6, so each flight at 1000 units per
    // second lasts about 0.5016 s. That is 22.57 frames, rounded up to 23.
    const double d = (to - from).length();
    const Case cases[] = {
        {"play2", [&](NodeMoveHelper& m, Flight& f) { m.play2(f.ball, from, to, 1000, 2, f.counter()); },
         NodeMoveHelper::MoveType::Move, d / 1000},
        {"cast2", [&](NodeMoveHelper& m, Flight& f) { m.cast2(f.ball, from, to, 1000, 2, 300, 1000, f.counter()); },
         NodeMoveHelper::MoveType::Cast, d / 1000},
        {"screw",
         [&](NodeMoveHelper& m, Flight& f) {
             // This launch takes a node instead of a point, so the target must stand on the end
             // point before it starts.
             f.target->setPosition(to);
             m.screw(f.ball, from, f.target, 1000, 2, 60, 10, 30, f.counter());
         },
         NodeMoveHelper::MoveType::Screw, d / 1000},
        {"arc2", [&](NodeMoveHelper& m, Flight& f) { m.arc2(f.ball, from, to, 1000, 2, 100, true, f.counter()); },
         NodeMoveHelper::MoveType::Arc, d / 1000},
        {"cast",
         [&](NodeMoveHelper& m, Flight& f) {
             f.target->setPosition(to);
             m.cast(f.ball, from, f.target, 1000, 2, 300, 1000, f.counter());
         },
         NodeMoveHelper::MoveType::Cast, d / 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Flight f;
        f.ball->setScale(1);
        NodeMoveHelper& m = f.mover();
        c.launch(m, f);
        EXPECT_EQ(m.moveType(), c.type);
        // The launch itself places the ball on the start point, before a frame has run.
        expectNear(f.ball->getPosition(), from, 0);
        int frames = f.untilReleased(m);
        // The small amount taken off keeps a quotient that is whole except for rounding from being
        // raised by one frame.
        EXPECT_EQ(frames, static_cast<int>(std::ceil(c.seconds / kFrame - 1e-9)));
        EXPECT_EQ(f.arrivals, 1);
        expectNear(f.ball->getPosition(), to, 0);
        expectNear(f.ball->getScale(), {2, 2, 2}, 0);
    }
}

TEST(NodeMoveHelper, TheScaleBlendsFromTheNodesScaleAndStaysWhenBothAreEqual) {
    for (double target : {3.0, 1.0, 0.5}) {
        SCOPED_TRACE(target);
        Flight f;
        f.ball->setScale(1);
        NodeMoveHelper& m = f.mover();
        // 1000 units at 1000 per second last one second, so the elapsed time is also the blend
        // fraction. For a target of 3, frame 30 gives t = 0.66666 and a scale of 1 + 2 x 0.66666 =
        // 2.33332.
        m.play2(f.ball, {0, 0, 0}, {0, 0, 1000}, 1000, target);
        for (int i = 1; i <= 30; ++i) {
            f.app.frames(1);
            double t = i * kFrame;
            EXPECT_NEAR(f.ball->getScale().x, 1 + (target - 1) * t, 1e-9);
            EXPECT_EQ(f.ball->getScale().x, f.ball->getScale().z);
        }
    }
}

TEST(NodeMoveHelper, AFlightTooShortToFlyCompletesInsideTheLaunch) {
    Flight f;
    const size_t frameTimers = f.timer().frameTimerCount();
    const size_t intervals = f.timer().intervalTimerCount();
    NodeMoveHelper& m = f.mover();
    // Five units at 5000 per second would take 1 ms. The arrival is already counted when play2
    // returns, without a frame, and no frame timer is left behind.
    m.play2(f.ball, {0, 0, 0}, {5, 0, 0}, std::nullopt, std::nullopt, f.counter());
    EXPECT_EQ(f.arrivals, 1);
    EXPECT_EQ(m.state(), State::Released);
    EXPECT_EQ(f.timer().frameTimerCount(), frameTimers);

    f.target->setPosition({0, 0, 5});
    // The finished launch has already put the mover back in the pool, so the same object comes out
    // again.
    NodeMoveHelper& again = f.mover();
    EXPECT_EQ(&again, &m);
    again.play(f.ball, {0, 0, 0}, f.target, std::nullopt, std::nullopt, std::nullopt, std::nullopt, f.counter());
    EXPECT_EQ(f.arrivals, 2);
    // No follow check for a flight that is already over.
    EXPECT_EQ(f.timer().intervalTimerCount(), intervals);
    EXPECT_EQ(f.timer().frameTimerCount(), frameTimers);
}

TEST(NodeMoveHelper, AFollowedTargetIsChasedOnlyOnceItHasMovedMoreThanAHundredUnits) {
    for (double moved : {80.0, 150.0}) {
        SCOPED_TRACE(moved);
        Flight f;
        f.ball->setScale(1);
        f.target->setPosition({0, 0, 1000});
        NodeMoveHelper& m = f.mover();
        // 1000 units at 500 per second: two seconds.
        m.play(f.ball, {0, 0, 0}, f.target, 500, 3, std::nullopt, std::nullopt, f.counter());
        f.app.frames(20);
        // This is a copy, so it still describes the first leg after a chase has replaced the
        // mover's own.
        const FlightLeg first = m.leg();
        f.target->setPosition({moved, 0, 1000});
        // One frame steps the ball, then the tick of that frame looks at the target.
        f.app.frames(5);
        if (moved < 100) {
            // An unchanged start position shows that no new leg was launched; the end point also
            // stays where the target stood at launch.
            EXPECT_EQ(m.leg().startPos(), first.startPos());
            expectNear(m.endPos(), {0, 0, 1000}, 0);
        } else {
            const FlightLeg& chase = m.leg();
            EXPECT_EQ(chase.kind(), FlightKind::Move);
            expectNear(m.endPos(), {moved, 0, 1000}, 0);
            EXPECT_GT(chase.startPos().z, 20 * kFrame * 500 - 1e-6);
            // The chase starts where the ball was and keeps the speed of 500, so its time is the
            // new distance divided by 500.
            EXPECT_NEAR(chase.moveTime(), (m.endPos() - chase.startPos()).length() / 500, 1e-9);
        }
        f.untilReleased(m);
        EXPECT_EQ(f.arrivals, 1);
        expectNear(f.ball->getPosition(), moved < 100 ? Vector3{0, 0, 1000} : Vector3{moved, 0, 1000}, 0);
    }
}

TEST(NodeMoveHelper, AChaseRestartsTheScaleBlendAndIsHeldToTwoSeconds) {
    Flight f;
    f.ball->setScale(1);
    f.target->setPosition({0, 0, 500});
    NodeMoveHelper& m = f.mover();
    m.arc(f.ball, {0, 0, 0}, f.target, 250, 3, 100, false, f.counter());
    EXPECT_EQ(m.moveType(), NodeMoveHelper::MoveType::Arc);
    f.app.frames(30);
    // The launch covers 500 units at 250 per second, so it lasts 2 s. After 30 frames a third of
    // it is over and the scale is about 1 + 2 / 3 = 1.67.
    EXPECT_GT(f.ball->getScale().x, 1.5);
    f.target->setPosition({5000, 0, 500});
    int n = 0;
    // The mover looks at its target at intervals and not in every frame, so the loop allows up to
    // ten frames for the change to be noticed.
    while (m.moveType() != NodeMoveHelper::MoveType::Move && n++ < 10) {
        f.app.frames(1);
    }
    // The arc turned into a straight chase, blending again from the launch's scale.
    ASSERT_EQ(m.moveType(), NodeMoveHelper::MoveType::Move);
    // The target is now about 5000 units away, which would take some 20 s at 250 per second. The
    // time is cut to 2 s and the speed rises to about 2500 to match.
    EXPECT_NEAR(m.leg().moveTime(), 2, 1e-12);
    EXPECT_NEAR(m.speed(), (m.endPos() - m.leg().startPos()).length() / 2, 1e-9);
    f.app.frames(1);
    // One frame into the 2 s chase the scale is 1 + 2 x 0.011111 = 1.022222. Without the restart
    // it would be above the 1.5 already passed.
    EXPECT_NEAR(f.ball->getScale().x, 1 + 2 * kFrame / 2, 1e-9);
    f.untilReleased(m);
    EXPECT_EQ(f.arrivals, 1);
    expectNear(f.ball->getPosition(), {5000, 0, 500}, 0);
}

TEST(NodeMoveHelper, AFollowedTargetDestroyedMidFlightLeavesTheFlightToItsLastEndPoint) {
    for (bool moveFirst : {false, true}) {
        SCOPED_TRACE(moveFirst);
        Flight f;
        f.target->setPosition({0, 0, 1000});
        NodeMoveHelper& m = f.mover();
        m.play(f.ball, {0, 0, 0}, f.target, 1000, std::nullopt, std::nullopt, std::nullopt, f.counter());
        f.app.frames(10);
        if (moveFirst) {
            f.target->setPosition({300, 0, 1000});
            // Six frames give the follow check time to see the move of 300 units, so the end point
            // changes before the target disappears.
            f.app.frames(6);
            expectNear(m.endPos(), {300, 0, 1000}, 0);
        }
        const Vector3 last = m.endPos();
        f.target->removeFromParent();
        // The scene and the fixture both hold the node, so it is destroyed only after both have
        // let go of it.
        f.target.reset();
        f.untilReleased(m);
        EXPECT_EQ(f.arrivals, 1);
        expectNear(f.ball->getPosition(), last, 0);
    }
}

TEST(NodeMoveHelper, AMovedNodeThatIsDestroyedStopsTheFlightWithoutItsCallback) {
    Flight f;
    NodeMoveHelper& m = f.mover();
    NodeMoveHelper::Handle h = m.arc2(f.ball, {0, 0, 0}, {0, 0, 2000}, 1000, std::nullopt, 300, false, f.counter());
    f.app.frames(5);
    f.ball->removeFromParent();
    f.ball.reset();
    // The next frame finds the node gone, ends the flight and returns the mover to the pool, which
    // also makes the handle inactive.
    f.app.frames(1);
    EXPECT_EQ(m.state(), State::Released);
    EXPECT_FALSE(h.active());
    // 100 frames are 2.2 s, longer than the 2 s flight would have lasted, so a late callback would
    // show up here.
    f.app.frames(100);
    EXPECT_EQ(f.arrivals, 0);
    EXPECT_EQ(f.freeMovers(), 1u);
}

TEST(NodeMoveHelper, ADelayedStopRestsOnTheEndPointAndReleasesOnce) {
    for (bool ownerStops : {false, true}) {
        SCOPED_TRACE(ownerStops);
        Flight f;
        NodeMoveHelper& m = f.mover();
        NodeMoveHelper::Handle h =
            m.play2(f.ball, {0, 0, 0}, {500, 0, 0}, std::nullopt, std::nullopt, f.counter(), 300);
        f.app.frames(5);
        // The callback comes on arrival, not at the end of the 300 ms rest. Until the release the
        // handle stays active and can cut the rest short.
        EXPECT_EQ(f.arrivals, 1);
        EXPECT_EQ(m.state(), State::Resting);
        EXPECT_TRUE(h.active());
        expectNear(f.ball->getPosition(), {500, 0, 0}, 0);
        if (ownerStops) {
            h.stop();
            EXPECT_EQ(m.state(), State::Released);
        } else {
            // 300 ms of frames on the engine clock: the delayed stop comes due in the 14th.
            f.app.frames(13);
            EXPECT_EQ(m.state(), State::Resting);
            f.app.frames(1);
            EXPECT_EQ(m.state(), State::Released);
        }
        EXPECT_EQ(f.freeMovers(), 1u);
        // The mover goes out again; nothing left of the first flight touches it.
        NodeMoveHelper& next = f.mover();
        ASSERT_EQ(&next, &m);
        next.play2(f.ball, {0, 0, 0}, {0, 0, 2000}, 1000);
        // 30 frames last 667 ms, more than the 300 ms delay, so a stop left over from the first
        // flight would have ended this one, which needs 2 s.
        f.app.frames(30);
        EXPECT_EQ(next.state(), State::Flying);
        EXPECT_EQ(f.arrivals, 1);
    }
}

TEST(NodeMoveHelper, AStaleHandleCannotStopTheNextOwnersFlight) {
    Flight f;
    NodeMoveHelper& m = f.mover();
    NodeMoveHelper::Handle first = m.play2(f.ball, {0, 0, 0}, {500, 0, 0});
    f.untilReleased(m);
    EXPECT_FALSE(first.active());

    NodeMoveHelper& reused = f.mover();
    ASSERT_EQ(&reused, &m);
    Node::Ptr other = Node::create("other");
    f.app.game().getScene()->getRoot()->addChild(other);
    NodeMoveHelper::Handle second = reused.play2(other, {0, 0, 0}, {0, 0, 1000}, 1000, std::nullopt, f.counter());
    // The handle belongs to its own flight and not to the mover, so a stop through it does nothing
    // once the mover has been given out again.
    first.stop();
    EXPECT_TRUE(second.active());
    EXPECT_EQ(reused.state(), State::Flying);
    f.untilReleased(reused);
    EXPECT_EQ(f.arrivals, 1);
    expectNear(other->getPosition(), {0, 0, 1000}, 0);
}

TEST(NodeMoveHelper, ReleasingTwiceIsHarmless) {
    Flight f;
    NodeMoveHelper& m = f.mover();
    m.play2(f.ball, {0, 0, 0}, {0, 0, 1000}, 1000, std::nullopt, f.counter());
    f.app.frames(3);
    m.stop();
    m.stop();
    EXPECT_EQ(f.freeMovers(), 1u);
    // If the second stop had put the mover into the pool again, both of these calls would return
    // the same object and two owners would share it.
    NodeMoveHelper& a = f.mover();
    NodeMoveHelper& b = f.mover();
    EXPECT_EQ(&a, &m);
    EXPECT_NE(&b, &m);
    f.app.frames(60);
    EXPECT_EQ(f.arrivals, 0);
}

TEST(NodeMoveHelper, ACallbackMayStopOrRelaunchItsMover) {
    Flight f;
    NodeMoveHelper& m = f.mover();
    m.play2(
        f.ball, {0, 0, 0}, {500, 0, 0}, std::nullopt, std::nullopt, [&] { m.stop(); }, 300);
    f.untilReleased(m);
    EXPECT_EQ(f.freeMovers(), 1u);

    NodeMoveHelper& again = f.mover();
    int legs = 0;
    // The function is a named variable captured by reference so that it can pass itself to the
    // next launch. It has to outlive both flights.
    std::function<void()> relaunch = [&] {
        // Only the first arrival launches again; the second just raises the count to 2, which ends
        // the chain.
        if (++legs == 1) {
            again.play2(f.ball, f.ball->getPosition(), {500, 0, 500}, std::nullopt, std::nullopt, relaunch);
        }
    };
    again.play2(f.ball, {0, 0, 0}, {500, 0, 0}, std::nullopt, std::nullopt, relaunch);
    f.app.frames(5);
    // The first arrival launched the second flight, which the release after it did not end.
    EXPECT_EQ(legs, 1);
    EXPECT_EQ(again.state(), State::Flying);
    f.untilReleased(again);
    EXPECT_EQ(legs, 2);
    expectNear(f.ball->getPosition(), {500, 0, 500}, 0);
    EXPECT_EQ(f.freeMovers(), 1u);
}

TEST(NodeMoveHelper, ACallbackWhoseContextIsGoneIsNotCalled) {
    Flight f;
    auto kept = std::make_unique<Owner>();
    auto gone = std::make_unique<Owner>();
    Owner* keptRaw = kept.get();
    f.mover().play2(f.ball, {0, 0, 0}, {500, 0, 0}, std::nullopt, std::nullopt, {&Owner::onArrive, keptRaw});
    Node::Ptr other = Node::create();
    f.app.game().getScene()->getRoot()->addChild(other);
    f.mover().play2(other, {0, 0, 0}, {500, 0, 0}, std::nullopt, std::nullopt, {&Owner::onArrive, gone.get()});
    // The owner goes while its flight is still in the air. The flight itself carries on and its
    // mover returns to the pool; only the call is left out.
    gone.reset();
    f.app.frames(10);
    EXPECT_EQ(keptRaw->calls, 1);
    EXPECT_EQ(f.freeMovers(), 2u);
}

TEST(NodeMoveHelper, ATimedFlightArrivesAtLaunchPlusDelayPlusTotalWithoutOvershooting) {
    Flight f;
    f.target->setPosition({500, 0, 0});
    NodeMoveHelper& m = f.mover();
    const int64_t launched = f.app.game().getTimer();
    // Without a speed the two times set the flight: 1000 + 500 ms gives 1.5 s for 500 units.
    m.play(f.ball, {0, 0, 0}, f.target, std::nullopt, std::nullopt, 1000, 500, f.counter());
    EXPECT_NEAR(m.leg().moveTime(), 1.5, 1e-12);
    int frames = 0;
    while (f.arrivals == 0 && frames < 200) {
        f.app.frames(1);
        ++frames;
        EXPECT_LE(f.ball->getPosition().x, 500);
        if (f.arrivals == 0) {
            // The ball moves evenly over the whole 1.5 s and does not wait out the delay first:
            // one frame brings it to 500 x 0.022222 / 1.5 = 7.41.
            EXPECT_NEAR(f.ball->getPosition().x, 500 * frames * kFrame / 1.5, 1e-6);
        }
    }
    // 1.5 s are 67.5 frames, so the ball arrives in the 68th, at about 1511 ms. That is why the
    // clock check below allows one frame of difference.
    EXPECT_EQ(frames, static_cast<int>(std::ceil(1.5 / kFrame)));
    EXPECT_NEAR(static_cast<double>(f.app.game().getTimer() - launched), 1500, 1000 * kFrame);
    expectNear(f.ball->getPosition(), {500, 0, 0}, 0);
}

TEST(NodeMoveHelper, ATimedChaseFliesTheRemainingDistanceInTheRemainingTime) {
    Flight f;
    f.target->setPosition({0, 0, 600});
    NodeMoveHelper& m = f.mover();
    m.play(f.ball, {0, 0, 0}, f.target, std::nullopt, std::nullopt, 1200, std::nullopt, f.counter());
    f.app.frames(9);
    f.target->setPosition({400, 0, 600});
    int n = 0;
    while (m.endPos().x != 400 && n++ < 10) {
        f.app.frames(1);
    }
    const FlightLeg& chase = m.leg();
    const double left = chase.moveTime();
    // Nine frames use 0.2 s of the 1.2 s, and the follow check may take up to ten more, or 0.22 s.
    // Between about 0.78 and 1.0 s are then left.
    EXPECT_GT(left, 0.7);
    EXPECT_LT(left, 1.0);
    EXPECT_NEAR(chase.speed(), (m.endPos() - chase.startPos()).length() / left, 1e-9);
    f.untilReleased(m);
    EXPECT_EQ(f.arrivals, 1);
    expectNear(f.ball->getPosition(), {400, 0, 600}, 0);
}

TEST(NodeMoveHelper, AThrowWithoutAReferenceDistanceFliesFlat) {
    Flight f;
    NodeMoveHelper& m = f.mover();
    // The 0 is the reference distance. With it the 400 before it has no effect, and y stays at 7
    // for the whole flight.
    m.cast2(f.ball, {0, 7, 0}, {0, 7, 800}, 1000, std::nullopt, 400, 0, f.counter());
    while (m.state() == State::Flying) {
        f.app.frames(1);
        EXPECT_NEAR(f.ball->getPosition().y, 7, 1e-9);
    }
    EXPECT_EQ(f.arrivals, 1);
}
