/*
 * Launches projectiles in a scene on a clock stepped by frames and checks their path, their
 * arrival callback and their return to the pool. Each launch goes through a handle, which stays
 * true while its use of the pooled object lasts and turns false once that use is released. Release
 * comes some frames after a flight ends, so the tests run a few more frames before checking the
 * handle. The flights cover straight, arc and throw paths, moving and lost targets, early stops
 * and the count kept for a granted cast.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EffectRes.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "engine/Engine.h"
#include "engine/scene/Effect.h"
#include "engine/scene/Scene.h"
#include "game/effect/FightEffectManager.h"
#include "game/effect/MoveEffect.h"
#include "game/effect/vo/SkillEffectRequestVo.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/GridConsts.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/setting/SettingsManager.h"

using engine::Vector3;
using MoveType = MoveEffect::MoveType;

namespace {

constexpr int64_t kBall = 6;
constexpr double kFrame = 0.022222; // the desktop build's frame, 1/45 s in whole microseconds

void expectNear(const Vector3& got, const Vector3& want, double tol = 1e-6) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// Projectiles under the scene root at the monster 201.
struct Projectiles : ::testing::Test {
    EffectClient app;
    FightEffectManager& fight = app.module<FightEffectManager>();
    SceneManager& scene = app.module<SceneManager>();
    ObjectPool& pool = app.module<ObjectPool>();
    // Borrowed from the scene, which owns the monster, so it must not be used after 201 has been
    // removed.
    Livething* target = nullptr;
    int arrivals = 0;

    void SetUp() override {
        target = &scene.addSceneObjectData(std::make_unique<LivethingVo>(201, LivethingConst::Monster),
                                           LivethingConst::Monster);
    }
    MoveEffectHandle projectile(const FightEffectManager::Request& request = nullptr) {
        return fight.createMoveEffect(request, kBall, app.game().getScene()->getRoot());
    }
    // Captures the fixture, so flights in one test share the same counter. A test that launches
    // again has to set arrivals back to zero, or untilArrived() returns 0 without running a frame.
    OwnerCallBack counter() {
        return [this] { ++arrivals; };
    }
    // Frames until the callback has come; their count.
    int untilArrived(int limit = 400) {
        int n = 0;
        while (arrivals == 0 && n < limit) {
            app.frames(1);
            ++n;
        }
        return n;
    }
    // Objects made by the pool minus those lying free in it, that is, those still held by a use.
    // Zero at the end of a test means that nothing leaked.
    size_t inUse() { return pool.createdCount<MoveEffect>() - pool.freeCount<MoveEffect>(); }
};

} // namespace

TEST_F(Projectiles, ABulletFliesAFifthOfASecondOverAThousandUnitsAndTwoSecondsOverTwentyThousand) {
    struct Case {
        double distance;
        double seconds;
        double speed;
    };
    for (const Case& c : {Case{1000, 0.2, 5000}, Case{20000, 2, 10000}}) {
        SCOPED_TRACE(c.distance);
        arrivals = 0;
        target->setPosition({c.distance, 0, 0});
        MoveEffectHandle p = projectile();
        // No speed is given, so the flight picks its time from the distance: 1000 units in 0.2 s
        // is 5000 a second, and 20000 in 2 s is 10000.
        p.play({0, 0, 0}, *target, std::nullopt, std::nullopt, std::nullopt, counter());
        MoveEffect* m = p.get();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->getMoveType(), MoveType::Move);
        EXPECT_NEAR(m->leg().moveTime(), c.seconds, 1e-9);
        EXPECT_NEAR(m->getSpeed(), c.speed, 1e-9);
        const int frames = untilArrived();
        EXPECT_GE(frames * kFrame, c.seconds - 1e-9);
        // Together with the check above this allows a single frame count. Nine frames make
        // 0.199998 s, just short of 0.2, so the short flight lands in the tenth; the long one
        // lands in the 91st.
        EXPECT_LT((frames - 1) * kFrame, c.seconds) << "it lands in the frame its time runs out";
        EXPECT_EQ(arrivals, 1);
        app.frames(3);
        EXPECT_FALSE(p) << "released after its arrival";
    }
}

TEST_F(Projectiles, ATargetThatMovesMoreThanAHundredUnitsIsFollowedAndOneThatMovesLessIsNot) {
    struct Case {
        double moved;
        bool followed;
    };
    for (const Case& c : {Case{150, true}, Case{80, false}}) {
        SCOPED_TRACE(c.moved);
        arrivals = 0;
        target->setPosition({2000, 0, 0});
        MoveEffectHandle p = projectile();
        p.play({0, 0, 0}, *target, 1000, std::nullopt, std::nullopt, counter());
        auto fx = p.getEffect();
        // At 1000 units a second the ball is about halfway when the target moves. The 0.15 s after
        // it give the flight time to notice the move while it is still well short of the end.
        app.advance(0.5);
        target->setPosition({2000, 0, c.moved});
        app.advance(0.15);
        const Vector3 end = p.get()->getEndPos();
        if (c.followed) {
            expectNear(end, {2000, 0, c.moved});
            // Re-aiming starts a new leg at the current position. A start of 0 would mean that the
            // ball jumped back to its launch point.
            EXPECT_LT(p.get()->leg().startPos().x, 2000) << "a new leg from where it is";
            EXPECT_GT(p.get()->leg().startPos().x, 0);
        } else {
            expectNear(end, {2000, 0, 0});
        }
        untilArrived();
        expectNear(fx->getPosition(), c.followed ? Vector3{2000, 0, c.moved} : Vector3{2000, 0, 0});
        app.frames(3);
    }
}

TEST_F(Projectiles, AnArcWhoseTargetMovesFinishesAsAStraightFlight) {
    target->setPosition({1000, 0, 0});
    MoveEffectHandle p = projectile();
    p.arc({0, 0, 0}, *target, 1000, 600, false, counter());
    EXPECT_EQ(p.get()->getMoveType(), MoveType::Arc);
    app.advance(0.3);
    // A move of 300 is past the 100 units that trigger re-aiming. The arc was laid out for the old
    // end point, so the rest is flown as a straight leg to the new one.
    target->setPosition({1000, 0, 300});
    app.advance(0.15);
    EXPECT_EQ(p.get()->getMoveType(), MoveType::Move);
    auto fx = p.getEffect();
    untilArrived();
    expectNear(fx->getPosition(), {1000, 0, 300});
}

TEST_F(Projectiles, ADelayedStopKeepsTheEffectHalfASecondAfterTheCallback) {
    MoveEffectHandle p = projectile();
    // The last argument is a delay in milliseconds between the callback and the release. The
    // callback itself still comes on arrival.
    p.play2({0, 0, 0}, {500, 0, 0}, std::nullopt, counter(), 500);
    untilArrived();
    // Taken while the handle is still valid, because the effect has to be looked at after the
    // handle has been released.
    auto fx = p.getEffect();
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(p) << "the caller may fade it out meanwhile";
    app.advance(0.45);
    EXPECT_TRUE(p);
    EXPECT_NE(fx->getParent(), nullptr);
    // Brings the time since arrival to 0.55 s, past the 500 ms delay; the two frames after it let
    // the release go through.
    app.advance(0.1);
    app.frames(2);
    EXPECT_FALSE(p);
    EXPECT_EQ(fx->getParent(), nullptr);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Projectiles, ALaunchWhileSkillEffectsAreHiddenCallsBackAtOnceAndShowsNothing) {
    MoveEffectHandle p = projectile();
    auto fx = p.getEffect();
    app.module<SettingsManager>().setIsHideSkillEffect(true);
    p.cast2({0, 0, 0}, {800, 0, 0}, std::nullopt, 100, 1000, counter());
    // The callback runs inside the launch call, before a frame has passed, so a caller waiting for
    // the hit is not held up by hidden effects.
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(fx->isPlaying());
    app.frames(2);
    EXPECT_FALSE(p);
    EXPECT_EQ(inUse(), 0u);
}

TEST_F(Projectiles, AStopBeforeArrivalReleasesWithoutTheCallback) {
    // Read before the launch, so that the comparison at the end shows whether the stopped flight
    // left its frame timer behind.
    const size_t frameTimers = app.game().timer().frameTimerCount();
    target->setPosition({1000, 0, 0});
    MoveEffectHandle p = projectile();
    p.play({0, 0, 0}, *target, 1000, std::nullopt, std::nullopt, counter());
    app.advance(0.3);
    p.stop();
    // The flight would have taken 1 s, and 1.8 s have passed by the end of this, so a callback
    // that was still pending would have been counted.
    app.advance(1.5);
    EXPECT_EQ(arrivals, 0);
    EXPECT_FALSE(p);
    EXPECT_EQ(inUse(), 0u);
    EXPECT_EQ(app.game().timer().frameTimerCount(), frameTimers);
}

TEST_F(Projectiles, ACallbackThatStopsGivesOneReleaseAndNeverTouchesTheNextUse) {
    MoveEffectHandle first = projectile();
    int firstCalls = 0;
    // The stop comes from inside the arrival callback, just before the flight would end by itself.
    // The two must add up to one release; a second one could free the object during its next use.
    first.play2({0, 0, 0}, {300, 0, 0}, std::nullopt, [&] {
        ++firstCalls;
        first.stop();
    });
    while (firstCalls == 0) {
        app.frames(1);
    }
    app.frames(2);
    ASSERT_FALSE(first);
    MoveEffectHandle next = projectile();
    // The pool hands out the same object again, while the old handle stays false. A handle is
    // therefore tied to one use and not to the object's address.
    ASSERT_TRUE(next.sameObject(first));
    next.play2({0, 0, 0}, {2000, 0, 0}, 1000, counter());
    // The new flight takes 2 s, so it must still be under way here unless something left from the
    // first use has ended it.
    app.advance(1);
    EXPECT_TRUE(next) << "the earlier use's stop and release left this one alone";
    EXPECT_TRUE(next.get()->isFlying());
    untilArrived();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(firstCalls, 1);
}

TEST_F(Projectiles, AStaleHandlesLaunchIsRefusedAtOnce) {
    MoveEffectHandle p = projectile();
    p.stop();
    app.frames(2);
    const size_t frameTimers = app.game().timer().frameTimerCount();
    // The handle's use is over, so the launch may not touch the pooled object. It still calls back
    // at once, so that the caller's sequence goes on, and adds no frame timer.
    p.play2({0, 0, 0}, {300, 0, 0}, std::nullopt, counter());
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(app.game().timer().frameTimerCount(), frameTimers);
}

TEST_F(Projectiles, AThrowShorterThanAGridCellRisesToTheHeightOfOneCell) {
    MoveEffectHandle p = projectile();
    p.cast2({0, 0, 0}, {30, 0, 0}, 100, 200, 1000, counter());
    // Height grows with the square of distance over reference distance, here 1000. The throw
    // covers 30 units, less than a cell, so the cell length takes the place of the distance.
    const double h = 200 * std::pow(GridConsts::GridLength / 1000, 2);
    EXPECT_NEAR(p.get()->leg().castPeak(), h, 1e-12);
    auto fx = p.getEffect();
    double top = 0;
    while (arrivals == 0) {
        app.frames(1);
        top = std::max(top, fx->getPosition().y);
    }
    // The height is read once a frame and can miss the exact top of the curve, hence the wide
    // tolerance.
    EXPECT_NEAR(top, h, 0.05);
    expectNear(fx->getPosition(), {30, 0, 0});
}

TEST_F(Projectiles, AnArcWithASmallRadiusFliesAQuarterCircle) {
    MoveEffectHandle p = projectile();
    p.arc2({0, 0, 0}, {1000, 0, 0}, std::nullopt, 100, false, counter());
    // A radius of 100 cannot span a chord of 1000, which needs at least 500. The flight uses about
    // 707.1 instead, the radius at which that chord covers exactly 90 degrees.
    EXPECT_NEAR(p.get()->leg().arcRadius(), 500 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(std::abs(p.get()->leg().arcSweep()), 90, 1e-9);
    auto fx = p.getEffect();
    untilArrived();
    expectNear(fx->getPosition(), {1000, 0, 0});
}

TEST_F(Projectiles, AThrowAtAFollowedTargetKeepsItsTimeAndItsHeightCurve) {
    target->setPosition({1000, 0, 0});
    MoveEffectHandle p = projectile();
    const int64_t launched = app.game().getTimer();
    p.cast3({0, 0, 0}, *target, 1000, 300, 1000, counter());
    MoveEffect* m = p.get();
    EXPECT_EQ(m->getMoveType(), MoveType::Cast3);
    EXPECT_NEAR(m->leg().moveTime(), 1, 1e-9);
    auto fx = p.getEffect();
    app.advance(0.5);
    // The distance equals the reference distance, so the full height of 300 applies, and it is
    // reached halfway through the one-second flight.
    EXPECT_NEAR(fx->getPosition().y, 300, 10) << "near the top of its curve";
    target->setPosition({1000, 0, 400});
    app.advance(0.15);
    EXPECT_EQ(m->getMoveType(), MoveType::Cast3) << "a re-aimed throw stays a throw";
    // The height follows the clock of the whole throw, which runs on across the re-aim, while the
    // new leg gets just the remaining time. Restarting the clock would make the ball rise a second
    // time.
    EXPECT_GT(m->leg().castClock(), 0.5) << "on its own clock";
    EXPECT_LT(m->leg().moveTime(), 0.6) << "for the time left";
    untilArrived();
    // Read after the arrival frame's pace: within two frames of the second.
    EXPECT_NEAR(static_cast<double>(app.game().getTimer() - launched), 1000, 2000 * kFrame)
        << "it lands when its time is up";
    expectNear(fx->getPosition(), {1000, 0, 400});
}

TEST_F(Projectiles, DegenerateFlightsFlyFlatOrCompleteAtOnce) {
    MoveEffectHandle flat = projectile();
    flat.cast2({0, 0, 0}, {500, 0, 0}, 1000, 300, 0, counter());
    EXPECT_EQ(flat.get()->leg().castPeak(), 0) << "no reference distance: no height";
    auto fx = flat.getEffect();
    untilArrived();
    expectNear(fx->getPosition(), {500, 0, 0});

    arrivals = 0;
    target->setPosition({10, 20, 30});
    MoveEffectHandle there = projectile();
    there.play({10, 20, 30}, *target, std::nullopt, std::nullopt, std::nullopt, counter());
    // With no distance to cover there is no flight time to run out, so the callback comes from the
    // launch itself.
    EXPECT_EQ(arrivals, 1) << "a start on the end point completes at once";
    app.frames(2);
    EXPECT_FALSE(there);
}

TEST_F(Projectiles, ALostTargetOrATakenBackEffectEndsTheFlightWithItsCallback) {
    target->setPosition({3000, 0, 0});
    MoveEffectHandle p = projectile();
    p.play({0, 0, 0}, *target, 1000, std::nullopt, std::nullopt, counter());
    app.advance(0.2);
    scene.removeSceneObjectData(201, LivethingConst::Monster);
    // The flight needs 3 s and just 0.35 s have passed, so the callback can come only from the
    // loss of the target.
    app.advance(0.15);
    EXPECT_EQ(arrivals, 1);

    arrivals = 0;
    MoveEffectHandle q = projectile();
    q.play2({0, 0, 0}, {3000, 0, 0}, 1000, counter());
    // Takes the effect out of the scene behind the flight's back. The next frame has to notice it
    // and finish with the callback, and not keep moving an effect that is no longer shown.
    q.getEffect()->removeFromParent();
    app.frames(1);
    EXPECT_EQ(arrivals, 1);
    app.frames(2);
    EXPECT_FALSE(q);
    EXPECT_EQ(inUse(), 0u);
}

TEST_F(Projectiles, AProjectileOfAGrantedCastCountsAndGivesItsCountBack) {
    scene.addSceneObjectData(std::make_unique<LivethingVo>(101, LivethingConst::Player), LivethingConst::Player);
    FightEffectManager::Request cast = fight.createRequest();
    cast->setCasterId(101);
    cast->setAttackType(LivethingConst::Player);
    fight.addPlaySkillEffect(cast);
    MoveEffectHandle p = projectile(cast);
    EXPECT_EQ(cast->getEffectCount(), 1);
    EXPECT_EQ(fight.getPlayerIngEffectCount(), 1u);
    // The cast ends while its projectile is still out. Its slot is freed once the cast has ended
    // and its effect count is back at zero, so the release after the arrival is what frees it.
    cast->setIsEnd(true);
    p.play2({0, 0, 0}, {200, 0, 0}, std::nullopt, counter());
    untilArrived();
    app.frames(2);
    EXPECT_EQ(cast->getEffectCount(), 0);
    EXPECT_EQ(fight.getPlayerIngEffectCount(), 0u);
    EXPECT_EQ(fight.getSlotOf(101, LivethingConst::Player), nullptr) << "its end and its last effect free the slot";
}
