/*
 * Checks the values that the actions and ease curves produce, step by step, on a bare target whose
 * manager is updated by hand. Each test starts an action on the target, feeds in a known amount of
 * time and compares the position, rotation or scale with numbers worked out beforehand. Composed
 * actions get special care: time left over from one step must flow into the next, and callbacks
 * must come in the right update. The ease curves are also tested directly as functions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A bare target: every property kept as set.
class Dot : public ActionTarget {
public:
    // Reporting a node makes a jump rise toward larger y. Widgets go the other way, as the jump
    // test shows with a real one.
    Kind targetKind() const override { return Kind::Node; }
    Vector2 getPosition2D() const override { return {pos.x, pos.y}; }
    // Keeps z, which the 2D rows of the end state table rely on: they start at z 7 and expect 7 at
    // the end.
    void setPosition2D(Vector2 p) override { pos = {p.x, p.y, pos.z}; }
    Vector3 getPosition3D() const override { return pos; }
    void setPosition3D(Vector3 p) override { pos = p; }
    // The flat rotation is the z part of the 3D one, so both kinds of turn can be compared through
    // one vector.
    double getRotation2D() const override { return rot.z; }
    void setRotation2D(double d) override { rot.z = d; }
    Vector3 getRotation3D() const override { return rot; }
    void setRotation3D(Vector3 d) override { rot = d; }
    Vector3 getScale3D() const override { return scale; }
    void setScale3D(Vector3 s) override { scale = s; }
    Vector3 pos;
    Vector3 rot;
    Vector3 scale{1, 1, 1};
};

// The target keeps a plain pointer to the manager, so the manager is declared first: members are
// destroyed in reverse order and the target goes before it.
struct Runner {
    ActionManager manager;
    std::shared_ptr<Dot> dot = std::make_shared<Dot>();
    Runner() { dot->setActionManager(&manager); }
    void frames(int n, double dt) {
        for (int i = 0; i < n; ++i) {
            manager.update(dt);
        }
    }
};

constexpr double kEps = 1e-9;

} // namespace

TEST(Actions, SequenceOfMoveDelayAndCallOverFrames) {
    Runner r;
    // The callback records the loop variable itself, captured by reference, and so notes the frame
    // in which it was called.
    std::vector<int> callFrames;
    int frame = 0;
    r.dot->runAction(
        act::sequence(act::moveTo(0.5, {100, 50}), act::delay(0.25), act::call([&] { callFrames.push_back(frame); })));
    // A power of two, so the summed time is exact in doubles and positions can be compared for
    // equality.
    const double dt = 1.0 / 32;
    std::vector<std::pair<int, Vector2>> seen;
    for (frame = 1; frame <= 40; ++frame) {
        r.manager.update(dt);
        seen.emplace_back(frame, r.dot->getPosition2D());
    }
    // Entry 7 belongs to frame 8, because frames count from 1: 8/32 is 0.25 s, half of the 0.5 s
    // move. Entry 15 is frame 16, the end of the move.
    EXPECT_EQ(seen[7].second, (Vector2{50, 25})) << "a quarter second: half way";
    EXPECT_EQ(seen[15].second, (Vector2{100, 50})) << "half a second: arrived";
    EXPECT_EQ(seen[20].second, (Vector2{100, 50})) << "waiting";
    EXPECT_EQ(callFrames, std::vector<int>{24}) << "0.75 s is frame 24 of 1/32 s";
    EXPECT_EQ(r.manager.size(), 0u);
    EXPECT_EQ(r.dot->getNumberOfRunningActions(), 0u);
}

TEST(Actions, EightFramesOfAFortiethFinishAFifthOfASecond) {
    // Summed in doubles the eight steps come to 0.19999999999999998.
    Runner r;
    int calls = 0;
    r.dot->runAction(act::sequence(act::delay(0.2), act::call([&] { ++calls; })));
    r.frames(7, 1.0 / 40);
    EXPECT_EQ(calls, 0);
    // The eighth step must count as the end although the sum falls a hair short of 0.2; otherwise
    // the callback would slip into a ninth frame.
    r.frames(1, 1.0 / 40);
    EXPECT_EQ(calls, 1);

    Runner m;
    m.dot->runAction(act::moveTo(0.2, {40, 0}));
    m.frames(8, 1.0 / 40);
    // Compared exactly: the last step sets the target value itself and leaves no trace of the
    // rounding.
    EXPECT_EQ(m.dot->pos.x, 40);
    EXPECT_EQ(m.dot->getNumberOfRunningActions(), 0u);
}

TEST(Actions, TimeLeftAtTheEndOfOneActionGoesToTheNext) {
    Runner r;
    r.dot->runAction(act::sequence(act::moveBy(0.25, {10, 0}), act::moveBy(0.5, {0, 20})));
    r.manager.update(0.5); // the first ends; a quarter second of the second is used too
    EXPECT_NEAR(r.dot->pos.x, 10, kEps);
    // 0.5 s less the 0.25 s of the first move leaves 0.25 s, half of the second, hence 10 of 20.
    EXPECT_NEAR(r.dot->pos.y, 10, kEps);
}

TEST(Actions, EachKindReachesItsEndState) {
    // Each row holds a function that builds the action, so every case gets a fresh one, together
    // with the state expected at the end. All rows start from position 1, 2, 7, a rotation of 10
    // about z and scale 1. "Rotate by" -30 therefore ends at -20, and "jump by" 10 ends at x 11.
    struct Case {
        const char* what;
        std::unique_ptr<IntervalAction> (*make)();
        Vector3 pos, rot, scale;
    } cases[] = {
        {"move to 2D keeps z",
         [] {
             return act::moveTo(0.5, {3, 4});
         },
         {3, 4, 7},
         {},
         {1, 1, 1}},
        {"move by 2D",
         [] {
             return act::moveBy(0.5, {3, 4});
         },
         {4, 6, 7},
         {},
         {1, 1, 1}},
        {"move to 3D",
         [] {
             return act::moveTo3D(0.5, {3, 4, 5});
         },
         {3, 4, 5},
         {},
         {1, 1, 1}},
        {"move by 3D",
         [] {
             return act::moveBy3D(0.5, {3, 4, 5});
         },
         {4, 6, 12},
         {},
         {1, 1, 1}},
        {"rotate to", [] { return act::rotateTo(0.5, 90); }, {1, 2, 7}, {0, 0, 90}, {1, 1, 1}},
        {"rotate by", [] { return act::rotateBy(0.5, -30); }, {1, 2, 7}, {0, 0, -20}, {1, 1, 1}},
        {"rotate to 3D",
         [] {
             return act::rotateTo3D(0.5, {1, 2, 3});
         },
         {1, 2, 7},
         {1, 2, 3},
         {1, 1, 1}},
        {"rotate by 3D",
         [] {
             return act::rotateBy3D(0.5, {1, 2, 3});
         },
         {1, 2, 7},
         {1, 2, 13},
         {1, 1, 1}},
        {"scale to",
         [] {
             return act::scaleTo(0.5, Vector3{2, 3, 4});
         },
         {1, 2, 7},
         {0, 0, 10},
         {2, 3, 4}},
        {"jump by lands on the offset",
         [] {
             return act::jumpBy(0.5, {10, 0, 0}, 5, 2);
         },
         {11, 2, 7},
         {0, 0, 10},
         {1, 1, 1}},
        {"jump to",
         [] {
             return act::jumpTo(0.5, {0, 0, 0}, 5, 1);
         },
         {0, 0, 0},
         {0, 0, 10},
         {1, 1, 1}},
    };
    for (const Case& c : cases) {
        Runner r;
        r.dot->pos = {1, 2, 7};
        r.dot->rot = {0, 0, 10};
        r.dot->runAction(c.make());
        // One second in all, twice the length of the actions, so an action that ran past its end
        // would be caught.
        r.frames(20, 0.05);
        EXPECT_NEAR((r.dot->pos - c.pos).length(), 0, 1e-9) << c.what;
        // Rows that do not turn the target may leave the rotation empty although it starts at 10,
        // so it is compared for the rotate rows alone.
        if (std::string(c.what).rfind("rotate", 0) == 0) {
            EXPECT_NEAR((r.dot->rot - c.rot).length(), 0, 1e-9) << c.what;
        }
        EXPECT_NEAR((r.dot->scale - c.scale).length(), 0, 1e-9) << c.what;
    }
}

TEST(Actions, JumpRisesInArcs) {
    Runner r;
    r.dot->runAction(act::jumpBy(1, {10, 0, 0}, 4, 2));
    // Two hops in one second take 0.5 s each, so a quarter second is the top of the first. x moves
    // evenly all the while: a quarter of 10 is 2.5.
    r.manager.update(0.25); // the top of the first hop
    EXPECT_NEAR(r.dot->pos.y, 4, kEps);
    EXPECT_NEAR(r.dot->pos.x, 2.5, kEps);
    r.manager.update(0.25); // between the hops
    EXPECT_NEAR(r.dot->pos.y, 0, kEps);
    // On a widget "up" is toward smaller y.
    EngineFixture f;
    auto w = Widget::create("w");
    f.uiSystem().getRoot()->addChild(w);
    w->runAction(act::jumpBy(1, {0, 0, 0}, 4, 1));
    f.actions().update(0.5);
    // Half the time of a single hop is its top, 4 up, which on a widget reads as -4.
    EXPECT_NEAR(w->getPositionY(), -4, kEps);
}

TEST(Actions, SpawnLastsAsLongAsItsLongestAction) {
    Runner r;
    int done = 0;
    r.dot->runAction(
        act::sequence(act::spawn(act::moveBy(0.25, {8, 0}), act::scaleTo(0.5, 2.0)), act::call([&] { ++done; })));
    r.manager.update(0.25);
    EXPECT_NEAR(r.dot->pos.x, 8, kEps);
    EXPECT_NEAR(r.dot->scale.x, 1.5, kEps);
    // The move is over but the scale is half way, from 1 to 1.5, so the step after the group has
    // to wait.
    EXPECT_EQ(done, 0);
    r.manager.update(0.25);
    EXPECT_NEAR(r.dot->scale.x, 2, kEps);
    EXPECT_EQ(done, 1);
}

TEST(Actions, EasedSequenceIsDrivenAsAWhole) {
    Runner r;
    // Two steps of 0.25 s under In with rate 2: at half the time the eased progress is 1/4,
    // which is half way through the first step.
    r.dot->runAction(act::ease(act::sequence(act::moveBy(0.25, {10, 0}), act::moveBy(0.25, {0, 10})), EaseKind::In, 2));
    r.manager.update(0.25);
    EXPECT_NEAR(r.dot->pos.x, 5, kEps);
    EXPECT_NEAR(r.dot->pos.y, 0, kEps);
    // The eased progress jumps from 1/4 to 1, so this one update finishes the first move and runs
    // the whole second one.
    r.manager.update(0.25);
    EXPECT_NEAR(r.dot->pos.x, 10, kEps);
    EXPECT_NEAR(r.dot->pos.y, 10, kEps);
}

TEST(Actions, RepeatForeverLoopsCarryingTheTimeOver) {
    Runner r;
    r.dot->runAction(act::repeatForever(act::sequence(act::moveBy(0.5, {10, 0}), act::moveBy(0.5, {-10, 0}))));
    // One full round takes 1 s and ends where it began; the remaining 0.25 s is half of the next
    // first move, hence 5.
    r.manager.update(1.25);
    EXPECT_NEAR(r.dot->pos.x, 5, kEps);
    // Ten seconds are ten whole rounds, so x has to be back at 5. Time or distance lost at a turn
    // would add up and show here.
    r.frames(40, 0.25);
    EXPECT_NEAR(r.dot->pos.x, 5, kEps);
    EXPECT_EQ(r.dot->getNumberOfRunningActions(), 1u);
}

TEST(Actions, RepeatForeverOfNoDurationRunsOncePerFrame) {
    Runner r;
    int calls = 0;
    r.dot->runAction(act::repeatForever(act::call([&] { ++calls; })));
    // A body without duration uses up no time, so looping until the time is spent would never end.
    // One run per update is the rule.
    r.frames(3, 0.1);
    EXPECT_EQ(calls, 3);
}

TEST(Actions, EaseCurvesStartAtZeroAndEndAtOne) {
    // Walks the kinds by number up to BackInOut; a kind placed after it would not be covered.
    for (int k = 0; k <= static_cast<int>(EaseKind::BackInOut); ++k) {
        auto kind = static_cast<EaseKind>(k);
        EXPECT_NEAR(applyEase(kind, 2, 0), 0, 1e-12) << k;
        EXPECT_NEAR(applyEase(kind, 2, 1), 1, 1e-12) << k;
    }
    // Expected values come from the formulas. InOut with rate 2 at 0.25 doubles t to 0.5, squares
    // it and halves the result: 0.125. At 0.75 it is the mirror image, 1 - 0.125 = 0.875. BackIn
    // at 0.5 is already negative, about -0.088.
    struct Case {
        EaseKind kind;
        double rate, t, expected;
    } cases[] = {
        {EaseKind::In, 0.5, 0.25, 0.5},  // t^rate
        {EaseKind::Out, 0.5, 0.5, 0.25}, // t^(1/rate)
        {EaseKind::InOut, 2, 0.25, 0.125},
        {EaseKind::InOut, 2, 0.75, 0.875},
        {EaseKind::SineOut, 1, 0.5, std::sin(std::numbers::pi / 4)},
        {EaseKind::SineInOut, 1, 0.5, 0.5},
        {EaseKind::ExponentialOut, 1, 0.5, 1 - std::pow(2, -5)},
        {EaseKind::BounceOut, 1, 0.5, 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75},
        {EaseKind::BackIn, 1, 0.5, 0.25 * (2.70158 * 0.5 - 1.70158)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(applyEase(c.kind, c.rate, c.t), c.expected, 1e-12) << static_cast<int>(c.kind);
    }
    // Code that uses an eased progress must cope with values outside 0 to 1, since these curves
    // leave that range on the way.
    EXPECT_LT(applyEase(EaseKind::BackIn, 1, 0.2), 0) << "back overshoots below 0";
    EXPECT_GT(applyEase(EaseKind::ElasticOut, 1, 0.1), 1) << "elastic overshoots above 1";
}
